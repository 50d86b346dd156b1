// Style and reference-kind recognition against scripted stand-in styles,
// and re-applying the style to the models.
#include "tests/references/controller/ControllerTestSupport.h"

using namespace quillo;
using namespace quillo::reference;

class ControllerStyles : public test::ControllerFixture {
public:
    void SetUp() override
    {
        ControllerFixture::SetUp();
        word->Documents()->Add();
        controller()->HandleCreateDocument();
    }
    QStringList askedOf(const QString& name) { return styleNamed(name).asked; }
};

TEST_F(ControllerStyles, TheFirstStyleThatClaimsTheEntryWinsAndTheLastIsNeverAsked)
{
    // The paper's style, APA (the user's default), claims nothing here: it is
    // asked first, once, and then the others in order.
    const auto claimAll = [](const QString&, qint16) { return true; };
    styleNamed(QStringLiteral("AMA")).claims = claimAll;
    styleNamed(QStringLiteral("MLA")).claims = claimAll;
    EXPECT_EQ(controller()->GetFormatType(QStringLiteral("Doe, Jane. abc."), 1), QStringLiteral("AMA"));
    // The claiming style is asked its kind too; it decides none, so its
    // claim stands unread.
    EXPECT_EQ(askedOf(QStringLiteral("AMA")),
              (QStringList{QStringLiteral("claims Doe, Jane. abc. 1"), QStringLiteral("kind Doe, Jane. abc.|")}));
    EXPECT_EQ(askedOf(QStringLiteral("APA")), QStringList{QStringLiteral("claims Doe, Jane. abc. 1")});
    EXPECT_TRUE(askedOf(QStringLiteral("MLA")).isEmpty());
    EXPECT_EQ(styleNamed(QStringLiteral("AMA")).templatesSeen, controller()->internalTemplates());

    styleNamed(QStringLiteral("AMA")).claims = nullptr;
    styleNamed(QStringLiteral("MLA")).claims = nullptr;
    styleNamed(QStringLiteral("Turabian / Chicago Manual of Style")).claims = nullptr;
    EXPECT_EQ(controller()->GetFormatType(QStringLiteral("unclaimed"), 0),
              QStringLiteral("Turabian / Chicago Manual of Style"));
    EXPECT_EQ(askedOf(QStringLiteral("APA")).size(), 2);
    EXPECT_EQ(askedOf(QStringLiteral("AMA")).size(), 3);
    EXPECT_TRUE(askedOf(QStringLiteral("Turabian / Chicago Manual of Style")).isEmpty());
}

TEST_F(ControllerStyles, AStyleThatReadsNeitherAuthorNorTitleHandsTheEntryOn)
{
    // AMA claims the entry and finds it a web page, but its reading gives no
    // author and no title: MLA, the next that claims it, reads it.
    const auto claimAll = [](const QString&, qint16) { return true; };
    styleNamed(QStringLiteral("AMA")).claims = claimAll;
    styleNamed(QStringLiteral("AMA")).kind = 3;
    styleNamed(QStringLiteral("MLA")).claims = claimAll;
    EXPECT_EQ(controller()->GetFormatType(QStringLiteral("Doe, Jane. abc."), 0), QStringLiteral("MLA"));
    // The same when AMA is the paper's own style.
    CommonPropertyFunctions::setFormatType(reference::context(), QStringLiteral("AMA"));
    EXPECT_EQ(controller()->GetFormatType(QStringLiteral("Doe, Jane. abc."), 0), QStringLiteral("MLA"));
    // The kind's own models are not touched by the reading.
    EXPECT_EQ(controller()->modelEntry(3), nullptr);
    EXPECT_TRUE(errors->questions.isEmpty());
}

TEST_F(ControllerStyles, ThePapersOwnStyleReadsWhatItRecognisesBeforeAnEarlierStyle)
{
    const auto claimAll = [](const QString&, qint16) { return true; };
    styleNamed(QStringLiteral("AMA")).claims = claimAll;
    styleNamed(QStringLiteral("MLA")).claims = claimAll;
    CommonPropertyFunctions::setFormatType(reference::context(), QStringLiteral("MLA"));
    EXPECT_EQ(controller()->GetFormatType(QStringLiteral("Doe J. Title."), 0), QStringLiteral("MLA"));
    EXPECT_TRUE(askedOf(QStringLiteral("AMA")).isEmpty());
    // The last style, when it is the paper's, is asked too; it claims
    // nothing here, and the first claiming style wins.
    CommonPropertyFunctions::setFormatType(reference::context(), QStringLiteral("Turabian / Chicago Manual of Style"));
    EXPECT_EQ(controller()->GetFormatType(QStringLiteral("Doe J. Title."), 0), QStringLiteral("AMA"));
    EXPECT_EQ(askedOf(QStringLiteral("Turabian / Chicago Manual of Style")).size(), 1);
}

TEST_F(ControllerStyles, WithOnlyTurabianInstalledNobodyIsAsked)
{
    for (int i = 0; i < 3; ++i)
        ObjectFactory::instance().unregisterClass(test::kStyleProgIds[i]);
    CommonPropertyFunctions::ReInitialize(reference::context());
    EXPECT_EQ(controller()->GetFormatType(QStringLiteral("x"), 0),
              QStringLiteral("Turabian / Chicago Manual of Style"));
    for (const auto& style : styles)
        EXPECT_TRUE(style->asked.isEmpty());
}

TEST_F(ControllerStyles, ReferenceTypeFromTheCurrentStyle)
{
    // The current style is the user's default, APA.
    test::ScriptedStyle& apa = styleNamed(QStringLiteral("APA"));
    const struct {
        const char* name;
        QString subTitle;
        bool impliesBook;
        qint16 answer;
        bool fails;
        qint32 expected;
        bool asked;
    } cases[] = {
        {"subtitle implies a book", QStringLiteral("a subtitle"), true, 3, false, 0, false},
        {"subtitle, style does not imply", QStringLiteral("a subtitle"), false, 3, false, 3, true},
        {"no subtitle: always asked", QString(), true, 2, false, 2, true},
        {"the style does not decide", QString(), true, -1, false, 0, true},
        {"the style fails", QString(), true, 2, true, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        apa.asked.clear();
        apa.impliesBook = c.impliesBook;
        apa.kind = c.answer;
        apa.kindFails = c.fails;
        EXPECT_EQ(controller()->GetReferenceType(QStringLiteral("entry"), QStringLiteral("title"), c.subTitle, false),
                  c.expected);
        EXPECT_EQ(!apa.asked.isEmpty(), c.asked);
        if (c.asked) {
            EXPECT_EQ(apa.asked[0], QStringLiteral("kind entry|title"));
        }
    }
    // After clearing, the current kind is -1.
    controller()->clearAllVariables();
    apa.kind = -1;
    EXPECT_EQ(controller()->GetReferenceType(QStringLiteral("e"), QStringLiteral("t"), QString(), false), -1);
    EXPECT_TRUE(errors->questions.isEmpty());
}

TEST_F(ControllerStyles, AChangedFormatTypeIsReadAgain)
{
    styleNamed(QStringLiteral("APA")).kind = 1;
    styleNamed(QStringLiteral("MLA")).kind = 4;
    EXPECT_EQ(controller()->GetReferenceType(QStringLiteral("e"), QStringLiteral("t"), QString(), false), 1);
    CommonPropertyFunctions::setDocumentValue(reference::context(), QStringLiteral("FormatType"),
                                              QStringLiteral("MLA"));
    EXPECT_EQ(controller()->GetReferenceType(QStringLiteral("e"), QStringLiteral("t"), QString(), false), 1)
        << "the cached style stays";
    EXPECT_EQ(controller()->GetReferenceType(QStringLiteral("e"), QStringLiteral("t"), QString(), true), 4);
}

TEST_F(ControllerStyles, ExchangeTitleSubtitleAsksTheDocumentsStyle)
{
    QString title = QStringLiteral("first");
    QString subTitle;
    styleNamed(QStringLiteral("APA")).firstItalicIsTitle = false;
    controller()->exchangeTitleSubtitle(QStringLiteral("entry"), title, subTitle);
    EXPECT_EQ(title, QStringLiteral("first"));
    EXPECT_TRUE(askedOf(QStringLiteral("APA")).isEmpty());

    subTitle = QStringLiteral("second");
    controller()->exchangeTitleSubtitle(QStringLiteral("entry"), title, subTitle);
    EXPECT_EQ(title, QStringLiteral("second"));
    EXPECT_EQ(subTitle, QStringLiteral("first"));

    // Not the cached current style: the document's format type now.
    CommonPropertyFunctions::setDocumentValue(reference::context(), QStringLiteral("FormatType"),
                                              QStringLiteral("MLA"));
    styleNamed(QStringLiteral("MLA")).firstItalicIsTitle = true;
    controller()->exchangeTitleSubtitle(QStringLiteral("entry"), title, subTitle);
    EXPECT_EQ(title, QStringLiteral("second"));
    EXPECT_EQ(askedOf(QStringLiteral("MLA")), QStringList{QStringLiteral("firstItalic entry")});
}

TEST_F(ControllerStyles, ChangeFormatTypeTouchesOnlyExistingModels)
{
    controller()->ChangeFormatType(-1);
    EXPECT_EQ(formsMade, 0) << "no model: the form is not even made";

    controller()->models(2);
    controller()->models(4);
    form->calls.clear();
    controller()->ChangeFormatType(-1);
    EXPECT_EQ(form->calls, (QStringList{QStringLiteral("toggler 2 settings"), QStringLiteral("toggler 4 settings")}));
    EXPECT_EQ(controller()->modelEntry(0), nullptr);
}

TEST_F(ControllerStyles, SettingsThatFailTwiceRaiseOnceTheFreshModelFailsToo)
{
    const KwRefModelPtr book = controller()->models(0);
    styleNamed(QStringLiteral("APA")).failBuilding = true;
    errors->questions.clear();
    controller()->ChangeFormatTypeImpl(0);
    // The model reports the style's own failure; the controller raises its
    // error after the retry, with no third model made.
    QStringList raised;
    for (const auto& q : errors->questions)
        if (q.number == 12345)
            raised << q.description;
    ASSERT_FALSE(raised.isEmpty());
    EXPECT_EQ(raised.front(), QStringLiteral("formatterSettings initialization failed"));
    EXPECT_LE(raised.size(), 2);
    EXPECT_EQ(form->callsOf(QStringLiteral("toggler")).size(), 1) << "only the first, working application";
    EXPECT_NE(controller()->modelEntry(0), book) << "the kind's model is a fresh one";
    EXPECT_NE(controller()->modelEntry(0), nullptr);

    // A style that works again applies at the first try.
    styleNamed(QStringLiteral("APA")).failBuilding = false;
    errors->questions.clear();
    controller()->ChangeFormatTypeImpl(0);
    EXPECT_TRUE(errors->questions.isEmpty());
}

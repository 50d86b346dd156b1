// The controller's link to the hover display: the display made once when it
// is first switched on and then kept listening or stopped, the typing
// assistant's clicks passed on, and the display's two questions — a range's
// HTML and the bibliography entry behind a bookmark name — answered.
#include "platform/word/om/Document.h"
#include "platform/word/om/Range.h"
#include "platform/word/om/Variables.h"
#include "references/Main2.h"
#include "references/interfaces/IQuilloXRay.h"
#include "references/model/KwRefModel.h"
#include "references/interfaces/IOutputTemplateModel.h"
#include "references/record/KwRefFormatterSettings.h"
#include "tests/references/controller/ControllerTestSupport.h"

using namespace quillo;
using namespace quillo::test;

namespace {

class RecordingXRay : public Object, public reference::IQuilloXRay {
public:
    explicit RecordingXRay(QStringList& calls) : calls(calls) {}
    void Initialize(host::HostApplication* word, const ObjectPtr& stub, const ObjectPtr&) override
    {
        calls << QStringLiteral("Initialize %1 %2").arg(word ? "word" : "none", stub ? "stub" : "none");
    }
    void HandleDocumentChange() override { calls << QStringLiteral("HandleDocumentChange"); }
    void StopListening() override { calls << QStringLiteral("StopListening"); }
    void KeyvantClick() override { calls << QStringLiteral("KeyvantClick"); }
    QStringList& calls;
};

class RecordingRangeReader : public reference::IRangeHtmlSource {
public:
    QString RangeToHTML(const word::RangePtr& Range) override
    {
        starts << Range->Start();
        return QStringLiteral("<p>") + Range->Text() + QStringLiteral("</p>");
    }
    QList<qint32> starts;
};

class ControllerHover : public ControllerFixture {
protected:
    void SetUp() override
    {
        ControllerFixture::SetUp();
        ObjectFactory::instance().registerClass(kProgId, QString(), [this] {
            ++created;
            return std::make_shared<RecordingXRay>(xrayCalls);
        });
    }
    void TearDown() override
    {
        ObjectFactory::instance().unregisterClass(kProgId);
        ControllerFixture::TearDown();
    }
    void toggle(bool on)
    {
        product->xrayEnabled = on;
        controller()->QuilloXRayToggled();
    }
    // The name of the first stored reference variable of the document.
    static QString storedKey(const word::DocumentPtr& doc)
    {
        for (qint32 i = 1; i <= doc->Variables()->Count(); ++i) {
            const QString name = doc->Variables()->Item(i)->Name();
            if (name.startsWith(QStringLiteral("B_")))
                return name;
        }
        return {};
    }

    const QString kProgId = QStringLiteral("QuilloXRay.Main2");
    QStringList xrayCalls;
    int created = 0;
};

}  // namespace

TEST_F(ControllerHover, TheDisplayIsMadeOnceWhenFirstSwitchedOnAndThenListensOrStops)
{
    word->Documents()->Add();
    controller()->HandleCreateDocument();

    // Off and never on: nothing is made, clicks go nowhere.
    toggle(false);
    controller()->KeyvantClick();
    EXPECT_EQ(created, 0);
    EXPECT_TRUE(xrayCalls.isEmpty());

    toggle(true);
    toggle(false);
    toggle(true);
    controller()->KeyvantClick();
    // A change of the active document re-applies the switch.
    controller()->HandleDocumentChange();
    EXPECT_EQ(created, 1);
    EXPECT_EQ(xrayCalls, (QStringList{"Initialize word stub", "HandleDocumentChange", "StopListening",
                                      "HandleDocumentChange", "KeyvantClick", "HandleDocumentChange"}));
    EXPECT_TRUE(errors->questions.isEmpty());
}

TEST_F(ControllerHover, ADisplayThatCannotBeMadeIsTriedAgainAtTheNextSwitchOn)
{
    // Registered, but no hover display: reported, and none is kept.
    ObjectFactory::instance().registerClass(kProgId, QString(), [] { return std::make_shared<Object>(); });
    errors->answers = {rirIgnoreLine};
    toggle(true);
    ASSERT_EQ(errors->questions.size(), 1);
    EXPECT_EQ(errors->questions.first().number, 438);
    SetUp();
    toggle(true);
    EXPECT_EQ(created, 1);
    EXPECT_EQ(xrayCalls, (QStringList{"Initialize word stub", "HandleDocumentChange"}));
}

TEST_F(ControllerHover, WithoutAnInstalledDisplayTheSwitchOpensNothingAndTellsNothing)
{
    ObjectFactory::instance().unregisterClass(kProgId);
    word->Documents()->Add();
    controller()->HandleCreateDocument();
    toggle(true);
    controller()->HandleDocumentChange();
    controller()->KeyvantClick();
    EXPECT_TRUE(product->xrayEnabled);
    EXPECT_TRUE(errors->questions.isEmpty());
}

TEST_F(ControllerHover, ARangeIsAnsweredPastALeadingFullStopByOneReaderPerController)
{
    int readersMade = 0;
    auto reader = std::make_shared<RecordingRangeReader>();
    reference::collaborators().rangeHandler = [&] {
        ++readersMade;
        return reader;
    };
    word::DocumentPtr doc = word->Documents()->Add();
    doc->Content()->InsertAfter(QStringLiteral(". Smith, A History.\rPlain text."));
    controller()->HandleCreateDocument();
    auto stub = controller()->quilloXRayCallbackStub();

    word::RangePtr note = doc->Range(0, 19);
    EXPECT_EQ(stub->RangeToHTML(note), QStringLiteral("<p>Smith, A History.</p>"));
    EXPECT_EQ(note->Start(), 2) << "the given range itself moves";
    word::RangePtr plain = doc->Range(20, 31);
    EXPECT_EQ(stub->RangeToHTML(plain), QStringLiteral("<p>Plain text.</p>"));
    EXPECT_EQ(plain->Start(), 20);
    EXPECT_EQ(readersMade, 1);

    // Without a reader the range's plain text is the answer.
    reference::collaborators().rangeHandler = nullptr;
    reference::reinitializeController();
    word::RangePtr again = doc->Range(20, 31);
    EXPECT_EQ(controller()->quilloXRayCallbackStub()->RangeToHTML(again), QStringLiteral("Plain text."));
    EXPECT_TRUE(errors->questions.isEmpty());
}

TEST_F(ControllerHover, AKeyIsAnsweredByTheModelOfItsKind)
{
    word::DocumentPtr doc = word->Documents()->Add();
    controller()->HandleCreateDocument();
    storeBook(QStringLiteral("A History"));
    const QString key = storedKey(doc);
    ASSERT_FALSE(key.isEmpty());
    auto book = std::dynamic_pointer_cast<StandInReferenceKind>(controller()->models(0)->implementor());
    ASSERT_TRUE(book);
    // A one-item entry that the stand-in kind fills with the title.
    for (const auto& whole : {controller()->models(0)->formatterSettings()->outputTemplate(),
                              controller()->models(0)->formatterSettings()->ShortenedReferenceOutputTemplate()}) {
        whole->Reset({.maxElementIndex = 0, .blankFootnote = QString(), .blankBibliography = QString(), .pageKey = -1});
        whole->Add(0, false, QString(), {QString(), QStringLiteral(".")});
    }
    StandInReferenceKind* kind = book.get();
    book->render = [kind](bool, QStringList& items, QList<reference::IFormattedStringPtr>&, bool) {
        if (items.isEmpty() || kind->dataSources.empty())
            return true;
        items[0] = kind->dataSources.back()->title();
        return false;
    };
    auto stub = controller()->quilloXRayCallbackStub();

    // A bookmark name made from a stored key is rendered by the book model.
    const int before = book->renders;
    QString bookmark = QString(key).replace(QLatin1Char('-'), QStringLiteral("VV")) + QStringLiteral("MM17");
    EXPECT_TRUE(stub->ModelKeyToBibliographyStr(bookmark).contains(QStringLiteral("A History.")));
    EXPECT_GT(book->renders, before);

    // Names of another form, or of no stored reference, render nothing.
    const int after = book->renders;
    for (QString other :
         {QStringLiteral("b_123MM1"), QStringLiteral("_Toc12345"), QStringLiteral("P_99MM1"), QStringLiteral("BX123")})
        EXPECT_EQ(stub->ModelKeyToBibliographyStr(other), QString()) << other.toStdString();
    EXPECT_EQ(book->renders, after);
    EXPECT_EQ(controller()->currentModelType(), 0);
    EXPECT_TRUE(errors->questions.isEmpty());
}

TEST_F(ControllerHover, RightAfterAReloadTheKeysKindBecomesCurrent)
{
    word->Documents()->Add();
    controller()->HandleCreateDocument();
    makeInUse(0);
    // Another document becomes active: the next question reloads for it.
    word->Documents()->Add();
    QString key = QStringLiteral("PX123");
    EXPECT_EQ(controller()->quilloXRayCallbackStub()->ModelKeyToBibliographyStr(key), QString());
    EXPECT_EQ(controller()->currentModelType(), 1);
    EXPECT_EQ(stateOf(), QStringLiteral("In use"));
}

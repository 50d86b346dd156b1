// The subform utilities' answers to the callback stub's events: writing an
// editor's result into the fields, normalising them when the editor ends,
// keeping the popup and the reference form side by side, tooltips, user
// settings, templates and the search form's requests.
#include "references/interfaces/IAuthorTemplate.h"
#include "references/controller/KwRefController.h"
#include "tests/references/subforms/SubformTestSupport.h"

#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

using namespace quillo;
using namespace quillo::test;

namespace {

class SubformCallbackTest : public SubformFixture {
public:
    reference::SubformCallbackStub& stub() { return *utilities->callbackStub(); }
};

// A settings-store listener that records what it is told.
class RecordingValueListener : public Object, public properties::IValueChangedListener {
public:
    QStringList heard;
    void ValueChanged(const QString& key, const QString& value) override { heard << key + QLatin1Char('=') + value; }
};

// A controller whose default templates cannot be had.
class FailingTemplatesController : public reference::KwRefController {
public:
    FailingTemplatesController() : KwRefController(reference::FootnoteFormSource()) {}
    std::shared_ptr<reference::IKwRefModel> model() override { return nullptr; }
    ObjectPtr DefaultOutputTemplate(qint16) override { throw Error(5, QStringLiteral("no template")); }
};

}  // namespace

TEST_F(SubformCallbackTest, PopupAndFormDockAtTheWorkedPlaces)
{
    // The form's Width is its outer frame's: 9000 twips with the borders.
    const int borders = window->frameGeometry().width() - window->width();
    window->resize(forms::twipsToPixels(9000) - borders, window->height());
    ASSERT_EQ(form->Width(), 9000.0f);
    window->move(forms::twipsPoint(1200, 600));
    FixtureEditor popup(0);
    // Narrow enough to stand right of the form on the 800-pixel test screen.
    popup.setFixedSize(100, 60);
    bool subFormMoved = false;
    stub().SetFormPosition(subFormMoved, &popup);
    popup.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&popup));
    EXPECT_EQ(QPoint(popup.Left(), popup.Top()), QPoint(10200, 600));
    // While the new popup is being shown and framed its moves are not the
    // person's: the form stays.
    popup.move(forms::twipsPoint(12000, 900));
    subFormMoved = true;
    stub().SetFormPosition(subFormMoved, &popup);
    EXPECT_EQ(QPoint(int(form->Left()), int(form->Top())), QPoint(1200, 600));

    // Framed and placed again, the popup's moves are the person's.
    QTest::qWait(1600);
    popup.move(forms::twipsPoint(12000, 900));
    subFormMoved = true;
    stub().SetFormPosition(subFormMoved, &popup);
    EXPECT_EQ(QPoint(int(form->Left()), int(form->Top())), QPoint(3000, 900));
    EXPECT_TRUE(errors->questions.isEmpty()) << errorText();
}

// At the screen's right side the form leaves no room on its right: the
// popup stands against its left side, and the person's move of the popup
// takes the form along to the popup's right.
TEST_F(SubformCallbackTest, PopupLeftOfAFormAtTheScreensRightSideTakesTheFormAlongOnItsRight)
{
    const int borders = window->frameGeometry().width() - window->width();
    window->resize(forms::twipsToPixels(9000) - borders, window->height());
    const QRect room = window->screen()->availableGeometry();
    window->move(room.right() + 1 - window->frameGeometry().width(), 40);
    const QRect formFrame = window->frameGeometry();
    FixtureEditor popup(0);
    popup.setFixedSize(100, 60);
    bool subFormMoved = false;
    stub().SetFormPosition(subFormMoved, &popup);
    popup.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&popup));
    EXPECT_EQ(popup.frameGeometry().topLeft(), QPoint(formFrame.left() - popup.frameGeometry().width(), 40));
    EXPECT_FALSE(popup.frameGeometry().intersects(window->frameGeometry()));

    QTest::qWait(1600);
    popup.move(50, 100);
    subFormMoved = true;
    stub().SetFormPosition(subFormMoved, &popup);
    EXPECT_EQ(window->pos(), QPoint(50 + popup.frameGeometry().width(), 100));
    EXPECT_TRUE(errors->questions.isEmpty()) << errorText();
}

TEST_F(SubformCallbackTest, OkOnTheBookAuthorWritesOnceNormalisesAndForgetsTheControls)
{
    EditorRegistration author(0);
    auto* book = frame<frames::Book>(0);
    ASSERT_TRUE(book);
    QLineEdit* box = book->TextBox(0);
    int boxChanges = 0;
    QObject::connect(box, &QLineEdit::textChanged, [&] { ++boxChanges; });

    // Typing opens the editor beside the form; the focus returns to the box.
    type(box, QStringLiteral("jones"));
    QPointer<FixtureEditor> editor = author.last();
    ASSERT_TRUE(editor);
    expectUnderTheForm(*editor, *window);
    QTest::qWait(20);
    EXPECT_EQ(QApplication::focusWidget(), box);
    ASSERT_EQ(boxChanges, 1);
    ASSERT_TRUE(editor) << "the focus back on the edited box keeps the editor "
                        << stubEvents.events.join(QStringLiteral("; ")).toStdString() << " / "
                        << frameHost->calls.join(QStringLiteral("; ")).toStdString();

    // Grab the form with the editor beside it, for a look.
    {
        const QRect both = window->frameGeometry().united(editor->frameGeometry());
        QImage shot(both.size(), QImage::Format_ARGB32);
        shot.fill(Qt::darkGray);
        QPainter p(&shot);
        // Each client area at its place inside its frame (the frames' borders stay grey).
        p.drawPixmap(window->geometry().topLeft() - both.topLeft(), window->grab());
        p.drawPixmap(editor->geometry().topLeft() - both.topLeft(), editor->grab());
        p.end();
        EXPECT_TRUE(shot.save(QDir::temp().filePath(QStringLiteral("subform-docked.png"))));
    }

    // OK: one write of the box (its change opens no editor), then the
    // editor's end rewrites it in the author template's normal form and
    // asks for a hide, whose report arrives nested: the recorder, attached
    // after the utilities, hears it before the end it came from.
    stubEvents.events.clear();
    editor->text->setText(QStringLiteral("Mary Jones"));
    editor->ok->click();
    EXPECT_EQ(author.builtCount(), 1);
    EXPECT_EQ(editor->refreshes.size(), 1) << "the box's change refreshed no editor";
    EXPECT_EQ(box->text(), QStringLiteral("Jones, Mary"));
    EXPECT_EQ(boxChanges, 3) << "the OK write and the normal form";
    EXPECT_EQ(
        stubEvents.withoutPlacements().join(u';'),
        QStringLiteral("SetParentWidgetsValue(Mary Jones,);HideFormPostProcessing;ProcessSubformWorkCompleted(0)"));
    EXPECT_EQ(utilities->parentWidget(), nullptr);
    EXPECT_FALSE(utilities->hasSecondaryWidget());
    EXPECT_FALSE(utilities->suppressWidgetChanging());
    QTest::qWait(20);
    EXPECT_FALSE(author.last() && author.last()->isVisible());
    EXPECT_TRUE(errors->questions.isEmpty()) << errorText();
}

TEST_F(SubformCallbackTest, OkWritesTheSecondControlFirstAndOnlyWhatDiffers)
{
    EditorRegistration editorForm(8);
    auto* book = frame<frames::Book>(0);
    QLineEdit* box = book->TextBox(9);
    QComboBox* list = book->ComboBox(2);
    type(box, QStringLiteral("Smith, John"));
    ASSERT_TRUE(editorForm.last());
    ASSERT_TRUE(utilities->hasSecondaryWidget());
    QStringList writes;
    QObject::connect(box, &QLineEdit::textChanged, [&](const QString& t) { writes << QStringLiteral("box ") + t; });
    QObject::connect(list, &QComboBox::currentTextChanged,
                     [&](const QString& t) { writes << QStringLiteral("list ") + t; });

    const auto ok = [&](const QString& parent, const QString& secondary) {
        QString p = parent, s = secondary;
        stub().SetParentWidgetsValue(p, s);
    };
    ok(QStringLiteral("Smith, John"), QString());
    EXPECT_TRUE(writes.isEmpty()) << "equal values are not written";
    ok(QStringLiteral("Doe, Jane"), QStringLiteral("Compiler"));
    EXPECT_EQ(writes, (QStringList{QStringLiteral("list Compiler"), QStringLiteral("box Doe, Jane")}));
    writes.clear();
    ok(QStringLiteral("doe, jane"), QString());
    EXPECT_EQ(writes, QStringList{QStringLiteral("box doe, jane")}) << "exact comparison; an empty second value "
                                                                       "leaves the list";
    EXPECT_EQ(list->currentText(), QStringLiteral("Compiler"));
    writes.clear();
    ok(QString(), QString());
    EXPECT_EQ(writes, QStringList{QStringLiteral("box ")}) << "an empty parent value empties the box";
    EXPECT_EQ(editorForm.builtCount(), 1);
    EXPECT_EQ(editorForm.last()->refreshes.size(), 1) << "no write reopened or refreshed the editor";
    EXPECT_FALSE(utilities->suppressWidgetChanging());
    EXPECT_TRUE(errors->questions.isEmpty()) << errorText();
}

TEST_F(SubformCallbackTest, TheTranslatorStandInRefusesTheWriteThroughTheLayer)
{
    EditorRegistration editorForm(8);
    auto* book = frame<frames::Book>(0);
    QLineEdit* translator = book->TextBox(10);
    type(translator, QStringLiteral("Smith, John"));
    ASSERT_TRUE(editorForm.last());
    EXPECT_EQ(editorForm.last()->refreshes, QStringList{QStringLiteral("Smith, John|Translator")});
    QString parent = QStringLiteral("Doe, Jane"), secondary = QStringLiteral("Editor");
    stub().SetParentWidgetsValue(parent, secondary);
    EXPECT_EQ(errorNumbers(), QList<qint32>{438}) << errorText();
    EXPECT_FALSE(utilities->suppressWidgetChanging());
}

TEST_F(SubformCallbackTest, PopupsWithoutTemplateEndWithoutChanges)
{
    EditorRegistration author(0);
    QLineEdit* box = frame<frames::Book>(0)->TextBox(0);
    type(box, QStringLiteral(" smith "));
    ASSERT_TRUE(author.last());
    stubEvents.events.clear();
    for (qint16 code : {qint16(14), qint16(15), qint16(16), qint16(-1)}) {
        stub().ProcessSubformWorkCompleted(code);
        EXPECT_EQ(box->text(), QStringLiteral(" smith ")) << code;
        EXPECT_EQ(utilities->parentWidget(), box) << code;
        EXPECT_TRUE(author.last()->isVisible()) << code;
    }
    EXPECT_FALSE(stubEvents.events.contains(QStringLiteral("HideFormPostProcessing")));
    EXPECT_TRUE(errors->questions.isEmpty()) << errorText();
}

TEST_F(SubformCallbackTest, AFailingTemplateLeavesTheEditorsAvailable)
{
    EditorRegistration author(0);
    QLineEdit* box = frame<frames::Book>(0)->TextBox(0);
    type(box, QStringLiteral("Smith"));
    ASSERT_TRUE(author.last());
    handedController = std::make_shared<FailingTemplatesController>();
    qint16 code = 0;
    stub().ProcessSubformWorkCompleted(code);
    handedController.reset();
    EXPECT_EQ(errorNumbers(), QList<qint32>{5}) << errorText();
    EXPECT_FALSE(utilities->suppressWidgetChanging());

    // The next field change opens its editor again.
    author.last()->Unload();
    type(box, QStringLiteral("Smith, J."));
    EXPECT_EQ(author.builtCount(), 2);
}

TEST_F(SubformCallbackTest, TooltipsShowOverThePopupUnlessHidden)
{
    EditorRegistration author(0);
    type(frame<frames::Book>(0)->TextBox(0), QStringLiteral("Smith"));
    ASSERT_TRUE(author.last());
    QString hidden = QStringLiteral("<!-- not shown -->");
    stub().TooltipShow(hidden);
    EXPECT_TRUE(tooltip->shown.isEmpty());
    EXPECT_EQ(tooltip->hides, 0);
    QString shown = QStringLiteral(" <!-- shown");
    stub().TooltipShow(shown);
    ASSERT_EQ(tooltip->shown.size(), 1);
    EXPECT_EQ(tooltip->shown[0].parent, forms::handleOf(author.last()));
    EXPECT_EQ(tooltip->shown[0].text, shown);
    EXPECT_TRUE(tooltip->shown[0].addBackground);
    stub().TooltipHide();
    EXPECT_EQ(tooltip->hides, 1);
    EXPECT_TRUE(errors->questions.isEmpty()) << errorText();
}

TEST_F(SubformCallbackTest, PersistentValuesAreTheUsersSettings)
{
    QString never = QStringLiteral("NeverStoredHere");
    EXPECT_EQ(stub().getPersistentValue(never), QString());
    auto listener = std::make_shared<RecordingValueListener>();
    store->AddListener(QStringLiteral("DatabaseServerName"), listener);
    QString key = QStringLiteral("DatabaseServerName"), value = QStringLiteral("Library of Congress");
    stub().setPersistentValue(key, value);
    EXPECT_EQ(stub().getPersistentValue(key), value);
    EXPECT_EQ(listener->heard, QStringList{QStringLiteral("DatabaseServerName=Library of Congress")});
    auto fresh = std::make_shared<properties::Main2>();
    fresh->Initialize(QStringLiteral("QuilloPaper"), nullptr, nullptr, nullptr);
    EXPECT_EQ(fresh->GlobalUserValue(key), value) << "stored for the user";
    fresh->Quit();
    EXPECT_TRUE(errors->questions.isEmpty()) << errorText();
}

TEST_F(SubformCallbackTest, FormatAuthorRendersAReferenceListAuthorFromACopy)
{
    QString typed = QStringLiteral("John Smith and Mary Jones");
    EXPECT_EQ(stub().formatAuthor(typed), QStringLiteral("Smith, John, and Jones, Mary"));
    EXPECT_EQ(typed, QStringLiteral("John Smith and Mary Jones")) << "the caller's text comes back whole";
    EXPECT_TRUE(errors->questions.isEmpty()) << errorText();
}

TEST_F(SubformCallbackTest, QuestionsAreAnsweredFromTheControllerAndTheProduct)
{
    qint16 year = 5;
    EXPECT_EQ(stub().DefaultOutputTemplate(year), controller()->DefaultOutputTemplate(5));
    EXPECT_TRUE(errors->questions.isEmpty()) << errorText();
    qint16 outside = 12;
    EXPECT_EQ(stub().DefaultOutputTemplate(outside), nullptr);
    EXPECT_EQ(errorNumbers(), QList<qint32>{9}) << errorText();

    // The local database's stub comes from the library's own adapter; the
    // recording adapter of these tests has none to give.
    errors->questions.clear();
    EXPECT_EQ(stub().myRevizeRodeziroStub(), nullptr);
    EXPECT_EQ(errorNumbers(), QList<qint32>{91}) << errorText();

    QString page = QStringLiteral("zorirozozazuvo.duz");
    EXPECT_EQ(stub().WebsiteAddress(page), QStringLiteral("127.0.0.1/zorirozozazuvo.duz"));
    EXPECT_EQ(product->websiteQuestions, QStringList{QStringLiteral("true|zorirozozazuvo.duz")});
}

TEST_F(SubformCallbackTest, TheSearchFormsRequestsGoToTheReferenceForm)
{
    qint16 index = 3;
    QStringList values{QStringLiteral("Moby Dick"), QStringLiteral("Melville, Herman")};
    stub().SynchronizeToValues(index, values);
    stub().AddReferenceToMyRevizeRodeziro();
    stub().ShowHelp();
    EXPECT_EQ(form->calls.mid(form->calls.size() - 3),
              (QStringList{QStringLiteral("SynchronizeToValues 3 Moby Dick|Melville, Herman"),
                           QStringLiteral("AddReferenceToMyRevizeRodeziro"), QStringLiteral("ShowHelp 4")}));
    EXPECT_TRUE(errors->questions.isEmpty()) << errorText();
}

TEST_F(SubformCallbackTest, ReturnFocusActivatesTheFormAndTheField)
{
    EditorRegistration year(5);
    auto* book = frame<frames::Book>(0);
    QLineEdit* box = book->TextBox(5);
    utilities->ShowSubform(box, nullptr, false);
    ASSERT_TRUE(year.last());
    year.last()->activateWindow();
    year.last()->text->setFocus();
    QTest::qWait(20);
    stub().ReturnFocus();
    QTest::qWait(20);
    EXPECT_EQ(QApplication::focusWidget(), box);
    EXPECT_TRUE(errors->questions.isEmpty()) << errorText();
}

TEST_F(SubformCallbackTest, TheEndingEditorsOwnCodeChoosesTheNormalisation)
{
    // The title editor opened for an article title (2) reports 1 as it ends:
    // the field is normalised as a title, which marks heading capitalisation.
    EditorRegistration articleTitle(2);
    auto* periodical = frame<frames::Periodical>(1);
    QLineEdit* box = periodical->TextBox(1);
    type(box, QStringLiteral("The War of the Worlds"));
    ASSERT_EQ(articleTitle.builtCount(), 1);
    EXPECT_EQ(forms::foreColor(box), forms::syscolor::WindowText);
    qint16 reported = 1;
    stub().ProcessSubformWorkCompleted(reported);
    EXPECT_EQ(forms::foreColor(box), 255);
    EXPECT_EQ(utilities->parentWidget(), nullptr);
    EXPECT_TRUE(errors->questions.isEmpty()) << errorText();
}

// The reference form as the library uses it: created by the library's
// globals, shown (set up and brought in line with the document the first
// time, only raised on a visible form), hidden by Close, the title bar and
// the program's automatic answer, unloaded by the library; its outer frame
// for the subform utilities; the action buttons' states; and the command
// buttons' and check boxes' tooltips and clicks.
#include "helpers/word/CommonPropertyFunctions.h"
#include "platform/forms/ListView.h"
#include "platform/forms/RichTextBox.h"
#include "platform/forms/Twips.h"
#include "platform/forms/WindowHandles.h"
#include "platform/dialogs/FormAnswers.h"
#include "references/Main2.h"
#include "references/controller/Collaborators.h"
#include "references/form/FootnoteForm.h"
#include "references/frames/Main2.h"
#include "references/model/KwRefModel.h"
#include "references/record/KwRefFormatterSettings.h"
#include "references/record/ModelWrapper.h"
#include "references/subforms/RTFBoxWrapper.h"
#include "references/subforms/RevizeRodeziroOptionsForm.h"
#include "tests/references/controller/ControllerTestSupport.h"
#include "tests/references/form/FormFixture.h"
#include "tests/support/RecordingTooltip.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace quillo::test {
namespace {

using reference::FootnoteForm;

// The controller's fixture with the real form: the library's globals make
// it on first use, as in the program.
class FootnoteFormShowTest : public FormFixture {
public:
    void SetUp() override
    {
        FormFixture::SetUp();
        useLibraryForm();
        word->Documents()->Add();
    }

    FootnoteForm& realForm()
    {
        auto* f = dynamic_cast<FootnoteForm*>(reference::footnoteForm().get());
        if (!f)
            throw std::runtime_error("no reference form");
        return *f;
    }
};

TEST_F(FootnoteFormShowTest, FirstShowSetsUpListsTheKindAndShowsTheFormModeless)
{
    FootnoteForm& form = realForm();
    EXPECT_FALSE(form.isVisible());
    EXPECT_FALSE(form.frameContainer());

    form.ShowForm(false);

    EXPECT_TRUE(form.isVisible());
    EXPECT_FALSE(form.isModal());
    EXPECT_EQ(form.windowTitle(), QStringLiteral("QuilloPaper 9"));
    ASSERT_TRUE(form.frameContainer());
    // The book's model is current and the list holds row 1 only, selected.
    EXPECT_EQ(controller()->currentModelType(), 0);
    ASSERT_EQ(form.ReferenceListView()->rowCount(), 1);
    EXPECT_EQ(form.ReferenceListView()->row(1)->text(0), QStringLiteral("<current unsaved entry>"));
    EXPECT_EQ(form.ReferenceListView()->currentItem(), form.ReferenceListView()->row(1));
    EXPECT_FALSE(form.RemoveButton()->isEnabled());
    EXPECT_EQ(form.UpdateButton()->text(), QStringLiteral("Add"));
    // The caption above the panes names the document's output type.
    EXPECT_EQ(form.ChooseFormatLabel()->text(), QStringLiteral("Your ") +
                                                    CommonPropertyFunctions::outputType(reference::context()) +
                                                    QStringLiteral(" and reference entry will look like"));
}

TEST_F(FootnoteFormShowTest, StoredReferencesOfTheKindAreListedWhenTheFormShows)
{
    storeBook(QStringLiteral("Zebra Tales"));
    storeBook(QStringLiteral("Apple Orchards"));
    FootnoteForm& form = realForm();
    form.ShowForm(false);

    forms::ListView* list = form.ReferenceListView();
    ASSERT_EQ(list->rowCount(), 3);
    EXPECT_EQ(list->row(1)->text(0), QStringLiteral("<current unsaved entry>"));
    EXPECT_EQ(list->row(2)->text(0), QStringLiteral("Apple Orchards"));
    EXPECT_EQ(list->row(3)->text(0), QStringLiteral("Zebra Tales"));
    EXPECT_EQ(list->row(2)->text(1), QStringLiteral("Doe, Jane"));
    if (const QByteArray dir = qgetenv("QUILLO_GRAB_DIR"); !dir.isEmpty()) {
        EXPECT_TRUE(form.grab().save(QString::fromLocal8Bit(dir) + "/FootnoteForm-Shown.png"));
    }
}

TEST_F(FootnoteFormShowTest, ShowingAVisibleFormOnlyResetsInsertAndRaisesIt)
{
    FootnoteForm& form = realForm();
    form.ShowForm(false);
    const auto container = form.frameContainer();
    form.move(form.x() + 40, form.y() + 30);
    const QPoint moved = form.pos();
    form.setInsertedCaption(true);
    EXPECT_EQ(form.InsertButton()->text(), QStringLiteral("Inserted"));
    const int changeModels = controller()->currentModel() ? 1 : 0;

    form.ShowForm(false);

    EXPECT_EQ(form.InsertButton()->text(), QStringLiteral("Insert"));
    EXPECT_EQ(form.pos(), moved);
    EXPECT_EQ(form.frameContainer(), container);
    EXPECT_EQ(changeModels, 1);
    EXPECT_TRUE(form.isVisible());
}

TEST_F(FootnoteFormShowTest, ClosingHidesTheFormKeepsItsStateAndTheNextShowDoesNotSetUpAgain)
{
    FootnoteForm& form = realForm();
    form.ShowForm(false);
    const auto container = form.frameContainer();
    adapter->calls.clear();
    const int hidesBefore = tooltip->hides;

    // The title bar's close box.
    form.close();

    EXPECT_FALSE(form.isVisible());
    EXPECT_TRUE(form.isLoaded());
    EXPECT_GT(tooltip->hides, hidesBefore);
    EXPECT_TRUE(adapter->calls.contains(QStringLiteral("writeToPermanentStorage")));
    // No options dialog was opened, and hiding made none.
    EXPECT_FALSE(controller()->formIsLoaded(QStringLiteral("RevizeRodeziroOptionsForm")));

    form.ShowForm(false);
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(form.frameContainer(), container);
}

TEST_F(FootnoteFormShowTest, TheProgramsAutomaticAnswerPressesCloseAndTheFormHides)
{
    FootnoteForm& form = realForm();
    form.ShowForm(false);
    ASSERT_EQ(host::openModelessForm(), &form);

    host::answerFormFurther(&form);

    EXPECT_FALSE(form.isVisible());
    EXPECT_TRUE(form.isLoaded());
    EXPECT_EQ(host::openModelessForm(), nullptr);
}

TEST_F(FootnoteFormShowTest, TheLibraryUnloadsTheFormAndItsReleaseStepsRun)
{
    FootnoteForm& form = realForm();
    form.ShowForm(false);
    form.revizeRodeziroOptionsForm()->Show(0, &form);
    QPointer<QWidget> options = form.revizeRodeziroOptionsForm();
    QPointer<FootnoteForm> guard(&form);
    ASSERT_TRUE(controller()->formIsLoaded(QStringLiteral("FootnoteForm")));

    EXPECT_TRUE(form.Unload());

    ASSERT_TRUE(guard);  // deleted later, by Qt
    EXPECT_FALSE(form.isLoaded());
    EXPECT_FALSE(form.isVisible());
    EXPECT_FALSE(form.frameContainer());
    EXPECT_FALSE(form.referenceFrameProxy());
    EXPECT_FALSE(form.rtfBox(0));
    EXPECT_FALSE(form.rtfBox(1));
    EXPECT_TRUE(form.buttons().isEmpty());
    EXPECT_TRUE(form.referenceControls().isEmpty());
    EXPECT_FALSE(form.listViewColumnResizer());
    EXPECT_TRUE(!options || !options->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(guard);
}

TEST_F(FootnoteFormShowTest, TheLibrarysEndUnloadsTheFormItMade)
{
    QPointer<FootnoteForm> guard(&realForm());
    guard->ShowForm(false);

    reference::terminateLibrary();

    ASSERT_TRUE(guard);
    EXPECT_FALSE(guard->isLoaded());
    EXPECT_FALSE(guard->isVisible());
    EXPECT_FALSE(reference::hasFootnoteForm());
    // The fixture's own end runs the library's end again.
    reference::initializeLibrary(word.get(), store, product);
}

TEST_F(FootnoteFormShowTest, TheOuterFrameIsGivenInTwipsAndTheHandleNamesTheForm)
{
    FootnoteForm& form = realForm();
    form.ShowForm(false);
    form.move(30, 40);
    EXPECT_EQ(form.Left(), float(forms::leftTwips(&form)));
    EXPECT_EQ(form.Top(), float(forms::topTwips(&form)));
    EXPECT_EQ(form.Width(), float(forms::windowWidthTwips(&form)));
    EXPECT_EQ(form.Height(), float(forms::windowHeightTwips(&form)));
    EXPECT_GE(form.Width(), float(FootnoteForm::kClientWidth));
    EXPECT_EQ(forms::widgetOf(form.hWnd()), &form);
    EXPECT_TRUE(form.Visible());
}

// ---- The action buttons

struct InsertCase {
    const char* name;
    bool keyComplete;
    bool supported;
    bool inserted;
    bool update, insert, insertAndClose;
};

TEST_F(FootnoteFormShowTest, InsertButtonsFollowTheKeyTheStyleAndTheInsertedState)
{
    const InsertCase cases[] = {
        {"key incomplete", false, true, false, false, false, false},
        {"key complete", true, true, false, true, true, true},
        {"inserted", true, true, true, true, false, true},
        {"kind unsupported", true, false, false, false, false, false},
    };
    FootnoteForm& form = realForm();
    form.ShowForm(false);
    for (const InsertCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto model = controller()->currentModel();
        model->currentItem()->setTitle(c.keyComplete ? QStringLiteral("A Title") : QString());
        model->formatterSettings()->setSupported(c.supported);
        form.setInsertedCaption(c.inserted);
        form.ToggleInsertButtons();
        EXPECT_EQ(form.UpdateButton()->isEnabled(), c.update);
        EXPECT_EQ(form.InsertButton()->isEnabled(), c.insert);
        EXPECT_EQ(form.InsertAndCloseButton()->isEnabled(), c.insertAndClose);
        EXPECT_EQ(form.InsertButton()->text(), c.inserted ? QStringLiteral("Inserted") : QStringLiteral("Insert"));
    }
}

TEST_F(FootnoteFormShowTest, SettingTheInsertedStateItHasChangesNothing)
{
    FootnoteForm& form = realForm();
    form.ShowForm(false);
    form.InsertButton()->setEnabled(true);
    form.InsertButton()->setText(QStringLiteral("Custom"));
    form.setInsertedCaption(false);  // already false
    EXPECT_EQ(form.InsertButton()->text(), QStringLiteral("Custom"));
    EXPECT_TRUE(form.InsertButton()->isEnabled());
}

TEST_F(FootnoteFormShowTest, ShouldOutputIsTheBoxsEnabledStateAndItsValue)
{
    const struct {
        bool enabled;
        Qt::CheckState state;
        bool expected;
    } cases[] = {{true, Qt::Checked, true},
                 {true, Qt::PartiallyChecked, true},
                 {true, Qt::Unchecked, false},
                 {false, Qt::Checked, false}};
    FootnoteForm& form = realForm();
    form.ShowForm(false);
    for (const bool bibliography : {false, true}) {
        QCheckBox* box = form.CheckBox()(bibliography ? 1 : 0);
        for (const auto& c : cases) {
            box->blockSignals(true);
            box->setTristate(true);
            box->setCheckState(c.state);
            box->setEnabled(c.enabled);
            box->blockSignals(false);
            EXPECT_EQ(form.shouldOutput(bibliography), c.expected) << bibliography << " " << c.enabled;
        }
    }
}

// ---- Tooltips and check boxes

TEST_F(FootnoteFormShowTest, CommandButtonTooltipsNameTheNextActionAndSomeButtonsHaveNone)
{
    FootnoteForm& form = realForm();
    form.ShowForm(false);
    const auto lastText = [&] { return tooltip->shown.isEmpty() ? QString() : tooltip->shown.last().text; };

    form.ToggleUpdateButton(false);
    form.CommandButton_MouseMove(4);
    EXPECT_EQ(lastText(), QStringLiteral("Adds this reference to the database."));
    form.ToggleUpdateButton(true);
    form.CommandButton_MouseMove(4);
    EXPECT_EQ(lastText(), QStringLiteral("Updates this reference in the database."));

    form.CommandButton_MouseMove(0);
    EXPECT_EQ(lastText(), QStringLiteral("Hide Preview details"));
    form.CommandButton_MouseMove(3);
    EXPECT_EQ(lastText(), QStringLiteral("Hide Reference Database details"));

    form.CommandButton_MouseMove(6);
    EXPECT_TRUE(lastText().startsWith(QStringLiteral("Clicking Insert will:")));
    EXPECT_FALSE(tooltip->shown.last().addBackground);

    // Remove, Close and the paste buttons keep their own tooltips.
    const qsizetype shown = tooltip->shown.size();
    for (const qint16 index : {1, 2, 5, 8})
        form.CommandButton_MouseMove(index);
    EXPECT_EQ(tooltip->shown.size(), shown);

    const int hides = tooltip->hides;
    form.Form_MouseMove();
    EXPECT_EQ(tooltip->hides, hides + 1);
}

TEST_F(FootnoteFormShowTest, UncheckingGenerateThisDisablesThePasteButtonAndOutputTypeAndRendersBothPanes)
{
    FootnoteForm& form = realForm();
    form.ShowForm(false);
    QCheckBox* box = form.CheckBox()(0);
    QPushButton* paste = form.CommandButton()(1);
    int writes[2] = {0, 0};
    for (const int i : {0, 1})
        forms::onChange(form.RichTextBox()(i), [&writes, i] { ++writes[i]; });

    forms::setValue(box, false);  // raises CheckBox_Click

    EXPECT_FALSE(paste->isEnabled());
    EXPECT_FALSE(form.ChooseOutputTypeComboBox()->isEnabled());
    EXPECT_GE(writes[0], 1);
    EXPECT_GE(writes[1], 1);
    EXPECT_FALSE(form.shouldOutput(false));

    forms::setValue(box, true);
    EXPECT_TRUE(paste->isEnabled());
    EXPECT_TRUE(form.ChooseOutputTypeComboBox()->isEnabled());
}

TEST_F(FootnoteFormShowTest, AClickOnAFoldButtonAfterAnInsertReadsInsertAgainAndFolds)
{
    FootnoteForm& form = realForm();
    form.ShowForm(false);
    form.setInsertedCaption(true);
    QTest::mouseClick(form.HideReferenceListButton(), Qt::LeftButton);
    EXPECT_EQ(form.InsertButton()->text(), QStringLiteral("Insert"));
    EXPECT_TRUE(form.ReferenceListView()->isHidden());
    EXPECT_EQ(form.focusWidget(), form.takeFocusButton());
}

}  // namespace
}  // namespace quillo::test

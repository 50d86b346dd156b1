// The database options dialog against the recording controller: its design
// and focus on opening, the ways it unloads, the status texts it shows, its
// activation rule, the tooltips and the two option buttons.
#include "platform/forms/AnswerButton.h"
#include "platform/forms/Twips.h"
#include "platform/forms/WindowHandles.h"
#include "platform/dialogs/FormAnswers.h"
#include "references/Main2.h"
#include "references/controller/KwRefController.h"
#include "tests/references/subforms/OptionsFormTestSupport.h"

#include <QDir>
#include <QKeyEvent>
#include <QWindow>

#include <gtest/gtest.h>

namespace quillo::test {
namespace {

using reference::RevizeRodeziroOptionsForm;

class OptionsFormTest : public OptionsFormFixture<ControllerFixture> {};

const QString kChoose = QStringLiteral("Please choose an option");

TEST_F(OptionsFormTest, OpensWithTheDesignCaptionInBoldAndTheFocusOnTheHiddenButton)
{
    EXPECT_FALSE(loaded());
    RevizeRodeziroOptionsForm* d = open();
    EXPECT_TRUE(loaded());
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Advanced Options for My RevizeRodeziro"));
    EXPECT_EQ(d->size(), forms::twipsSize(4455, 2310));
    EXPECT_EQ(caption(), kChoose);
    EXPECT_TRUE(d->StatusLabel()->font().bold());
    EXPECT_EQ(d->StatusLabel()->textFormat(), Qt::PlainText);
    EXPECT_EQ(d->Button(0)->text(), QStringLiteral("&Synchronize with server"));
    EXPECT_EQ(d->Button(1)->text(), QStringLiteral("&Rebuild RevizeRodeziro"));
    EXPECT_EQ(d->CloseButton()->text(), QStringLiteral("&Close"));
    EXPECT_FALSE(d->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));

    // The focus is on the off-screen button, which is shown, not hidden.
    EXPECT_EQ(QApplication::focusWidget(), d->TakeFocusButton());
    EXPECT_TRUE(d->TakeFocusButton()->isVisible());
    EXPECT_LT(d->TakeFocusButton()->geometry().right(), 0);
    for (QPushButton* b : {d->Button(0), d->Button(1), d->CloseButton()})
        EXPECT_FALSE(b->hasFocus()) << b->text().toStdString();
    // Tab order: the hidden button, the two options, Close.
    EXPECT_EQ(d->TakeFocusButton()->nextInFocusChain(), d->Button(0));
    EXPECT_EQ(d->Button(0)->nextInFocusChain(), d->Button(1));
    EXPECT_EQ(d->Button(1)->nextInFocusChain(), d->CloseButton());

    // Centred on its owner.
    const QPoint ownerCentre = owner->window->frameGeometry().center();
    EXPECT_LE((d->frameGeometry().center() - ownerCentre).manhattanLength(), 2);
    // Activation set the product's icon.
    EXPECT_FALSE(d->windowIcon().isNull());

    if (const QByteArray dir = qgetenv("QUILLO_GRAB_DIR"); !dir.isEmpty()) {
        EXPECT_TRUE(d->grab().save(QString::fromLocal8Bit(dir) + "/RevizeRodeziroOptionsForm.png"));
    }
}

// The dialog is placed before its window shows: a window moved while it is
// being mapped stays black on some window managers until moved again.
TEST_F(OptionsFormTest, IsPlacedBeforeItShowsAndNotMovedAfter)
{
    struct MovesAfterShow : QObject {
        bool shown = false;
        int moves = 0;
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::Show)
                shown = true;
            else if (event->type() == QEvent::Move && shown)
                ++moves;
            return false;
        }
    };
    dialog = new RevizeRodeziroOptionsForm(formSource(), controller);
    auto* watch = new MovesAfterShow;
    watch->setParent(dialog);
    dialog->installEventFilter(watch);
    owner->dialog = dialog;
    dialog->Show(0, owner->window.get());
    QCoreApplication::processEvents();

    ASSERT_TRUE(watch->shown);
    EXPECT_EQ(watch->moves, 0);
    const QPoint ownerCentre = owner->window->frameGeometry().center();
    EXPECT_LE((dialog->frameGeometry().center() - ownerCentre).manhattanLength(), 2);
}

TEST_F(OptionsFormTest, CloseEscAndTheCloseBoxUnloadAndTheNextOpeningStartsAfresh)
{
    const std::vector<std::pair<const char*, std::function<void(RevizeRodeziroOptionsForm*)>>> ways{
        {"Close", [](RevizeRodeziroOptionsForm* d) { d->CloseButton()->click(); }},
        {"Esc",
         [](RevizeRodeziroOptionsForm* d) {
             QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
             QApplication::sendEvent(d->TakeFocusButton(), &esc);
         }},
        {"close box", [](RevizeRodeziroOptionsForm* d) { d->close(); }},
        {"the automatic answer", [](RevizeRodeziroOptionsForm* d) { host::answerFormFurther(d); }},
    };
    for (const auto& [name, unload] : ways) {
        RevizeRodeziroOptionsForm* d = open();
        d->PostComplete(QStringLiteral("Could not connect to server"));
        unload(d);
        EXPECT_FALSE(loaded()) << name;
        EXPECT_FALSE(d->isVisible()) << name;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(dialog.isNull()) << name;
        open();
        EXPECT_EQ(caption(), kChoose) << name;
        delete dialog.data();
        EXPECT_FALSE(loaded()) << name;
    }
    // None of them asked the form to store anything.
    EXPECT_TRUE(owner->callsOf(QStringLiteral("clickUpdate")).isEmpty());
}

TEST_F(OptionsFormTest, PostCompleteShowsTheStatusOnlyTheTwoExactAccountStatesAsSignIn)
{
    const std::vector<std::pair<QString, QString>> cases{
        {QStringLiteral("no_email"), QStringLiteral("Please sign in again")},
        {QStringLiteral("account_disabled"), QStringLiteral("Please sign in again")},
        {QStringLiteral("No_email"), QStringLiteral("No_email")},
        {QStringLiteral("account_disabled now"), QStringLiteral("account_disabled now")},
        {QStringLiteral("Complete: 2 records updated"), QStringLiteral("Complete: 2 records updated")},
        {QStringLiteral("Could not connect to server"), QStringLiteral("Could not connect to server")},
        {QStringLiteral("<b>busy</b> & <i>down</i>"), QStringLiteral("<b>busy</b> & <i>down</i>")},
        {QString(), QString()},
    };
    RevizeRodeziroOptionsForm* d = open();
    for (const auto& [status, shown] : cases) {
        d->PostComplete(status);
        EXPECT_EQ(caption(), shown) << status.toStdString();
    }
    // Markup is drawn as its characters: the label measures as the same
    // text shown literally would.
    d->PostComplete(QStringLiteral("<b>busy</b><br>down"));
    QLabel literal;
    literal.setFont(d->StatusLabel()->font());
    literal.setTextFormat(Qt::PlainText);
    literal.setText(QStringLiteral("<b>busy</b><br>down"));
    EXPECT_EQ(d->StatusLabel()->sizeHint(), literal.sizeHint());
}

TEST_F(OptionsFormTest, ActivationAfterAnotherFormResetsTheCaptionComingBackFromOutsideDoesNot)
{
    RevizeRodeziroOptionsForm* d = open();
    d->PostComplete(QStringLiteral("no_email"));
    ASSERT_EQ(caption(), QStringLiteral("Please sign in again"));

    // To the reference form and back: the dialog activates anew.
    activate(owner->window.get());
    EXPECT_EQ(caption(), QStringLiteral("Please sign in again"));
    activate(d);
    EXPECT_EQ(caption(), kChoose);

    // Another application and back: the program's focus window goes to
    // none and returns to the dialog, which is no new activation.
    d->PostComplete(QStringLiteral("account_disabled"));
    d->focusWindowChanged(nullptr);
    d->focusWindowChanged(d->windowHandle());
    EXPECT_EQ(caption(), QStringLiteral("Please sign in again"));
    // While the program was away the reference form was the last active:
    // coming back to the dialog from there activates it.
    d->focusWindowChanged(owner->window->windowHandle());
    d->focusWindowChanged(nullptr);
    d->focusWindowChanged(d->windowHandle());
    EXPECT_EQ(caption(), kChoose);
}

TEST_F(OptionsFormTest, ButtonsShowTheirTooltipTheSurfaceHidesItALabelDoesNothing)
{
    RevizeRodeziroOptionsForm* d = open();
    const qint32 hwnd = forms::handleOf(d);

    moveOver(d->Button(0));
    ASSERT_EQ(tip->shown.size(), 1);
    EXPECT_EQ(tip->shown[0].parent, hwnd);
    EXPECT_EQ(tip->shown[0].text,
              QStringLiteral("Synchronizes the master copy on the server with<br>the references that have been "
                             "changed in your<br>RevizeRodeziro.<br><br>QuilloPaper does this for you when you exit "
                             "Word."));
    moveOver(d->Button(1));
    ASSERT_EQ(tip->shown.size(), 2);
    EXPECT_EQ(tip->shown[1].text,
              QStringLiteral("Uploads your entire RevizeRodeziro to the<br>server, and then overwrites your "
                             "RevizeRodeziro<br>with the master copy on the server.<br><br>This is a good way to "
                             "import all the<br>references from an QuilloPaper document."));
    EXPECT_TRUE(tip->shown[1].text.endsWith(QStringLiteral("QuilloPaper document.")));

    // Over the label: neither shown again nor hidden.
    moveOver(d->StatusLabel());
    EXPECT_EQ(tip->shown.size(), 2);
    EXPECT_EQ(tip->hides, 0);
    // Close has no tooltip and swallows its moves too.
    moveOver(d->CloseButton());
    EXPECT_EQ(tip->hides, 0);
    // The bare surface, below Close, hides it.
    moveOver(d, forms::twipsPoint(2000, 2250));
    EXPECT_EQ(tip->hides, 1);
    EXPECT_FALSE(tip->showing);
    EXPECT_EQ(tip->shown.size(), 2);
}

TEST_F(OptionsFormTest, ButtonsStoreTheEntryFirstAndStopWhenTheFormRefuses)
{
    RevizeRodeziroOptionsForm* d = open();
    owner->clickUpdateAnswer = false;
    for (int index : {0, 1}) {
        d->Button(index)->click();
        EXPECT_EQ(caption(), kChoose) << index;
    }
    EXPECT_EQ(owner->callsOf(QStringLiteral("clickUpdate")).size(), 2);
    EXPECT_TRUE(adapter->calls.filter(QStringLiteral("synchronize")).isEmpty());

    owner->clickUpdateAnswer = true;
    const std::vector<std::tuple<qint16, QString, QString>> cases{
        {0, QStringLiteral("Synchronizing with server..."), QStringLiteral("synchronize 0 0")},
        {1, QStringLiteral("Rebuilding database..."), QStringLiteral("synchronize 1 0")},
        {7, QStringLiteral("Rebuilding database..."), QStringLiteral("synchronize 1 0")},
    };
    for (const auto& [index, shown, call] : cases) {
        adapter->calls.clear();
        d->Button_Click(index);
        EXPECT_EQ(caption(), shown) << index;
        EXPECT_EQ(adapter->calls.filter(QStringLiteral("synchronize")), QStringList{call}) << index;
    }
    EXPECT_TRUE(errors->questions.isEmpty());
}

TEST_F(OptionsFormTest, AStatusThatArrivesDuringTheSynchronisationStaysInTheLabel)
{
    RevizeRodeziroOptionsForm* d = open();
    answering->onSynchronize = [] {
        reference::installedController()->RevizeRodeziroPostComplete(QStringLiteral("Complete: 3 records updated"));
    };
    d->Button(0)->click();
    EXPECT_EQ(caption(), QStringLiteral("Complete: 3 records updated"));
    EXPECT_TRUE(owner->calls.contains(QStringLiteral("PostComplete Complete: 3 records updated")));
}

}  // namespace
}  // namespace quillo::test

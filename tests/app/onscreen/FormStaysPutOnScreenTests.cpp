// The reference form under a window manager stays where it stands through
// the person's work in it: Clear, a field editor opened beside it, Insert and
// clicks in its list of references leave its place alone (only the person
// moves it).
#include "platform/forms/ListView.h"
#include "platform/host/DocumentWindow.h"
#include "tests/paper/forms/ReferenceFormDriving.h"
#include "tests/paper/forms/StyledProgram.h"

#include <QApplication>
#include <QPointer>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

namespace quillo::test {
namespace {

class FormStaysPutOnScreen : public TurabianProgram {
protected:
    void SetUp() override
    {
        TurabianProgram::SetUp();
        // The drift came from the frame a window manager adds: openbox frames
        // the windows of the display as a person's desktop does.
        if (QStandardPaths::findExecutable(QStringLiteral("openbox")).isEmpty())
            GTEST_SKIP() << "openbox is not installed (scripts/setup-deps installs it)";
        manager_.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
        ASSERT_TRUE(manager_.waitForStarted(5000));
        QTest::qWait(500);
    }
    void TearDown() override
    {
        if (manager_.state() != QProcess::NotRunning) {
            manager_.terminate();
            manager_.waitForFinished(5000);
        }
        TurabianProgram::TearDown();
    }
    // Lets the window manager and the form answer one action.
    static void settle() { QTest::qWait(300); }

    // A paper's window shown and active, and the reference form opened on it
    // and framed by the window manager (and moved inside the screen if
    // needed); null with a failure when any of it does not happen.
    QDialog* openFramedForm()
    {
        setUpPaperWithDefaults(*host_);
        host::DocumentWindow* window = host_->windowOf(doc);
        EXPECT_NE(window, nullptr);
        if (!window)
            return nullptr;
        window->show();
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window));
        host_->Run(QStringLiteral("InsertReference"));
        QCoreApplication::processEvents();
        QDialog* form = referenceForm();
        EXPECT_NE(form, nullptr);
        if (!form)
            return nullptr;
        EXPECT_TRUE(QTest::qWaitForWindowExposed(form));
        QTest::qWait(1500);
        EXPECT_NE(form->frameGeometry(), form->geometry()) << "the window manager framed no window";
        return form;
    }

    QProcess manager_;
};

TEST_F(FormStaysPutOnScreen, TheReferenceFormKeepsItsPlaceThroughInsertClearAndListClicks)
{
    QDialog* form = openFramedForm();
    ASSERT_NE(form, nullptr);
    const QPoint placed = form->frameGeometry().topLeft();

    QStringList moves;
    const auto check = [&](const QString& action) {
        settle();
        if (form->frameGeometry().topLeft() != placed)
            moves << QStringLiteral("%1: %2,%3")
                         .arg(action)
                         .arg(form->frameGeometry().x())
                         .arg(form->frameGeometry().y());
    };
    const QStringList titles = {QStringLiteral("Walden"), QStringLiteral("Silent Spring"), QStringLiteral("Cosmos")};
    for (const QString& title : titles) {
        chooseKind(form, 0);
        auto* clear = form->findChild<QPushButton*>(QStringLiteral("NewButton"));
        ASSERT_NE(clear, nullptr);
        if (!clear->isChecked())
            QTest::mouseClick(clear, Qt::LeftButton, Qt::NoModifier, clear->rect().center());
        check("Clear");
        // The author's editor opens beside the form while the name is typed.
        // A closed editor may be deleted: the pointer then reads null.
        QPointer<QWidget> editor =
            typeIntoFieldOfKind(form, 0, QStringLiteral("Author,author"), "Thoreau, Henry David");
        ASSERT_TRUE(editor);
        check("Author editor shown");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        check("Author typed");
        typeField(entryField(form, QStringLiteral("Title,title")), title);
        check("Title typed");
        press(buttonCaptioned(form, QStringLiteral("Insert")));
        check("Insert " + title);
    }
    auto* view = form->findChild<forms::ListView*>(QStringLiteral("ReferenceListView"));
    ASSERT_NE(view, nullptr);
    for (int round = 0; round < 2; ++round)
        for (int i = 2; i <= view->rowCount(); ++i) {
            view->scrollToItem(view->row(i));
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualItemRect(view->row(i)).center());
            check(QStringLiteral("list row %1").arg(i));
        }
    EXPECT_EQ(moves, QStringList()) << "placed at " << placed.x() << "," << placed.y();
    press(buttonCaptioned(form, QStringLiteral("Close")));
    EXPECT_EQ(errorsReached(), QStringList());
}

// The person drags a window by its title bar, as openbox lets them.
void dragByTitleBar(QWidget* window, QPoint by)
{
    const QRect frame = window->frameGeometry();
    const int titleY = frame.top() + (window->geometry().top() - frame.top()) / 2;
    const QPoint from(frame.left() + frame.width() / 3, titleY);
    const auto xdotool = [](const QStringList& args) {
        QProcess p;
        p.start(QStringLiteral("xdotool"), args);
        return p.waitForFinished(5000) && p.exitCode() == 0;
    };
    const auto n = [](int v) { return QString::number(v); };
    ASSERT_TRUE(xdotool({"mousemove", n(from.x()), n(from.y())}));
    ASSERT_TRUE(xdotool({"mousedown", "1"}));
    // In steps, as a hand moves the mouse.
    for (int step = 1; step <= 5; ++step) {
        QTest::qWait(50);
        const QPoint at = from + by * step / 5;
        ASSERT_TRUE(xdotool({"mousemove", n(at.x()), n(at.y())}));
    }
    QTest::qWait(50);
    ASSERT_TRUE(xdotool({"mouseup", "1"}));
}

// The editor's frame stands against the form's frame, top to top; and the
// form, once the person has moved it, stays where they put it while the
// editor opens and is framed beside it.
TEST_F(FormStaysPutOnScreen, TheAuthorsEditorOpensBesideTheFormFrameToFrameAndLeavesTheFormWhereThePersonPutIt)
{
    if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
        GTEST_SKIP() << "xdotool is not installed (scripts/setup-deps installs it)";
    QDialog* form = openFramedForm();
    ASSERT_NE(form, nullptr);

    const auto where = [](const QWidget* w) {
        const QRect f = w->frameGeometry();
        return QStringLiteral("%1,%2 %3x%4").arg(f.x()).arg(f.y()).arg(f.width()).arg(f.height()).toStdString();
    };
    const auto expectBeside = [&](const QWidget* editor, const char* when) {
        const QRect formFrame = form->frameGeometry();
        const QRect editorFrame = editor->frameGeometry();
        EXPECT_EQ(editorFrame.top(), formFrame.top())
            << when << ": form " << where(form) << ", editor " << where(editor);
        EXPECT_EQ(editorFrame.left(), formFrame.right() + 1)
            << when << ": form " << where(form) << ", editor " << where(editor);
    };

    // Opened where the program placed the form.
    chooseKind(form, 0);
    // A closed editor may be deleted: the pointer then reads null.
    QPointer<QWidget> editor = typeIntoFieldOfKind(form, 0, QStringLiteral("Author,author"), "Thoreau, Henry David");
    ASSERT_TRUE(editor);
    QTest::qWait(1500);
    expectBeside(editor, "first opening");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    settle();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !editor || !editor->isVisible(); }, 1000)) << "the editor stayed open";

    // The person drags the form to the left and down, then opens the editor
    // again: the form stays where it was put.
    const QRect room = form->screen()->availableGeometry();
    const QPoint target(std::max(room.left() + 300, 300), form->frameGeometry().top() + 40);
    dragByTitleBar(form, target - form->frameGeometry().topLeft());
    QTest::qWait(500);
    const QPoint put = form->frameGeometry().topLeft();
    ASSERT_LE((put - target).manhattanLength(), 2) << "the drag left the form at " << where(form);

    editor = typeIntoFieldOfKind(form, 0, QStringLiteral("Author,author"), "Carson, Rachel");
    ASSERT_TRUE(editor);
    QTest::qWait(1500);
    EXPECT_EQ(form->frameGeometry().topLeft(), put) << "the form moved to " << where(form);
    expectBeside(editor, "after the person's move");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    settle();
    EXPECT_EQ(form->frameGeometry().topLeft(), put) << "the form moved to " << where(form);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !editor || !editor->isVisible(); }, 1000)) << "the editor stayed open";

    // Put near the screen's right side, the form leaves no room for the
    // editor beside it: whatever the window manager does with the editor,
    // the form stays where the person put it.
    const QPoint right(room.right() + 1 - form->frameGeometry().width() - 100, form->frameGeometry().top());
    dragByTitleBar(form, right - form->frameGeometry().topLeft());
    QTest::qWait(500);
    const QPoint putRight = form->frameGeometry().topLeft();
    ASSERT_LE((putRight - right).manhattanLength(), 2) << "the drag left the form at " << where(form);
    editor = typeIntoFieldOfKind(form, 0, QStringLiteral("Author,author"), "Sagan, Carl");
    ASSERT_TRUE(editor);
    QTest::qWait(1500);
    EXPECT_EQ(form->frameGeometry().topLeft(), putRight)
        << "the form moved to " << where(form) << " with the editor at " << where(editor);
    EXPECT_TRUE(room.contains(editor->frameGeometry())) << "the editor stands at " << where(editor);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    settle();
    press(buttonCaptioned(form, QStringLiteral("Close")));
    EXPECT_EQ(errorsReached(), QStringList());
}

}  // namespace
}  // namespace quillo::test

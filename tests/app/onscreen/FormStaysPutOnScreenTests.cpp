// The reference form under a window manager stays where it stands through
// the person's work in it: Clear, a field editor opened beside it, Insert and
// clicks in its list of references leave its place alone (only the person
// moves it).
#include "platform/forms/ListView.h"
#include "platform/host/DocumentWindow.h"
#include "tests/paper/forms/ReferenceFormDriving.h"
#include "tests/paper/forms/StyledProgram.h"

#include <QApplication>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QTest>

#include <gtest/gtest.h>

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

    QProcess manager_;
};

TEST_F(FormStaysPutOnScreen, TheReferenceFormKeepsItsPlaceThroughInsertClearAndListClicks)
{
    setUpPaperWithDefaults(*host_);
    host::DocumentWindow* window = host_->windowOf(doc);
    ASSERT_NE(window, nullptr);
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));

    host_->Run(QStringLiteral("InsertReference"));
    QCoreApplication::processEvents();
    QDialog* form = referenceForm();
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form));
    // Framed by the window manager, and moved inside the screen if needed.
    QTest::qWait(1500);
    ASSERT_NE(form->frameGeometry(), form->geometry()) << "the window manager framed no window";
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
        QWidget* editor = typeIntoFieldOfKind(form, 0, QStringLiteral("Author,author"), "Thoreau, Henry David");
        ASSERT_NE(editor, nullptr);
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

}  // namespace
}  // namespace quillo::test

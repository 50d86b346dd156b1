// The document window's keys as X11 delivers them: Redo answers Ctrl+Y, as
// a word processor's users press it, besides the X11 platform's own
// Ctrl+Shift+Z (the offscreen platform binds both, the xcb one only the
// second, so only a run on an X server shows the difference).
#include "platform/word/om/Range.h"
#include "tests/platform/host/WindowDriving.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

namespace quillo::test {
namespace {

using WindowKeysOnScreen = DrivenWindowTest;

TEST_F(WindowKeysOnScreen, RedoAnswersCtrlYAndCtrlShiftZ)
{
    open(QStringLiteral("Rivers run."));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_End, Qt::ControlModifier);
    const QString before = doc->Content()->Text();

    for (const Qt::KeyboardModifiers redo :
         {Qt::KeyboardModifiers(Qt::ControlModifier), Qt::KeyboardModifiers(Qt::ControlModifier | Qt::ShiftModifier)}) {
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral(" Ice holds."));
        const QString typed = doc->Content()->Text();
        ASSERT_NE(typed, before);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(doc->Content()->Text(), before);
        QTest::keyClick(QApplication::focusWidget(), redo == Qt::ControlModifier ? Qt::Key_Y : Qt::Key_Z, redo);
        EXPECT_EQ(doc->Content()->Text(), typed)
            << "redo with " << (redo == Qt::ControlModifier ? "Ctrl+Y" : "Ctrl+Shift+Z");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
        ASSERT_EQ(doc->Content()->Text(), before);
    }
}

}  // namespace
}  // namespace quillo::test

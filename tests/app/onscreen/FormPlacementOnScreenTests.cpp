// The reference form as X11 places it: opened while a person writes, it
// stands beside the line being written, never over it (the text scrolls
// where the screen has no room beside the line), and inside the screen. Keys go to the widget that has the focus.
#include "platform/forms/Twips.h"
#include "platform/host/DocumentWindow.h"
#include "platform/word/om/Range.h"
#include "platform/word/om/Selection.h"
#include "tests/paper/forms/ReferenceFormDriving.h"
#include "tests/paper/forms/StyledProgram.h"

#include <QApplication>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

namespace quillo::test {
namespace {

class FormPlacementOnScreen : public TurabianProgram {
protected:
    // A new paper in its window, shown and active.
    host::DocumentWindow* shownPaper()
    {
        setUpPaperWithDefaults(*host_);
        host::DocumentWindow* window = host_->windowOf(doc);
        if (!window)
            return nullptr;
        window->show();
        window->activateWindow();
        return QTest::qWaitForWindowActive(window) ? window : nullptr;
    }
    // The reference form, opened from the paper and shown.
    QDialog* openedForm()
    {
        host_->Run(QStringLiteral("InsertReference"));
        QCoreApplication::processEvents();
        QDialog* form = referenceForm();
        if (!form || !QTest::qWaitForWindowExposed(form))
            return nullptr;
        QTest::qWait(100);
        return form;
    }
};

TEST_F(FormPlacementOnScreen, TheReferenceFormLeavesTheLineBeingWrittenInSight)
{
    host::DocumentWindow* window = shownPaper();
    ASSERT_NE(window, nullptr);
    const QRect work = window->screen()->availableGeometry();
    // The caret's line on screen.
    auto caretLine = [&] {
        int left = 0, top = 0, width = 0, height = 0;
        const int at = doc->selection()->Start();
        window->GetPoint(left, top, width, height, doc->Range(at, at));
        return QRect(window->geometry().left(), top, window->geometry().width(), std::max(height, 1));
    };
    // Lines typed until the one being written is near the screen's middle,
    // where the form would stand by default.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Rivers carve the valleys of the north."));
    for (int i = 0; i < 60 && caretLine().center().y() < work.center().y() - 40; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Ice holds them."));
    }
    const QRect line = caretLine();
    ASSERT_GE(line.center().y(), work.center().y() - 40);
    ASSERT_LE(line.center().y(), work.center().y() + 200);

    QDialog* form = openedForm();
    ASSERT_NE(form, nullptr);
    const QRect placed = form->frameGeometry();
    // Where the line is now: the form moved, or the text scrolled.
    EXPECT_FALSE(placed.intersects(caretLine())) << "form " << placed.y() << "-" << placed.bottom() << ", line "
                                                 << caretLine().y() << "-" << caretLine().bottom();
    EXPECT_GE(placed.top(), work.top());
    EXPECT_LE(placed.bottom(), work.bottom());
    EXPECT_EQ(errorsReached(), QStringList());
}

// With the caret on the title page's first line the form goes below it, as
// low as the screen lets it: its whole frame, the title bar the window
// manager adds included, stays inside, so the button row at its bottom shows.
TEST_F(FormPlacementOnScreen, TheReferenceFormsButtonsStayOnScreenBelowATopLine)
{
    host::DocumentWindow* window = shownPaper();
    ASSERT_NE(window, nullptr);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Home, Qt::ControlModifier);
    ASSERT_EQ(doc->selection()->Start(), 0);

    QDialog* form = openedForm();
    ASSERT_NE(form, nullptr);
    const QRect work = form->screen()->availableGeometry();
    const QMargins frame = forms::windowFrame(form);
    const QRect outer = form->geometry().marginsAdded(frame);
    EXPECT_GE(outer.top(), work.top());
    EXPECT_LE(outer.bottom(), work.bottom()) << "the frame ends at " << outer.bottom();
    QPushButton* close = buttonCaptioned(form, QStringLiteral("Close"));
    ASSERT_NE(close, nullptr);
    EXPECT_LE(close->mapToGlobal(QPoint(0, close->height())).y(), work.bottom() + 1);
    EXPECT_EQ(errorsReached(), QStringList());
}

}  // namespace
}  // namespace quillo::test

// The reference form under a window manager at the screen's right side, an
// APA book chapter and a newspaper article typed into it through the X
// server at a person's pace: xdotool clicks the middle of each box as the
// screen shows it and types at once. The year, page and name editors that
// the typing opens stand beside the form, not over its boxes, and take no
// keys: every box holds exactly what was typed into it.
#include "tests/app/onscreen/XHands.h"
#include "tests/paper/forms/ClickedBoxes.h"

#include <QElapsedTimer>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <optional>

namespace quillo::test {
namespace {

// How long xdotool waits between two keys: a quick typist.
constexpr int kKeyDelayMs = 40;

class ClickedBoxesOnScreen : public ApaProgram {
protected:
    void SetUp() override
    {
        ApaProgram::SetUp();
        if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty() ||
            QStandardPaths::findExecutable(QStringLiteral("openbox")).isEmpty())
            GTEST_SKIP() << "xdotool or openbox is not installed (scripts/setup-deps installs them)";
        // A window manager keeps windows inside the screen: an editor placed
        // past its edge comes back over the form.
        manager_.emplace();
        ASSERT_TRUE(manager_->running());
    }
    void TearDown() override
    {
        manager_.reset();
        ApaProgram::TearDown();
    }

    QDialog* openFormAtTheScreensRightSide()
    {
        setUpPaperWithDefaults(*host_);
        host_->Run(QStringLiteral("InsertReference"));
        QCoreApplication::processEvents();
        QDialog* form = referenceForm();
        EXPECT_TRUE(form && QTest::qWaitForWindowExposed(form));
        if (!form)
            return nullptr;
        // The window manager frames the form and places it; the form is
        // moved only once it has done so, and the typing starts only once
        // the move has come to rest, however long a loaded machine takes.
        EXPECT_TRUE(QTest::qWaitFor([form] { return form->frameGeometry() != form->geometry(); }, kSettleTimeoutMs))
            << "the window manager gave the form no frame";
        EXPECT_TRUE(waitForSteadyFrame(form)) << "the window manager kept moving the form";
        const QRect placed = form->frameGeometry();
        putAtTheScreensRightSide(form);
        // The move reaches the frame when the window manager has made it (a
        // form already at the right side does not move).
        (void)QTest::qWaitFor([form, placed] { return form->frameGeometry() != placed; }, kMoveWaitMs);
        EXPECT_TRUE(waitForSteadyFrame(form)) << "the window manager kept moving the form";
        return form;
    }

    // Polls the form's frame until it has stayed the same for kSteadyMs;
    // false when it still moved after kSettleTimeoutMs.
    static bool waitForSteadyFrame(const QWidget* form)
    {
        QElapsedTimer total;
        total.start();
        QElapsedTimer steady;
        steady.start();
        QRect last = form->frameGeometry();
        while (total.elapsed() < kSettleTimeoutMs) {
            QTest::qWait(kPollMs);
            const QRect now = form->frameGeometry();
            if (now != last) {
                last = now;
                steady.restart();
            } else if (steady.elapsed() >= kSteadyMs) {
                return true;
            }
        }
        return false;
    }
    static constexpr int kPollMs = 50;
    static constexpr int kSteadyMs = 500;
    static constexpr int kSettleTimeoutMs = 10000;
    static constexpr int kMoveWaitMs = 2000;

    std::optional<WindowManager> manager_;
};

TEST_F(ClickedBoxesOnScreen, EveryClickedBoxOfAChapterHoldsItsKeys)
{
    QDialog* form = openFormAtTheScreensRightSide();
    ASSERT_NE(form, nullptr);
    typeTheChapterByClicks(xHands(kKeyDelayMs), form);
    EXPECT_EQ(errorsReached(), QStringList());
}

TEST_F(ClickedBoxesOnScreen, ASectionClickedWhileTheNewspaperEditorIsOpenHoldsItsKeys)
{
    QDialog* form = openFormAtTheScreensRightSide();
    ASSERT_NE(form, nullptr);
    typeTheNewspaperSectionAtOnce(xHands(kKeyDelayMs), form);
    EXPECT_EQ(errorsReached(), QStringList());
}

}  // namespace
}  // namespace quillo::test

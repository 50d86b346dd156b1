// The reference form under a window manager at the screen's right side, an
// APA book chapter and a newspaper article typed into it through the X
// server at a person's pace: xdotool clicks the middle of each box as the
// screen shows it and types at once. The year, page and name editors that
// the typing opens stand beside the form, not over its boxes, and take no
// keys: every box holds exactly what was typed into it.
#include "tests/app/onscreen/XHands.h"
#include "tests/paper/forms/ClickedBoxes.h"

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
        QTest::qWait(1000);
        putAtTheScreensRightSide(form);
        QTest::qWait(500);
        return form;
    }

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

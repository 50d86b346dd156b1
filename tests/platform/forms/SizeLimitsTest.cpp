// Asking a watched window for its size limits on demand, as its Show and
// Resize do: WM_GETMINMAXINFO runs through its chain now and a changed
// minimum track size becomes its minimum size.
#include "platform/forms/WindowHandles.h"
#include "platform/forms/WindowMessages.h"

#include <QWidget>

#include <gtest/gtest.h>

using namespace quillo::forms;

TEST(SizeLimits, AskedOnDemandOnlyOfAWatchedTopLevelWindow)
{
    QWidget window;
    window.resize(200, 100);
    window.show();
    const Hwnd hwnd = handleOf(&window);
    EXPECT_FALSE(askSizeLimits(hwnd));  // not watched
    EXPECT_FALSE(askSizeLimits(0));

    int asked = 0;
    ASSERT_TRUE(setWindowSubclass(hwnd, 1, [&](Hwnd, const WindowMessage& m, const std::function<qint32()>& next) {
        const qint32 result = next();
        if (m.uMsg == wm::GetMinMaxInfo) {
            ++asked;
            if (MinMaxInfo* info = minMaxInfo(m.lParam))
                info->ptMinTrackSize = QPoint(300, 150);
        }
        return result;
    }));
    EXPECT_TRUE(askSizeLimits(hwnd));
    EXPECT_GE(asked, 1);  // and again for the resize the new minimum makes
    EXPECT_EQ(window.minimumSize(), QSize(300, 150));
    EXPECT_EQ(window.size(), QSize(300, 150));

    QWidget child(&window);
    setWindowSubclass(handleOf(&child), 1,
                      [](Hwnd, const WindowMessage&, const std::function<qint32()>& next) { return next(); });
    EXPECT_FALSE(askSizeLimits(handleOf(&child)));  // a control has no size limits
    removeWindowSubclass(hwnd, 1);
}

#include "platform/forms/WindowHandles.h"
#include "platform/forms/WindowMessages.h"

#include <QApplication>
#include <QLineEdit>
#include <QScreen>
#include <QStyle>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

using namespace quillo::forms;

// Rectangles count right and bottom one past the last pixel, as Windows'
// RECT does; coordinates convert between a window's client area and the
// screen, child windows included.
TEST(WindowGeometry, RectanglesAndCoordinatesAsWindowsGivesThem)
{
    QWidget popup(nullptr, Qt::Popup);
    popup.setGeometry(300, 200, 120, 80);
    auto* child = new QWidget(&popup);
    child->setGeometry(10, 20, 30, 40);
    popup.show();
    EXPECT_EQ(getWindowRect(handleOf(&popup)), (WindowRect{300, 200, 420, 280}));
    EXPECT_EQ(getWindowRect(handleOf(child)), (WindowRect{310, 220, 340, 260}));

    QPoint p(-21, 5);
    ASSERT_TRUE(clientToScreen(handleOf(child), p));
    EXPECT_EQ(p, QPoint(289, 225));
    ASSERT_TRUE(screenToClient(handleOf(&popup), p));
    EXPECT_EQ(p, QPoint(-11, 25));

    QWidget* gone = new QWidget;
    const Hwnd goneHandle = handleOf(gone);
    delete gone;
    EXPECT_EQ(getWindowRect(goneHandle), std::nullopt);
    QPoint unchanged(1, 2);
    EXPECT_FALSE(clientToScreen(goneHandle, unchanged));
    EXPECT_FALSE(screenToClient(goneHandle, unchanged));
    EXPECT_EQ(unchanged, QPoint(1, 2));
}

TEST(WindowGeometry, FullScreenClientHeightIsTheAvailableHeightLessACaption)
{
    const int caption = QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight);
    EXPECT_EQ(getSystemMetrics(SM_CYFULLSCREEN),
              QGuiApplication::primaryScreen()->availableGeometry().height() - caption);
    setFullScreenClientHeight(1050);
    EXPECT_EQ(getSystemMetrics(SM_CYFULLSCREEN), 1050);
    setFullScreenClientHeight(std::nullopt);
    EXPECT_EQ(getSystemMetrics(0), 0);  // a metric not asked for
}

// Num Lock follows the keypad keys the program sees: digits while it is on,
// navigation keys while it is off.
TEST(WindowGeometry, NumLockFollowsTheLastKeypadKey)
{
    QLineEdit edit;
    edit.show();
    const Hwnd hwnd = handleOf(&edit);
    setWindowSubclass(hwnd, 1, [](Hwnd, const WindowMessage&, const auto& next) { return next(); });
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        qint16 state;
    } const cases[] = {
        {Qt::Key_End, Qt::KeypadModifier, 0},                                     // keypad 1 with Num Lock off
        {Qt::Key_A, Qt::NoModifier, 0},                                           // not a keypad key: unchanged
        {Qt::Key_1, Qt::KeypadModifier, 1},                                       // keypad 1 with Num Lock on
        {Qt::Key_Enter, Qt::KeypadModifier, 1},                                   // the same with either toggle
        {Qt::Key_Up, Qt::KeypadModifier, 0},    {Qt::Key_Up, Qt::NoModifier, 0},  // the arrow keys beside the keypad
    };
    for (const Case& c : cases) {
        QTest::keyClick(&edit, c.key, c.modifiers);
        EXPECT_EQ(getKeyState(VK_NUMLOCK), c.state) << "key " << c.key;
    }
    EXPECT_EQ(getKeyState(0x41), 0);
    setNumLockToggle(true);
    EXPECT_EQ(getKeyState(VK_NUMLOCK), 1);
    removeWindowSubclass(hwnd, 1);
}

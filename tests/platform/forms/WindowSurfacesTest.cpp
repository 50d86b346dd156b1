#include "platform/forms/WindowHandles.h"
#include "platform/forms/WindowSurfaces.h"

#include "tests/support/PlainWindow.h"

#include <gtest/gtest.h>

#include <optional>

using namespace quillo;
using namespace quillo::forms;

namespace {

constexpr gdi::ColorRef kDrawnGreen = 0x0000FF00;

// A memory context holding a bitmap of its own, filled with one colour.
struct PrintTarget {
    PrintTarget(int width, int height, gdi::ColorRef fill)
        : dc(gdi::createCompatibleDC()), bmp(gdi::createBitmap(width, height, 1, 32)), old(gdi::selectObject(dc, bmp))
    {
        gdi::fillRect(dc, 0, 0, width, height, fill);
    }
    ~PrintTarget()
    {
        gdi::selectObject(dc, old);
        gdi::deleteObject(bmp);
        gdi::deleteDC(dc);
    }
    gdi::Handle dc, bmp, old;
};

QRgb shownAt(const QImage& image, int x, int y) { return image.pixel(x, y) | 0xFF000000; }

}  // namespace

TEST(WindowSurfaces, DrawingThroughAContextShowsAtOnceWithoutAPaintMessage)
{
    test::PlainWindow window(40, 20, Qt::red);
    const gdi::LiveObjects before = gdi::liveObjects();
    const int paintsBefore = window.paints;

    const gdi::Handle hdc = getDC(window.hwnd);
    ASSERT_NE(hdc, 0);
    // The context holds what the window shows.
    EXPECT_EQ(gdi::getPixel(hdc, 5, 5), 0x000000FFu);
    gdi::fillRect(hdc, 0, 0, 10, 20, kDrawnGreen);
    gdi::drawEdge(hdc, {20, 0, 40, 20}, gdi::EDGE_RAISED, gdi::BF_RECT);
    EXPECT_TRUE(releaseDC(window.hwnd, hdc));
    EXPECT_FALSE(releaseDC(window.hwnd, hdc)) << "a context is released once";

    const QImage shown = window.grab();
    EXPECT_EQ(shownAt(shown, 3, 10), qRgb(0, 255, 0));
    EXPECT_EQ(shownAt(shown, 15, 10), qRgb(255, 0, 0));
    EXPECT_EQ(gdi::colorOf(shown.pixel(20, 0)), gdi::getSysColor(gdi::COLOR_3DLIGHT));
    EXPECT_EQ(window.paints, paintsBefore) << "no WM_PAINT reached the chain";

    // Another context, asked of the drawing layer itself, reads what was
    // drawn last and shows what is drawn through it; only the surface stays.
    const gdi::Handle again = gdi::getDC(window.hwnd);
    ASSERT_NE(again, 0);
    EXPECT_EQ(gdi::getPixel(again, 3, 10), kDrawnGreen);
    gdi::fillRect(again, 30, 0, 40, 20, kDrawnGreen);
    EXPECT_TRUE(gdi::releaseDC(window.hwnd, again));
    EXPECT_EQ(shownAt(window.grab(), 35, 10), qRgb(0, 255, 0));
    EXPECT_EQ(window.paints, paintsBefore);
    const gdi::LiveObjects after = gdi::liveObjects();
    EXPECT_EQ(after.contexts, before.contexts);
    EXPECT_EQ(after.bitmaps, before.bitmaps + 1);
}

TEST(WindowSurfaces, PaintByNumberRunsTheChainAndTheWidgetPaintsIntoTheSurface)
{
    test::PlainWindow window(30, 10, Qt::blue);
    const gdi::Handle hdc = getDC(window.hwnd);
    gdi::fillRect(hdc, 0, 0, 30, 10, kDrawnGreen);
    releaseDC(window.hwnd, hdc);
    const int paintsBefore = window.paints;

    sendMessage(window.hwnd, {wm::Paint, 0, 0});
    EXPECT_EQ(window.paints, paintsBefore + 1);
    const gdi::Handle after = getDC(window.hwnd);
    EXPECT_EQ(gdi::getPixel(after, 4, 4), 0x00FF0000u) << "the widget's own blue is back";
    releaseDC(window.hwnd, after);
    EXPECT_EQ(shownAt(window.grab(), 4, 4), qRgb(0, 0, 255));
}

TEST(WindowSurfaces, AStoppedPaintMessageLeavesTheSurfaceAsItWas)
{
    test::PlainWindow window(30, 10, Qt::blue);
    const gdi::Handle hdc = getDC(window.hwnd);
    gdi::fillRect(hdc, 0, 0, 30, 10, kDrawnGreen);
    releaseDC(window.hwnd, hdc);
    setWindowSubclass(window.hwnd, 0x5709,
                      [](Hwnd, const WindowMessage& m, const auto& next) { return m.uMsg == wm::Paint ? 0 : next(); });
    sendMessage(window.hwnd, {wm::Paint, 0, 0});
    EXPECT_EQ(shownAt(window.grab(), 4, 4), qRgb(0, 255, 0));
}

TEST(WindowSurfaces, PrintDrawsTheWidgetsOwnFaceWithoutItsChildOrAPaintMessage)
{
    test::PlainWindow window(40, 20, Qt::red);
    window.addChild(10, 5, 10, 10, Qt::yellow);
    const int paintsBefore = window.paints;
    PrintTarget target(40, 20, kDrawnGreen);

    sendMessage(window.hwnd, {wm::Print, target.dc, PRF_NONCLIENT | PRF_CLIENT | PRF_ERASEBKGND});
    EXPECT_EQ(window.prints, 1);
    EXPECT_EQ(window.paints, paintsBefore);
    EXPECT_EQ(gdi::getPixel(target.dc, 2, 2), 0x000000FFu);
    EXPECT_EQ(gdi::getPixel(target.dc, 15, 10), 0x000000FFu) << "the child is not printed";

    sendMessage(window.hwnd, {wm::Print, target.dc, PRF_CLIENT | PRF_CHILDREN});
    EXPECT_EQ(gdi::getPixel(target.dc, 15, 10), 0x0000FFFFu) << "asked for, the child is printed";
}

TEST(WindowSurfaces, TheSurfaceFollowsTheWindowsSizeAndRect)
{
    test::PlainWindow window(40, 20, Qt::red);
    QWidget* child = window.addChild(10, 5, 12, 8, Qt::yellow);
    const std::optional<WindowRect> rect = getWindowRect(handleOf(child));
    ASSERT_TRUE(rect);
    const QPoint origin = child->mapToGlobal(QPoint(0, 0));
    EXPECT_EQ(rect->left, origin.x());
    EXPECT_EQ(rect->top, origin.y());
    EXPECT_EQ(rect->right - rect->left, 12);
    EXPECT_EQ(rect->bottom - rect->top, 8);
    EXPECT_FALSE(getWindowRect(0));

    const gdi::Handle hdc = getDC(window.hwnd);
    gdi::fillRect(hdc, 0, 0, 40, 20, kDrawnGreen);
    releaseDC(window.hwnd, hdc);
    const int paintsBefore = window.paints;
    window.widget->resize(50, 30);
    QApplication::processEvents();
    // A resize invalidates the window: one WM_PAINT follows, and the widget
    // paints the whole new size into the surface.
    EXPECT_EQ(window.paints, paintsBefore + 1);
    const gdi::Handle resized = getDC(window.hwnd);
    EXPECT_EQ(gdi::bitmapSize(gdi::currentBitmap(resized)), QSize(50, 30));
    EXPECT_EQ(gdi::getPixel(resized, 45, 25), 0x000000FFu);
    EXPECT_EQ(gdi::getPixel(resized, 2, 2), 0x000000FFu);
    releaseDC(window.hwnd, resized);
    EXPECT_EQ(getDC(0), 0);
}

TEST(WindowSurfaces, APaintEndedThroughEndPaintIsNotRunAgain)
{
    test::PlainWindow window(30, 10, Qt::blue);
    releaseDC(window.hwnd, getDC(window.hwnd));
    const int paintsBefore = window.paints;
    window.widget->resize(36, 12);  // a WM_PAINT is now due
    const gdi::Handle hdc = beginPaint(window.hwnd);
    ASSERT_NE(hdc, 0);
    gdi::fillRect(hdc, 0, 0, 36, 12, kDrawnGreen);
    EXPECT_TRUE(endPaint(window.hwnd, hdc));
    QApplication::processEvents();
    EXPECT_EQ(window.paints, paintsBefore) << "the window counts as painted";
    EXPECT_EQ(shownAt(window.grab(), 33, 11), qRgb(0, 255, 0));
}

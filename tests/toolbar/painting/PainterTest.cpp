#include "toolbar/painting/Painter.h"

#include "helpers/word/CommonWordWindowFunctions.h"
#include "platform/forms/WindowSurfaces.h"
#include "tests/support/PlainWindow.h"
#include "tests/toolbar/painting/PaintingSupport.h"
#include "tests/toolbar/utilities/ToolbarTestSupport.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <memory>

using namespace quillo;
using namespace quillo::toolbar;

namespace {

// Windows colour values of the fixture windows' Qt colours.
constexpr gdi::ColorRef kBarRed = 0x000000FF;
constexpr gdi::ColorRef kOtherYellow = 0x0000FFFF;
constexpr gdi::ColorRef kDrawnGreen = 0x0000FF00;

// A 16 × 16 icon with a one-pixel pure-blue (transparent) border and an
// inside whose colour tells its column and row apart.
QImage iconImage()
{
    QImage image(16, 16, QImage::Format_ARGB32);
    image.fill(test::kBluePixel);
    for (int y = 1; y < 15; ++y)
        for (int x = 1; x < 15; ++x)
            image.setPixel(x, y, qRgb(10 * x, 10 * y, 7));
    return image;
}
gdi::ColorRef iconPixelColour(int x, int y) { return gdi::colorOf(iconImage().pixel(x, y)); }

// Where a picture's first opaque column lands in a row of a context.
int firstColumnWith(gdi::Handle hdc, int y, gdi::ColorRef colour, int from, int to)
{
    for (int x = from; x < to; ++x)
        if (gdi::getPixel(hdc, x, y) == colour)
            return x;
    return -1;
}

// The toolbar window (40 × 22, red), a child window as Word's bars are, in
// a top-level window of its own; Word's document window, another window to
// have in front, and an icon bitmap that the test owns.
class PainterTest : public test::ToolbarWordTest {
protected:
    void SetUp() override
    {
        ToolbarWordTest::SetUp();
        document.widget->setWindowTitle(QStringLiteral("Document"));
        other.widget->activateWindow();
        QApplication::processEvents();
    }
    void TearDown() override
    {
        gdi::deleteObject(icon);
        ToolbarWordTest::TearDown();  // empties the background cache
    }
    // The painter initialised over the bar's window context, released after.
    void initialize(Painter& painter, test::PlainWindow& window)
    {
        const gdi::Handle hdc = forms::getDC(window.hwnd);
        painter.Initialize(document.hwnd, window.hwnd, hdc);
        forms::releaseDC(window.hwnd, hdc);
    }
    gdi::ColorRef shown(test::PlainWindow& window, int x, int y) const
    {
        return gdi::colorOf(window.grab().pixel(x, y));
    }

    std::unique_ptr<QWidget> dock = [] {
        auto widget = std::make_unique<QWidget>();
        widget->resize(120, 60);
        widget->show();
        return widget;
    }();
    test::PlainWindow bar{40, 22, Qt::red, dock.get()};
    test::PlainWindow document{60, 40, Qt::white};
    test::PlainWindow other{20, 20, Qt::gray};
    const gdi::Handle icon = gdi::createBitmap(iconImage());
};

}  // namespace

TEST_F(PainterTest, CentringOffsetsRoundHalfToEven)
{
    Painter painter;
    struct Case {
        qint16 difference, offset;
    } cases[] = {{5, 2}, {7, 4}, {3, 2}, {1, 0}, {-1, 0}, {-3, -2}, {0, 0}};
    for (const Case& c : cases) {
        qint16 dx = 99;
        qint16 dy = 99;
        painter.GetDelta(dx, dy, qint16(16 + c.difference), qint16(16 - c.difference), 16, 16);
        EXPECT_EQ(dx, c.offset) << c.difference;
        EXPECT_EQ(dy, qint16(-c.offset)) << c.difference;
    }
    EXPECT_TRUE(errors->questions.isEmpty());
}

TEST_F(PainterTest, IconsAreCentredInTheirButtonsAndOverhangWhenWider)
{
    Painter painter;
    initialize(painter, bar);
    const gdi::Handle back = painter.backbuffer();
    // 23 wide: 3.5 rounds to 4; 21 wide: 2.5 to 2 (the icon's first opaque
    // column is its column 1).
    painter.PaintIconTransparently(icon, 0, 0, 23, 22, 16, 16, 0, false);
    EXPECT_EQ(firstColumnWith(back, 8, iconPixelColour(1, 5), 0, 23), 4 + 1);
    painter.PaintIconTransparently(icon, 23, 0, 21, 22, 16, 16, 0, false);
    EXPECT_EQ(firstColumnWith(back, 8, iconPixelColour(1, 5), 23, 40), 23 + 2 + 1);
    // 10 wide: −3, so columns 3 to 12 of the icon fill the button and the
    // rest lies outside it on both sides.
    gdi::fillRect(back, 0, 0, 40, 22, kDrawnGreen);
    painter.PaintIconTransparently(icon, 15, 3, 10, 16, 16, 16, 0, false);
    EXPECT_EQ(gdi::getPixel(back, 15, 8), iconPixelColour(3, 5));
    EXPECT_EQ(gdi::getPixel(back, 12 + 1, 8), iconPixelColour(1, 5)) << "overhangs on the left";
    EXPECT_EQ(gdi::getPixel(back, 12 + 14, 8), iconPixelColour(14, 5)) << "overhangs on the right";
    EXPECT_TRUE(errors->questions.isEmpty());
}

TEST_F(PainterTest, NeedRepaintFollowsTheWindowsSizeAndWord2000sForeground)
{
    Painter painter;
    initialize(painter, bar);
    EXPECT_FALSE(painter.NeedRepaint(document.hwnd, bar.hwnd));
    for (const QSize size : {QSize(41, 22), QSize(40, 23)}) {
        bar.widget->resize(size);
        EXPECT_TRUE(painter.NeedRepaint(document.hwnd, bar.hwnd)) << size.width() << " x " << size.height();
    }

    setWordVersion(QStringLiteral("9.0"));
    ASSERT_NE(forms::activeWindow(), document.hwnd);
    EXPECT_FALSE(painter.NeedRepaint(document.hwnd, bar.hwnd)) << "Word 2000 waits for its document window";
    CommonWordWindowFunctions::ForceForegroundWindow(document.hwnd);
    QApplication::processEvents();
    ASSERT_EQ(forms::activeWindow(), document.hwnd);
    EXPECT_TRUE(painter.NeedRepaint(document.hwnd, bar.hwnd));

    setWordVersion(QStringLiteral("10.0"));
    other.widget->activateWindow();
    QApplication::processEvents();
    EXPECT_TRUE(painter.NeedRepaint(document.hwnd, bar.hwnd)) << "Word 2002 ignores the foreground";
}

TEST_F(PainterTest, FromWord2003TheBarPrintsItselfWithoutItsChildAndTheCacheServesTheNextBar)
{
    bar.addChild(5, 5, 8, 8, Qt::yellow);
    // What the window shows differs from its own face: the buffers must
    // come from its printing, not from its screen.
    const gdi::Handle hdc = forms::getDC(bar.hwnd);
    gdi::fillRect(hdc, 0, 0, 40, 22, kDrawnGreen);
    forms::releaseDC(bar.hwnd, hdc);
    const int paints = bar.paints;

    Painter first;
    initialize(first, bar);
    QApplication::processEvents();
    EXPECT_EQ(bar.prints, 1);
    EXPECT_EQ(bar.paints, paints);
    EXPECT_NE(forms::activeWindow(), document.hwnd) << "the foreground never changes";
    EXPECT_TRUE(first.updateAll());
    EXPECT_EQ(gdi::getPixel(first.backbuffer(), 1, 1), kBarRed);
    EXPECT_EQ(gdi::getPixel(first.backbuffer(), 8, 8), kBarRed) << "the child is not printed";

    // A second bar of that size copies the cached background: no capture,
    // no printing, and the first bar's face in its buffers.
    test::PlainWindow second(40, 22, Qt::yellow, dock.get());
    Painter painter;
    initialize(painter, second);
    QApplication::processEvents();
    EXPECT_EQ(second.prints, 0);
    EXPECT_EQ(second.paints, 0);
    EXPECT_EQ(gdi::getPixel(painter.backbuffer(), 1, 1), kBarRed);
    EXPECT_TRUE(errors->questions.isEmpty());
}

TEST_F(PainterTest, UpToWord2002AMissBringsTheDocumentForwardAndCapturesTheRepaintedBar)
{
    setWordVersion(QStringLiteral("10.0"));
    const gdi::Handle hdc = forms::getDC(bar.hwnd);
    gdi::fillRect(hdc, 0, 0, 40, 22, kDrawnGreen);
    forms::releaseDC(bar.hwnd, hdc);
    const int paints = bar.paints;

    Painter painter;
    initialize(painter, bar);
    QApplication::processEvents();  // activation reaches Qt's state
    EXPECT_EQ(forms::activeWindow(), document.hwnd);
    EXPECT_EQ(bar.paints, paints + 1);
    EXPECT_EQ(bar.prints, 0);
    EXPECT_EQ(gdi::getPixel(painter.backbuffer(), 1, 1), kBarRed) << "painted before it was copied";

    // The cached capture serves a bar of the same size without a repaint.
    other.widget->activateWindow();
    QApplication::processEvents();
    test::PlainWindow second(40, 22, Qt::yellow, dock.get());
    Painter next;
    initialize(next, second);
    QApplication::processEvents();
    EXPECT_EQ(second.paints, 0);
    EXPECT_NE(forms::activeWindow(), document.hwnd);
    EXPECT_EQ(gdi::getPixel(next.backbuffer(), 1, 1), kBarRed);
    EXPECT_TRUE(errors->questions.isEmpty());
}

TEST_F(PainterTest, IconsGoToTheBackBufferOrStraightOntoTheWindow)
{
    Painter painter;
    initialize(painter, bar);
    const gdi::Handle back = painter.backbuffer();

    // Into the back buffer: the window shows it only after BltBuffer.
    painter.PaintIconTransparently(icon, 0, 0, 16, 16, 16, 16, 0, false);
    EXPECT_EQ(gdi::getPixel(back, 5, 5), iconPixelColour(5, 5));
    EXPECT_EQ(shown(bar, 5, 5), kBarRed);
    gdi::Handle hdc = forms::getDC(bar.hwnd);
    painter.BltBuffer(hdc, false);
    forms::releaseDC(bar.hwnd, hdc);
    EXPECT_EQ(shown(bar, 5, 5), iconPixelColour(5, 5));

    // Straight onto the window: the back buffer stays as it was.
    hdc = forms::getDC(bar.hwnd);
    painter.PaintIconTransparently(icon, 20, 0, 16, 16, 16, 16, hdc, false);
    forms::releaseDC(bar.hwnd, hdc);
    EXPECT_EQ(shown(bar, 25, 5), iconPixelColour(5, 5));
    EXPECT_EQ(gdi::getPixel(back, 25, 5), kBarRed);
    EXPECT_TRUE(gdi::bitmapSize(icon).has_value()) << "the icon stays its owner's";
}

TEST_F(PainterTest, APictureInAContextAlwaysGoesToTheBackBufferAndToTheWindowWhenGiven)
{
    test::DrawingTarget picture(iconImage());
    Painter painter;
    initialize(painter, bar);
    const gdi::Handle back = painter.backbuffer();

    painter.PaintDCTransparently(picture.dc, 0, 0, 20, 22, 16, 16, 0, false);
    EXPECT_EQ(painter.updateRect().left, 2);
    EXPECT_EQ(painter.updateRect().top, 3);
    EXPECT_EQ(painter.updateRect().right, 18);
    EXPECT_EQ(painter.updateRect().bottom, 19);
    EXPECT_EQ(gdi::getPixel(back, 2 + 5, 3 + 5), iconPixelColour(5, 5));
    EXPECT_EQ(shown(bar, 2 + 5, 3 + 5), kBarRed);

    const gdi::Handle hdc = forms::getDC(bar.hwnd);
    painter.PaintDCTransparently(picture.dc, 20, 0, 20, 22, 16, 16, hdc, true);
    forms::releaseDC(bar.hwnd, hdc);
    EXPECT_EQ(painter.updateRect().left, 20);
    EXPECT_EQ(painter.updateRect().right, 40);
    EXPECT_EQ(painter.updateRect().bottom, 22);
    EXPECT_EQ(shown(bar, 22 + 5, 3 + 5), iconPixelColour(5, 5));
    EXPECT_EQ(shown(bar, 2 + 5, 3 + 5), iconPixelColour(5, 5)) << "the whole back buffer was copied";
}

TEST_F(PainterTest, ErasingTakesTheWholeButtonFromTheBackgroundAndRemovesItsBorder)
{
    Painter painter;
    initialize(painter, bar);
    const gdi::Handle back = painter.backbuffer();
    const gdi::ColorRef light = gdi::getSysColor(gdi::COLOR_3DLIGHT);
    for (const bool erase : {false, true}) {
        gdi::drawEdge(back, {0, 0, 23, 22}, gdi::EDGE_RAISED, gdi::BF_RECT);
        ASSERT_EQ(gdi::getPixel(back, 0, 10), light);
        painter.PaintIconTransparently(icon, 0, 0, 23, 22, 16, 16, 0, erase);
        EXPECT_EQ(gdi::getPixel(back, 0, 10), erase ? kBarRed : light) << erase;
        EXPECT_EQ(gdi::getPixel(back, 4 + 5, 3 + 5), iconPixelColour(5, 5)) << erase;
        EXPECT_EQ(gdi::getPixel(back, 4, 3), kBarRed) << "the icon's transparent corner shows the bar";
    }
}

TEST_F(PainterTest, BeforeInitializeIconsAreClippedToTheUpdateRectangle)
{
    // A painter whose mUpdateAll is still clear, with a back buffer of its
    // own and an update rectangle of (10, 0, 20, 32).
    const gdi::Handle dc = gdi::createCompatibleDC();
    const gdi::Handle bmp = gdi::createBitmap(40, 32, 1, 32);
    gdi::selectObject(dc, bmp);
    gdi::fillRect(dc, 0, 0, 40, 32, kDrawnGreen);
    test::DrawingTarget clear(10, 32, test::kPureBlue);
    {
        Painter painter;
        painter.setBackbuffer(dc);
        painter.PaintDCTransparently(clear.dc, 10, 0, 10, 32, 10, 32, 0, false);
        ASSERT_FALSE(painter.updateAll());
        ASSERT_EQ(painter.updateRect().left, 10);
        ASSERT_EQ(painter.updateRect().right, 20);
        ASSERT_EQ(painter.updateRect().bottom, 32);

        qint16 x = 5, y = 8, width = 16, height = 16, srcX = -1, srcY = -1;
        painter.optimizeDrawingRectangle(x, y, width, height, srcX, srcY);
        EXPECT_EQ(QList<qint16>({x, y, width, height, srcX, srcY}), QList<qint16>({10, 8, 10, 16, 5, 0}));

        const QImage untouched = gdi::toImage(dc);
        for (const qint16 left : {qint16(-20), qint16(25)}) {
            painter.PaintIconTransparently(icon, left, 8, 16, 16, 16, 16, 0, false);
            EXPECT_EQ(gdi::toImage(dc), untouched) << left;
        }
        painter.PaintIconTransparently(icon, 5, 8, 16, 16, 16, 16, 0, false);
        for (int col = 0; col < 40; ++col) {
            const gdi::ColorRef expected = col >= 10 && col < 20 ? iconPixelColour(col - 5, 5) : kDrawnGreen;
            EXPECT_EQ(gdi::getPixel(dc, col, 8 + 5), expected) << col;
        }
        // The back buffer's copy goes nowhere before Initialize.
        test::DrawingTarget target(40, 32, kOtherYellow);
        painter.BltBuffer(target.dc, true);
        EXPECT_EQ(target.pixel(12, 13), kOtherYellow);
    }
    // The painter freed the context it was given; the bitmap is ours.
    EXPECT_EQ(gdi::currentBitmap(dc), 0);
    EXPECT_TRUE(gdi::deleteObject(bmp));
    EXPECT_TRUE(errors->questions.isEmpty());
}

TEST_F(PainterTest, RebuildingLeavesOneBackBufferAndOneBackgroundAndTheEndFreesThem)
{
    forms::releaseDC(bar.hwnd, forms::getDC(bar.hwnd));  // the window's surface
    const gdi::LiveObjects before = gdi::liveObjects();
    {
        Painter painter;
        initialize(painter, bar);
        const gdi::LiveObjects once = gdi::liveObjects();
        // Two buffers and the cached background, each a context and a bitmap.
        EXPECT_EQ(once.contexts, before.contexts + 3);
        EXPECT_EQ(once.bitmaps, before.bitmaps + 3);
        // A drag of the window's edge: a rebuild at every size.
        for (const int width : {41, 42, 40, 40}) {
            bar.widget->resize(width, 22);
            QApplication::processEvents();
            initialize(painter, bar);
            painter.PaintIconTransparently(icon, 0, 0, 23, 22, 16, 16, 0, true);
            EXPECT_EQ(gdi::liveObjects(), once) << width;
        }
        EXPECT_EQ(gdi::bitmapSize(gdi::currentBitmap(painter.backbuffer())), QSize(40, 22));
    }
    // The cached background stays the cache's.
    const gdi::LiveObjects after = gdi::liveObjects();
    EXPECT_EQ(after.contexts, before.contexts + 1);
    EXPECT_EQ(after.bitmaps, before.bitmaps + 1);
    EXPECT_TRUE(test::drawsAsBefore(*test::pictureOf(iconImage())));
    const gdi::Handle probe = gdi::createCompatibleDC();
    EXPECT_NE(gdi::selectObject(probe, icon), 0) << "the icon bitmap is still valid";
    gdi::selectObject(probe, gdi::stockBitmap());
    gdi::deleteDC(probe);
    EXPECT_TRUE(errors->questions.isEmpty());
}

TEST_F(PainterTest, ASixteenBitCoordinateOverflowIsReportedWithTheFields)
{
    test::DrawingTarget picture(iconImage());
    Painter painter;
    initialize(painter, bar);
    errors->answers = {rirDoDumpVariable, rirIgnoreLine};
    painter.PaintDCTransparently(picture.dc, 32767, 0, 10, 22, 16, 16, 0, true);  // 32767 + 10
    ASSERT_FALSE(errors->questions.isEmpty());
    EXPECT_EQ(errors->questions.first().number, 6);
    EXPECT_EQ(errors->questions.first().source, QStringLiteral("Painter"));
    EXPECT_EQ(errors->questions.first().procedure, QStringLiteral("PaintDCTransparently"));
    // The dump shows the painter's fields as its module variables.
    EXPECT_TRUE(errors->dumpLines.contains(QStringLiteral("mBackgroundOldHandle|0")));

    errors->questions.clear();
    painter.PaintIconTransparently(icon, 32765, 0, 23, 22, 16, 16, 0, false);  // 32765 + 4
    ASSERT_FALSE(errors->questions.isEmpty());
    EXPECT_EQ(errors->questions.first().number, 6);
    EXPECT_EQ(errors->questions.first().procedure, QStringLiteral("PaintIconImpl"));

    DumpVariables d;
    painter.dumpModuleVariables(d);
    QStringList fields;
    for (const DumpVariables::Entry& e : d.entries())
        fields.append(e.name);
    EXPECT_EQ(fields, (QStringList{"mWidth", "mHeight", "mUpdateRect.left", "mUpdateRect.top", "mUpdateRect.right",
                                   "mUpdateRect.bottom", "mUpdateAll", "mBackbuffer", "mBackbufferOldHandle",
                                   "mBackground", "mBackgroundOldHandle", "mHdc"}));
}

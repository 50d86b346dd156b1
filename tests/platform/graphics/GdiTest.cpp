#include "platform/graphics/Gdi.h"

#include "platform/graphics/Picture.h"

#include <QGuiApplication>
#include <QScreen>

#include <gtest/gtest.h>

#include <functional>

using namespace quillo::gdi;

namespace {
Handle dcWith(const QImage& image)
{
    const Handle dc = createCompatibleDC();
    selectObject(dc, createBitmap(image));
    return dc;
}
QImage filled(int w, int h, QRgb c)
{
    QImage i(w, h, QImage::Format_ARGB32);
    i.fill(c);
    return i;
}
}  // namespace

TEST(Gdi, RasterOperationsCombineSourceAndDestination)
{
    struct Case {
        qint32 rop;
        QRgb expected;
    } cases[] = {
        {SRCCOPY, 0xF0F0F0F0},    {SRCAND, 0xC0C0C0C0}, {SRCPAINT, 0xFCFCFCFC},  {SRCINVERT, 0x3C3C3C3C},
        {NOTSRCCOPY, 0x0F0F0F0F}, {BLACKNESS, 0},       {WHITENESS, 0xFFFFFFFF},
    };
    for (const auto& c : cases) {
        const Handle src = dcWith(filled(1, 1, 0xF0F0F0F0));
        const Handle dst = dcWith(filled(1, 1, 0xCCCCCCCC));
        ASSERT_TRUE(bitBlt(dst, 0, 0, 1, 1, src, 0, 0, c.rop));
        EXPECT_EQ(toImage(dst).pixel(0, 0), c.expected) << std::hex << c.rop;
    }
}

TEST(Gdi, CopiesClipAndOverlappingCopiesReadTheOldPixels)
{
    QImage picture(4, 1, QImage::Format_ARGB32);
    for (int x = 0; x < 4; ++x)
        picture.setPixel(x, 0, qRgba(x, 0, 0, 255));
    const Handle dc = dcWith(picture);
    ASSERT_TRUE(bitBlt(dc, 1, 0, 10, 10, dc, 0, 0, SRCCOPY));
    const QImage out = toImage(dc);
    for (int x = 1; x < 4; ++x)
        EXPECT_EQ(qRed(out.pixel(x, 0)), x - 1);
    EXPECT_TRUE(bitBlt(dc, -5, -5, 2, 2, dc, 0, 0, SRCCOPY));  // nothing inside: no-op
    EXPECT_FALSE(bitBlt(dc, 0, 0, 1, 1, 12345, 0, 0, SRCCOPY));
}

TEST(Gdi, BitmapsSelectedIntoAContextCannotBeDeleted)
{
    const Handle dc = createCompatibleDC();
    uchar* bits = nullptr;
    const Handle dib = createDIBSection(dc, 2, 3, &bits);
    ASSERT_NE(dib, 0);
    ASSERT_NE(bits, nullptr);
    // A new context holds the stock bitmap: selecting ours displaces it.
    EXPECT_EQ(selectObject(dc, dib), stockBitmap());
    EXPECT_FALSE(deleteObject(dib));
    // 0 is no bitmap: nothing changes.
    EXPECT_EQ(selectObject(dc, 0), 0);
    EXPECT_EQ(currentBitmap(dc), dib);
    EXPECT_EQ(selectObject(dc, stockBitmap()), dib);
    EXPECT_TRUE(deleteObject(dib));
    EXPECT_EQ(createDIBSection(dc, 0, 3, &bits), 0);
    EXPECT_EQ(bits, nullptr);
    EXPECT_TRUE(deleteDC(dc));
}

TEST(Gdi, TheStockBitmapIsSharedAndNeverDeleted)
{
    const LiveObjects before = liveObjects();
    const Handle a = createCompatibleDC();
    const Handle b = createCompatibleDC();
    EXPECT_EQ(currentBitmap(a), stockBitmap());
    EXPECT_EQ(currentBitmap(b), stockBitmap());
    EXPECT_EQ(bitmapSize(stockBitmap()), QSize(1, 1));
    EXPECT_EQ(bitmapDepth(stockBitmap()), 1);
    EXPECT_TRUE(deleteObject(stockBitmap()));
    EXPECT_EQ(currentBitmap(a), stockBitmap());
    // The usual clean-up: the kept bitmap back in, ours out and deleted.
    const Handle ours = createCompatibleBitmap(a, 2, 2);
    const Handle kept = selectObject(a, ours);
    EXPECT_EQ(selectObject(b, ours), 0);  // in a already
    EXPECT_TRUE(deleteObject(selectObject(a, kept)));
    EXPECT_TRUE(deleteDC(a));
    EXPECT_TRUE(deleteDC(b));
    EXPECT_EQ(liveObjects(), before);
}

TEST(Gdi, CopiesAcrossDepthsUseTheContextsColours)
{
    // A colour source with a background of its own, a monochrome one, and
    // what a copy of each into each depth gives, row by row.
    constexpr ColorRef sourceBackground = 0x00123456;
    constexpr ColorRef destBackground = 0x0000FF00;
    constexpr ColorRef destText = 0x000000FF;
    QImage colour(3, 1, QImage::Format_ARGB32);
    colour.setPixel(0, 0, pixelOf(sourceBackground));
    colour.setPixel(1, 0, pixelOf(sourceBackground) & 0x00FFFFFF);  // fourth byte 0: the same colour
    colour.setPixel(2, 0, pixelOf(0x00123457));
    struct Case {
        const char* name;
        bool monoSource;
        bool monoDest;
        qint32 rop;
        QList<ColorRef> expected;
    } cases[] = {
        {"colour to monochrome", false, true, SRCCOPY, {0x00FFFFFF, 0x00FFFFFF, 0}},
        {"monochrome to colour", true, false, SRCCOPY, {destBackground, destBackground, destText}},
        {"monochrome to monochrome", true, true, NOTSRCCOPY, {0, 0, 0x00FFFFFF}},
    };
    for (const Case& c : cases) {
        // The monochrome source is made by the first case's rule.
        const Handle src = createCompatibleDC();
        const Handle srcColour = createBitmap(colour);
        const Handle srcOld = selectObject(src, srcColour);
        setBkColor(src, sourceBackground);
        Handle monoSrc = 0;
        Handle monoSrcOld = 0;
        Handle from = src;
        if (c.monoSource) {
            from = createCompatibleDC();
            monoSrc = createBitmap(3, 1, 1, 1);
            monoSrcOld = selectObject(from, monoSrc);
            ASSERT_TRUE(bitBlt(from, 0, 0, 3, 1, src, 0, 0, SRCCOPY));
        }
        const Handle dest = createCompatibleDC();
        const Handle destBitmap = c.monoDest ? createBitmap(3, 1, 1, 1) : createCompatibleBitmap(dest, 3, 1);
        const Handle destOld = selectObject(dest, destBitmap);
        setBkColor(dest, destBackground);
        setTextColor(dest, destText);
        ASSERT_TRUE(bitBlt(dest, 0, 0, 3, 1, from, 0, 0, c.rop)) << c.name;
        for (int x = 0; x < 3; ++x)
            EXPECT_EQ(getPixel(dest, x, 0), c.expected[x]) << c.name << " at " << x;
        EXPECT_EQ(getPixel(dest, 3, 0), CLR_INVALID);
        EXPECT_EQ(getPixel(dest, -1, 0), CLR_INVALID);
        deleteObject(selectObject(dest, destOld));
        deleteDC(dest);
        if (monoSrc) {
            deleteObject(selectObject(from, monoSrcOld));
            deleteDC(from);
        }
        deleteObject(selectObject(src, srcOld));
        deleteDC(src);
    }
}

TEST(Gdi, ColourValuesAndPixels)
{
    EXPECT_EQ(colorOf(0xFF0000FF), 0x00FF0000u);  // opaque pure blue
    EXPECT_EQ(colorOf(0x000000FF), 0x00FF0000u);  // a GIF's transparent blue
    EXPECT_EQ(pixelOf(0x00FF0000), 0xFF0000FFu);
    EXPECT_EQ(pixelOf(0x00563412), qRgb(0x12, 0x34, 0x56));
    const Handle dc = createCompatibleDC();
    EXPECT_EQ(getBkColor(dc), 0x00FFFFFFu);
    EXPECT_EQ(getTextColor(dc), 0u);
    EXPECT_EQ(setBkColor(dc, 0x00010203), 0x00FFFFFFu);
    EXPECT_EQ(getBkColor(dc), 0x00010203u);
    EXPECT_EQ(getPixel(dc, 0, 0), 0u);  // the stock bitmap's one black pixel
    EXPECT_EQ(getPixel(dc, 1, 0), CLR_INVALID);
    deleteDC(dc);
    EXPECT_EQ(setBkColor(dc, 0), CLR_INVALID);
}

TEST(Gdi, CombiningRegionsAnswersWhatTheyBecome)
{
    const LiveObjects before = liveObjects();
    const Handle empty = createRectRgn(2, 2, 2, 5);
    const Handle left = createRectRgn(0, 0, 1, 1);
    const Handle touching = createRectRgn(1, 0, 2, 1);
    const Handle apart = createRectRgn(5, 5, 6, 7);
    const Handle dest = createRectRgn(0, 0, 0, 0);
    struct Case {
        Handle a, b;
        int answer;
    } cases[] = {
        {empty, empty, NULLREGION},
        {left, touching, SIMPLEREGION},
        {left, apart, COMPLEXREGION},
        {left, 12345, RGN_ERROR},
    };
    for (const Case& c : cases)
        EXPECT_EQ(combineRgn(dest, c.a, c.b, RGN_OR), c.answer);
    EXPECT_EQ(regionOf(dest), QRegion(0, 0, 1, 1) + QRegion(5, 5, 1, 2));
    EXPECT_EQ(combineRgn(dest, left, apart, 1), RGN_ERROR);  // only union is known
    for (Handle h : {empty, left, touching, apart, dest})
        EXPECT_TRUE(deleteObject(h));
    EXPECT_FALSE(regionOf(dest));
    EXPECT_EQ(liveObjects(), before);
}

TEST(Gdi, TheDesktopGivesAContextForColourBitmaps)
{
    const LiveObjects before = liveObjects();
    const Handle hdc = getDC(getDesktopWindow());
    ASSERT_NE(hdc, 0);
    const Handle bitmap = createCompatibleBitmap(hdc, 4, 2);
    EXPECT_EQ(bitmapDepth(bitmap), 32);
    EXPECT_EQ(bitmapSize(bitmap), QSize(4, 2));
    EXPECT_TRUE(deleteObject(bitmap));
    EXPECT_TRUE(releaseDC(getDesktopWindow(), hdc));
    EXPECT_EQ(getDC(12345), 0);
    EXPECT_EQ(liveObjects(), before);
}

TEST(Gdi, TwipsPerPixelAreTheScreensExactQuotient)
{
    // The offscreen screen reports its own dots per inch.
    EXPECT_GT(twipsPerPixelX(), 0);
    setTwipsPerPixel(12, 15);
    EXPECT_EQ(twipsPerPixelX(), 12);
    EXPECT_EQ(twipsPerPixelY(), 15);
    resetTwipsPerPixel();
    const double dpi = QGuiApplication::primaryScreen()->logicalDotsPerInchX();
    EXPECT_DOUBLE_EQ(twipsPerPixelX(), 1440.0 / dpi);
}

TEST(Picture, LendsABitmapOfItsPixelsAndDeletesItWithItself)
{
    const LiveObjects before = liveObjects();
    setTwipsPerPixel(15, 12);
    {
        QImage image(4, 3, QImage::Format_ARGB32);
        image.fill(0x000000FF);  // a GIF's transparent blue keeps its colour
        quillo::Picture picture(image, {}, "gif");
        EXPECT_EQ(picture.himetricWidth(), 106);  // 4 × 15 twips × 2540 ÷ 1440 = 105.8
        EXPECT_EQ(picture.himetricHeight(), 64);  // 3 × 12 twips × 2540 ÷ 1440 = 63.5
        const Handle bitmap = picture.Handle();
        EXPECT_EQ(picture.Handle(), bitmap);  // made once
        const Handle dc = createCompatibleDC();
        const Handle old = selectObject(dc, bitmap);
        EXPECT_EQ(getPixel(dc, 3, 2), 0x00FF0000u);
        selectObject(dc, old);
        deleteDC(dc);

        const Handle owned = createBitmap(3, 1, 1, 1);
        const auto wrapped = quillo::Picture::fromBitmap(owned);
        ASSERT_TRUE(wrapped);
        EXPECT_EQ(wrapped->Handle(), owned);
        EXPECT_EQ(wrapped->image().pixel(0, 0), 0xFF000000u);  // opaque black
        EXPECT_FALSE(quillo::Picture::fromBitmap(12345));
    }
    resetTwipsPerPixel();
    EXPECT_EQ(liveObjects(), before);
}

#include "platform/graphics/Gdi.h"

#include <gtest/gtest.h>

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
    EXPECT_EQ(selectObject(dc, dib), 0);
    EXPECT_FALSE(deleteObject(dib));
    EXPECT_EQ(selectObject(dc, 0), dib);
    EXPECT_TRUE(deleteObject(dib));
    EXPECT_EQ(createDIBSection(dc, 0, 3, &bits), 0);
    EXPECT_EQ(bits, nullptr);
    EXPECT_TRUE(deleteDC(dc));
}

#include "toolbar/painting/IPictureDispUtilities.h"

#include "common/runtime/LoadImageFromResource.h"
#include "tests/toolbar/painting/PaintingSupport.h"
#include "toolbar/Library.h"
#include "toolbar/painting/ToolbarUtilities.h"

#include <gtest/gtest.h>

#include <functional>

using namespace quillo;
using namespace quillo::toolbar;

namespace {

// The mask as it should be: white where the picture is pure blue, black
// elsewhere.
QList<gdi::ColorRef> expectedMask(const QImage& picture)
{
    QList<gdi::ColorRef> mask = test::coloursOf(picture);
    for (gdi::ColorRef& colour : mask)
        colour = colour == test::kPureBlue ? test::kWhite : test::kBlack;
    return mask;
}

QImage blueCornered()
{
    QImage image(16, 16, QImage::Format_ARGB32);
    image.fill(qRgb(200, 40, 10));
    for (QPoint corner : {QPoint(0, 0), QPoint(15, 0), QPoint(0, 15), QPoint(15, 15)})
        image.setPixel(corner, test::kBluePixel);
    image.setPixel(1, 0, test::kGifTransparentPixel);
    image.setPixel(7, 7, test::kBlue254Pixel);
    return image;
}

}  // namespace

TEST(PictureConverter, StartsWithItsRecordsFilled)
{
    IPictureDispUtilities converter;
    const PictureDescription& desc = converter.pictureDescription();
    EXPECT_EQ(desc.cbSizeofStruct, 20);
    EXPECT_EQ(desc.picType, 1);
    EXPECT_EQ(desc.hImage, 0);
    const Guid& id = converter.interfaceId();
    EXPECT_EQ(id.Data1, 0x7BF80980u);
    EXPECT_EQ(id.Data2, 0xBF32);
    EXPECT_EQ(id.Data3, 0x101A);
    EXPECT_EQ(id.Data4, (std::array<quint8, 8>{0x8B, 0xBB, 0x00, 0xAA, 0x00, 0x30, 0x0C, 0xAB}));
}

TEST(PictureConverter, ABitmapPassesToTheNewPicture)
{
    const gdi::LiveObjects before = gdi::liveObjects();
    IPictureDispUtilities converter;
    {
        test::DrawingTarget painted(3, 2, 0x00102030);
        const gdi::Handle bitmap = gdi::createBitmap(painted.image());
        const auto picture = converter.hBmpToIPictureDisp(bitmap);
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->Handle(), bitmap);
        EXPECT_EQ(picture->image().size(), QSize(3, 2));
        EXPECT_EQ(test::coloursOf(picture->image()), test::coloursOf(painted.image()));
        EXPECT_EQ(converter.pictureDescription().hImage, bitmap);

        // No bitmap: no picture, and the record stays as it was.
        EXPECT_FALSE(converter.hBmpToIPictureDisp(0));
        EXPECT_EQ(converter.pictureDescription().hImage, bitmap);
        EXPECT_EQ(converter.pictureDescription().cbSizeofStruct, 20);
    }
    EXPECT_EQ(gdi::liveObjects(), before);  // the picture deleted its bitmap
}

TEST(PictureConverter, MasksAreWhiteExactlyWherePicturesArePureBlue)
{
    test::TwipsPerPixel twips(15);
    const auto made = test::pictureOf(blueCornered());
    const auto library = LoadResGifJpgBmp(context(), 202);
    ASSERT_TRUE(library);
    IPictureDispUtilities converter;
    for (const auto& picture : {made, library}) {
        picture->Handle();
        const gdi::LiveObjects before = gdi::liveObjects();
        {
            const auto mask = converter.CreateIPictureDispMask(picture);
            ASSERT_TRUE(mask);
            EXPECT_EQ(mask->image().size(), QSize(16, 16));
            const QList<gdi::ColorRef> expected = expectedMask(picture->image());
            EXPECT_EQ(test::coloursOf(mask->image()), expected);
            EXPECT_TRUE(expected.contains(test::kWhite) && expected.contains(test::kBlack));
            EXPECT_TRUE(test::drawsAsBefore(*picture));
        }
        EXPECT_EQ(gdi::liveObjects(), before);
    }
    // The corners and the GIF's transparent index are white, blue 254 black.
    const QImage mask = converter.CreateIPictureDispMask(made)->image();
    EXPECT_EQ(gdi::colorOf(mask.pixel(0, 0)), test::kWhite);
    EXPECT_EQ(gdi::colorOf(mask.pixel(1, 0)), test::kWhite);
    EXPECT_EQ(gdi::colorOf(mask.pixel(15, 15)), test::kWhite);
    EXPECT_EQ(gdi::colorOf(mask.pixel(7, 7)), test::kBlack);
}

TEST(PictureConverter, LendsThePicturesBitmapUntilCleanedUpOnce)
{
    test::TwipsPerPixel twips(15);
    const auto picture = test::pictureOf(blueCornered());
    picture->Handle();
    const gdi::LiveObjects before = gdi::liveObjects();
    {
        IPictureDispUtilities converter;
        converter.CleanupIPictureDispToHdc();  // idle: nothing to do
        EXPECT_EQ(gdi::liveObjects(), before);

        const gdi::Handle dc = converter.IPictureDispToHdc(picture);
        ASSERT_NE(dc, 0);
        EXPECT_EQ(gdi::currentBitmap(dc), picture->Handle());
        EXPECT_EQ(gdi::getPixel(dc, 15, 15), test::kPureBlue);
        // Lent out: it cannot be selected anywhere else meanwhile.
        const gdi::Handle other = gdi::createCompatibleDC();
        EXPECT_EQ(gdi::selectObject(other, picture->Handle()), 0);
        gdi::deleteDC(other);

        converter.CleanupIPictureDispToHdc();
        EXPECT_EQ(gdi::liveObjects(), before);
        converter.CleanupIPictureDispToHdc();
        EXPECT_EQ(gdi::liveObjects(), before);
        EXPECT_TRUE(test::drawsAsBefore(*picture));

        // Left open, the converter closes it when it ends.
        converter.IPictureDispToHdc(picture);
        EXPECT_NE(gdi::liveObjects(), before);
    }
    EXPECT_EQ(gdi::liveObjects(), before);
    EXPECT_TRUE(test::drawsAsBefore(*picture));
}

TEST(PictureConverter, RegionsCoverThePixelsOfOtherColours)
{
    test::TwipsPerPixel twips(15);
    constexpr gdi::ColorRef key = 0x00010203;
    const QRgb keyPixel = gdi::pixelOf(key);
    const QRgb other = qRgb(90, 90, 90);
    struct Case {
        const char* name;
        QSize size;
        QList<QRgb> pixels;  // row by row
        QRegion expected;
    } cases[] = {
        {"3 × 1 without the colour", {3, 1}, {other, other, other}, QRegion(0, 0, 3, 1)},
        {"3 × 1, middle of the colour", {3, 1}, {other, keyPixel, other}, QRegion(0, 0, 1, 1) + QRegion(2, 0, 1, 1)},
        {"2 × 2, left column of the colour",
         {2, 2},
         {keyPixel, other, keyPixel, other},
         QRegion(1, 0, 1, 1) + QRegion(1, 1, 1, 1)},
        {"3 × 2, runs to the right edge in both rows",
         {3, 2},
         {keyPixel, other, other, other, keyPixel, other},
         QRegion(1, 0, 2, 1) + QRegion(0, 1, 1, 1) + QRegion(2, 1, 1, 1)},
    };
    IPictureDispUtilities converter;
    for (const Case& c : cases) {
        QImage image(c.size, QImage::Format_ARGB32);
        for (int i = 0; i < c.pixels.size(); ++i)
            image.setPixel(i % c.size.width(), i / c.size.width(), c.pixels[i]);
        const auto picture = test::pictureOf(image);
        picture->Handle();
        const gdi::LiveObjects before = gdi::liveObjects();
        const gdi::Handle region = converter.MakeRegion(picture, key);
        ASSERT_NE(region, 0) << c.name;
        EXPECT_EQ(gdi::regionOf(region), c.expected) << c.name;
        EXPECT_TRUE(gdi::deleteObject(region));
        EXPECT_EQ(gdi::liveObjects(), before) << c.name;
        EXPECT_TRUE(test::drawsAsBefore(*picture)) << c.name;
    }

    const auto allKey = test::pictureOf(test::DrawingTarget::filled(4, 3, key));
    allKey->Handle();
    const gdi::LiveObjects before = gdi::liveObjects();
    EXPECT_EQ(converter.MakeRegion(allKey, key), 0);
    EXPECT_EQ(gdi::liveObjects(), before);
}

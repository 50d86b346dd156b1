#include "toolbar/painting/BorderDrawingFunctions.h"
#include "toolbar/painting/ToolbarUtilities.h"

#include "common/runtime/LoadImageFromResource.h"
#include "tests/support/FakeErrorReport.h"
#include "tests/toolbar/painting/PaintingSupport.h"
#include "toolbar/Library.h"

#include <gtest/gtest.h>

#include <functional>

using namespace quillo;
using namespace quillo::toolbar;

namespace {

constexpr gdi::ColorRef kBackdrop = 0x00336699;

// A 6 × 6 source whose pixels all differ, with `paint` changing some of them.
QImage sourceImage(const std::function<void(QImage&)>& paint)
{
    QImage image(6, 6, QImage::Format_ARGB32);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 6; ++x)
            image.setPixel(x, y, qRgb(10 * x + 1, 20 * y + 2, 30));
    paint(image);
    return image;
}

}  // namespace

TEST(TransparentCopy, CopiesAllButPureBlueAndLeavesTheRestAlone)
{
    struct Case {
        const char* name;
        std::function<void(QImage&)> paint;
        int srcX, srcY;
    } cases[] = {
        {"no pure blue", [](QImage&) {}, 0, 0},
        {"all pure blue", [](QImage& i) { i.fill(test::kBluePixel); }, 0, 0},
        {"blue 254 is opaque",
         [](QImage& i) {
             i.fill(test::kBluePixel);
             i.setPixel(1, 2, test::kBlue254Pixel);
         },
         0, 0},
        {"a GIF's transparent index is transparent",
         [](QImage& i) {
             i.setPixel(0, 0, test::kGifTransparentPixel);
             i.setPixel(3, 3, test::kBluePixel);
         },
         0, 0},
        {"a block from inside the source",
         [](QImage& i) {
             i.setPixel(2, 2, test::kBluePixel);
             i.setPixel(5, 5, test::kBluePixel);
         },
         2, 1},
    };
    for (const Case& c : cases) {
        const QImage source = sourceImage(c.paint);
        test::DrawingTarget src(source);
        test::DrawingTarget dst(8, 8, kBackdrop);
        gdi::setBkColor(src.dc, 0x00123456);
        const gdi::LiveObjects before = gdi::liveObjects();

        ToolbarUtilities::TransparentBlt(dst.dc, 3, 2, 4, 4, src.dc, qint16(c.srcX), qint16(c.srcY));

        EXPECT_EQ(gdi::liveObjects(), before) << c.name;
        EXPECT_EQ(gdi::getBkColor(src.dc), 0x00123456u) << c.name;
        for (int y = 0; y < 8; ++y) {
            for (int x = 0; x < 8; ++x) {
                const bool inBlock = x >= 3 && x < 7 && y >= 2 && y < 6;
                gdi::ColorRef expected = kBackdrop;
                if (inBlock) {
                    const gdi::ColorRef from = gdi::colorOf(source.pixel(x - 3 + c.srcX, y - 2 + c.srcY));
                    if (from != test::kPureBlue)
                        expected = from;
                }
                EXPECT_EQ(dst.pixel(x, y), expected) << c.name << " at " << x << ", " << y;
            }
        }
    }
}

TEST(TransparentCopy, TheLibrarysButtonPictureKeepsItsCornersClear)
{
    test::TwipsPerPixel twips(15);
    const auto picture = LoadResGifJpgBmp(context(), 202);
    ASSERT_TRUE(picture);
    ASSERT_EQ(picture->image().size(), QSize(16, 16));
    test::DrawingTarget dst(16, 16, test::kWhite);
    picture->Handle();  // the picture's own bitmap, which lives as long as it
    const gdi::LiveObjects before = gdi::liveObjects();
    const gdi::Handle src = gdi::createCompatibleDC();
    const gdi::Handle old = gdi::selectObject(src, picture->Handle());
    const gdi::ColorRef background = gdi::getBkColor(src);

    const qint16 w = qint16(ToolbarUtilities::HM2PixX(picture->himetricWidth()));
    const qint16 h = qint16(ToolbarUtilities::HM2PixY(picture->himetricHeight()));
    ToolbarUtilities::TransparentBlt(dst.dc, 0, 0, w, h, src, 0, 0);

    EXPECT_EQ(dst.pixel(0, 0), test::kWhite);
    EXPECT_EQ(dst.pixel(15, 15), test::kWhite);
    EXPECT_EQ(dst.pixel(8, 8), 0x003C9600u);
    EXPECT_EQ(gdi::getBkColor(src), background);
    gdi::selectObject(src, old);
    gdi::deleteDC(src);
    EXPECT_EQ(gdi::liveObjects(), before);
}

TEST(TransparentCopy, ABlockReachingPastSixteenBitsIsAnOverflow)
{
    test::FakeErrorReport::Installation fake;
    test::DrawingTarget src(4, 4, 0x00010203);
    test::DrawingTarget dst(4, 4, kBackdrop);
    const gdi::LiveObjects before = gdi::liveObjects();
    ToolbarUtilities::TransparentBlt(dst.dc, 0, 0, 4, 4, src.dc, 32765, 0);  // 32765 + 4 - 1 = 32768
    ASSERT_EQ(fake->questions.size(), 1);
    EXPECT_EQ(fake->questions[0].number, 6);
    EXPECT_EQ(fake->questions[0].source, QStringLiteral("ToolbarUtilities"));
    EXPECT_EQ(fake->questions[0].procedure, QStringLiteral("TransparentBlt"));
    EXPECT_EQ(test::coloursOf(dst.image()), test::coloursOf(test::DrawingTarget::filled(4, 4, kBackdrop)));
    EXPECT_EQ(gdi::liveObjects(), before);
    // The last row at 32767 still fits.
    ToolbarUtilities::TransparentBlt(dst.dc, 0, 0, 4, 4, src.dc, 0, 32764);
    EXPECT_EQ(fake->questions.size(), 1);
    EXPECT_EQ(gdi::liveObjects(), before);
}

TEST(FillDcWithColor, FillsTheColumnsAndRowsBeforeTheSize)
{
    test::DrawingTarget target(17, 17, test::kWhite);
    ToolbarUtilities::FillDcWithColor(target.dc, 0x00445566, 16, 16);
    for (int i = 0; i < 17; ++i) {
        EXPECT_EQ(target.pixel(i, 15), i < 16 ? 0x00445566u : test::kWhite) << i;
        EXPECT_EQ(target.pixel(15, i), i < 16 ? 0x00445566u : test::kWhite) << i;
        EXPECT_EQ(target.pixel(i, 16), test::kWhite) << i;
        EXPECT_EQ(target.pixel(16, i), test::kWhite) << i;
    }
}

TEST(MenuColourFace, PureBlueTakesTheMenuColourAndEverythingElseStays)
{
    test::TwipsPerPixel twips(15);
    const gdi::ColorRef menu = gdi::getSysColor(gdi::COLOR_MENU);
    struct Case {
        const char* name;
        std::function<void(QImage&)> paint;
    } cases[] = {
        {"no pure blue", [](QImage& i) { i.setPixel(4, 4, test::kBlue254Pixel); }},
        {"pure blue corners",
         [](QImage& i) {
             i.setPixel(0, 0, test::kBluePixel);
             i.setPixel(5, 5, test::kGifTransparentPixel);
         }},
    };
    for (const Case& c : cases) {
        const QImage image = sourceImage(c.paint);
        const auto src = test::pictureOf(image);
        src->Handle();
        const gdi::LiveObjects before = gdi::liveObjects();
        {
            const auto face = ToolbarUtilities::ReplaceBackgroundWithMenuColor(src);
            ASSERT_TRUE(face) << c.name;
            EXPECT_EQ(face->image().size(), image.size()) << c.name;
            QList<gdi::ColorRef> expected = test::coloursOf(image);
            for (gdi::ColorRef& colour : expected)
                if (colour == test::kPureBlue)
                    colour = menu;
            EXPECT_EQ(test::coloursOf(face->image()), expected) << c.name;
            EXPECT_EQ(test::coloursOf(gdi::toImage(face->Handle())), expected) << c.name;
            EXPECT_TRUE(test::drawsAsBefore(*src)) << c.name;
        }
        EXPECT_EQ(gdi::liveObjects(), before) << c.name;
    }
}

TEST(MenuColourFace, APictureWiderThanSixteenBitsIsAnOverflow)
{
    test::FakeErrorReport::Installation fake;
    test::TwipsPerPixel twips(15);
    const auto src = test::pictureOf(QImage(32768, 1, QImage::Format_ARGB32));
    src->Handle();
    const gdi::LiveObjects before = gdi::liveObjects();
    EXPECT_FALSE(ToolbarUtilities::ReplaceBackgroundWithMenuColor(src));
    ASSERT_FALSE(fake->questions.isEmpty());
    EXPECT_EQ(fake->questions.last().number, 6);
    EXPECT_EQ(fake->questions.last().procedure, QStringLiteral("ReplaceBackgroundWithMenuColor"));
    EXPECT_EQ(gdi::liveObjects(), before);
    EXPECT_TRUE(test::drawsAsBefore(*src));
}

TEST(ButtonBorder, RaisedAndSunkenEdgesPaintTwoRingsOnEverySide)
{
    using gdi::getSysColor;
    struct Case {
        qint32 edge;
        // Colours of lines 0, 1, 8 and 9 across and down.
        gdi::ColorRef lines[4];
    } cases[] = {
        {5, {getSysColor(22), getSysColor(20), getSysColor(16), getSysColor(21)}},
        {10, {getSysColor(16), getSysColor(21), getSysColor(22), getSysColor(20)}},
    };
    const int lineAt[4] = {0, 1, 8, 9};
    for (const Case& c : cases) {
        test::DrawingTarget target(10, 10, test::kWhite);
        BorderDrawingFunctions::DrawBorder(target.dc, 0, 0, 10, 10, c.edge);
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(target.pixel(lineAt[i], 5), c.lines[i]) << "edge " << c.edge << " column " << lineAt[i];
            EXPECT_EQ(target.pixel(5, lineAt[i]), c.lines[i]) << "edge " << c.edge << " row " << lineAt[i];
        }
        for (int y = 2; y < 8; ++y)
            for (int x = 2; x < 8; ++x)
                EXPECT_EQ(target.pixel(x, y), test::kWhite) << "edge " << c.edge << " at " << x << ", " << y;
    }
    // The colours differ, or the table above would prove nothing.
    EXPECT_NE(getSysColor(16), getSysColor(20));
    EXPECT_NE(getSysColor(21), getSysColor(22));
}

TEST(ButtonBorder, EdgeZeroDrawsNothing)
{
    test::DrawingTarget target(10, 10, test::kWhite);
    BorderDrawingFunctions::DrawBorder(target.dc, 0, 0, 10, 10, 0);
    EXPECT_EQ(test::coloursOf(target.image()), test::coloursOf(test::DrawingTarget::filled(10, 10, test::kWhite)));
}

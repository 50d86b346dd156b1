#include "toolbar/painting/ToolbarUtilities.h"

#include "tests/support/FakeErrorReport.h"
#include "tests/toolbar/painting/PaintingSupport.h"

#include <gtest/gtest.h>

using namespace quillo;
using namespace quillo::toolbar;

TEST(ToolbarUnits, HimetricLengthsInScreenPixels)
{
    struct Case {
        double twipsPerPixel;
        qint32 himetric;
        qint32 pixels;
    } cases[] = {
        {15, 423, 16},    // 239.8 twips round to 240: 16 pixels
        {12, 32, 2},      // 18 twips, 1.5 pixels: halves go to the even neighbour
        {12, 53, 2},      // 30 twips, 2.5 pixels
        {12, 74, 4},      // 42 twips, 3.5 pixels
        {15, 0, 0},       //
        {15, -423, -16},  //
        {13.5, 100, 4},   // an exact quotient that is no whole number: 57 twips, 4.22 pixels
    };
    for (const Case& c : cases) {
        test::TwipsPerPixel twips(c.twipsPerPixel);
        EXPECT_EQ(ToolbarUtilities::HM2PixX(c.himetric), c.pixels) << c.himetric << " at " << c.twipsPerPixel;
        EXPECT_EQ(ToolbarUtilities::HM2PixY(c.himetric), c.pixels) << c.himetric << " at " << c.twipsPerPixel;
    }
}

TEST(ToolbarUnits, AcrossAndDownUseTheirOwnTwipsPerPixel)
{
    gdi::setTwipsPerPixel(15, 12);
    EXPECT_EQ(ToolbarUtilities::HM2PixX(53), 2);  // 30 twips: 2 at 15
    EXPECT_EQ(ToolbarUtilities::HM2PixY(64), 3);  // 36 twips: 3 at 12
    gdi::resetTwipsPerPixel();
}

TEST(ToolbarUnits, EveryPictureSizeComesBackFromHimetric)
{
    for (double twipsPerPixel : {15.0, 12.0}) {
        test::TwipsPerPixel twips(twipsPerPixel);
        for (int pixels = 1; pixels <= 2000; ++pixels) {
            const Picture across(QImage(pixels, 1, QImage::Format_ARGB32), {}, {});
            const Picture down(QImage(1, pixels, QImage::Format_ARGB32), {}, {});
            ASSERT_EQ(ToolbarUtilities::HM2PixX(across.himetricWidth()), pixels) << "at " << twipsPerPixel;
            ASSERT_EQ(ToolbarUtilities::HM2PixY(down.himetricHeight()), pixels) << "at " << twipsPerPixel;
        }
    }
}

TEST(ToolbarUnits, NoTwipsPerPixelReachesTheErrorHandler)
{
    test::FakeErrorReport::Installation fake;
    test::TwipsPerPixel twips(0);
    EXPECT_EQ(ToolbarUtilities::HM2PixX(423), 0);
    EXPECT_EQ(ToolbarUtilities::HM2PixY(423), 0);
    ASSERT_EQ(fake->questions.size(), 2);
    for (const auto& q : fake->questions) {
        EXPECT_EQ(q.number, 11);
        EXPECT_EQ(q.project, QStringLiteral("QuilloToolbar"));
        EXPECT_EQ(q.source, QStringLiteral("ToolbarUtilities"));
    }
    EXPECT_EQ(fake->questions[0].procedure, QStringLiteral("HM2PixX"));
    EXPECT_EQ(fake->questions[1].procedure, QStringLiteral("HM2PixY"));
}

#include "styles/interface/HeadingCodec.h"
#include "paper/params/PaperParams.h"
#include "paper/params/Spacer.h"
#include "platform/automation/Error.h"

#include <gtest/gtest.h>

namespace quillo::paper {
namespace {

using styles::decodeHeading;
using styles::encodeHeading;
using styles::HeadingFlags;

TEST(HeadingCodec, EncodesSevenFlagsInFieldOrder)
{
    EXPECT_EQ(encodeHeading({}), QStringLiteral("False\bFalse\bFalse\bFalse\bFalse\bFalse\bFalse"));
    EXPECT_EQ(encodeHeading({.center = true, .bold = true, .doubleSpace = true}),
              QStringLiteral("True\bFalse\bTrue\bFalse\bFalse\bTrue\bFalse"));
}

TEST(HeadingCodec, RoundTripsEachFlagInItsOwnPlace)
{
    for (int k = 0; k < 7; ++k) {
        HeadingFlags in;
        bool* fields[] = {&in.center,    &in.indented,    &in.bold,           &in.italic,
                          &in.underline, &in.doubleSpace, &in.extraLineBefore};
        *fields[k] = true;
        HeadingFlags out{true, true, true, true, true, true, true};
        decodeHeading(encodeHeading(in), out);
        EXPECT_EQ(out, in) << "flag " << k;
    }
}

TEST(HeadingCodec, DecodingRules)
{
    // Only "True" exactly is true; extra fields are ignored.
    HeadingFlags flags{true, true, true, true, true, true, true};
    decodeHeading(QStringLiteral("true\bTrue\b1\b\bTrue\bFalse\bTrue\bTrue\bjunk"), flags);
    EXPECT_EQ(flags, (HeadingFlags{false, true, false, false, true, false, true}));

    // An empty string leaves the caller's flags alone.
    HeadingFlags kept{true, false, true, false, true, false, true};
    decodeHeading(QString(), kept);
    EXPECT_EQ(kept, (HeadingFlags{true, false, true, false, true, false, true}));
}

TEST(HeadingCodec, TooFewFieldsFailsAfterSettingTheFieldsBefore)
{
    HeadingFlags flags{false, true, true, true, true, true, true};
    try {
        decodeHeading(QStringLiteral("True\bFalse\bFalse"), flags);
        FAIL() << "no error";
    } catch (const Error& e) {
        EXPECT_EQ(e.number(), 9);
    }
    EXPECT_EQ(flags, (HeadingFlags{true, false, false, true, true, true, true}));
}

TEST(StoredMargins, WrittenWithAPointAndReadInBothForms)
{
    EXPECT_EQ(marginText(72), QStringLiteral("72"));
    EXPECT_EQ(marginText(108), QStringLiteral("108"));
    EXPECT_EQ(marginText(90.5f), QStringLiteral("90.5"));
    EXPECT_FLOAT_EQ(marginFromText(QStringLiteral("90.5")), 90.5f);
    EXPECT_FLOAT_EQ(marginFromText(QStringLiteral("90,5")), 90.5f);
    EXPECT_FLOAT_EQ(marginFromText(QStringLiteral("144")), 144.f);
    EXPECT_FLOAT_EQ(marginFromText(QString()), 0.f);
    EXPECT_THROW(marginFromText(QStringLiteral("wide")), Error);
}

TEST(FirstPageSpacer, HeightIsTopStartLessRoundedHeaderDistancePlus18)
{
    struct Case {
        double headerDistance;
        float topStart;
        float height;
    };
    const Case cases[] = {
        {36, 144, 90},    // h 54
        {36, 50, 1},      // below h: one point
        {36.5, 144, 90},  // 54.5 rounds to the even 54
        {37.5, 144, 88},  // 55.5 rounds to 56
        {36, 54, 0},      // exactly h
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(spacerHeight(c.headerDistance, c.topStart), c.height) << c.headerDistance << " " << c.topStart;
}

}  // namespace
}  // namespace quillo::paper

// The word-shape tests: initials, roman numerals and capitalisation.
#include "helpers/ui/CommonTestingFunctions.h"

#include <gtest/gtest.h>

using namespace quillo::CommonTestingFunctions;

namespace {

struct ShapeCase {
    QString word;
    bool expected;
};

}  // namespace

TEST(WordShapes, InitialsWithAndWithoutPeriods)
{
    const ShapeCase cases[] = {
        {"", false},    {"J", true},      {"JR", true},   {"JRS", false},  {"Jr", false},   {"12", true},
        {"J-", true},   {"J.", true},     {"J.R.", true}, {"J. R.", true}, {"J.-P.", true}, {"J. ", false},
        {"Jr.", false}, {"Ph.D.", false}, {"St.", false}, {".", true},     {"É", true},     {"é", false},
    };
    for (const ShapeCase& c : cases)
        EXPECT_EQ(isInitial(c.word), c.expected) << c.word.toStdString();
}

TEST(WordShapes, RomanNumeralsAreMadeOfNumeralLettersOnly)
{
    const ShapeCase cases[] = {
        {"", false},     {"xiv", true},  {"MCMXCIX", true}, {"IIII", true}, {"mix", true},
        {"civil", true}, {"IX.", false}, {"I V", false},    {" X", false},  {"xv1", false},
    };
    for (const ShapeCase& c : cases)
        EXPECT_EQ(isRomanNumeral(c.word), c.expected) << c.word.toStdString();
    QString kept = QStringLiteral("xiv");
    isRomanNumeral(kept);
    EXPECT_EQ(kept, QStringLiteral("xiv"));  // the caller's text keeps its case
}

TEST(WordShapes, CapitalisedMeansAFirstUnitBelowTheLetterA)
{
    const ShapeCase cases[] = {
        {"", false},
        {"Apple", true},
        {"apple", false},
        {"1st", true},
        {"(a)", true},
        {" apple", true},  // not trimmed
        {"`", true},       // code 96
        {"Émile", false},  // code 201: above 96
        {QString(QChar(0x201C)) + "Quoted", false},
        {QString(QChar(0x8000)) + "x", true},  // negative as a signed 16-bit number
        {QString(QChar(0xFFFF)), true},
    };
    for (const ShapeCase& c : cases)
        EXPECT_EQ(isCapitalized(c.word), c.expected) << c.word.toStdString();
}

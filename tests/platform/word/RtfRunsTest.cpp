// RTF read into runs of like formatting, without a document: the colour
// table and \cf, the headers the preview panes write, escapes and the blank
// that ends a control word.
#include "platform/word/om/RichText.h"

#include <gtest/gtest.h>

using quillo::word::richtext::readRtfRuns;
using RtfRun = quillo::word::richtext::Run;

namespace {

const QString kRunsLiveHeader = QStringLiteral(
    R"({\rtf1\ansi\deff0{\fonttbl{\f0\fnil\fcharset0 Tahoma;}} \viewkind4\uc1\pard\cf1\lang4105\f0\fs20)");
const QString kRunsMessageHeader = QStringLiteral(
    R"({\rtf1\ansi\ansicpg1252\deff0{\fonttbl{\f0\fnil\fcharset0 Tahoma;}}{\colortbl ;\red255\green0\blue0;} \viewkind4\uc1\pard\cf1\lang4105\f0\fs20)");

QString joinedText(const std::vector<RtfRun>& runs)
{
    QString text;
    for (const RtfRun& r : runs)
        text += r.text;
    return text;
}

}  // namespace

TEST(RtfRuns, LiveHeaderGivesItalicRunsInTahomaTenPointAndTheAutomaticColour)
{
    const auto runs = readRtfRuns(
        kRunsLiveHeader + QStringLiteral(R"(\i The Origins of Totalitarianism\i0 . New York: Harcourt, 1951.})"));
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].text, QStringLiteral("The Origins of Totalitarianism"));
    EXPECT_TRUE(runs[0].look.italic);
    EXPECT_EQ(runs[1].text, QStringLiteral(". New York: Harcourt, 1951."));
    EXPECT_FALSE(runs[1].look.italic);
    for (const RtfRun& r : runs) {
        EXPECT_EQ(r.look.font, QStringLiteral("Tahoma"));
        EXPECT_EQ(r.look.halfPoints, 20);
        EXPECT_FALSE(r.look.color.isValid());  // \cf1 without a colour table
    }
}

TEST(RtfRuns, MessageHeaderGivesRedText)
{
    const auto runs =
        readRtfRuns(kRunsMessageHeader + QStringLiteral(R"(Click on "Generate this" to enable this pane})"));
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].text, QStringLiteral(R"(Click on "Generate this" to enable this pane)"));
    EXPECT_EQ(runs[0].look.color, QColor(255, 0, 0));
    EXPECT_EQ(runs[0].look.halfPoints, 20);
    EXPECT_EQ(runs[0].look.font, QStringLiteral("Tahoma"));
}

TEST(RtfRuns, ColourTableEntries)
{
    const QString table = QStringLiteral(R"({\rtf1{\colortbl;\red255\green0\blue0;\red0\green0\blue255;\green128;})");
    struct {
        const char* body;
        QColor color;
    } const cases[] = {
        {R"(\cf2 x})", QColor(0, 0, 255)}, {R"(\cf1 x})", QColor(255, 0, 0)},
        {R"(\cf3 x})", QColor(0, 128, 0)},  // components not given are 0
        {R"(\cf0 x})", QColor()},           // entry 0 is empty: automatic
        {R"(\cf9 x})", QColor()},           // no such entry: automatic
        {R"(\cf1\plain x})", QColor()},     // \plain drops the colour
        {R"({\cf1 y}x})", QColor()},        // the group's colour ends with it
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body);
        const auto runs = readRtfRuns(table + QString::fromUtf8(c.body));
        ASSERT_FALSE(runs.empty());
        EXPECT_EQ(runs.back().text, QStringLiteral("x"));
        EXPECT_EQ(runs.back().look.color, c.color);
    }
    // The table's own text never shows.
    EXPECT_EQ(joinedText(readRtfRuns(table + QStringLiteral("x}"))), QStringLiteral("x"));
}

// A letter ends a numeric parameter, and one blank after a control word is
// its delimiter: "1951." after the header's blank is text, while a digit
// straight after \fs20 is read as part of the size.
TEST(RtfRuns, BlankAfterTheHeaderKeepsADigitBodyAsText)
{
    const auto spaced = readRtfRuns(kRunsLiveHeader + QStringLiteral(" 1951. Smith}"));
    ASSERT_EQ(spaced.size(), 1u);
    EXPECT_EQ(spaced[0].text, QStringLiteral("1951. Smith"));
    EXPECT_EQ(spaced[0].look.halfPoints, 20);

    const auto glued = readRtfRuns(kRunsLiveHeader + QStringLiteral("1951. Smith}"));
    ASSERT_EQ(glued.size(), 1u);
    EXPECT_EQ(glued[0].text, QStringLiteral(". Smith"));
    EXPECT_EQ(glued[0].look.halfPoints, 201951);

    const auto letter = readRtfRuns(kRunsLiveHeader + QStringLiteral("Smith}"));
    ASSERT_EQ(letter.size(), 1u);
    EXPECT_EQ(letter[0].text, QStringLiteral("Smith"));
}

TEST(RtfRuns, EscapesAndCharactersArriveAsCharacters)
{
    const auto runs = readRtfRuns(kRunsLiveHeader + QStringLiteral(R"( \{a\} \\ caf\'e9 )") + QStringLiteral("é 中 ") +
                                  QStringLiteral(R"(\u8212?\par next\line end})"));
    EXPECT_EQ(joinedText(runs), QStringLiteral("{a} \\ café é 中 ") + QChar(0x2014) + QStringLiteral("\rnext") +
                                    QChar(11) + QStringLiteral("end"));
}

TEST(RtfRuns, FormattingOfRuns)
{
    const auto runs = readRtfRuns(QStringLiteral(R"({\rtf1 \b b\b0 \ul u\ulnone {\super s}\fs30 t})"));
    ASSERT_EQ(runs.size(), 4u);
    EXPECT_TRUE(runs[0].look.bold);
    EXPECT_TRUE(runs[1].look.underline);
    EXPECT_EQ(runs[2].look.vert, 1);
    EXPECT_EQ(runs[3].look.halfPoints, 30);
    EXPECT_EQ(runs[3].text, QStringLiteral("t"));
}

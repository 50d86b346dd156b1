// Character views, fastEquals, the splitter and the compressor.
#include "services/string/CharView.h"
#include "services/string/SplitAndCompress.h"
#include "tests/services/string/StringTestSupport.h"

#include <gtest/gtest.h>

#include <random>

using namespace kwstring;

TEST(CharView, ReadsSignedUnitsAndRefusesPositionsOutsideTheText)
{
    const QString s = QString(QChar(0xFFFF)) + QChar(0x8000) + QChar(0x7FFF);
    const CharView view(s);
    EXPECT_EQ(view.AscAt(1), -1);
    EXPECT_EQ(view.AscAt(2), -32768);
    EXPECT_EQ(view.AscAt(3), 32767);
    EXPECT_FALSE(view.blankAt(2));  // units from 0x8000 up are never blank
    for (qsizetype bad : {qsizetype(0), qsizetype(4), qsizetype(-1)}) {
        try {
            view.at(bad);
            ADD_FAILURE() << "position " << bad << " was read";
        } catch (const quillo::Error& e) {
            EXPECT_EQ(e.number(), 9);
        }
    }
}

TEST(FastEquals, Commands)
{
    struct Case {
        const char16_t* a;
        const char16_t* b;
        int command;
        bool expected;
    };
    const Case cases[] = {
        {u"abc", u"ab", 1, true},   {u"ab", u"abc", 1, false},  {u"abc", u"bc", 2, true},   {u"abc", u"", 1, true},
        {u"abc", u"", 2, true},     {u"", u"", 0, true},        {u"Abc", u"abc", 0, false}, {u"abc", u"abc", 0, true},
        {u"abc", u"abd", 2, false}, {u"", u"", 1, true},        {u"", u"", 2, true},        {u"abc", u"abc", 3, false},
        {u"abc", u"ab", 0, false},  {u"abc", u"ABC", 1, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fastEquals(QString::fromUtf16(c.a), QString::fromUtf16(c.b), c.command), c.expected)
            << QString::fromUtf16(c.a).toStdString() << " / " << QString::fromUtf16(c.b).toStdString() << " command "
            << c.command;
}

TEST(SplitB05, Pieces)
{
    struct Case {
        QString text;
        QString delimiter;
        QStringList pieces;
    };
    const Case cases[] = {
        {"a,b,c", ",", {"a", "b", "c"}},
        {"a,,b", ",", {"a", "", "b"}},
        {",a", ",", {"", "a"}},
        {"a,", ",", {"a", ""}},
        {",", ",", {"", ""}},
        {"", ",", {""}},
        {"abc", "", {"abc"}},
        {"ab", "abc", {"ab"}},
        {"abc", ";", {"abc"}},
        {"aaaa", "aa", {"", "", ""}},
        {"aaa", "aa", {"", "a"}},
        {"AbA", "a", {"AbA"}},
        {"a, b", ", ", {"a", "b"}},
    };
    for (const Case& c : cases) {
        quillo::StringArray out = arrayOf({"stale", "x"});
        SplitB05(c.text, out, c.delimiter);
        EXPECT_EQ(zeroBased(out), c.pieces) << c.text.toStdString() << " at " << c.delimiter.toStdString();
    }
}

TEST(Compress07, ChainsOfOccurrencesBecomeOne)
{
    struct Case {
        QString text;
        QString comp;
        int compare;
        QString expected;
    };
    const Case cases[] = {
        {"a   b", " ", 0, "a b"},
        {"  a  ", " ", 0, " a "},
        {"xabababy", "ab", 0, "xaby"},
        {"aaaa", "aa", 0, "aa"},
        {"aaaaa", "aa", 0, "aaa"},
        {"abaaba", "aba", 0, "aba"},
        {"ababa", "aba", 0, "ababa"},
        {"ab_ab", "ab", 0, "ab_ab"},
        {"aaa", "aa", 0, "aaa"},
        {"ab", "abc", 0, "ab"},
        {"", "a", 0, ""},
        {"abc", "", 0, "abc"},
        {"xAaAy", "a", 1, "xAy"},
        {"abABab", "ab", 1, "ab"},
        {"abABab", "ab", 0, "abABab"},
        {U(u"\u00C0\u00E0\u00C0"), U(u"\u00E0"), 1, U(u"\u00C0")},
        // ÿ (255) and letters above 255 are compared exactly.
        {U(u"x\u00FF\u0178y"), U(u"\u00FF"), 1, U(u"x\u00FF\u0178y")},
        {U(u"x\u0101\u0100y"), U(u"\u0101"), 1, U(u"x\u0101\u0100y")},
        {"aAaAb", "Aa", 1, "aAb"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Compress07(c.text, c.comp, c.compare), c.expected)
            << c.text.toStdString() << " / " << c.comp.toStdString() << " compare " << c.compare;
}

TEST(Compress07, MatchesACollapseOfRunsForSingleUnitPatterns)
{
    // For a one-unit pattern with exact comparison the result is the text
    // with every run of that unit collapsed to one.
    std::mt19937 rng(7);
    const char16_t alphabet[] = u"ab  .";
    for (int round = 0; round < 500; ++round) {
        QString text;
        const int len = int(rng() % 20);
        for (int k = 0; k < len; ++k)
            text += QChar(alphabet[rng() % 5]);
        QString expected;
        for (QChar ch : text)
            if (!(ch == u' ' && expected.endsWith(u' ')))
                expected += ch;
        ASSERT_EQ(Compress07(text, " ", 0), expected) << text.toStdString();
    }
}

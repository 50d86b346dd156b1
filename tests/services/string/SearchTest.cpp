// The search engine (first, last, counted occurrences) and FindPattern.
#include "platform/automation/Error.h"
#include "services/string/Main2.h"
#include "tests/services/string/StringTestSupport.h"

#include <gtest/gtest.h>

using namespace kwstring;

namespace {
struct SearchCase {
    QString text, match;
    qint32 start, compare, expected;
};
}  // namespace

TEST(FastInstr, InStr01)
{
    const SearchCase cases[] = {
        {"abcabc", "BC", 1, 1, 2},
        {"abcabc", "BC", 1, 0, 0},
        {"abcabc", "BC", 3, 1, 5},
        {"abc", "", 5, 0, 5},
        {"abc", "", -3, 0, 1},
        {"abc", "", 0, 0, 1},
        {"", "a", 1, 0, 0},
        {"", "", 1, 0, 0},
        {"abc", "c", 4, 0, 0},
        {"abc", "c", 3, 0, 3},
        {"abc", "c", -1, 0, 3},
        {"abc", "abcd", 1, 0, 0},
        {"aXa", "x", 1, 1, 2},
        {"aXa", "x", 1, 0, 0},
        {"abcabc", "bc", 1, 0, 2},
        {U(u"Stra\u00DFe"), U(u"STRA\u00DF"), 1, 1, 1},
        {U(u"x\u0161"), U(u"\u0160"), 1, 1, 2},
        {U(u"x\u00FF"), U(u"\u0178"), 1, 1, 2},
        {QString("ab"), QString(QChar(0)), 1, 0, 0},
        {QString("ab"), QString("b") + QChar(0), 1, 0, 0},
        {QString("ab"), QString(QChar(0)), 1, 1, 0},
    };
    FastInstr engine;
    for (const SearchCase& c : cases)
        EXPECT_EQ(engine.InStr01(c.text, c.match, c.start, c.compare), c.expected)
            << c.text.toStdString() << " / " << c.match.toStdString() << " start " << c.start << " compare "
            << c.compare;
}

TEST(FastInstr, LongAndShortTextsAgree)
{
    // Short and long texts take different scans; both give the same answers.
    FastInstr engine;
    for (int pad : {3, 600, 5000}) {
        const QString text = QString("ab").repeated(pad) + "abcXbc";
        const qint32 at = qint32(2 * pad + 2);
        EXPECT_EQ(engine.InStr01(text, "bcX", 1, 0), at) << pad;
        EXPECT_EQ(engine.InStr01(text, "bcX", at + 1, 0), 0) << pad;
        EXPECT_EQ(engine.InStr01(text, "BCx", 1, 1), at) << pad;
        EXPECT_EQ(engine.InStr01(text, "bc", at + 1, 0), at + 3) << pad;
        EXPECT_EQ(engine.InStr01(text, "Xbc", 1, 0), at + 2) << pad;
        EXPECT_EQ(engine.InStr01(text, "Xbcd", 1, 0), 0) << pad;
        EXPECT_EQ(engine.InStr01(text, "a", 2, 0), 3) << pad;
    }
}

TEST(FastInstr, InStrRev08)
{
    const SearchCase cases[] = {
        {"abcabc", "bc", -1, 0, 5}, {"abcabc", "bc", 0, 0, 5}, {"abcabc", "bc", 4, 0, 2},  {"abcabc", "bc", 1, 0, 0},
        {"abc", "", 2, 0, 2},       {"abc", "", -1, 0, -1},    {"abc", "", 4, 0, 0},       {"abca", "a", -1, 0, 4},
        {"abca", "a", 3, 0, 1},     {"", "a", 1, 0, 0},        {"abcABC", "bc", -1, 1, 5}, {"abcABC", "bc", -1, 0, 2},
        {"abc", "abc", 3, 0, 1},    {"abc", "abc", -1, 1, 1},
    };
    FastInstr engine;
    for (const SearchCase& c : cases)
        EXPECT_EQ(engine.InStrRev08(c.text, c.match, c.start, c.compare), c.expected)
            << c.text.toStdString() << " / " << c.match.toStdString() << " start " << c.start;
}

TEST(FastInstr, InStrRev08RefusesAStartPastTheEnd)
{
    FastInstr engine;
    qint32 result = -7;
    EXPECT_TRUE(
        askedOnce(failuresOf([&] { result = engine.InStrRev08("abc", "b", 4, 0); }), 5, "FastInstr", "InStrRev08"));
    EXPECT_EQ(result, 0);
}

TEST(FastInstr, CountsAgreeAndNeverOverlap)
{
    const SearchCase cases[] = {
        {"aaaa", "aa", 1, 0, 2},    {"aaaa", "aa", 2, 0, 1},
        {"aAaA", "aa", 1, 1, 2},    {"aAaA", "aa", 1, 0, 0},
        {"aba", "a", 1, 0, 2},      {"", "a", 1, 0, 0},
        {"abc", "", 1, 0, 0},       {"abc", "c", 4, 0, 0},
        {"abc", "c", -2, 0, 1},     {"ab", QString(QChar(0)), 1, 0, 0},
        {"xAbyaBz", "ab", 1, 1, 2}, {"abab", "ABAB", 1, 1, 1},
        {"ab", "abc", 1, 0, 0},
    };
    FastInstr engine;
    for (const SearchCase& c : cases) {
        EXPECT_EQ(engine.InStrCount06(c.text, c.match, c.start, c.compare), c.expected)
            << c.text.toStdString() << " / " << c.match.toStdString();
        QString match = c.match;
        EXPECT_EQ(engine.InStrCount07(c.text, match, c.start, c.compare), c.expected)
            << c.text.toStdString() << " / " << c.match.toStdString();
    }
}

TEST(FastInstr, InStrCount07UpperCasesTheCallersMatchAfterItsFirstUnit)
{
    FastInstr engine;
    QString match = "ab";
    EXPECT_EQ(engine.InStrCount07("xABx", match, 1, 1), 1);
    EXPECT_EQ(match, "aB");
    QString exact = "ab";
    engine.InStrCount07("ab", exact, 1, 0);
    EXPECT_EQ(exact, "ab");  // exact comparison leaves it
    QString shared = "cd";
    const QString copy = shared;  // the caller's other copies keep their text
    engine.InStrCount07("CD", shared, 1, 1);
    EXPECT_EQ(shared, "cD");
    EXPECT_EQ(copy, "cd");
}

TEST(FastInstr, MarksWithoutCaseAreFoldedToOnlyFromThemselves)
{
    // A case-blind search for a quotation mark or a parenthesis finds it
    // where a plain search does (callers rely on it to search them plainly).
    for (const char16_t mark : {u'"', u'(', u')', u'\u201C', u'\u201D'}) {
        EXPECT_EQ(FastInstr::upperCase(mark), mark);
        for (unsigned u = 0; u <= 0xFFFF; ++u)
            if (char16_t(u) != mark && FastInstr::upperCase(char16_t(u)) == mark)
                ADD_FAILURE() << "unit " << unsigned(u) << " folds to mark " << unsigned(mark);
    }
}

TEST(FindPattern, MovesToTheNextQualifyingToken)
{
    struct Case {
        QString text;
        qint32 index;
        qint16 token, notAfter;
        qint32 expected;
    };
    const Case cases[] = {
        {"a  b", 1, 32, 32, 4},
        {"a,b, c", 1, 44, 32, 2},
        {"a,b, c", 1, 44, 98, 4},
        {"a,b,", 1, 44, 98, 4},
        {"a,b,c", 3, 44, 0, 4},
        {"a,b,", 1, 44, 1, 2},
        {"ab  ", 1, 32, 0, 5},  // a run of spaces to the end
        {QString("a") + QChar(0xFFFF), 1, -1, 1, 2},
    };
    Main2 kw;
    for (const Case& c : cases) {
        qint32 index = c.index;
        kw.FindPattern(index, c.text, c.token, c.notAfter);
        EXPECT_EQ(index, c.expected) << c.text.toStdString() << " token " << c.token;
    }
}

TEST(FindPattern, NoMatchOrBadIndexFailsAndLeavesTheIndex)
{
    struct Case {
        QString text;
        qint32 index;
    };
    // A "," at the end does not qualify: the end counts as code 0.
    const Case cases[] = {{"a,b,", 3}, {"xyz", 1}, {"", 1}, {"abc", 0}, {"abc", 4}};
    Main2 kw;
    for (const Case& c : cases) {
        qint32 index = c.index;
        EXPECT_TRUE(askedOnce(failuresOf([&] { kw.FindPattern(index, c.text, 44, 0); }), 5, "Main2", "FindPattern"))
            << c.text.toStdString() << " from " << c.index;
        EXPECT_EQ(index, c.index);
    }
}

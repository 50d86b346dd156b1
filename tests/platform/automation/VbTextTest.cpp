#include "platform/automation/VbText.h"

#include "tests/support/ErrorOf.h"

#include <gtest/gtest.h>

using namespace quillo;
using namespace quillo::vb;
using quillo::test::errorOf;

TEST(VbText, MidLeftRightCountFromOne)
{
    EXPECT_EQ(Mid("abcdef", 2, 3), "bcd");
    EXPECT_EQ(Mid("abcdef", 4), "def");
    EXPECT_EQ(Mid("abc", 3, 10), "c");
    EXPECT_EQ(Mid("abc", 4), "");
    EXPECT_EQ(Mid("abc", 9, 1), "");
    EXPECT_EQ(Mid("", 1), "");
    EXPECT_EQ(Mid("abc", 2, 0), "");
    EXPECT_EQ(Left("abc", 2), "ab");
    EXPECT_EQ(Left("abc", 9), "abc");
    EXPECT_EQ(Right("abc", 2), "bc");
    EXPECT_EQ(Right("abc", 0), "");
    EXPECT_EQ(Len(QString()), 0);

    for (auto call : std::vector<std::function<void()>>{
             [] { Mid("abc", 0); },
             [] { Mid("abc", 1, -1); },
             [] { Left("abc", -1); },
             [] { Right("abc", -1); },
             [] { InStr(0, "abc", "a"); },
             [] { InStrRev("abc", "a", 0); },
             [] { InStrRev("abc", "a", -2); },
             [] { Space(-1); },
             [] { String(-1, QChar(u'x')); },
             [] { String(2, QString()); },
             [] { Asc(QString()); },
             [] { AscW(QString()); },
             [] { Chr(256); },
             [] { ChrW(65536); },
             [] { Replace("a", "a", "b", 0); },
             [] { Split("a", " ", -2); },
         })
        EXPECT_EQ(errorOf(call), 5);
}

TEST(VbText, MidStatementOverwritesWithoutChangingLength)
{
    QString s = "abcdef";
    MidAssign(s, 2, "XYZ");
    EXPECT_EQ(s, "aXYZef");
    MidAssign(s, 5, "123456");
    EXPECT_EQ(s, "aXYZ12");
    MidAssign(s, 1, "QQQ", 1);
    EXPECT_EQ(s, "QXYZ12");
    EXPECT_EQ(errorOf([&] { MidAssign(s, 7, "x"); }), 5);
}

TEST(VbText, InStrAndInStrRev)
{
    struct Case {
        qsizetype start;
        QString s1, s2;
        Compare compare;
        qsizetype expected;
    };
    const std::vector<Case> inStr = {
        {1, "abcabc", "c", Compare::Binary, 3}, {4, "abcabc", "c", Compare::Binary, 6},
        {7, "abcabc", "c", Compare::Binary, 0},  // past the end
        {1, "abcabc", "C", Compare::Binary, 0}, {1, "abcabc", "C", Compare::Text, 3},
        {1, "abc", "", Compare::Binary, 1},     {3, "abc", "", Compare::Binary, 3},
        {4, "abc", "", Compare::Binary, 0},     {1, "", "", Compare::Binary, 0},
        {1, "", "a", Compare::Binary, 0},
    };
    for (const Case& c : inStr)
        EXPECT_EQ(InStr(c.start, c.s1, c.s2, c.compare), c.expected)
            << c.start << " " << c.s1.toStdString() << " / " << c.s2.toStdString();
    EXPECT_EQ(InStr("a.b.c", "."), 2);

    const std::vector<Case> inStrRev = {
        {-1, "abcabc", "c", Compare::Binary, 6},
        {5, "abcabc", "c", Compare::Binary, 3},
        {6, "abcabc", "bc", Compare::Binary, 5},
        {5, "abcabc", "bc", Compare::Binary, 2},  // the match must end by start
        {-1, "abcabc", "B", Compare::Text, 5},
        {-1, "abcabc", "B", Compare::Binary, 0},
        {-1, "abc", "", Compare::Binary, 3},
        {2, "abc", "", Compare::Binary, 2},
        {9, "abc", "a", Compare::Binary, 0},
        {-1, "", "a", Compare::Binary, 0},
        {1, "abc", "abc", Compare::Binary, 0},
    };
    for (const Case& c : inStrRev)
        EXPECT_EQ(InStrRev(c.s1, c.s2, c.start, c.compare), c.expected)
            << c.start << " " << c.s1.toStdString() << " / " << c.s2.toStdString();
}

TEST(VbText, TrimRemovesBlanksOnly)
{
    EXPECT_EQ(Trim("  a b  "), "a b");
    EXPECT_EQ(LTrim("  a "), "a ");
    EXPECT_EQ(RTrim(" a  "), " a");
    EXPECT_EQ(Trim("\ta\r\n"), "\ta\r\n");
    EXPECT_EQ(Trim("   "), "");
    EXPECT_EQ(UCase("straße"), "STRASSE");
    EXPECT_EQ(LCase("ABC"), "abc");
}

TEST(VbText, ReplaceStartsTheResultAtStart)
{
    EXPECT_EQ(Replace("a-b-c", "-", "+"), "a+b+c");
    EXPECT_EQ(Replace("a-b-c", "-", "+", 1, 1), "a+b-c");
    EXPECT_EQ(Replace("a-b-c", "-", "+", 3), "b+c");  // the text before start is dropped
    EXPECT_EQ(Replace("a-b-c", "-", "+", 9), "");
    EXPECT_EQ(Replace("aXbxc", "x", "", 1, -1, Compare::Text), "abc");
    EXPECT_EQ(Replace("aXbxc", "x", ""), "aXbc");
    EXPECT_EQ(Replace("abc", "", "z"), "abc");
    EXPECT_EQ(Replace("", "a", "z"), "");
    EXPECT_EQ(Replace("aaa", "aa", "b"), "ba");
    EXPECT_EQ(Replace("abc", "b", "bb", 1, 0), "abc");
}

TEST(VbText, SplitAndJoin)
{
    struct Case {
        QString text, delimiter;
        qsizetype limit;
        QStringList parts;
    };
    const std::vector<Case> cases = {
        {"a b c", " ", -1, {"a", "b", "c"}}, {"a,,b", ",", -1, {"a", "", "b"}}, {",a,", ",", -1, {"", "a", ""}},
        {"a b c", " ", 2, {"a", "b c"}},     {"a b c", " ", 1, {"a b c"}},      {"abc", "", -1, {"abc"}},
        {"abc", ";", -1, {"abc"}},           {"a||b", "||", -1, {"a", "b"}},
    };
    for (const Case& c : cases) {
        const StringArray parts = Split(c.text, c.delimiter, c.limit);
        EXPECT_EQ(parts.lBound(), 0);
        EXPECT_EQ(parts.values(), c.parts) << c.text.toStdString();
    }
    EXPECT_EQ(Split("aXbxc", "x", -1, Compare::Text).values(), (QStringList{"a", "b", "c"}));

    // An empty text gives an array with storage and no element.
    const StringArray none = Split("");
    EXPECT_TRUE(none.hasStorage());
    EXPECT_EQ(none.uBound(), -1);
    EXPECT_EQ(Split("a b", " ", 0).uBound(), -1);

    EXPECT_EQ(Join(Split("a b c")), "a b c");
    EXPECT_EQ(Join(StringArray::fromList({"x", "y"}, 1), ", "), "x, y");
    EXPECT_EQ(Join(StringArray::fromList({})), "");
    EXPECT_EQ(Join(StringArray()), "");
    EXPECT_EQ(Join(Variant(MakeArray({Variant(1), Variant("b")})), "-"), "1-b");
    EXPECT_EQ(errorOf([] { Join(Variant("x")); }), 13);
    EXPECT_EQ(errorOf([] { Join(StringArray({Bound{0, 1}, Bound{0, 1}})); }), 5);
}

TEST(VbText, StrCompSpaceStringReverse)
{
    EXPECT_EQ(StrComp("a", "b"), -1);
    EXPECT_EQ(StrComp("b", "a"), 1);
    EXPECT_EQ(StrComp("B", "a"), -1);  // binary: upper case first
    EXPECT_EQ(StrComp("B", "a", Compare::Text), 1);
    EXPECT_EQ(StrComp("ABC", "abc", Compare::Text), 0);
    EXPECT_EQ(StrComp("", "a"), -1);
    EXPECT_EQ(StrComp("ab", "a"), 1);
    EXPECT_EQ(Space(3), "   ");
    EXPECT_EQ(String(3, QChar(u'*')), "***");
    EXPECT_EQ(String(2, "xyz"), "xx");
    EXPECT_EQ(StrReverse("abc"), "cba");
}

TEST(VbText, CharacterCodes)
{
    EXPECT_EQ(Asc("A"), 65);
    EXPECT_EQ(Asc("é"), 233);
    EXPECT_EQ(Asc("€"), 128);
    EXPECT_EQ(Asc("\u2014"), 151);  // em dash
    EXPECT_EQ(Asc("\u4e2d"), 63);   // not in the code page
    EXPECT_EQ(AscW("\u4e2d"), 0x4e2d);
    EXPECT_EQ(AscW(QString(QChar(0xFFFF))), -1);
    EXPECT_EQ(Chr(65), "A");
    EXPECT_EQ(Chr(13) + Chr(10), "\r\n");
    EXPECT_EQ(Chr(147), "\u201c");
    EXPECT_EQ(ChrW(0x4e2d), "\u4e2d");
    EXPECT_EQ(ChrW(-1), QString(QChar(0xFFFF)));
}

TEST(VbText, Like)
{
    struct Case {
        QString text, pattern;
        Compare compare;
        bool expected;
    };
    const std::vector<Case> cases = {
        {"aBBBa", "a*a", Compare::Binary, true},
        {"F", "[A-Z]", Compare::Binary, true},
        {"f", "[A-Z]", Compare::Binary, false},
        {"f", "[A-Z]", Compare::Text, true},
        {"F", "[!A-Z]", Compare::Binary, false},
        {"a2a", "a#a", Compare::Binary, true},
        {"aMa", "a#a", Compare::Binary, false},
        {"aM5b", "a[L-P]#[!c-e]", Compare::Binary, true},
        {"BAT123khg", "B?T*", Compare::Binary, true},
        {"CAT123khg", "B?T*", Compare::Binary, false},
        {"ab", "a", Compare::Binary, false},
        {"", "*", Compare::Binary, true},
        {"", "?", Compare::Binary, false},
        {"a*b", "a[*]b", Compare::Binary, true},
        {"axb", "a[*]b", Compare::Binary, false},
        {"ABC", "abc", Compare::Text, true},
        {"ABC", "abc", Compare::Binary, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Like(c.text, c.pattern, c.compare), c.expected)
            << c.text.toStdString() << " Like " << c.pattern.toStdString();
    EXPECT_EQ(errorOf([] { Like("a", "[a"); }), 93);
    EXPECT_EQ(errorOf([] { Like("b", "a[b"); }), 93);
}

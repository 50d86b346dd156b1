// FastReplace and the replace engine.
#include "services/string/Main2.h"
#include "tests/services/string/StringTestSupport.h"

#include <gtest/gtest.h>

using namespace kwstring;

TEST(FastReplace, Cases)
{
    struct Case {
        QString text, find, replacement;
        qint32 start, count, compare;
        QString expected;
    };
    const Case cases[] = {
        {"", "a", "b", 1, -1, 0, ""},
        {"", "", "b", 5, 3, 1, ""},
        {"abc", "", "x", 1, -1, 0, "abc"},
        {"ab", "abc", "x", 1, -1, 0, "ab"},
        {"abc", "c", "x", 4, -1, 0, "abc"},  // start past the last possible match
        {"aaaa", "aa", "b", 1, -1, 0, "bb"},
        {"aaa", "aa", "b", 1, -1, 0, "ba"},
        {"abcabc", "abc", "x", 3, -1, 0, "abcx"},
        {"abcabc", "abc", "x", 0, -1, 0, "xx"},
        {"abcabc", "abc", "x", -5, -1, 0, "xx"},
        {"axbxc", "x", "y", 1, 1, 0, "aybxc"},
        {"axbxc", "x", "y", 1, 0, 0, "aybyc"},
        {"axbxc", "x", "y", 1, -1, 0, "aybyc"},
        {"axbxc", "x", "y", 1, -7, 0, "aybyc"},
        {"ABCabc", "b", "x", 1, -1, 1, "AxCaxc"},
        {"ABCabc", "b", "x", 1, -1, 2, "AxCaxc"},
        {"ABCabc", "b", "x", 1, -1, 0, "ABCaxc"},
        {"aXbXc", "X", "", 1, -1, 0, "abc"},
        {"abab", "ba", "ab", 1, -1, 0, "aabb"},
        {U(u"\u0160KODA"), U(u"\u0161"), "s", 1, -1, 1, "sKODA"},
        {U(u"\u0152uvre"), U(u"\u0153"), "oe", 1, -1, 1, "oeuvre"},
        {U(u"x\u0178"), U(u"\u00FF"), "y", 1, -1, 1, "xy"},
        {"<br><br>text<br><br>", "<br><br>", "</p>", 1, -1, 0, "</p>text</p>"},
        {U(u"a\u00C2b\u00C2"), U(u"\u00C2"), "", 1, -1, 0, "ab"},
        {"Hello", "HELLO", "x", 1, -1, 1, "x"},
        {"abcABC", "Bc", "-", 2, 1, 1, "a-ABC"},
    };
    Main2 kw;
    for (const Case& c : cases) {
        const QString text = c.text, find = c.find, replacement = c.replacement;
        EXPECT_EQ(kw.FastReplace(text, find, replacement, c.start, c.count, c.compare), c.expected)
            << c.text.toStdString() << " / " << c.find.toStdString() << " -> " << c.replacement.toStdString()
            << " start " << c.start << " count " << c.count << " compare " << c.compare;
        EXPECT_EQ(text, c.text);  // arguments are never changed
        EXPECT_EQ(find, c.find);
    }
}

TEST(FastReplace, DefaultsReplaceEveryOccurrenceExactly)
{
    Main2 kw;
    EXPECT_EQ(kw.FastReplace("a-b-C-c", "c", "x"), "a-b-C-x");
}

TEST(FastReplace, ManyMatchesAndLongRunsGiveTheSameResultAsShortOnes)
{
    Main2 kw;
    // More than 512 matches, then a call with few matches on the grown engine.
    const QString many = QString("ab").repeated(2000);
    EXPECT_EQ(kw.FastReplace(many, "b", "xyz"), QString("axyz").repeated(2000));
    EXPECT_EQ(kw.FastReplace(many, "b", "", 1, -1, 1), QString("a").repeated(2000));
    EXPECT_EQ(kw.FastReplace("a.b.c", ".", "/"), "a/b/c");

    // A replacement longer than 50 units and runs between matches longer
    // than 25 units.
    const QString longText = QString("x").repeated(60) + "|" + QString("y").repeated(60) + "|";
    const QString longNew = QString("n").repeated(75);
    EXPECT_EQ(kw.FastReplace(longText, "|", longNew),
              QString("x").repeated(60) + longNew + QString("y").repeated(60) + longNew);
    // Same length in and out, case-insensitive.
    EXPECT_EQ(kw.FastReplace("aXbxc", "x", "y", 1, -1, 1), "aybyc");
}

TEST(FastReplace, CaseTableFoldsThroughSimpleLowerCaseForms)
{
    EXPECT_EQ(ReplaceAll::lowerCase(u'A'), u'a');
    EXPECT_EQ(ReplaceAll::lowerCase(u'a'), u'a');
    EXPECT_EQ(ReplaceAll::lowerCase(0x00C9), 0x00E9);  // É
    EXPECT_EQ(ReplaceAll::lowerCase(0x0391), 0x03B1);  // Greek Alpha
    EXPECT_EQ(ReplaceAll::lowerCase(0x0160), 0x0161);
    EXPECT_EQ(ReplaceAll::lowerCase(0x0152), 0x0153);
    EXPECT_EQ(ReplaceAll::lowerCase(0x017D), 0x017E);
    EXPECT_EQ(ReplaceAll::lowerCase(0x0178), 0x00FF);
    EXPECT_EQ(ReplaceAll::lowerCase(0xD800), 0xD800);  // surrogates stay
    EXPECT_EQ(ReplaceAll::lowerCase(u'1'), u'1');
}

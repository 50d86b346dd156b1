// Delimiter, letter and word tests, starts/ends and the word-wrap steps.
#include "platform/automation/Error.h"
#include "services/string/Main2.h"
#include "tests/services/string/StringTestSupport.h"

#include <gtest/gtest.h>

using namespace kwstring;

TEST(CharacterTests, DelimiterAndLetterTables)
{
    // Every code up to 255 that is no ASCII digit or letter is a delimiter;
    // only ASCII letters are letters; nothing from 256 up is either.
    Main2 kw;
    for (int code = 0; code < 0x10000; code += (code < 300 ? 1 : 97)) {
        const bool digit = code >= '0' && code <= '9';
        const bool letter = (code >= 'A' && code <= 'Z') || (code >= 'a' && code <= 'z');
        const QString s{QChar(char16_t(code))};
        EXPECT_EQ(kw.isDelimiter(s), code <= 255 && !digit && !letter) << code;
        EXPECT_EQ(kw.isLetter(s), letter) << code;
        EXPECT_EQ(kw.endsWithALetter("x" + s), letter) << code;
    }
}

TEST(CharacterTests, Examples)
{
    Main2 kw;
    struct Case {
        QString text;
        bool delimiter, letter;
    };
    const Case cases[] = {
        {" ", true, false},  {",", true, false},   {"-", true, false},           {"_", true, false},
        {"'", true, false},  {"\t", true, false},  {U(u"\u00A0"), true, false},  {U(u"\u00E9"), true, false},
        {"a", false, true},  {"Z", false, true},   {"5", false, false},          {U(u"\u0101"), false, false},
        {"ab", false, true}, {"1a", false, false}, {U(u"\uFFFF"), false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(kw.isDelimiter(c.text), c.delimiter) << c.text.toStdString();
        EXPECT_EQ(kw.isLetter(c.text), c.letter) << c.text.toStdString();
    }
    EXPECT_FALSE(kw.isLetter(""));
    EXPECT_TRUE(kw.endsWithALetter("ABC"));
    EXPECT_FALSE(kw.endsWithALetter("abc."));
    EXPECT_FALSE(kw.endsWithALetter("abc1"));
    EXPECT_FALSE(kw.endsWithALetter(""));
    EXPECT_FALSE(kw.endsWithALetter(U(u"ab\u00E9")));
}

TEST(CharacterTests, IsDelimiterOfAnEmptyTextFails)
{
    Main2 kw;
    bool result = true;
    EXPECT_TRUE(askedOnce(failuresOf([&] { result = kw.isDelimiter(""); }), 5, "Main2", "isDelimiter"));
    EXPECT_FALSE(result);  // ended: the result held so far
    // Going on after the failure looks up code 0, a delimiter.
    result = false;
    EXPECT_TRUE(askedOnce(failuresOf([&] { result = kw.isDelimiter(""); }, {quillo::rirIgnoreLine}), 5, "Main2",
                          "isDelimiter"));
    EXPECT_TRUE(result);
}

TEST(CharacterTests, IsStandAloneWord)
{
    struct Case {
        QString str;
        qint16 index, length;
        bool expected;
    };
    const Case cases[] = {
        {"the cat sat", 5, 3, true},
        {"concatenate", 4, 3, false},
        {"cat", 1, 3, true},
        {"the cat, dog", 5, 3, false},
        {"the cat", 5, 3, true},
        {"the cat", 5, 4, false},
        {"a\tcat", 3, 3, true},
        {"cat", 4, 1, false},
        {"", 1, 1, false},
        {"the cat", 0, 3, false},
        {"the cat", -4, 3, false},
        {"the cat", 5, 0, false},
        {"the cat", 5, -9, false},
        {U(u"x\u8000cat"), 3, 3, false},  // a unit from 0x8000 up is not blank
        {U(u"cat\u8000"), 1, 3, false},
    };
    Main2 kw;
    for (const Case& c : cases)
        EXPECT_EQ(kw.isStandAloneWord(c.str, c.index, c.length), c.expected)
            << c.str.toStdString() << " " << c.index << " " << c.length;
}

TEST(CharacterTests, StartsWithAndEndsWith)
{
    Main2 kw;
    EXPECT_TRUE(kw.startsWith("abc", ""));
    EXPECT_TRUE(kw.startsWith("", ""));
    EXPECT_TRUE(kw.endsWith("", ""));
    EXPECT_TRUE(kw.endsWith("abc", ""));
    EXPECT_FALSE(kw.startsWith("abc", "ABC"));
    EXPECT_FALSE(kw.startsWith("ab", "abc"));
    EXPECT_TRUE(kw.startsWith("abc", "ab"));
    EXPECT_TRUE(kw.endsWith("abc", "bc"));
    EXPECT_FALSE(kw.endsWith("abc", "Bc"));
    EXPECT_FALSE(kw.endsWith("bc", "abc"));
    EXPECT_FALSE(kw.startsWith(" abc", "abc"));  // nothing is trimmed
}

TEST(WrapSteps, SkipFindStartFindEnd)
{
    struct SkipCase {
        QString text;
        qint32 index, length;
        qint32 result, indexAfter;
    };
    const SkipCase skips[] = {
        {"<p>text", 1, 7, 3, 4}, {"<br>text", 1, 8, 0, 5}, {"<P>text", 1, 7, 0, 1}, {"<BR>text", 1, 8, 0, 1},
        {"<b>text", 1, 7, 0, 1}, {"text", 1, 4, 0, 1},     {"<p", 1, 2, 0, 1},      {"<b", 1, 2, 0, 1},
        {"<br", 1, 3, 0, 1},     {"ab", 3, 2, 0, 3},       {"x<br>", 2, 5, 0, 6},
    };
    for (const SkipCase& c : skips) {
        qint32 index = c.index;
        EXPECT_EQ(wrap::skipBeginsWithLineSpace(c.text, index, c.length), c.result) << c.text.toStdString();
        EXPECT_EQ(index, c.indexAfter) << c.text.toStdString();
    }

    qint32 index = 1;
    wrap::findStartOfWord("  ab", index, 4);
    EXPECT_EQ(index, 3);
    index = 1;
    wrap::findStartOfWord(" \t\r ", index, 4);
    EXPECT_EQ(index, 5);
    index = 1;
    wrap::findEndOfWord("ab cd", index, 5);
    EXPECT_EQ(index, 3);
    index = 4;
    wrap::findEndOfWord("ab cd", index, 5);
    EXPECT_EQ(index, 6);
    index = 1;
    wrap::findEndOfWord(U(u"a\u9000b c"), index, 5);
    EXPECT_EQ(index, 4);
}

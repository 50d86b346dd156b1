// parseString, hasString, StringArray and removeElementsAndRejoinAsString.
#include "platform/automation/Error.h"
#include "services/string/Main2.h"
#include "tests/services/string/Printers.h"

#include <gtest/gtest.h>

using namespace kwstring;

TEST(ParseString, Tokens)
{
    struct Case {
        QString str, tokenizer;
        qint16 maxMinTimes;
        QStringList expected;
    };
    const Case cases[] = {
        {"a, b ,c", ",", -1, {"a", "b", "c"}},
        {"a,,b", ",", -1, {"a", "b"}},
        {",a,", ",", -1, {"a"}},
        {"", ",", -1, {""}},
        {"", ",", 3, {""}},
        {"   ", ",", -1, {"   "}},
        {" , ", ",", -1, {" "}},
        {",,,", ",", -1, {""}},
        {"  a b ", "", -1, {"  a b "}},
        {"  a b ", "", 2, {"", "  a b "}},
        {"a:b:c", ":", 2, {"a", "b:c"}},
        {"abc", ":", 2, {"abc", ""}},
        {":abc", ":", 2, {"", "abc"}},
        {"abc:", ":", 2, {"abc", ""}},
        {":", ":", 2, {"", ""}},
        {" :abc", ":", 2, {"abc", ""}},
        {"", ":", 2, {"", ""}},
        {" a : b : c ", ":", 2, {"a", "b : c"}},
        {"aXb", "x", -1, {"aXb"}},
        {"a\tb", " ", -1, {"a\tb"}},
        {" \ta\t ", ",", -1, {"\ta\t"}},  // only spaces are trimmed
        {"Smith, John and Jones, Mary", " and ", -1, {"Smith, John", "Jones, Mary"}},
        {"a,b,c", ",", 1, {"a,b,c"}},
        {"a,b,c", ",", 3, {"a", "b", "c"}},
        {"a,b,c,d", ",", 3, {"a", "b", "c,d"}},
        {"a,,b,c", ",", 3, {"a", "b,c"}},
        {"a,b", ",", 0, {"a", "b"}},
    };
    Main2 kw;
    for (const Case& c : cases)
        EXPECT_EQ(kw.parseString(c.str, c.tokenizer, c.maxMinTimes), c.expected)
            << '"' << c.str.toStdString() << "\" at \"" << c.tokenizer.toStdString() << "\" limit "
            << c.maxMinTimes;
}

TEST(ParseString, DefaultLimitSplitsEverywhere)
{
    Main2 kw;
    EXPECT_EQ(kw.parseString("x; y; z", ";"), (QStringList{"x", "y", "z"}));
}

TEST(HasString, SearchesWithoutRegardToCase)
{
    struct Case {
        QString entry, findStr;
        qint32 index;
        bool found;
        qint32 indexAfter;
    };
    const Case cases[] = {
        {"Smith and Jones", "JONES", 1, true, 11},
        {"Smith and Jones", "JONES", 12, false, 0},
        {"Smith and Jones", "", 1, true, 1},
        {"Smith and Jones", "", 4, true, 4},
        {"Smith and Jones", "", -2, true, 1},
        {"", "a", 1, false, 0},
        {"", "", 1, false, 0},
        {U(u"\u0161koda"), U(u"\u0160KODA"), 1, true, 1},
        {"abc", "abcd", 1, false, 0},
    };
    Main2 kw;
    for (const Case& c : cases) {
        qint32 index = c.index;
        EXPECT_EQ(kw.hasString(c.entry, c.findStr, index), c.found) << c.entry.toStdString();
        EXPECT_EQ(index, c.indexAfter) << c.entry.toStdString();
    }
    EXPECT_TRUE(kw.hasString("Smith and Jones", "and"));
}

TEST(StringArray, CopiesTheElementsAsText)
{
    Main2 kw;
    QStringList words{"old", "stale", "x", "y"};
    kw.StringArray(words, QVariantList{"A", "B", "C"});
    EXPECT_EQ(words, (QStringList{"A", "B", "C"}));

    kw.StringArray(words, QVariantList{QVariant(), 12, true, 2.5});
    EXPECT_EQ(words, (QStringList{"", "12", "True", "2.5"}));
}

TEST(StringArray, FailuresLeaveWhatWasConverted)
{
    Main2 kw;
    QStringList words{"keep"};
    try {
        kw.StringArray(words, QVariantList{});
        ADD_FAILURE() << "an array without storage was read";
    } catch (const quillo::Error& e) {
        EXPECT_EQ(e.number(), 9);
        EXPECT_EQ(words, QStringList{"keep"});
    }
    try {
        kw.StringArray(words, QVariantList{"A", QVariant::fromValue(QStringList{"x"}), "C"});
        ADD_FAILURE() << "an element without a text form was converted";
    } catch (const quillo::Error& e) {
        EXPECT_EQ(e.number(), 13);
        ASSERT_EQ(words.size(), 3);
        EXPECT_EQ(words[0], "A");
    }
    QVariantList tooMany(32769, QVariant("x"));
    EXPECT_THROW(kw.StringArray(words, tooMany), quillo::Error);
    QVariantList largest(32768, QVariant("x"));
    kw.StringArray(words, largest);
    EXPECT_EQ(words.size(), 32768);
}

TEST(RemoveElementsAndRejoin, Cases)
{
    struct Case {
        QStringList words;
        qint16 numElements;
        QString tokenizer;
        bool fromBeginning, addSpace;
        QString expected;
        QStringList wordsAfter;
    };
    const Case cases[] = {
        {{"a", "b", "c"}, 1, ",", true, true, "b, c", {"b", "c"}},
        {{"a", "b", "c"}, 1, " ", false, false, "a b", {"a", "b"}},
        {{"a", "b", "c"}, 0, ",", true, true, "a, b, c", {"a", "b", "c"}},
        {{"a", "b", "c"}, 2, ";", true, false, "c", {"c"}},
        {{"a", "b", "c"}, 2, ";", false, false, "a", {"a"}},
        {{"a", "b", "c"}, 3, ",", true, true, "", {"a", "b", "c"}},
        {{"a", "b", "c"}, -1, ",", true, true, "", {"a", "b", "c"}},
        {{"a"}, 0, ",", true, true, "a", {"a"}},
    };
    Main2 kw;
    for (const Case& c : cases) {
        QStringList words = c.words;
        EXPECT_EQ(kw.removeElementsAndRejoinAsString(words, c.numElements, c.tokenizer,
                                                     c.fromBeginning, c.addSpace),
                  c.expected)
            << c.words.join('|').toStdString() << " remove " << c.numElements;
        EXPECT_EQ(words, c.wordsAfter);
    }
    QStringList words{"a", "b", "c"};
    EXPECT_EQ(kw.removeElementsAndRejoinAsString(words), "b, c");  // the defaults

    QStringList none;
    try {
        kw.removeElementsAndRejoinAsString(none);
        ADD_FAILURE() << "an array without storage was read";
    } catch (const quillo::Error& e) {
        EXPECT_EQ(e.number(), 9);
    }
}

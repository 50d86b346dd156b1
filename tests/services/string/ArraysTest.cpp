// parseString, hasString, StringArray and removeElementsAndRejoinAsString.
#include "platform/automation/Error.h"
#include "platform/automation/VbConvert.h"
#include "services/string/Main2.h"
#include "tests/services/string/StringTestSupport.h"
#include "tests/support/ShortTexts.h"

#include <gtest/gtest.h>

#include <optional>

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
        EXPECT_EQ(zeroBased(kw.parseString(c.str, c.tokenizer, c.maxMinTimes)), c.expected)
            << '"' << c.str.toStdString() << "\" at \"" << c.tokenizer.toStdString() << "\" limit " << c.maxMinTimes;
}

// Texts without the separator are answered without splitting, with the
// pieces the split gives them (the table above); a separator that occurs,
// or none, is left to the split.
TEST(ParseString, PiecesOfATextWithoutItsTokenizer)
{
    struct Case {
        QString str, tokenizer;
        qint16 maxMinTimes;
        std::optional<QStringList> expected;
    };
    const Case cases[] = {
        {"abc", ":", 2, QStringList{"abc", ""}}, {" abc ", ":", 2, QStringList{"abc", ""}},
        {"", ":", 2, QStringList{"", ""}},       {"", ",", -1, QStringList{""}},
        {"", ",", 3, QStringList{""}},           {"   ", ",", -1, QStringList{"   "}},
        {"aXb", "x", -1, QStringList{"aXb"}},    {" \ta\t ", ",", 1, QStringList{"\ta\t"}},
        {"a:b", ":", 2, std::nullopt},           {"a,b", ",", -1, std::nullopt},
        {"abc", "", -1, std::nullopt},           {"abc", "", 2, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(piecesWithoutTokenizer(c.str, c.tokenizer, c.maxMinTimes), c.expected)
            << '"' << c.str.toStdString() << "\" at \"" << c.tokenizer.toStdString() << "\" limit " << c.maxMinTimes;
}

// The in-place search of short texts answers as the general search, at the
// ends of the text, past it, with a first letter that repeats, and for texts
// too long to be searched in place.
TEST(ParseString, ShortTextSearchAnswersAsTheGeneralSearch)
{
    const QString longText = QString(70, QLatin1Char('a')) + QStringLiteral("ab");
    struct Case {
        QString str, needle;
        qsizetype from, expected;
    };
    const Case cases[] = {
        {"abcabc", "bc", 0, 1},  {"abcabc", "bc", 2, 4},  {"abcabc", "bc", 5, -1}, {"abcabc", "bc", 7, -1},
        {"aab", "ab", 0, 1},     {"xyz", "yz", 0, 1},     {"abc", "abcd", 0, -1},  {"", "a", 0, -1},
        {"abc", "", 0, 0},       {"abc", "", 3, 3},       {"abc", "c", -1, 2},     {"Ed.", "ed", 0, -1},
        {longText, "ab", 0, 70}, {longText, "ba", 0, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(indexOfText(c.str, c.needle, c.from), c.expected)
            << '"' << c.str.toStdString() << "\" for \"" << c.needle.toStdString() << "\" from " << c.from;
        EXPECT_EQ(indexOfText(c.str, c.needle, c.from), QStringView(c.str).indexOf(c.needle, c.from));
    }
    // The search from the back, over the same texts and a needle at both
    // ends, overlapping itself, as long as the text and longer.
    const std::pair<QString, QString> backCases[] = {
        {"abcabc", "bc"},
        {"abcabc", "ab"},
        {"aaaa", "aa"},
        {"abc", "abc"},
        {"abc", "abcd"},
        {"", "a"},
        {"abc", ""},
        {"", ""},
        {"a", "a"},
        {"Ed.", "ed"},
        {longText, "aa"},
        {longText, "ab"},
        {QString(300, QLatin1Char('a')) + QStringLiteral("ba"), "ab"},
    };
    for (const auto& [str, needle] : backCases)
        EXPECT_EQ(lastIndexOfText(str, needle), QStringView(str).lastIndexOf(needle))
            << '"' << str.toStdString() << "\" for \"" << needle.toStdString() << '"';
    for (const QString& str : quillo::test::everyShortText(QStringLiteral("ab"), 6))
        for (const QString& needle :
             {QStringLiteral("ab"), QStringLiteral("ba"), QStringLiteral("aab"), QStringLiteral("b")})
            EXPECT_EQ(lastIndexOfText(str, needle), QStringView(str).lastIndexOf(needle)) << str.toStdString();
    EXPECT_TRUE(holdsText(QStringLiteral("Lee and Roe"), QStringLiteral(" and ")));
    EXPECT_FALSE(holdsText(QStringLiteral("Lee andRoe"), QStringLiteral(" and ")));
}

TEST(ParseString, DefaultLimitSplitsEverywhere)
{
    Main2 kw;
    EXPECT_EQ(zeroBased(kw.parseString("x; y; z", ";")), (QStringList{"x", "y", "z"}));
}

// The last piece alone is the last of the pieces the whole split gives,
// over the split's own table and texts where a tokenizer could overlap itself.
TEST(ParseString, LastPieceIsTheLastOfTheSplit)
{
    const std::pair<QString, QString> cases[] = {
        {"a, b ,c", ","},
        {"a,,b", ","},
        {",a,", ","},
        {"", ","},
        {"   ", ","},
        {" , ", ","},
        {",,,", ","},
        {"  a b ", ""},
        {"abc", ":"},
        {"aXb", "x"},
        {" \ta\t ", ","},
        {"Smith, John and Jones, Mary", " and "},
        {"aaa", "aa"},
        {"aaaa", "aa"},
        {"Norton, 2001. ", ","},
        {"New York: Norton, 2001.", ":"},
        {"x,  ", ","},
        {"  x", ","},
        {"", ""},
    };
    Main2 kw;
    for (const auto& [str, tokenizer] : cases) {
        const QStringList pieces = zeroBased(kw.parseString(str, tokenizer, -1));
        EXPECT_EQ(kw.lastPiece(str, tokenizer), pieces.isEmpty() ? QString() : pieces.last())
            << '"' << str.toStdString() << "\" at \"" << tokenizer.toStdString() << '"';
    }
}

// A tokenizer of one unit is read from the back; over every short text of
// letters, blanks and both tokenizers the answer is the whole split's last.
TEST(ParseString, LastPieceAtOneUnitIsTheLastOfTheSplitForEveryShortText)
{
    const QString units = QStringLiteral("a ,;");
    const QStringList texts = quillo::test::everyShortText(units, 6);
    Main2 kw;
    for (const QString& tokenizer : {QStringLiteral(","), QStringLiteral(" ")}) {
        for (const QString& str : texts) {
            const QStringList pieces = zeroBased(kw.parseString(str, tokenizer, -1));
            EXPECT_EQ(kw.lastPiece(str, tokenizer), pieces.last())
                << '"' << str.toStdString() << "\" at \"" << tokenizer.toStdString() << '"';
        }
    }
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
    quillo::StringArray words = quillo::StringArray::fromList({"old", "stale", "x", "y"}, 1);
    kw.StringArray(words, quillo::vb::MakeArray({"A", "B", "C"}));
    EXPECT_EQ(zeroBased(words), (QStringList{"A", "B", "C"}));

    kw.StringArray(words, quillo::vb::MakeArray({quillo::Variant(), qint32(12), true, 2.5}));
    EXPECT_EQ(zeroBased(words), (QStringList{"", "12", "True", "2.5"}));
}

TEST(StringArray, FailuresReachTheLayerAndKeepWhatWasConverted)
{
    Main2 kw;
    quillo::StringArray words = arrayOf({"keep"});
    EXPECT_TRUE(
        askedOnce(failuresOf([&] { kw.StringArray(words, quillo::VariantArray()); }), 9, "Main2", "StringArray"));
    EXPECT_EQ(zeroBased(words), QStringList{"keep"});

    // Null has no text form: the elements before it stay.
    const auto withNull = quillo::vb::MakeArray({"A", quillo::Variant::null(), "C"});
    EXPECT_TRUE(askedOnce(failuresOf([&] { kw.StringArray(words, withNull); }), 94, "Main2", "StringArray"));
    EXPECT_EQ(zeroBased(words), (QStringList{"A", "", ""}));

    // The upper bound is a 16-bit number: 32,768 elements fit, one more not.
    quillo::VariantArray largest(0, 32767);
    kw.StringArray(words, largest);
    EXPECT_EQ(words.uBound(), 32767);
    quillo::VariantArray tooMany(0, 32768);
    EXPECT_TRUE(askedOnce(failuresOf([&] { kw.StringArray(words, tooMany); }), 6, "Main2", "StringArray"));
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
        quillo::StringArray words = arrayOf(c.words);
        EXPECT_EQ(kw.removeElementsAndRejoinAsString(words, c.numElements, c.tokenizer, c.fromBeginning, c.addSpace),
                  c.expected)
            << c.words.join('|').toStdString() << " remove " << c.numElements;
        EXPECT_EQ(zeroBased(words), c.wordsAfter);
    }
    quillo::StringArray words = arrayOf({"a", "b", "c"});
    EXPECT_EQ(kw.removeElementsAndRejoinAsString(words), "b, c");  // the defaults

    quillo::StringArray none;
    QString result = "unset";
    EXPECT_TRUE(askedOnce(failuresOf([&] { result = kw.removeElementsAndRejoinAsString(none); }), 9, "Main2",
                          "removeElementsAndRejoinAsString"));
    EXPECT_EQ(result, "");
    EXPECT_FALSE(none.hasStorage());
}

// Prefix and postfix cuts, cuts at markers, delimiters and trimming.
#include "services/string/Main2.h"
#include "services/string/SplitAndCompress.h"
#include "tests/services/string/StringTestSupport.h"

#include <gtest/gtest.h>

#include <random>

using namespace kwstring;

namespace {
struct CutCase {
    QString str, other, expected;
};
}  // namespace

TEST(Cuts, RemovePrefixAndPostfix)
{
    Main2 kw;
    const CutCase prefixes[] = {
        {"p. 12", "p.", "12"},
        {"xy 12", "p.", "12"},
        {"abc", "abc", ""},
        {"ab", "abc", ""},
        {"", "p.", ""},
        {"  abc", "", "abc"},
        {"p.\t\r\n 12 ", "p.", "12 "},
        {U(u"p.\u9000"), "p.", U(u"\u9000")},
    };
    for (const CutCase& c : prefixes)
        EXPECT_EQ(kw.removePrefix(c.str, c.other), c.expected) << c.str.toStdString();

    const CutCase postfixes[] = {
        {"12 ed.", "ed.", "12"}, {"abc", "abcd", ""}, {"abc", "abc", ""},           {"abc  ", "", "abc"},
        {"x", "", "x"},          {"", "ed.", ""},     {" 12 \t ed.", "ed.", " 12"}, {"   ed.", "ed.", ""},
    };
    for (const CutCase& c : postfixes)
        EXPECT_EQ(kw.removePostfix(c.str, c.other), c.expected) << c.str.toStdString();
}

TEST(Cuts, RemovePrefix2AndPostfix2CutOnlyWhenPresent)
{
    struct Case {
        QString str, affix;
        bool result;
        QString after;
    };
    Main2 kw;
    const Case prefixes[] = {
        {"p. 12", "p.", true, "12"}, {"P. 12", "p.", false, "P. 12"},
        {"abc", "abc", true, ""},    {"  abc", "", true, "abc"},
        {"", "", true, ""},          {"ab", "abc", false, "ab"},
    };
    for (const Case& c : prefixes) {
        QString str = c.str;
        EXPECT_EQ(kw.removePrefix2(str, c.affix), c.result) << c.str.toStdString();
        EXPECT_EQ(str, c.after) << c.str.toStdString();
    }
    const Case postfixes[] = {
        {"12 ed.", "ed.", true, "12"},
        {"12 Ed.", "ed.", false, "12 Ed."},
        {"abc  ", "", true, "abc"},
        {"ed.", "ed.", true, "ed."},  // equal: left as it is
        {"", "", true, ""},
        {"d.", "ed.", false, "d."},
        {"  ed.", "ed.", true, ""},
    };
    for (const Case& c : postfixes) {
        QString str = c.str;
        EXPECT_EQ(kw.removePostfix2(str, c.affix), c.result) << c.str.toStdString();
        EXPECT_EQ(str, c.after) << c.str.toStdString();
    }
}

TEST(Cuts, RemoveAfterAndBefore)
{
    struct Case {
        QString str, marker;
        bool fromBack, result;
        QString after;
    };
    const Case afters[] = {
        {"Smith; Jones", ";", false, true, "Smith"},
        {"a; b; c", ";", true, true, "a; b"},
        {"a; b; c", ";", false, true, "a"},
        {";abc", ";", false, true, ""},
        {"  ;abc", ";", true, true, ""},
        {"Trans. X", "trans.", true, false, "Trans. X"},
        {"", ";", true, false, ""},
        {"", "", false, false, ""},
        {"abc", "", false, true, ""},
        {"abc  ", "", true, true, "abc"},  // an empty marker is found at the end
        {"ed. by ed. by", "ed. by", true, true, "ed. by"},
    };
    Main2 kw;
    for (const Case& c : afters) {
        QString str = c.str;
        EXPECT_EQ(kw.removeAfter(str, c.marker, c.fromBack), c.result) << c.str.toStdString();
        EXPECT_EQ(str, c.after) << c.str.toStdString();
        if (!c.fromBack) {
            QString again = c.str;
            EXPECT_EQ(kw.removeAfterForwards(again, c.marker), c.result);
            EXPECT_EQ(again, c.after);
        }
    }
    QString defaulted = "a; b; c";
    EXPECT_TRUE(kw.removeAfter(defaulted, ";"));
    EXPECT_EQ(defaulted, "a; b");

    const Case befores[] = {
        {"vol. 2", "vol.", false, true, "2"}, {"abc", "abc", false, true, ""}, {"abc", "x", false, false, "abc"},
        {"  abc", "", false, true, "abc"},    {"", "", false, false, ""},      {"a, b, c", ",", false, true, "b, c"},
    };
    for (const Case& c : befores) {
        QString str = c.str;
        const quillo::Variant result = kw.removeBefore(str, c.marker);
        if (c.result) {
            ASSERT_NE(result.get<bool>(), nullptr) << c.str.toStdString();
            EXPECT_TRUE(*result.get<bool>());
        } else {
            EXPECT_TRUE(result.isEmpty()) << c.str.toStdString();  // the empty variant
        }
        EXPECT_EQ(str, c.after) << c.str.toStdString();
    }
}

TEST(Cuts, RemoveDelimiters)
{
    struct Case {
        QString str;
        qint16 command;
        QString expected;
    };
    const Case cases[] = {
        {", abc.", All, "abc"},
        {"abc..", All, "abc."},
        {"abc., ", All, "abc."},
        {"..., abc .. ,", All, "abc .."},
        {" .,. ,", All, ""},
        {".abc.", prefixOnly, "abc."},
        {".abc.", postFixOnly, ".abc"},
        {".abc.", 7, "abc"},
        {"", All, ""},
        {"abc", All, "abc"},
        {",", postFixOnly, ""},
        {". , a", All, "a"},
        {"a . ", All, "a"},
        {U(u"\u9000."), All, U(u"\u9000")},
    };
    Main2 kw;
    for (const Case& c : cases)
        EXPECT_EQ(kw.removeDelimiters(c.str, c.command), c.expected) << c.str.toStdString() << " command " << c.command;
    EXPECT_EQ(kw.removeDelimiters(" a, "), "a");  // the default cuts both ends
}

TEST(Cuts, TrimSpacesAndSuperTrim)
{
    struct Case {
        QString str, trimSpaces, superTrim;
    };
    const Case cases[] = {
        {"  a  b  ", "a b", "a  b"},
        {"a\tb", "a b", "a\tb"},
        {"a \t b", "a b", "a \t b"},
        {"\tab\t", "ab", "ab"},
        {" \t\r\n ", "", ""},
        {"", "", ""},
        {"\r\n abc \t", "abc", "abc"},
        {"a  b", "a b", "a  b"},
        {U(u"\u9000 \u9001"), U(u"\u9000 \u9001"), U(u"\u9000 \u9001")},
        {U(u"\u0085x\u00A0"), U(u"\u0085x\u00A0"), U(u"\u0085x\u00A0")},
        {"x", "x", "x"},
    };
    Main2 kw;
    for (const Case& c : cases) {
        EXPECT_EQ(kw.trimSpaces(c.str), c.trimSpaces) << c.str.toStdString();
        EXPECT_EQ(kw.superTrim(c.str), c.superTrim) << c.str.toStdString();
    }
}

TEST(Cuts, TrimSpacesIsTheCompressorOverTheKeptText)
{
    // trimSpaces = cut the end blanks, turn inner control characters into
    // spaces, then compress runs of " ".
    std::mt19937 rng(11);
    const char16_t alphabet[] = {u'a', u' ', u'\t', u'\n', 0x1F, u'b', 0x7F, 0xE9};
    Main2 kw;
    for (int round = 0; round < 1000; ++round) {
        QString text;
        const int len = int(rng() % 16);
        for (int k = 0; k < len; ++k)
            text += QChar(alphabet[rng() % 8]);
        QString kept = kw.superTrim(text);
        for (QChar& ch : kept)
            if (ch.unicode() <= 31)
                ch = u' ';
        ASSERT_EQ(kw.trimSpaces(text), Compress07(kept, " ", 0)) << round;
    }
}

#include "platform/automation/RegExp.h"

#include "platform/automation/Error.h"

#include <gtest/gtest.h>

#include <thread>

using quillo::Error;
using quillo::RegExp;
using quillo::RegExpMatch;

namespace {

RegExp make(const QString& pattern, bool ignoreCase = false, bool global = false, bool multiLine = false)
{
    RegExp re;
    re.Pattern = pattern;
    re.IgnoreCase = ignoreCase;
    re.Global = global;
    re.MultiLine = multiLine;
    return re;
}

struct TestCase {
    const char* pattern;
    bool ignoreCase;
    bool multiLine;
    QString text;
    bool expected;
};

}  // namespace

TEST(RegExp, TestFollowsVbScriptSyntax)
{
    const QString cr(QChar(13));
    const QString lf(QChar(10));
    const std::vector<TestCase> cases{
        // Year tests as the AMA recognisers write them.
        {"\\d{4}$", true, false, QStringLiteral("2004"), true},
        {" \\d{4}$", true, false, QStringLiteral("May 2004"), true},
        {" \\d{4}$", true, false, QStringLiteral("May2004"), false},
        {" \\d{4}$", true, false, QStringLiteral("12004"), false},
        {"(\\w|\\))(;|:)(\\w|\\d)", true, true, QStringLiteral("JAMA. 1998;280(2):1-5."), true},
        {"in: ", true, false, QStringLiteral("Jones A. In: Smith B, ed."), true},
        {"in: ", false, false, QStringLiteral("Jones A. In: Smith B, ed."), false},
        // $ is the very end without MultiLine, any line end with it.
        {"abc$", false, false, QStringLiteral("abc") + lf, false},
        {"abc$", false, true, QStringLiteral("abc") + lf, true},
        {"abc$", false, true, QStringLiteral("abc") + cr + QStringLiteral("def"), true},
        {"^def", false, false, QStringLiteral("abc") + cr + QStringLiteral("def"), false},
        {"^def", false, true, QStringLiteral("abc") + cr + QStringLiteral("def"), true},
        {"^def", false, true, QStringLiteral("abc") + lf + QStringLiteral("def"), true},
        {"b^", false, true, QStringLiteral("ab"), false},
        // A period is any character but a line break.
        {"a.c", false, false, QStringLiteral("abc"), true},
        {"a.c", false, false, QStringLiteral("a") + cr + QStringLiteral("c"), false},
        {"a.c", false, false, QStringLiteral("a") + lf + QStringLiteral("c"), false},
        {"a.c", false, false, QStringLiteral("a\tc"), true},
        {"[.]", false, false, QStringLiteral("x"), false},
        // \w, \d are ASCII; IgnoreCase folds beyond ASCII.
        {"^\\w$", false, false, QStringLiteral("\u00e9"), false},
        {"^\\w+$", false, false, QStringLiteral("a_9"), true},
        {"\u00c9t\u00e9", true, false, QStringLiteral("\u00e9T\u00c9"), true},
        // Escapes spelt the VBScript way.
        {"\\u0041", false, false, QStringLiteral("A"), true},
        {"\\x41", false, false, QStringLiteral("A"), true},
        {"^\\x$", false, false, QStringLiteral("x"), true},
        {"\\v", false, false, QStringLiteral("\x0B"), true},
        {"\\v", false, false, lf, false},
        {"^\\A$", false, false, QStringLiteral("A"), true},
        {"^\\z$", false, false, QStringLiteral("z"), true},
        {"\\.", false, false, QStringLiteral("x"), false},
        {"\\cJ", false, false, lf, true},
        // Classes.
        {"[]", false, false, QStringLiteral("x"), false},
        {"a[^]b", false, false, QStringLiteral("a") + lf + QStringLiteral("b"), true},
        {"[[]", false, false, QStringLiteral("["), true},
        {"[[:alpha:]]", false, false, QStringLiteral("b"), false},
        {"[^$]", false, false, QStringLiteral("$"), false},
        // An empty pattern matches everywhere.
        {"", false, false, QString(), true},
    };
    for (const auto& c : cases) {
        const RegExp re = make(QString::fromUtf8(c.pattern), c.ignoreCase, false, c.multiLine);
        EXPECT_EQ(re.Test(c.text), c.expected) << "pattern " << c.pattern << " on " << c.text.toStdString();
    }
}

TEST(RegExp, InvalidPatternRaisesError5017WhenUsed)
{
    for (const char* pattern : {"(", "a)", "[a", "*a", "a{2,1}", "\\"}) {
        RegExp re = make(QString::fromLatin1(pattern));  // setting the pattern alone is fine
        try {
            re.Test(QStringLiteral("a"));
            ADD_FAILURE() << "no error for " << pattern;
        } catch (const Error& e) {
            EXPECT_EQ(e.number(), 5017) << pattern;
            EXPECT_EQ(e.description(), QStringLiteral("Syntax error in regular expression"));
        }
        EXPECT_THROW(re.Execute(QStringLiteral("a")), Error);
        EXPECT_THROW(re.Replace(QStringLiteral("a"), QStringLiteral("b")), Error);
    }
}

TEST(RegExp, PropertiesTakeEffectOnTheNextCall)
{
    RegExp re = make(QStringLiteral("abc"));
    EXPECT_FALSE(re.Test(QStringLiteral("ABC")));
    re.IgnoreCase = true;
    EXPECT_TRUE(re.Test(QStringLiteral("ABC")));
    re.Pattern = QStringLiteral("^x");
    EXPECT_FALSE(re.Test(QStringLiteral("a\nx")));
    re.MultiLine = true;
    EXPECT_TRUE(re.Test(QStringLiteral("a\nx")));
}

// Compiled patterns are shared between objects: each object still matches
// by its own flags, in any order, past the point where the shared store of
// patterns is emptied, and on another thread.
TEST(RegExp, ObjectsOfOnePatternKeepTheirOwnFlags)
{
    const auto check = [] {
        for (int round = 0; round < 2; ++round) {
            EXPECT_TRUE(make(QStringLiteral("^b"), true, false, true).Test(QStringLiteral("a\nB")));
            EXPECT_FALSE(make(QStringLiteral("^b"), false, false, true).Test(QStringLiteral("a\nB")));
            EXPECT_FALSE(make(QStringLiteral("^b"), true).Test(QStringLiteral("a\nB")));
            EXPECT_TRUE(make(QStringLiteral("^b"), false, false, true).Test(QStringLiteral("a\nb")));
            EXPECT_THROW(make(QStringLiteral("(b")).Test(QStringLiteral("b")), Error);
            for (int i = 0; i < 600; ++i)
                EXPECT_TRUE(make(QStringLiteral("x%1$").arg(i)).Test(QStringLiteral("ax%1").arg(i)));
        }
    };
    check();
    std::thread other(check);
    other.join();
}

TEST(RegExp, ExecuteGivesFirstOrEveryMatch)
{
    RegExp re = make(QStringLiteral("(\\d+)-(\\d+)?"));
    const QString text = QStringLiteral("1-2, 33-, 4-55");
    auto first = re.Execute(text);
    ASSERT_EQ(first.size(), 1);
    EXPECT_EQ(first[0].FirstIndex, 0);
    EXPECT_EQ(first[0].Length, 3);
    EXPECT_EQ(first[0].Value, QStringLiteral("1-2"));

    re.Global = true;
    auto all = re.Execute(text);
    ASSERT_EQ(all.size(), 3);
    EXPECT_EQ(all[1].FirstIndex, 5);
    EXPECT_EQ(all[1].Value, QStringLiteral("33-"));
    ASSERT_EQ(all[1].SubMatches.size(), 2);
    EXPECT_EQ(all[1].SubMatches[0], quillo::Variant(QStringLiteral("33")));
    EXPECT_TRUE(all[1].SubMatches[1].isEmpty());  // the group took no part: Empty
    EXPECT_EQ(all[2].FirstIndex, 10);
    EXPECT_EQ(all[2].SubMatches[1], quillo::Variant(QStringLiteral("55")));

    // A group that matched the empty text is not Empty.
    auto m = make(QStringLiteral("a(x*)b")).Execute(QStringLiteral("ab"));
    ASSERT_EQ(m.size(), 1);
    EXPECT_EQ(m[0].SubMatches[0], quillo::Variant(QString()));

    EXPECT_TRUE(make(QStringLiteral("z")).Execute(text).isEmpty());
}

TEST(RegExp, PositionsCountUtf16UnitsAndEmptyMatchesMoveOn)
{
    const QString smile = QString::fromUtf8("\xF0\x9F\x98\x80");  // one character, two UTF-16 units
    ASSERT_EQ(smile.size(), 2);
    auto m = make(QStringLiteral("a"), false, true).Execute(smile + QStringLiteral("ab"));
    ASSERT_EQ(m.size(), 1);
    EXPECT_EQ(m[0].FirstIndex, 2);

    struct Case {
        const char* pattern;
        QString text;
        std::vector<std::pair<int, QString>> matches;
    };
    const std::vector<Case> cases{
        {"x*", QStringLiteral("ab"), {{0, {}}, {1, {}}, {2, {}}}},
        {"a*", QStringLiteral("baaa"), {{0, {}}, {1, QStringLiteral("aaa")}, {4, {}}}},
        {"x*", smile, {{0, {}}, {2, {}}}},
        {"^", QStringLiteral("a\nb"), {{0, {}}}},
    };
    for (const auto& c : cases) {
        auto found = make(QString::fromLatin1(c.pattern), false, true).Execute(c.text);
        ASSERT_EQ(found.size(), c.matches.size()) << c.pattern;
        for (size_t i = 0; i < c.matches.size(); ++i) {
            EXPECT_EQ(found[i].FirstIndex, c.matches[i].first) << c.pattern << " #" << i;
            EXPECT_EQ(found[i].Value, c.matches[i].second) << c.pattern << " #" << i;
        }
    }
    // Text with a lone surrogate still matches, and keeps its own characters.
    const QString broken = QStringLiteral("a") + QChar(0xD800) + QStringLiteral("bc");
    auto across = make(QStringLiteral("a.b"), false, true).Execute(broken);
    ASSERT_EQ(across.size(), 1);
    EXPECT_EQ(across[0].Value, broken.left(3));
    EXPECT_EQ(make(QStringLiteral("c"), false, true).Replace(broken, QStringLiteral("$`")),
              broken.left(3) + broken.left(3));
    EXPECT_TRUE(make(QStringLiteral("bc$")).Test(broken));

    auto lines = make(QStringLiteral("^\\w"), false, true, true).Execute(QStringLiteral("ab\r\ncd\ref"));
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[1].FirstIndex, 4);
    EXPECT_EQ(lines[2].FirstIndex, 7);
}

TEST(RegExp, ReplaceWithTokens)
{
    struct Case {
        const char* pattern;
        bool global;
        QString text;
        QString replacement;
        QString expected;
    };
    const std::vector<Case> cases{
        // Runs of CR LF, lone CR and blanks become one space; LF and tab stay.
        {"(\r\n|\r| )+", true, QStringLiteral("a\r\n\r  b\nc\td \r"), QStringLiteral(" "),
         QStringLiteral("a b\nc\td ")},
        {"o", false, QStringLiteral("foo boo"), QStringLiteral("0"), QStringLiteral("f0o boo")},
        {"o", true, QStringLiteral("foo boo"), QStringLiteral("0"), QStringLiteral("f00 b00")},
        {"(\\w+) (\\w+)", false, QStringLiteral("hello world"), QStringLiteral("$2 $1"), QStringLiteral("world hello")},
        {"b", false, QStringLiteral("abc"), QStringLiteral("[$&]"), QStringLiteral("a[b]c")},
        {"b", false, QStringLiteral("abc"), QStringLiteral("[$`]"), QStringLiteral("a[a]c")},
        {"b", false, QStringLiteral("abc"), QStringLiteral("[$']"), QStringLiteral("a[c]c")},
        {"b", false, QStringLiteral("abc"), QStringLiteral("$$"), QStringLiteral("a$c")},
        {"b", false, QStringLiteral("abc"), QStringLiteral("$0$1$x$"), QStringLiteral("a$0$1$x$c")},
        {"(b)", false, QStringLiteral("abc"), QStringLiteral("$10"), QStringLiteral("ab0c")},
        {"(b)", false, QStringLiteral("abc"), QStringLiteral("$2"), QStringLiteral("a$2c")},
        {"(x)?b", false, QStringLiteral("abc"), QStringLiteral("<$1>"), QStringLiteral("a<>c")},
        {"(a)(b)(c)(d)(e)(f)(g)(h)(i)(j)", false, QStringLiteral("abcdefghij"), QStringLiteral("$10$1"),
         QStringLiteral("ja")},
        {"x*", true, QStringLiteral("ab"), QStringLiteral("-"), QStringLiteral("-a-b-")},
        {"z", true, QStringLiteral("abc"), QStringLiteral("-"), QStringLiteral("abc")},
        {"", false, QString(), QStringLiteral("x"), QStringLiteral("x")},
    };
    for (const auto& c : cases) {
        const RegExp re = make(QString::fromLatin1(c.pattern), false, c.global);
        EXPECT_EQ(re.Replace(c.text, c.replacement), c.expected)
            << c.pattern << " with " << c.replacement.toStdString();
    }
}

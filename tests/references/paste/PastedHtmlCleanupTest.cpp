// The drop handler's clean-up of pasted HTML: Word's tags stripped, line
// breaks folded, adjacent runs of a tag joined, doubled spaces undone.
#include "references/paste/DragDropHandler.h"
#include "tests/support/FakeErrorReport.h"

#include <gtest/gtest.h>

using namespace quillo;
using namespace quillo::reference;

namespace {

class PastedHtmlCleanup : public ::testing::Test {
protected:
    void TearDown() override { EXPECT_TRUE(errors->questions.isEmpty()); }

    test::FakeErrorReport::Installation errors;
    DragDropHandler handler;
};

}  // namespace

TEST_F(PastedHtmlCleanup, RemovesWordSpecificTags)
{
    struct Case {
        QString html, cleaned;
    };
    const Case cases[] = {
        {QStringLiteral("<p><st1:City w:st=\"on\">Paris</st1:City>: Press</p>"), QStringLiteral("<p>Paris: Press</p>")},
        {QStringLiteral("<div class=x><a href=\"u\">T</a></div>"), QStringLiteral("T</p>")},
        {QStringLiteral("<SPAN lang=EN>a</SPAN><span>b</span>"), QStringLiteral("ab")},
        {QStringLiteral("<p class=MsoNormal>A<o:p></o:p></p>"), QStringLiteral("<p class=MsoNormal>A</p>")},
        // Names are prefixes: "a" takes an abbreviation tag too.
        {QStringLiteral("<abbr title=\"x\">UN</abbr> <b>b</b>"), QStringLiteral("UN <b>b</b>")},
        // Every occurrence of a found tag text goes at once, the others in
        // later steps.
        {QStringLiteral("<span>a</span><span>b</span><span class=c>c</span>"), QStringLiteral("abc")},
        // Only "SPAN" is listed in capitals.
        {QStringLiteral("<DIV><A href=u>x</A></DIV>"), QStringLiteral("<DIV><A href=u>x</A></DIV>")},
        // A prefix with no ">" after it takes the rest of the text.
        {QStringLiteral("x <span"), QStringLiteral("x ")},
        {QString(), QString()},
    };
    for (const Case& c : cases) {
        QString str = c.html;
        handler.removeWordSpecificTags(str);
        EXPECT_EQ(str, c.cleaned) << qPrintable(c.html);
    }
    QString untouched = QStringLiteral("<p>x</p>");
    EXPECT_FALSE(handler.removeWordSpecificTagsImpl(untouched, QStringLiteral("<span")));
    EXPECT_EQ(untouched, QStringLiteral("<p>x</p>"));
}

TEST_F(PastedHtmlCleanup, FoldsCarriageReturnsAndSpaces)
{
    struct Case {
        QString text, folded;
    };
    const Case cases[] = {
        {QStringLiteral("a\r\n \rb"), QStringLiteral("a b")},
        {QStringLiteral("a   b\r\n\r\n"), QStringLiteral("a b ")},
        {QStringLiteral("a\nb"), QStringLiteral("a\nb")},
        {QStringLiteral("a\tb"), QStringLiteral("a\tb")},
        {QStringLiteral("a\n\r\nb"), QStringLiteral("a\n b")},
    };
    for (const Case& c : cases) {
        QString str = c.text;
        handler.ReplaceCarriageReturns(str);
        EXPECT_EQ(str, c.folded);
    }
}

TEST_F(PastedHtmlCleanup, JoinsAdjacentRunsOfOneTag)
{
    struct Case {
        const char* name;
        QString title;
        bool changed;
        QString joined;
    };
    const Case cases[] = {
        {"directly adjacent", QStringLiteral("<i>A</i><i>B</i>"), true, QStringLiteral("<i>AB</i>")},
        {"one space between", QStringLiteral("<i>A</i> <i>B</i>"), true, QStringLiteral("<i>A B</i>")},
        {"with attributes", QStringLiteral("<i>A</i><i class=c>B</i>"), true, QStringLiteral("<i>AB</i>")},
        {"several spaced", QStringLiteral("A</i> <i>B</i> <i>C"), true, QStringLiteral("A B C")},
        {"the pattern is a prefix", QStringLiteral("<i>A</i><img src=x>B"), true, QStringLiteral("<i>AB")},
        {"two spaces", QStringLiteral("<i>A</i>  <i>B</i>"), false, QStringLiteral("<i>A</i>  <i>B</i>")},
        {"the first form wins", QStringLiteral("<i>A</i><i>B</i> <i>C</i>"), true,
         QStringLiteral("<i>AB</i> <i>C</i>")},
        {"first position", QStringLiteral("</i> <i>A</i> <i>B</i>"), false, QStringLiteral("</i> <i>A</i> <i>B</i>")},
        {"unclosed tag at the end", QStringLiteral("x</i><i"), false, QStringLiteral("x</i><i")},
        {"case-sensitive", QStringLiteral("<I>A</I><I>B</I>"), false, QStringLiteral("<I>A</I><I>B</I>")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QString title = c.title;
        EXPECT_EQ(handler.trimAdjacentTags(title, QStringLiteral("i")), c.changed);
        EXPECT_EQ(title, c.joined);
    }
    QString upper = QStringLiteral("<I>A</I> <I>B</I>");
    EXPECT_TRUE(handler.trimAdjacentTags(upper, QStringLiteral("I")));
    EXPECT_EQ(upper, QStringLiteral("<I>A B</I>"));
}

TEST_F(PastedHtmlCleanup, OneJoiningStepNeedsAPatternPastTheStartAndItsClosingBracket)
{
    struct Case {
        QString title, separator;
        bool joined;
        QString result;
    };
    const QString pattern = QStringLiteral("</u><u");
    const Case cases[] = {
        {QStringLiteral("a</u><u x=1>b</u><u>c"), QString(), true, QStringLiteral("ab</u><u>c")},
        {QStringLiteral("a</u><u>b"), QStringLiteral("+"), true, QStringLiteral("a+b")},
        {QStringLiteral("</u><u>b"), QString(), false, QStringLiteral("</u><u>b")},
        {QStringLiteral("a</u><u"), QString(), false, QStringLiteral("a</u><u")},
        {QStringLiteral("a</u> <u>b"), QString(), false, QStringLiteral("a</u> <u>b")},
    };
    for (const Case& c : cases) {
        QString title = c.title;
        EXPECT_EQ(handler.trimAdjacentTagsImpl(title, pattern, c.separator), c.joined) << qPrintable(c.title);
        EXPECT_EQ(title, c.result);
    }
}

TEST_F(PastedHtmlCleanup, FoldsDoubledSpacesOnlyWhenTheTitleIsNotInTheText)
{
    struct Case {
        QString title, text, fixed;
    };
    const Case cases[] = {
        {QStringLiteral("A  B"), QStringLiteral("Smith. A B. 2000."), QStringLiteral("A B")},
        {QStringLiteral("A  B"), QStringLiteral("Smith. A  B. 2000."), QStringLiteral("A  B")},
        {QStringLiteral("A   B"), QStringLiteral("A B"), QStringLiteral("A  B")},
        {QString(), QStringLiteral("A B"), QString()},
    };
    for (const Case& c : cases) {
        QString title = c.title;
        handler.fixCrConvertedToSpaceBugInIE7(title, c.text);
        EXPECT_EQ(title, c.fixed);
    }
}

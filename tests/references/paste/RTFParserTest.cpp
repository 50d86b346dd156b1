// The RTF decoration scanner: the first italic or underlined run of an RTF
// text and the runs after it, the escapes of text characters it decodes,
// and its one scan state per library and thread.
#include "references/paste/RTFParser.h"
#include "tests/support/FakeErrorReport.h"

#include <gtest/gtest.h>

#include <vector>

using namespace quillo;
using namespace quillo::reference;

namespace {

struct RtfScanCase {
    const char* name;
    QString rtf;
    qint32 type;
    QString run;
    std::vector<QString> followUps;  // the next runs, the last one empty
};

// The decoration type, the first run and as many follow-up runs as the case
// lists, all in one scan.
void expectScan(const RtfScanCase& c)
{
    SCOPED_TRACE(c.name);
    QString str = c.rtf;
    EXPECT_EQ(RTFParser::getDecoratedRTFComponent(str), c.type);
    EXPECT_EQ(str, c.run);
    for (const QString& next : c.followUps)
        EXPECT_EQ(RTFParser::getNextDecoratedRTFComponent(), next);
}

}  // namespace

TEST(RTFParser, FindsTheDecoratedRunsAsTheScanRulesSay)
{
    test::FakeErrorReport::Installation errors;
    const QString crlf = QStringLiteral("\r\n");
    const RtfScanCase cases[] = {
        {"italic run, nothing after it",
         QStringLiteral("{\\rtf1\\ansi\\deff0 Smith, John. \\i A Book\\i0 . New York: "
                        "Press, 2000.\\par}"),
         1,
         QStringLiteral("A Book"),
         {QString()}},
        {"underline", QStringLiteral("\\ul Title\\ul0 "), 2, QStringLiteral("Title"), {}},
        {"ulnone does not end the run",
         QStringLiteral("{\\rtf1 \\ul Title\\ulnone more} after"),
         2,
         QStringLiteral("Titlemore"),
         {}},
        {"en dash", QStringLiteral("\\i Pre\\endash War\\i0 "), 1, QStringLiteral("Pre-War"), {}},
        {"the next group continues the run",
         QStringLiteral("{\\i Title}{\\i  Part Two}"),
         1,
         QStringLiteral("Title Part Two"),
         {}},
        {"a run up to the last character", QStringLiteral("{\\rtf1 \\i Italic}"), 1, QStringLiteral("Italic"), {}},
        {"plain text after the brace ends it", QStringLiteral("{\\i Title} more"), 1, QStringLiteral("Title"), {}},
        // The escapes of text characters come out as the characters.
        {"rquote", QStringLiteral("\\i Don\\rquote t\\i0 "), 1, QStringLiteral("Don\u2019t"), {}},
        {"hex escape", QStringLiteral("\\i caf\\'e9 au lait\\i0 ."), 1, QStringLiteral("caf\u00e9 au lait"), {}},
        {"switch-off after a control word", QStringLiteral("\\ul\\i Both\\i0\\ul0 "), 2, QStringLiteral("Both"), {}},
        {"an opening brace drops the pending text",
         QStringLiteral("\\i Title {\\b Sub} more\\i0 "),
         1,
         QStringLiteral("Sub"),
         {}},
        {"a line break drops the pending text",
         QStringLiteral("\\i Title") + crlf + QStringLiteral("more\\i0 x"),
         1,
         QStringLiteral("more"),
         {}},
        {"text without a delimiter after it", QStringLiteral("\\i Title"), 1, QString(), {}},
        {"i0 before any i starts a run", QStringLiteral("{\\rtf1 \\i0 plain} x"), 1, QStringLiteral("plain"), {}},
        {"two runs",
         QStringLiteral("{\\rtf1 A. \\i First\\i0  and \\i Second\\i0 .}"),
         1,
         QStringLiteral("First"),
         {QStringLiteral("Second"), QString()}},
        {"no decoration",
         QStringLiteral("{\\rtf1 plain \\b bold\\b0  \\insrsid5 \\ulnone x \\uc1 y}"),
         0,
         QString(),
         {QString()}},
        {"empty text", QString(), 0, QString(), {QString()}},
        // Plain text after a closing brace finishes the run even when a
        // brace ends that text: the group after it is not gathered.
        {"finished at a brace stays finished", QStringLiteral("{\\i A}b}{\\i C}"), 1, QStringLiteral("A"), {}},
    };
    for (const RtfScanCase& c : cases)
        expectScan(c);
    EXPECT_TRUE(errors->questions.isEmpty());
}

TEST(RTFParser, DecodesUnicodeHexAndNamedCharacterEscapes)
{
    test::FakeErrorReport::Installation errors;
    const RtfScanCase cases[] = {
        {"unicode with its one-character fallback",
         QStringLiteral("\\i Caf\\u233 e\\i0 "),
         1,
         QStringLiteral("Caf\u00e9"),
         {}},
        {"a hex fallback counts as one", QStringLiteral("\\i Caf\\u233\\'e9\\i0 "), 1, QStringLiteral("Caf\u00e9"), {}},
        {"uc0: no fallback", QStringLiteral("{\\uc0\\i Caf\\u233 \\i0 }"), 1, QStringLiteral("Caf\u00e9"), {}},
        {"uc2: two fallback characters",
         QStringLiteral("{\\uc2\\i Caf\\u233 xy\\i0 }"),
         1,
         QStringLiteral("Caf\u00e9"),
         {}},
        {"an inner group's uc ends with it",
         QStringLiteral("{\\uc2 {\\uc0 x}\\i Caf\\u233 xy\\i0 }"),
         1,
         QStringLiteral("Caf\u00e9"),
         {}},
        {"negative N counts from 65536", QStringLiteral("\\i \\u-1279?nd\\i0 "), 1, QStringLiteral("\ufb01nd"), {}},
        {"hex escapes inside a word",
         QStringLiteral("\\i R\\'e9sum\\'e9\\i0 "),
         1,
         QStringLiteral("R\u00e9sum\u00e9"),
         {}},
        {"an escape right after the control word",
         QStringLiteral("\\i\\'e9t\\'e9\\i0 "),
         1,
         QStringLiteral("\u00e9t\u00e9"),
         {}},
        {"quotes",
         QStringLiteral("\\i The \\ldblquote Best\\rdblquote  of \\lquote Times\\rquote\\i0 "),
         1,
         QStringLiteral("The \u201cBest\u201d of \u2018Times\u2019"),
         {}},
        {"em dash and no-break space",
         QStringLiteral("\\i A\\emdash B\\~C\\i0 "),
         1,
         QStringLiteral("A\u2014B\u00a0C"),
         {}},
        {"Windows-1252 high bytes", QStringLiteral("\\i \\'93Q\\'94\\i0 "), 1, QStringLiteral("\u201cQ\u201d"), {}},
    };
    for (const RtfScanCase& c : cases)
        expectScan(c);
    EXPECT_TRUE(errors->questions.isEmpty());
}

TEST(RTFParser, LeavesOtherEscapesAsTheyStand)
{
    struct Case {
        QString rtf, decoded;
    };
    const Case cases[] = {
        // Escaped backslashes and braces, also written as hex.
        {QStringLiteral("a\\\\'e9 \\{x\\} \\'5c\\'7b\\'7D"), QStringLiteral("a\\\\'e9 \\{x\\} \\'5c\\'7b\\'7D")},
        // Words that merely begin like a named one, and a broken hex escape.
        {QStringLiteral("\\rquotes \\emdash1 \\'zz \\ul0 \\uc1\\u"), QStringLiteral("\\rquotes \\emdash1 \\'zz \\ul0 "
                                                                                    "\\uc1\\u")},
        // A control word that a space ended keeps its space; one that the
        // escape ended gets one.
        {QStringLiteral("\\f0 \\'e9\\f1\\'e9\\b\\rquote x"), QStringLiteral("\\f0 \u00e9\\f1 \u00e9\\b \u2019x")},
        {QStringLiteral("ends in a backslash\\"), QStringLiteral("ends in a backslash\\")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RTFParser::decodeTextEscapes(c.rtf), c.decoded) << qPrintable(c.rtf);
}

TEST(RTFParser, AFollowUpContinuesTheScanStartedLast)
{
    QString first = QStringLiteral("\\i One\\i0  \\i Two\\i0 .");
    QString second = QStringLiteral("\\ul Alpha\\ul0  \\ul Beta\\ul0 .");
    EXPECT_EQ(RTFParser::getDecoratedRTFComponent(first), 1);
    EXPECT_EQ(RTFParser::getDecoratedRTFComponent(second), 2);
    EXPECT_EQ(first, QStringLiteral("One"));
    EXPECT_EQ(RTFParser::getNextDecoratedRTFComponent(), QStringLiteral("Beta"));
    EXPECT_EQ(RTFParser::getNextDecoratedRTFComponent(), QString());
}

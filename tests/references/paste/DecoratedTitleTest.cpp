// The drop handler's title extraction: the title and subtitle of a reference
// taken from its HTML or rich-text form, in the shapes real sources give.
#include "platform/host/HostApplication.h"
#include "platform/word/om/Document.h"
#include "platform/word/om/Formatting.h"
#include "platform/word/om/Range.h"
#include "platform/word/om/RichText.h"
#include "references/paste/DragDropHandler.h"
#include "tests/support/FakeErrorReport.h"

#include <gtest/gtest.h>

using namespace quillo;
using namespace quillo::reference;

namespace {

struct DecoratedTitleCase {
    const char* name;
    QString decorated;
    qint16 format;
    qint32 type;
    QString title, subTitle;
    QString text = QString();  // the plain text; the title itself when empty
};

class DecoratedTitle : public ::testing::Test {
protected:
    void TearDown() override { EXPECT_TRUE(errors->questions.isEmpty()); }

    void expectTitle(const DecoratedTitleCase& c)
    {
        SCOPED_TRACE(c.name);
        QString title = c.decorated;
        QString subTitle;
        const QString text = c.text.isEmpty() ? c.title : c.text;
        EXPECT_EQ(handler.decoratedType(title, subTitle, text, c.format), c.type);
        EXPECT_EQ(title, c.title);
        EXPECT_EQ(subTitle, c.subTitle);
    }

    test::FakeErrorReport::Installation errors;
    DragDropHandler handler;
};

}  // namespace

TEST_F(DecoratedTitle, TakesTheFirstRunOfTheTagThatDecoratesTheTitle)
{
    const QString noSubTitle;
    const DecoratedTitleCase cases[] = {
        {"italic", QStringLiteral("<p>Smith, J. <i>A Title</i>. Boston.</p>"), kHtmlFormat, 1,
         QStringLiteral("A Title"), noSubTitle},
        {"underline", QStringLiteral("Smith, J. <u>A Title</u>."), kHtmlFormat, 2, QStringLiteral("A Title"),
         noSubTitle},
        {"em", QStringLiteral("Smith, J. <em>A Title</em>."), kHtmlFormat, 1, QStringLiteral("A Title"), noSubTitle},
        {"italic before underline", QStringLiteral("<u>Under</u> and <i>Italic</i>"), kHtmlFormat, 1,
         QStringLiteral("Italic"), noSubTitle},
        {"underline before em", QStringLiteral("<em>Em</em> and <u>Under</u>"), kHtmlFormat, 2, QStringLiteral("Under"),
         noSubTitle},
        {"upper-case tags", QStringLiteral("<P>X, <I>Upper Case</I>.</P>"), kHtmlFormat, 1,
         QStringLiteral("Upper Case"), noSubTitle},
        {"upper-case adjacent runs joined", QStringLiteral("<I>Upper</I> <I>Case</I>"), kHtmlFormat, 1,
         QStringLiteral("Upper Case"), noSubTitle},
        {"attributes", QStringLiteral("<i class=\"title\">With Attributes</i>"), kHtmlFormat, 1,
         QStringLiteral("With Attributes"), noSubTitle},
        {"two-character attribute part", QStringLiteral("<i cc>Two</i>"), kHtmlFormat, 1, QStringLiteral("Two"),
         noSubTitle},
        // The ">" is sought from past the one-character attribute's ">".
        {"one-character attribute part, a later >", QStringLiteral("<i c>One<br>Two</i>"), kHtmlFormat, 1,
         QStringLiteral("Two"), noSubTitle},
        {"one-character attribute part, no later >", QStringLiteral("<i c>One</i>"), kHtmlFormat, 1,
         QStringLiteral("<i c>One"), noSubTitle},
        // Neither full stops and commas nor the start of the text are cut.
        {"end tag without start tag", QStringLiteral(", A Title.  </i> more"), kHtmlFormat, 1,
         QStringLiteral(", A Title."), noSubTitle},
        {"nested bold", QStringLiteral("<i><b>Bold Title</b></i>"), kHtmlFormat, 1, QStringLiteral("Bold Title"),
         noSubTitle},
        {"delimiters at the ends", QStringLiteral("<i>, A Title, </i>"), kHtmlFormat, 1, QStringLiteral("A Title"),
         noSubTitle},
        {"a second run is the subtitle", QStringLiteral("<i>A Title</i>: <i>A Subtitle</i>."), kHtmlFormat, 1,
         QStringLiteral("A Title"), QStringLiteral("A Subtitle")},
        {"a numeric second run", QStringLiteral("<i>A Title</i>, <i>12</i>."), kHtmlFormat, 1,
         QStringLiteral("A Title"), noSubTitle},
        {"a repeated second run", QStringLiteral("<i>A Title</i>, <i>A Title</i>."), kHtmlFormat, 1,
         QStringLiteral("A Title"), noSubTitle},
        // The search for the second run starts one character past the end
        // tag, here on the "I" of "<I>".
        {"the character after the end tag is skipped", QStringLiteral("<i>Title</i><I>Sub</I>"), kHtmlFormat, 1,
         QStringLiteral("Title"), QStringLiteral("I>Sub")},
        // Capitals are joined only when the lower-case tags joined nothing.
        {"capitals not joined after lower case", QStringLiteral("<i>A</i><i>B</i>, <I>X</I> <I>Y</I>"), kHtmlFormat, 1,
         QStringLiteral("AB"), QStringLiteral("X")},
        {"ampersand", QStringLiteral("<i>Pride &amp; Prejudice &lt;1&gt;</i>"), kHtmlFormat, 1,
         QStringLiteral("Pride & Prejudice &lt;1&gt;"), noSubTitle},
        {"ampersand in the subtitle", QStringLiteral("<i>War</i>: <i>Arms &amp; Men</i>"), kHtmlFormat, 1,
         QStringLiteral("War"), QStringLiteral("Arms & Men")},
        {"broken over lines", QStringLiteral("<i>A Title\n   Broken  \n\nOver Lines</i>"), kHtmlFormat, 1,
         QStringLiteral("A Title Broken Over Lines"), noSubTitle},
        {"no decorated run", QStringLiteral("<p>Smith, J. <b>Bold</b>.</p>"), kHtmlFormat, 0, QString(), noSubTitle,
         QStringLiteral("Smith, J. Bold.")},
        {"doubled spaces not in the text", QStringLiteral("<i>A  B</i>"), kHtmlFormat, 1, QStringLiteral("A B"),
         noSubTitle, QStringLiteral("Smith. A B.")},
        {"doubled spaces in the text", QStringLiteral("<i>A  B</i>"), kHtmlFormat, 1, QStringLiteral("A  B"),
         noSubTitle, QStringLiteral("Smith. A  B.")},
        {"rich text: the second run is the title", QStringLiteral("{\\rtf1 \\i First\\i0 , \\i Second\\i0 .}"),
         kRichTextFormat, 1, QStringLiteral("Second"), QStringLiteral("First")},
        {"rich text: a numeric second run", QStringLiteral("{\\rtf1 \\ul Title\\ul0 , \\ul 12\\ul0 .}"),
         kRichTextFormat, 2, QStringLiteral("Title"), noSubTitle},
        {"rich text: one run", QStringLiteral("{\\rtf1 Smith. \\i  Title \\i0 .}"), kRichTextFormat, 1,
         QStringLiteral("Title"), noSubTitle},
        {"plain text has no decorated form", QStringLiteral("<i>A Title</i>"), kPlainTextFormat, 0, QString(),
         noSubTitle, QStringLiteral("A Title")},
    };
    for (const DecoratedTitleCase& c : cases)
        expectTitle(c);
}

TEST_F(DecoratedTitle, ARunEndsAtItsEndTagWhateverTheStartTagLooksLike)
{
    struct Case {
        QString str, findStr;
        qint32 after;
        QString run;
    };
    const Case cases[] = {
        {QStringLiteral("a <i>T</i> b"), QStringLiteral("i"), 11, QStringLiteral("T")},
        {QStringLiteral("A </I> b"), QStringLiteral("i"), 7, QStringLiteral("A")},
        {QStringLiteral("<i c>T</i>"), QStringLiteral("i"), 11, QStringLiteral("<i c>T")},
        {QStringLiteral("<i>T</I>"), QStringLiteral("i"), 9, QStringLiteral("<i>T")},
        {QStringLiteral("no end tag <i>T"), QStringLiteral("i"), 0, QStringLiteral("no end tag <i>T")},
    };
    for (const Case& c : cases) {
        QString str = c.str;
        EXPECT_EQ(handler.setDecoratedHTMLComponent(str, c.findStr), c.after) << qPrintable(c.str);
        EXPECT_EQ(str, c.run);
    }
    EXPECT_TRUE(handler.titleConfusedWithAnotherField(QStringLiteral(" 1,200.5 "), QStringLiteral("T")));
    EXPECT_TRUE(handler.titleConfusedWithAnotherField(QStringLiteral("T"), QStringLiteral("T")));
    EXPECT_FALSE(handler.titleConfusedWithAnotherField(QStringLiteral("t"), QStringLiteral("T")));
    EXPECT_FALSE(handler.titleConfusedWithAnotherField(QStringLiteral("12a"), QStringLiteral("T")));
}

TEST_F(DecoratedTitle, KeepsTheCurlyApostropheAsThePlainTextHasIt)
{
    const DecoratedTitleCase cases[] = {
        {"HTML", QStringLiteral("<i>Don\u2019t Look</i>: <i>A Reader\u2019s Guide</i>"), kHtmlFormat, 1,
         QStringLiteral("Don\u2019t Look"), QStringLiteral("A Reader\u2019s Guide")},
        {"rich text", QStringLiteral("{\\rtf1 \\i Don\\rquote t Look\\i0 .}"), kRichTextFormat, 1,
         QStringLiteral("Don\u2019t Look"), QString()},
        {"rich text as a code point", QStringLiteral("{\\rtf1 \\i Don\\u8217?t Look\\i0 .}"), kRichTextFormat, 1,
         QStringLiteral("Don\u2019t Look"), QString()},
        // The UTF-8 bytes of U+2019 read in code page 1252, and U+0090: the
        // apostrophe they were.
        {"code-page readings", QStringLiteral("<i>Don\u00e2\u20ac\u2122t \u0090Look</i>"), kHtmlFormat, 1,
         QStringLiteral("Don\u2019t \u2019Look"), QString()},
        // The title is compared with the plain text, so its doubled spaces
        // stay when the text has them too.
        {"doubled spaces", QStringLiteral("<i>Don\u2019t  Look</i>"), kHtmlFormat, 1,
         QStringLiteral("Don\u2019t  Look"), QString(), QStringLiteral("Smith. Don\u2019t  Look.")},
    };
    for (const DecoratedTitleCase& c : cases)
        expectTitle(c);
}

TEST_F(DecoratedTitle, FindsTheTitleInFragmentsThatRealSourcesGive)
{
    const QString text = QStringLiteral("Smith, John. A Long Title. Boston: Press, 2004.");
    const DecoratedTitleCase cases[] = {
        {"a web page's fragment",
         QStringLiteral("<html><body>\n<!--StartFragment-->Smith, John. <i>A Long\nTitle</i>. Boston: Press, "
                        "2004.<!--EndFragment-->\n</body>\n</html>"),
         kHtmlFormat, 1, QStringLiteral("A Long Title"), QString(), text},
        {"a word processor's paragraph",
         QStringLiteral("<p class=MsoNormal><span lang=EN-US>Smith, John. <i><span style='font-family:\"Times New "
                        "Roman\"'>A Long Title</span></i>. Boston: Press, 2004.<o:p></o:p></span></p>"),
         kHtmlFormat, 1, QStringLiteral("A Long Title"), QString(), text},
    };
    for (const DecoratedTitleCase& c : cases)
        expectTitle(c);

    // The same paragraph after the clean-up that pasted HTML gets.
    QString cleaned = cases[1].decorated;
    handler.removeWordSpecificTags(cleaned);
    handler.ReplaceCarriageReturns(cleaned);
    EXPECT_EQ(cleaned, QStringLiteral("<p class=MsoNormal>Smith, John. <i>A Long Title</i>. Boston: Press, 2004.</p>"));
}

TEST_F(DecoratedTitle, FindsTheTitleInTheHtmlOfADocumentRange)
{
    host::HostApplication word;
    word::DocumentPtr doc = word.Documents()->Add();
    const QString text = QStringLiteral("Smith, John. A Long Title. Boston: Harbour Press, 2004.");
    doc->Content()->setText(text);
    const int title = int(text.indexOf(QStringLiteral("A Long Title")));
    const int press = int(text.indexOf(QStringLiteral("Harbour Press")));
    doc->Range(title, title + 12)->Font()->setItalic(1);
    doc->Range(press, press + 13)->Font()->setUnderline(1);

    const QString html = word::richtext::html(*doc->Content());
    const DecoratedTitleCase italicFirst{"italic",  html, kHtmlFormat, 1, QStringLiteral("A Long Title"),
                                         QString(), text};
    expectTitle(italicFirst);

    // Without the italic run the underlined one is the title.
    doc->Range(title, title + 12)->Font()->setItalic(0);
    const DecoratedTitleCase underlined{"underline", word::richtext::html(*doc->Content()), kHtmlFormat,
                                        2,           QStringLiteral("Harbour Press"),       QString(),
                                        text};
    expectTitle(underlined);
}

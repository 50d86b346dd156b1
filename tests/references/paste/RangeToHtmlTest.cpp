// A document range read as HTML for the hover display: the engine's HTML of
// the range in the "HTML Format" form, cut to its fragment and cleaned of
// Word's mark-up, without the clipboard ever being touched.
#include "helpers/ui/cCustomClipboard.h"
#include "platform/word/om/Application.h"
#include "platform/word/om/Document.h"
#include "platform/word/om/Footnotes.h"
#include "platform/word/om/Formatting.h"
#include "platform/word/om/Range.h"
#include "references/paste/DragDropHandler.h"
#include "tests/support/FakeErrorReport.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include <gtest/gtest.h>

using namespace quillo;
using namespace quillo::reference;

namespace {

class RangeToHtml : public ::testing::Test {
protected:
    void SetUp() override { doc->Content()->setText(QStringLiteral("Body text.")); }
    void TearDown() override { EXPECT_TRUE(errors->questions.isEmpty()); }

    // A footnote holding text, with [start, end) of the text in italic.
    word::RangePtr noteWith(const QString& text, QPair<int, int> italic = {0, 0})
    {
        word::RangePtr note = doc->Footnotes()->Add(doc->Range(4, 4), QString(), text)->Range();
        const int at = note->Start() + int(note->Text().indexOf(text));
        if (italic.second > italic.first) {
            word::RangePtr r = note->Duplicate();
            r->SetRange(at + italic.first, at + italic.second);
            r->Font()->setItalic(1);
        }
        return note;
    }

    test::FakeErrorReport::Installation errors;
    word::ApplicationPtr app = word::Application::create();
    word::DocumentPtr doc = app->Documents()->Add();
    DragDropHandler handler;
};

// An "HTML Format" text around fragment, with offsets counted in characters
// from the text's first character (the header is ASCII and of fixed
// length). EndFragment stands one character past the fragment, as a cut one
// character short expects it; endShift moves it on.
QString htmlFormatText(const QString& fragment, qsizetype endShift = 0)
{
    const QString before = QStringLiteral("<html><body><!--StartFragment-->");
    const QString html = before + fragment + QStringLiteral("<!--EndFragment--></body></html>");
    const QString layout =
        QStringLiteral("Version:0.9\r\nStartHTML:%1\r\nEndHTML:%2\r\nStartFragment:%3\r\nEndFragment:%4\r\n");
    auto n = [](qsizetype v) { return QStringLiteral("%1").arg(v, 10, 10, QLatin1Char('0')); };
    const qsizetype header = layout.arg(n(0), n(0), n(0), n(0)).size();
    const qsizetype start = header + before.size();
    return layout.arg(n(header), n(header + html.size()), n(start), n(start + fragment.size() + 1 + endShift)) + html;
}

}  // namespace

TEST_F(RangeToHtml, ANoteGivesItsFragmentWithItalicsFoldedLineBreaksAndParagraphBreaks)
{
    // Two line breaks (character 11) in a row end a paragraph of the HTML.
    const QString text = QStringLiteral("Smith, John. A Title. Boston: Press, 2001.") + QChar(11) + QChar(11) +
                         QStringLiteral("Second part.");
    word::RangePtr note = noteWith(text, {13, 20});

    const QString html = handler.RangeToHTML(note);

    EXPECT_TRUE(html.contains(QStringLiteral("Smith, John. <i>A Title</i>. Boston: Press, 2001.</p>Second part.")))
        << qPrintable(html);
    EXPECT_FALSE(html.contains(QLatin1Char('\r')));
    EXPECT_FALSE(html.contains(QLatin1Char('\n')));
    // Word's own tags are gone, the fragment markers too.
    EXPECT_FALSE(html.contains(QStringLiteral("<o:p>")));
    EXPECT_FALSE(html.contains(QStringLiteral("Fragment")));
    EXPECT_FALSE(html.contains(QStringLiteral("<html")));
}

TEST_F(RangeToHtml, AccentsBeforeAndInsideTheFragmentLeaveItWhole)
{
    // In the engine's own form (offsets counting UTF-8 bytes) each accent
    // before the fragment would move the cut; the encoder counts characters.
    const QString html =
        QStringLiteral("<html><head><title>Caf\u00e9 cr\u00e8me</title></head><body><!--StartFragment-->Cr\u00e8me "
                       "<i>Br\u00fbl\u00e9e</i> \u00e0 la carte<!--EndFragment--></body></html>");
    QString str = cCustomClipboard::toHtmlClipboardText(html);
    EXPECT_EQ(handler.RangeAddedFromClipboardImpl(str),
              QStringLiteral("Cr\u00e8me <i>Br\u00fbl\u00e9e</i> \u00e0 la carte "));

    word::RangePtr note = noteWith(QStringLiteral("\u00c9mile Zola, Germinal."), {12, 20});
    EXPECT_TRUE(handler.RangeToHTML(note).contains(QStringLiteral("\u00c9mile Zola, <i>Germinal</i>.")));
}

TEST_F(RangeToHtml, TheFragmentIsCutAndCleanedAsTheHeaderSays)
{
    struct Case {
        const char* name;
        QString text;
        QString expected;
    };
    const Case cases[] = {
        {"everything up to the first <![endif]> goes",
         htmlFormatText(QStringLiteral("<!--[if gte mso 9]><xml>settings</xml><![endif]> Smith, <i>T</i>.")),
         QStringLiteral("Smith, <i>T</i>.")},
        {"a cut ending in <!- loses it", htmlFormatText(QStringLiteral("<p>Smith, <i>T</i>.</p> "), 3),
         QStringLiteral("<p>Smith, <i>T</i>.</p>")},
        {"without StartFragment the text is used whole", QStringLiteral("<p>Smith,\r\n <i>T</i>.</p>"),
         QStringLiteral("<p>Smith, <i>T</i>.</p>")},
        {"a StartFragment that is no number counts as 0",
         QStringLiteral("StartFragment:x\r\nEndFragment:5\r\n<p>A</p>"),
         QStringLiteral("StartFragment:x EndFragment:5 <p>A</p>")},
        {"StartFragment without EndFragment leaves it whole", QStringLiteral("StartFragment:2\r\n<p>A</p>"),
         QStringLiteral("StartFragment:2 <p>A</p>")},
        {"Word's tags go, a div ends a paragraph, <br><br> too",
         htmlFormatText(QStringLiteral("<div><span lang=EN>A</span><br><br>B<o:p></o:p></div>")),
         QStringLiteral("A</p>B</p>")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QString text = c.text;
        EXPECT_EQ(handler.RangeAddedFromClipboardImpl(text), c.expected);
    }
}

TEST_F(RangeToHtml, HeaderNumbersAreReadUpToTheLineBreak)
{
    const QString header = QStringLiteral("Version:0.9\r\nStartFragment:0000000105\r\nEndFragment:42\nX:7");
    EXPECT_EQ(handler.getHTMLIndex(header, QStringLiteral("StartFragment:")), 105);
    EXPECT_EQ(handler.getHTMLIndex(header, QStringLiteral("EndFragment:")), 42);  // a line feed ends it too
    EXPECT_EQ(handler.getHTMLIndex(header, QStringLiteral("X:")), 7);             // or the end of the text
    EXPECT_EQ(handler.getHTMLIndex(header, QStringLiteral("Missing:")), 0);
    EXPECT_EQ(handler.getHTMLIndex(QStringLiteral("StartFragment:abc\r\n"), QStringLiteral("StartFragment:")), 0);
}

TEST_F(RangeToHtml, TheUsersClipboardIsNeverTouched)
{
    auto* mime = new QMimeData;
    mime->setText(QStringLiteral("what the user copied"));
    mime->setData(QStringLiteral("text/rtf"), QByteArrayLiteral("{\\rtf1 user {\\i rich} text}"));
    QGuiApplication::clipboard()->setMimeData(mime);
    word::RangePtr note = noteWith(QStringLiteral("Smith, A Title."), {7, 14});

    EXPECT_TRUE(handler.RangeToHTML(note).contains(QStringLiteral("<i>A Title</i>")));

    const QMimeData* after = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(after->text(), QStringLiteral("what the user copied"));
    EXPECT_EQ(after->data(QStringLiteral("text/rtf")), QByteArrayLiteral("{\\rtf1 user {\\i rich} text}"));
    EXPECT_FALSE(after->hasHtml());
    QGuiApplication::clipboard()->clear();
}

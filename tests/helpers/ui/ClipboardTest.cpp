#include "helpers/ui/cCustomClipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include <gtest/gtest.h>

using namespace quillo;

namespace {

class Clipboard : public ::testing::Test {
protected:
    void SetUp() override { QGuiApplication::clipboard()->clear(); }
    void TearDown() override { QGuiApplication::clipboard()->clear(); }

    static void put(const QString& text, const QString& html = {})
    {
        auto* data = new QMimeData;
        data->setText(text);
        if (!html.isEmpty())
            data->setHtml(html);
        QGuiApplication::clipboard()->setMimeData(data);
    }
};

// The number after a header name, read up to the line break, as the code that
// cuts the fragment reads it.
qint64 headerNumber(const QString& text, const QString& name)
{
    const qsizetype at = text.indexOf(name);
    if (at < 0)
        return 0;
    const qsizetype start = at + name.size();
    return text.mid(start, text.indexOf(QLatin1Char('\r'), start) - start).toLongLong();
}

}  // namespace

TEST_F(Clipboard, OneWindowAtATimeHoldsItOpen)
{
    cCustomClipboard word, form;
    EXPECT_TRUE(word.ClipboardOpen(100));
    EXPECT_FALSE(form.ClipboardOpen(200));
    EXPECT_FALSE(form.isOpen());
    EXPECT_TRUE(form.ClipboardOpen(100));  // the same window may open it again
    form.ClipboardClose(false);            // closes it for everybody
    EXPECT_TRUE(word.ClipboardOpen(200));
    word.ClipboardClose(true);

    EXPECT_TRUE(word.ClipboardOpen(100));
    form.ClipboardClose(false);  // not open by this accessor: nothing happens
    EXPECT_FALSE(form.ClipboardOpen(200));
    EXPECT_TRUE(form.ClipboardOpen(200, true));  // forced: closed first, whoever held it
    EXPECT_FALSE(word.ClipboardOpen(100));
    {
        cCustomClipboard scoped;
        form.ClipboardClose(false);
        EXPECT_TRUE(scoped.ClipboardOpen(300));
    }  // an accessor that goes away lets go of the clipboard
    EXPECT_TRUE(word.ClipboardOpen(100));
    word.ClipboardClose();
}

TEST_F(Clipboard, RichTextIsSavedAndPutBackWhole)
{
    const QString rtf = QStringLiteral("{\\rtf1\\ansi Caf\\'e9 — “Ünïcødé” 日本 😀}");
    put(QStringLiteral("the user's text"));
    cCustomClipboard clip;
    EXPECT_FALSE(clip.SetTextData(cCustomClipboard::kRtfFormat, rtf));  // not open
    ASSERT_TRUE(clip.ClipboardOpen(7));
    EXPECT_FALSE(clip.IsDataAvailableForFormat(12346));
    EXPECT_TRUE(clip.SetTextData(12346, rtf));
    EXPECT_FALSE(clip.SetTextData(12346, QString()));  // empty: nothing written
    // Added beside what the clipboard held.
    EXPECT_TRUE(clip.IsDataAvailableForFormat(1));
    EXPECT_TRUE(clip.IsDataAvailableForFormat(12346));
    QString read = QStringLiteral("unchanged");
    EXPECT_TRUE(clip.GetTextData(12346, read));
    EXPECT_EQ(read, rtf);
    EXPECT_EQ(QGuiApplication::clipboard()->mimeData()->data("text/rtf"), rtf.toUtf8());

    // Save, let something else use the clipboard, empty it and put the rich
    // text back: the clipboard holds that rich text alone.
    QString saved;
    ASSERT_TRUE(clip.GetTextData(12346, saved));
    clip.ClipboardClose();
    put(QStringLiteral("copied range"), QStringLiteral("<b>copied</b>"));
    ASSERT_TRUE(clip.ClipboardOpen(7));
    clip.ClearClipboard();
    EXPECT_FALSE(clip.IsDataAvailableForFormat(12345));
    clip.SetTextData(12346, saved);
    clip.ClipboardClose();
    EXPECT_FALSE(clip.IsDataAvailableForFormat(1));
    EXPECT_FALSE(clip.IsDataAvailableForFormat(12345));
    ASSERT_TRUE(clip.ClipboardOpen(7));
    QString again;
    EXPECT_TRUE(clip.GetTextData(12346, again));
    EXPECT_EQ(again, rtf);
    clip.ClipboardClose();

    // Closed, the data cannot be read; an unknown format reads nothing.
    QString out = QStringLiteral("unchanged");
    EXPECT_FALSE(clip.GetTextData(12346, out));
    ASSERT_TRUE(clip.ClipboardOpen(7));
    EXPECT_FALSE(clip.GetTextData(49161, out));
    EXPECT_EQ(out, QStringLiteral("unchanged"));
    EXPECT_TRUE(clip.SetTextData(49161, QStringLiteral("own format")));
    EXPECT_TRUE(clip.IsDataAvailableForFormat(49161));
    EXPECT_TRUE(clip.GetTextData(49161, out));
    EXPECT_EQ(out, QStringLiteral("own format"));
    clip.ClipboardClose();
}

TEST_F(Clipboard, RichTextOfOtherProgramsIsRead)
{
    auto* data = new QMimeData;
    data->setData("application/rtf", QByteArray("{\\rtf1 Caf\xe9}"));  // raw Latin-1 byte
    QGuiApplication::clipboard()->setMimeData(data);
    cCustomClipboard clip;
    ASSERT_TRUE(clip.ClipboardOpen(1));
    EXPECT_TRUE(clip.IsDataAvailableForFormat(12346));
    QString rtf;
    EXPECT_TRUE(clip.GetTextData(12346, rtf));
    EXPECT_EQ(rtf, QStringLiteral("{\\rtf1 Café}"));
}

TEST_F(Clipboard, PlainTextIsReadWithoutOpeningButNotWhileAnotherWindowHoldsIt)
{
    put(QStringLiteral("Smith, John. Ünïcødé 日本."));
    cCustomClipboard clip, other;
    QString text;
    for (qint32 format : {1, 13}) {
        text.clear();
        EXPECT_TRUE(clip.GetTextData(format, text));
        EXPECT_EQ(text, QStringLiteral("Smith, John. Ünïcødé 日本."));
    }
    ASSERT_TRUE(other.ClipboardOpen(55));
    EXPECT_FALSE(clip.GetTextData(1, text));
    other.ClipboardClose();
    ASSERT_TRUE(clip.ClipboardOpen(5));
    EXPECT_TRUE(clip.SetTextData(1, QStringLiteral("new text")));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("new text"));
    clip.ClipboardClose();
}

TEST_F(Clipboard, HtmlHeaderOffsetsCutTheFragmentExactly)
{
    struct Case {
        QString html;
        QString fragment;
    };
    const QString body = QStringLiteral("<p>Café — “quoted” 日本 😀</p>");
    for (const Case& c : {
             Case{QStringLiteral("<html><head><meta charset=\"utf-8\"></head><body>") + body +
                      QStringLiteral("</body></html>"),
                  body + QStringLiteral("\r\n")},
             Case{QStringLiteral("<html><body>\r\n<!--StartFragment-->") + body +
                      QStringLiteral("<!--EndFragment-->\r\n</body></html>"),
                  body + QStringLiteral("\r\n")},  // marked by the source; the line break is added
             Case{body, body + QStringLiteral("\r\n")},
         }) {
        put(QStringLiteral("plain"), c.html);
        cCustomClipboard clip;
        ASSERT_TRUE(clip.ClipboardOpen(9));
        ASSERT_TRUE(clip.IsDataAvailableForFormat(12345));
        QString s;
        ASSERT_TRUE(clip.GetTextData(12345, s));
        clip.ClipboardClose();

        ASSERT_TRUE(s.startsWith(QStringLiteral("Version:0.9\r\nStartHTML:")));
        const qint64 startHtml = headerNumber(s, QStringLiteral("StartHTML:"));
        const qint64 endHtml = headerNumber(s, QStringLiteral("EndHTML:"));
        const qint64 start = headerNumber(s, QStringLiteral("StartFragment:"));
        const qint64 end = headerNumber(s, QStringLiteral("EndFragment:"));
        EXPECT_EQ(s.mid(startHtml, 6), QStringLiteral("<html>"));
        EXPECT_EQ(endHtml, s.size());
        EXPECT_EQ(s.mid(start, end - start), c.fragment) << c.html.toStdString();
        EXPECT_EQ(s.mid(end, 18), QStringLiteral("<!--EndFragment-->"));
        // Cut one character short (as the reference import cuts), the
        // fragment's elements are still whole.
        EXPECT_TRUE(s.mid(start, end - start - 1).contains(body));
    }
}

TEST_F(Clipboard, HtmlInTheClipboardFormatIsStoredAsHtml)
{
    // HTML written with the header of the clipboard format (byte offsets of
    // UTF-8, as another program writes them).
    const QString html = QStringLiteral("<html><body><!--StartFragment--><i>Æneid</i><!--EndFragment--></body></html>");
    const QString header = QStringLiteral("Version:0.9\r\nStartHTML:0000000105\r\nEndHTML:%1\r\n"
                                          "StartFragment:0000000139\r\nEndFragment:0000000000\r\n")
                               .arg(105 + html.toUtf8().size(), 10, 10, QLatin1Char('0'));
    ASSERT_EQ(header.size(), 105);
    cCustomClipboard clip;
    ASSERT_TRUE(clip.ClipboardOpen(3));
    EXPECT_TRUE(clip.SetTextData(12345, header + html));
    EXPECT_EQ(QGuiApplication::clipboard()->mimeData()->html(), html);
    QString s;
    ASSERT_TRUE(clip.GetTextData(12345, s));
    const qint64 start = headerNumber(s, QStringLiteral("StartFragment:"));
    const qint64 end = headerNumber(s, QStringLiteral("EndFragment:"));
    EXPECT_EQ(s.mid(start, end - start), QStringLiteral("<i>Æneid</i>\r\n"));
    EXPECT_EQ(cCustomClipboard::fromHtmlClipboardText(s),
              QString(html).replace(QStringLiteral("<!--End"), QStringLiteral("\r\n<!--End")));
    clip.ClipboardClose();

    // Another program's text/html holding the header as well.
    put(QString(), header + html);
    ASSERT_TRUE(clip.ClipboardOpen(3));
    QString fromOther;
    ASSERT_TRUE(clip.GetTextData(12345, fromOther));
    EXPECT_EQ(fromOther, s);
    clip.ClipboardClose();
}

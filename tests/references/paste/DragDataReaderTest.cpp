// The reader of dropped data: plain text, HTML and rich text out of a
// QMimeData, decoded as their sources wrote them.
#include "references/paste/cCustomDragAndDrop.h"
#include "tests/support/FakeErrorReport.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include <gtest/gtest.h>

#include <memory>

using namespace quillo;
using namespace quillo::reference;

namespace {

// Data that counts how often it is asked for its content, per mime type.
class CountingDropData : public QMimeData {
public:
    mutable QStringList asked;

protected:
    QVariant retrieveData(const QString& mimeType, QMetaType type) const override
    {
        asked << mimeType;
        return QMimeData::retrieveData(mimeType, type);
    }
};

class DragDataReader : public ::testing::Test {
protected:
    void TearDown() override { QGuiApplication::clipboard()->clear(); }

    QString read(const char* type, const QByteArray& bytes, qint16 dataType)
    {
        QMimeData data;
        data.setData(QString::fromLatin1(type), bytes);
        reader.setSource(&data);
        return reader.StringData(dataType);
    }

    test::FakeErrorReport::Installation errors;
    cCustomDragAndDrop reader;
};

}  // namespace

TEST_F(DragDataReader, EachFormIsDecodedAsItsSourceWroteIt)
{
    struct Case {
        const char* name;
        const char* type;
        QByteArray bytes;
        qint16 dataType;
        QString expected;
    };
    const Case cases[] = {
        {"UTF-8 HTML", "text/html", QByteArray("Caf\xC3\xA9"), 12345, QStringLiteral("Caf\u00e9")},
        // One character: a code-page reading made two of it.
        {"no-break space in HTML", "text/html",
         QByteArray("a\xC2\xA0"
                    "b"),
         12345, QStringLiteral("a\u00a0b")},
        {"HTML with its own charset", "text/html", QByteArray("<meta charset=\"ISO-8859-1\"><p>Caf\xE9</p>"), 12345,
         QStringLiteral("<meta charset=\"ISO-8859-1\"><p>Caf\u00e9</p>")},
        {"UTF-8 plain text", "text/plain", QByteArray("Caf\xC3\xA9"), 1, QStringLiteral("Caf\u00e9")},
        // RTF is 7-bit: a stray byte stays one Windows-1252 character.
        {"a byte 0xC3 in RTF", "text/rtf", QByteArray("{\\rtf1 \xC3\xA9}"), 12346,
         QStringLiteral("{\\rtf1 \u00c3\u00a9}")},
        {"RTF of the smart quote byte", "text/rtf", QByteArray("{\\rtf1 \x93q\x94}"), 12346,
         QStringLiteral("{\\rtf1 \u201cq\u201d}")},
        {"RTF under another name", "application/rtf", QByteArray("{\\rtf1 x}"), 12346, QStringLiteral("{\\rtf1 x}")},
        {"RTF as text/richtext", "text/richtext", QByteArray("{\\rtf1 y}"), 12346, QStringLiteral("{\\rtf1 y}")},
        {"a form the data lacks", "text/plain", QByteArray("only text"), 12345, QString()},
        {"a text ends at its NUL", "text/html", QByteArray("<p>A</p>\0junk", 13), 12345, QStringLiteral("<p>A</p>")},
        {"no such pseudo-format", "text/plain", QByteArray("text"), 2, QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(read(c.type, c.bytes, c.dataType), c.expected);
    }
    EXPECT_TRUE(errors->questions.isEmpty());
}

TEST_F(DragDataReader, PlainTextLinesEndInCarriageReturnAndLineFeed)
{
    EXPECT_EQ(read("text/plain", "One.\nTwo.\r\nThree.\rFour.\n\n", 1),
              QStringLiteral("One.\r\nTwo.\r\nThree.\rFour.\r\n\r\n"));
    // The other forms are handed over as they are.
    EXPECT_EQ(read("text/html", "<p>A</p>\n<p>B</p>", 12345), QStringLiteral("<p>A</p>\n<p>B</p>"));
}

TEST_F(DragDataReader, ALongHtmlFormIsReadWhole)
{
    QByteArray html = "<html><body>";
    while (html.size() < 70000)
        html += "Smith, J. <i>A Title</i>. Boston: Press, 2001.<br>\xC3\xA9";
    html += "</body></html>";
    const QString text = read("text/html", html, 12345);
    EXPECT_EQ(text, QString::fromUtf8(html));
    EXPECT_TRUE(text.endsWith(QStringLiteral("</body></html>")));
}

TEST_F(DragDataReader, EveryReadAsksTheSourceAgainAndAnUnknownFormAsksNothing)
{
    CountingDropData data;
    data.setText(QStringLiteral("Smith. Title."));
    data.setHtml(QStringLiteral("<i>Title</i>"));
    reader.setSource(&data);

    EXPECT_EQ(reader.StringData(2), QString());
    EXPECT_TRUE(data.asked.isEmpty());
    EXPECT_EQ(reader.StringData(1), QStringLiteral("Smith. Title."));
    const qsizetype once = data.asked.size();
    EXPECT_GT(once, 0);
    EXPECT_EQ(reader.StringData(1), QStringLiteral("Smith. Title."));
    EXPECT_EQ(data.asked.size(), 2 * once);
    EXPECT_EQ(reader.StringData(12345), QStringLiteral("<i>Title</i>"));
    EXPECT_EQ(data.asked.last(), QStringLiteral("text/html"));
    const qsizetype before = data.asked.size();
    EXPECT_EQ(reader.StringData(12346), QString());  // no rich text: nothing is read
    EXPECT_EQ(data.asked.size(), before);
}

TEST_F(DragDataReader, NoObjectReadsTheClipboardAndAnotherKindIsError5)
{
    auto* onClipboard = new QMimeData;
    onClipboard->setText(QStringLiteral("copied"));
    QGuiApplication::clipboard()->setMimeData(onClipboard);
    reader.setSource(nullptr);
    EXPECT_EQ(reader.StringData(1), QStringLiteral("copied"));

    QObject notData;
    reader.setSource(&notData);
    ASSERT_EQ(errors->questions.size(), 1);
    EXPECT_EQ(errors->questions[0].number, 5);
    EXPECT_EQ(errors->questions[0].procedure, QStringLiteral("Source[Set]"));
    // The source is left as it was.
    EXPECT_EQ(reader.StringData(1), QStringLiteral("copied"));
}

TEST_F(DragDataReader, DataThatIsGoneReadsAsEmpty)
{
    auto dropped = std::make_unique<QMimeData>();
    dropped->setText(QStringLiteral("dropped"));
    reader.setSource(dropped.get());
    EXPECT_EQ(reader.StringData(1), QStringLiteral("dropped"));
    dropped.reset();  // the drag is over
    EXPECT_EQ(reader.StringData(1), QString());
    EXPECT_EQ(reader.StringData(12345), QString());
    EXPECT_TRUE(errors->questions.isEmpty());
}

TEST(DragDataLineEnds, OnlyLineFeedsWithoutCarriageReturnGainOne)
{
    EXPECT_EQ(withWindowsLineEnds(QStringLiteral("a\nb\r\nc\r")), QStringLiteral("a\r\nb\r\nc\r"));
    EXPECT_EQ(withWindowsLineEnds(QStringLiteral("\n")), QStringLiteral("\r\n"));
    EXPECT_EQ(withWindowsLineEnds(QStringLiteral("none")), QStringLiteral("none"));
}

// The one shape an HTML copy is read in, whatever wrote it: its text as the
// copy's plain text reads, its runs' marks as <i> and <u>.
TEST(PastedHtmlShape, TextAndRunsComeOutInOneShape)
{
    const struct {
        const char* name;
        const char* html;
        const char* expected;
    } rows[] = {
        {"a bare fragment, numbered entity, em",
         "<meta charset='utf-8'><span>O&#39;Brien, Tim. <em>The Things</em>.</span>",
         "<p>O'Brien, Tim. <i>The Things</i>.</p>"},
        {"italic by style, blanks folded", "<p>Smith,\r\n  Ann. <span style=\"font-style: italic\">Tides</span>.</p>",
         "<p>Smith, Ann. <i>Tides</i>.</p>"},
        {"an underlined title; a link is not one",
         "<p>Ellis, Mary. <u>River Stories</u>. <a href=\"http://www.river.org\">www.river.org</a>.</p>",
         "<p>Ellis, Mary. <u>River Stories</u>. www.river.org.</p>"},
        {"two paragraphs, a line break, a no-break space, a tag-like text", "<p>A&nbsp;&lt;b&gt;</p><p>B<br>C</p>",
         "<p>A &lt;b&gt;</p>\r\n<p>B\r\nC</p>"},
        {"the HTML Format header",
         "Version:0.9\r\nStartHTML:0000000105\r\nEndHTML:0000000166\r\nStartFragment:0000000119\r\n"
         "EndFragment:0000000152\r\n<html><body><!--StartFragment--><i>A &amp; B</i>.<!--EndFragment--></body></html>",
         "<p><i>A & B</i>.</p>"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(htmlOfTextAndRuns(QString::fromUtf8(row.html)).toStdString(), std::string(row.expected)) << row.name;
}

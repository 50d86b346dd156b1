// A bibliography entry copied from a browser or an office program often
// reaches the clipboard as HTML alone, in the shape that program writes: a
// bare fragment after a <meta charset> (Chromium), a whole document with
// StartFragment and EndFragment marks (Firefox), a full document with a
// head and styles (LibreOffice), the "Version:0.9" header of Windows' HTML
// Format, entities named and numbered, nested spans, line breaks. Every
// shape is read into the same fields, its italic run the title, as the
// plain document shape is; the HTML is written by hand as those programs
// write it.
#include "references/FormattedString.h"
#include "references/model/KwRefModel.h"
#include "references/record/ModelWrapper.h"
#include "tests/references/form/TurabianFormFixture.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include <gtest/gtest.h>

namespace quillo::test {
namespace {

struct HtmlShape {
    const char* name;
    const char* html;
};

// The "Version:0.9" header of an HTML Format text around `html`, its
// offsets counted in bytes as Windows programs write them.
QString withWindowsHeader(const QString& html)
{
    const QByteArray body = html.toUtf8();
    const QByteArray start = "<!--StartFragment-->";
    const qsizetype fragment = body.indexOf(start) + start.size();
    const qsizetype fragmentEnd = body.indexOf("<!--EndFragment-->");
    const QString layout =
        QStringLiteral("Version:0.9\r\nStartHTML:%1\r\nEndHTML:%2\r\nStartFragment:%3\r\nEndFragment:%4\r\n");
    const qsizetype header = layout.arg(0, 10, 10, QLatin1Char('0'))
                                 .arg(0, 10, 10, QLatin1Char('0'))
                                 .arg(0, 10, 10, QLatin1Char('0'))
                                 .arg(0, 10, 10, QLatin1Char('0'))
                                 .size();
    const auto n = [](qsizetype v) { return QStringLiteral("%1").arg(v, 10, 10, QLatin1Char('0')); };
    return layout.arg(n(header), n(header + body.size()), n(header + fragment), n(header + fragmentEnd)) + html;
}

class PastedHtmlShapes : public TurabianFormFixture {
public:
    void SetUp() override
    {
        TurabianFormFixture::SetUp();
        realForm().ShowForm(false);
    }

    // The HTML alone on the clipboard, pasted as the form's paste button
    // pastes it; the entry it leaves.
    reference::ModelWrapperPtr pasteHtmlAlone(const QString& html)
    {
        auto* data = new QMimeData;
        data->setHtml(html);
        QGuiApplication::clipboard()->setMimeData(data);
        EXPECT_FALSE(QGuiApplication::clipboard()->mimeData()->hasText());
        realForm().ProcessClipboardPaste();
        return controller()->currentModel()->currentItem();
    }

    QString bibliography(const reference::ModelWrapperPtr& entry)
    {
        reference::IFormattedStringPtr rendered = std::make_shared<reference::FormattedString>();
        controller()->currentModel()->ToLongFormattedString(rendered, entry, false);
        return rendered->toString();
    }

    void expectBook(const std::vector<HtmlShape>& shapes, const QString& author, const QString& title,
                    const QString& publisher, const QString& rendered)
    {
        for (const HtmlShape& shape : shapes) {
            SCOPED_TRACE(shape.name);
            const reference::ModelWrapperPtr entry = pasteHtmlAlone(QString::fromUtf8(shape.html));
            ASSERT_TRUE(entry);
            EXPECT_EQ(entryField(*entry, QStringLiteral("author")), author);
            EXPECT_EQ(entryField(*entry, QStringLiteral("title")), title);
            EXPECT_EQ(entryField(*entry, QStringLiteral("Place")), QStringLiteral("New York"));
            EXPECT_EQ(entryField(*entry, QStringLiteral("Publisher")), publisher);
            EXPECT_EQ(bibliography(entry), rendered);
        }
        EXPECT_TRUE(errors->questions.isEmpty());
        EXPECT_TRUE(boxes.empty());
    }
};

TEST_F(PastedHtmlShapes, EveryShapeOfOneCopiedEntryGivesTheSameFields)
{
    const QString cronon = QStringLiteral("Cronon, William. Changes in the Land: Indians, Colonists, and the Ecology "
                                          "of New England. New York: Hill and Wang, 1983.");
    const std::vector<HtmlShape> shapes = {
        {"a document", "<html><body><p>Cronon, William. <i>Changes in the Land: Indians, Colonists, and the Ecology of "
                       "New England</i>. New York: Hill and Wang, 1983.</p></body></html>"},
        {"a fragment after a meta charset",
         "<meta charset='utf-8'><span style=\"color: rgb(32, 33, 36); font-family: arial, sans-serif; font-size: "
         "14px;\">Cronon, William. <i>Changes in the Land: Indians, Colonists, and the Ecology of New England</i>. "
         "New York: Hill and Wang, 1983.</span>"},
        {"nested spans, a no-break space and a line break",
         "<meta charset='utf-8'><span style=\"font-size: 14px;\"><span>Cronon,&nbsp;William.</span> "
         "<span><i>Changes in the Land: Indians, Colonists, and the Ecology of New England</i></span>. New York: "
         "Hill and Wang, 1983.</span><br>"},
        {"a marked fragment with line ends",
         "<html>\r\n<body>\r\n<!--StartFragment--><span>Cronon, William. <em>Changes in the Land: Indians, "
         "Colonists,\r\nand the Ecology of New England</em>. New York: Hill and Wang, 1983.</span><!--EndFragment-->"
         "\r\n</body>\r\n</html>"},
        {"a full document with a head",
         "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">\n<html><head><meta "
         "http-equiv=\"content-type\" content=\"text/html; charset=utf-8\"/><title></title><style "
         "type=\"text/css\">p { margin-bottom: 0.1in; line-height: 115% }</style></head><body lang=\"en-US\" "
         "dir=\"ltr\"><p style=\"margin-bottom: 0in; line-height: 100%\">Cronon, William. <i>Changes in the "
         "Land: Indians, Colonists, and the Ecology of New England</i>. New York: Hill and Wang, 1983.</p>\n"
         "</body></html>"},
    };
    expectBook(shapes, QStringLiteral("Cronon, William"),
               QStringLiteral("Changes in the Land: Indians, Colonists, and the Ecology of New England"),
               QStringLiteral("Hill and Wang"), cronon);
}

TEST_F(PastedHtmlShapes, EntitiesAreReadAsTheCharactersTheyStandFor)
{
    const QString pollan = QStringLiteral("Pollan, Michael. The Omnivore\u2019s Dilemma: A Natural History of Four "
                                          "Meals. New York: Simon & Schuster, 2006.");
    const QString windowsHtml = withWindowsHeader(QStringLiteral(
        "<html><body>\r\n<!--StartFragment--><p class=MsoNormal>Pollan, Michael. <i>The Omnivore&rsquo;s Dilemma: "
        "A Natural History of Four Meals</i>. New York: Simon &amp; Schuster, 2006.</p><!--EndFragment-->\r\n"
        "</body></html>"));
    const QByteArray windows = windowsHtml.toUtf8();
    const std::vector<HtmlShape> shapes = {
        {"numbered apostrophe",
         "<meta charset='utf-8'><span>Pollan, Michael. <i>The Omnivore&#8217;s Dilemma: A Natural History of Four "
         "Meals</i>. New York: Simon &amp; Schuster, 2006.</span>"},
        {"named apostrophe and hexadecimal ampersand",
         "<meta charset='utf-8'><span>Pollan, Michael. <i>The Omnivore&rsquo;s Dilemma: A Natural History of Four "
         "Meals</i>. New York: Simon &#x26; Schuster, 2006.</span>"},
        {"the HTML Format header", windows.constData()},
    };
    expectBook(shapes, QStringLiteral("Pollan, Michael"),
               QStringLiteral("The Omnivore\u2019s Dilemma: A Natural History of Four Meals"),
               QStringLiteral("Simon & Schuster"), pollan);

    // A browser writes a straight apostrophe as &#39;: it stays straight.
    expectBook({{"straight apostrophe", "<meta charset='utf-8'><span>Pollan, Michael. <i>The Omnivore&#39;s "
                                        "Dilemma: A Natural History of Four Meals</i>. New York: Simon &amp; "
                                        "Schuster, 2006.</span>"}},
               QStringLiteral("Pollan, Michael"),
               QStringLiteral("The Omnivore's Dilemma: A Natural History of Four Meals"),
               QStringLiteral("Simon & Schuster"),
               QStringLiteral("Pollan, Michael. The Omnivore's Dilemma: A Natural History of Four Meals. New York: "
                              "Simon & Schuster, 2006."));
}

}  // namespace
}  // namespace quillo::test

// Line heights, leaders and kept paragraphs measured against LibreOffice's
// PDF of the same small files (`soffice --headless --convert-to pdf`, then
// `pdftoppm -r 288` for ink and `pdftotext -bbox` for word boxes); each test
// says which numbers come from where.
#include "platform/word/layout/DocumentLayout.h"
#include "platform/word/om/Application.h"
#include "platform/word/om/Document.h"
#include "platform/word/om/Selection.h"
#include "platform/word/om/Tables.h"
#include "tests/platform/word/WordTestSupport.h"
#include "tests/platform/word/layout/LayoutFixture.h"
#include "tests/support/TempDir.h"

#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

using namespace quillo;
using namespace quillo::test;
using namespace quillo::word::layout;

namespace layoutrules {

constexpr double kDpi = 288.0;
constexpr double kPixel = 72.0 / kDpi;  // a pixel in points

bool inked(const QImage& img, int x, int y) { return qGray(img.pixel(x, y)) < 160; }

// The lowest inked row (its bottom edge, in points) between top and bottom.
double inkBottom(const QImage& img, double top, double bottom)
{
    for (int y = int(bottom / kPixel); y >= int(top / kPixel); --y)
        for (int x = 0; x < img.width(); ++x)
            if (inked(img, x, y))
                return (y + 1) * kPixel;
    return -1;
}

// The runs of inked columns between top and bottom: each one's left edge and
// its ink's height, in points.
struct Blob {
    double left, height;
};
std::vector<Blob> blobs(const QImage& img, double top, double bottom)
{
    std::vector<Blob> out;
    int from = -1, high = 0, low = 0;
    for (int x = 0; x <= img.width(); ++x) {
        int colHigh = -1, colLow = -1;
        for (int y = int(top / kPixel); x < img.width() && y <= int(bottom / kPixel); ++y)
            if (inked(img, x, y)) {
                if (colHigh < 0)
                    colHigh = y;
                colLow = y;
            }
        if (colHigh >= 0) {
            if (from < 0) {
                from = x;
                high = colHigh;
                low = colLow;
            }
            high = std::min(high, colHigh);
            low = std::max(low, colLow);
        } else if (from >= 0) {
            out.push_back({from * kPixel, (low - high + 1) * kPixel});
            from = -1;
        }
    }
    return out;
}

}  // namespace layoutrules

using namespace layoutrules;

// A header line of exact height sets its baseline four fifths down the line;
// a body line of at-least height sets its text at the foot of the line, the
// extra above it; a double-spaced line keeps its text at its top. The text
// is capitals, so the ink's bottom is the baseline. LibreOffice's PDF of
// this file (pdftoppm at 288 dpi) puts the ink's bottom of the header at
// 55.0 pt (36 + 0.8 x 24 = 55.2), of the at-least line at 93.5 (72 + 24 less
// the 12-point font's descent of 2.6) and of the double-spaced line at
// 107.25 (96 + the font's ascent of 10.9 and its line gap); text set at the
// top of the first two lines would stand 8 and 11 points higher.
TEST(LayoutRules, ExactAndAtLeastLinesSetTheirTextLowInTheLine)
{
    const QString header = QStringLiteral("<w:hdr>") +
                           para(QStringLiteral("HEADER LINE"),
                                QStringLiteral("<w:spacing w:after=\"0\" w:line=\"480\" w:lineRule=\"exact\"/>")) +
                           QStringLiteral("</w:hdr>");
    const QString body = para(QStringLiteral("BODY LINE"),
                              QStringLiteral("<w:spacing w:after=\"0\" w:line=\"480\" w:lineRule=\"atLeast\"/>")) +
                         para(QStringLiteral("DOUBLE LINE"),
                              QStringLiteral("<w:spacing w:after=\"0\" w:line=\"480\" w:lineRule=\"auto\"/>")) +
                         letterSection(QStringLiteral("<w:headerReference w:type=\"default\" r:id=\"rIdH1\"/>"));
    auto doc = makeDocument({body, {}, {{QStringLiteral("rIdH1"), header}}});
    keepDocx(*doc, "baselines");
    DocumentLayout layout(*doc);
    const QImage page = layout.renderPage(1, kDpi);
    EXPECT_NEAR(inkBottom(page, 36, 60), 55.0, 0.3);
    EXPECT_NEAR(inkBottom(page, 72, 96), 93.5, 0.3);
    EXPECT_NEAR(inkBottom(page, 96, 118), 107.25, 0.3);
}

// A right tab with a dot leader, as a table of contents sets its page
// numbers. LibreOffice's PDF of this file (pdftoppm at 288 dpi) starts the
// leader's first dot's ink at 115.5 pt, right after the ink of "Contents"
// (which ends at 114.25), and sets 138 dots one after the other, 3 points
// apart, up to the "iv" at the margin. Dots on a grid of their own, or wider
// apart, start later and are fewer; dots drawn at the device's resolution
// rather than the text's run together into a bar.
TEST(LayoutRules, ADotLeaderRunsFromTheTextBeforeItsTab)
{
    const QString pPr = QStringLiteral("<w:tabs><w:tab w:val=\"right\" w:leader=\"dot\" w:pos=\"9360\"/></w:tabs>"
                                       "<w:spacing w:after=\"0\"/>");
    auto doc = makeDocument({para(QStringLiteral("Contents\tiv"), pPr)});
    keepDocx(*doc, "leader");
    DocumentLayout layout(*doc);
    const QImage page = layout.renderPage(1, kDpi);
    std::vector<Blob> dots;
    if (qEnvironmentVariableIsSet("QUILLO_LAYOUT_PNG"))
        page.save(qEnvironmentVariable("QUILLO_LAYOUT_PNG") + QStringLiteral(".leader.png"));
    for (const Blob& b : blobs(page, 72, 86))
        if (b.height < 2.0)
            dots.push_back(b);
    ASSERT_FALSE(dots.empty());
    EXPECT_NEAR(dots.front().left, 115.5, 0.5);
    EXPECT_EQ(dots.size(), 138u);
}

namespace layoutrules {

// A two-column table of a heading row and `rows` rows "Rn".
QString smallTable(int rows)
{
    auto cell = [](const QString& text) {
        return QStringLiteral("<w:tc><w:tcPr><w:tcW w:w=\"4680\" w:type=\"dxa\"/></w:tcPr>%1</w:tc>")
            .arg(para(text, QStringLiteral("<w:spacing w:after=\"0\"/>")));
    };
    QString xml = QStringLiteral("<w:tbl><w:tblPr><w:tblW w:w=\"9360\" w:type=\"dxa\"/></w:tblPr><w:tblGrid>"
                                 "<w:gridCol w:w=\"4680\"/><w:gridCol w:w=\"4680\"/></w:tblGrid>"
                                 "<w:tr><w:trPr><w:tblHeader/></w:trPr>%1%2</w:tr>")
                      .arg(cell(QStringLiteral("Party")), cell(QStringLiteral("Seats")));
    for (int r = 1; r <= rows; ++r)
        xml += QStringLiteral("<w:tr>%1%2</w:tr>").arg(cell(QStringLiteral("R%1").arg(r)), cell(QStringLiteral("9")));
    return xml + QStringLiteral("</w:tbl>");
}

}  // namespace layoutrules

// A caption kept with the table under it, after as many single-spaced lines
// as each case says. The pages come from LibreOffice's PDF of each file: a
// caption kept with its table on the last line of a page goes on with the
// table; with room for a row under it, it stays and the table breaks; one
// not kept stays at the foot of the page.
TEST(LayoutRules, ACaptionKeptWithItsTableGoesWhereTheTableBegins)
{
    const struct {
        const char* name;
        int lines;
        bool keepNext;
        int captionPage, firstRowPage;
    } cases[] = {
        {"caption-last-line", 45, true, 2, 2},
        {"caption-and-a-row", 43, true, 1, 1},
        {"caption-not-kept", 45, false, 1, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString caption =
            para(QStringLiteral("Table 1. Seats won"), QStringLiteral("<w:pStyle w:val=\"Caption\"/>") +
                                                           (c.keepNext ? QStringLiteral("<w:keepNext/>") : QString()));
        auto doc = makeDocument({lines(c.lines, QStringLiteral("<w:spacing w:after=\"0\"/>")) + caption +
                                 smallTable(6) + para(QStringLiteral("After the table"))});
        keepDocx(*doc, c.name);
        DocumentLayout layout(*doc);
        EXPECT_EQ(layout.pageOf(doc->main(), positionOf(*doc, QStringLiteral("Table 1."))), c.captionPage);
        EXPECT_EQ(layout.pageOf(doc->main(), positionOf(*doc, QStringLiteral("Party"))), c.firstRowPage);
    }
}

// The caption that the selection inserts above a selected table, as the
// table generator inserts its sample tables' captions, is kept with the
// table: on the last line of page 1 it goes on to page 2 with the table, as
// in LibreOffice's PDF of the saved file (the case "caption-last-line"
// above); not kept, both LibreOffice and this layout leave it at the foot of
// page 1.
TEST(LayoutRules, ACaptionInsertedAboveATableIsKeptWithIt)
{
    auto model = makeDocument({lines(45, QStringLiteral("<w:spacing w:after=\"0\"/>")) + smallTable(6) +
                               para(QStringLiteral("After the table"))});
    TempDir dir;
    const QString file = dir.file(QStringLiteral("table.docx"));
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(model->toBytes());
    }
    auto app = word::Application::create();
    word::DocumentPtr doc = app->Documents()->Open(file);
    doc->Tables()->Item(1)->Select();
    app->Selection()->InsertCaption(QStringLiteral("Table"));
    app->Selection()->TypeText(QStringLiteral(". Seats won"));
    DocumentLayout layout(doc->model());
    const word::model::Story& main = doc->model().main();
    EXPECT_EQ(layout.pageOf(main, int(main.text().indexOf(QStringLiteral("Seats won")))), 2);
    EXPECT_EQ(layout.pageOf(main, int(main.text().indexOf(QStringLiteral("Party")))), 2);
    EXPECT_EQ(layout.pageOf(main, int(main.text().indexOf(QStringLiteral("Line 45")))), 1);
    doc->SaveAs(file);
    const QByteArray xml = word::Package::fromBytes(fileBytes(file), file).part(QStringLiteral("word/document.xml"));
    EXPECT_TRUE(xml.contains(R"(<w:pStyle w:val="Caption"/><w:keepNext/>)")) << xml.left(400).toStdString();
}

namespace layoutrules {

// Paragraphs and a note narrowed by their right indents to just wider than
// their words' advances: 79.2 points for "vineyard sextant", 69.2 for
// "pasture tundra" (the page's text is 468 points wide).
QString narrowPara(const QString& text, int rightTwips, const QString& runs = {})
{
    const QString pPr = QStringLiteral("<w:spacing w:after=\"0\" w:line=\"240\" w:lineRule=\"auto\"/>"
                                       "<w:ind w:left=\"0\" w:right=\"%1\"/>")
                            .arg(rightTwips);
    QString p = para(text, pPr);
    if (!runs.isEmpty())
        p.insert(p.lastIndexOf(QStringLiteral("</w:p>")), runs);
    return p;
}

}  // namespace layoutrules

// A body or note line holds the words whose advances fit its width, as
// LibreOffice fits it, though Qt counts the last glyph's overhang as well.
// LibreOffice 7's PDF of this file (pdftotext -bbox) sets both words of each
// paragraph on one line, the second word's box at the first one's top and
// starting at the x below (its xMin less the 0.1 point the boxes stand off
// the pen): "sextant" at 117.09, "tundra" at 109.70, and in the note, after
// its number, at 113.20.
TEST(LayoutRules, ABodyOrNoteLineHoldsTheWordsWhoseAdvancesFit)
{
    DocSpec spec(narrowPara(QStringLiteral("vineyard sextant"), 7776) +
                 narrowPara(QStringLiteral("pasture tundra"), 7976) +
                 narrowPara(QStringLiteral("Noted"), 0, noteRef(1)));
    QString noteBody = narrowPara(QStringLiteral("pasture tundra"), 7906);
    noteBody.insert(noteBody.indexOf(QStringLiteral("</w:pPr>")) + 8,
                    QStringLiteral("<w:r><w:rPr><w:vertAlign w:val=\"superscript\"/></w:rPr><w:footnoteRef/></w:r>"));
    spec.notes = {noteBody};
    auto doc = makeDocument(spec);
    keepDocx(*doc, "advances");
    DocumentLayout layout(*doc);
    const word::model::Story& note = doc->footnotes().story;
    const struct {
        const word::model::Story* story;
        const char *first, *second;
        double x;  // the second word's left edge
    } cases[] = {{&doc->main(), "vineyard", "sextant", 116.99},
                 {&doc->main(), "pasture", "tundra", 109.6},
                 {&note, "pasture", "tundra", 113.1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.second);
        const int a = int(c.story->text().indexOf(QLatin1String(c.first)));
        const int b = int(c.story->text().indexOf(QLatin1String(c.second)));
        const auto ra = layout.rectsOf(*c.story, a, a + 1), rb = layout.rectsOf(*c.story, b, b + 1);
        ASSERT_EQ(ra.size(), 1);
        ASSERT_EQ(rb.size(), 1);
        EXPECT_NEAR(rb[0].rect.top(), ra[0].rect.top(), 0.01);
        EXPECT_NEAR(rb[0].rect.left(), c.x, 0.2);
    }
}

// The height of a line in twips, by family, size (half-points) and spacing
// (240ths of a line), as LibreOffice sets them: from its PDFs of files of 30
// one-word paragraphs each (pdftotext -bbox, the first word's top to the
// last's over the lines between, at the PDF's 0.1-pt steps). Qt's own
// figures for the fonts miss most of them (11.48 pt for the 10-point serif
// line against 11.55); a multiple of single spacing is cut down to a twip
// (265.65 to 265 at 276). A page of long notes breaks where their sum does.
TEST(LayoutRules, LinesAreAsHighAsLibreOfficeSetsThem)
{
    struct Case {
        const char* family;
        int halfPoints, spacing, twips;
    };
    const Case cases[] = {
        {"Liberation Serif", 15, 240, 172}, {"Liberation Serif", 16, 240, 184}, {"Liberation Serif", 17, 240, 195},
        {"Liberation Serif", 18, 240, 207}, {"Liberation Serif", 20, 240, 231}, {"Liberation Serif", 21, 240, 242},
        {"Liberation Serif", 22, 240, 253}, {"Liberation Serif", 23, 240, 265}, {"Liberation Serif", 24, 240, 276},
        {"Liberation Serif", 26, 240, 299}, {"Liberation Serif", 28, 240, 322}, {"Liberation Serif", 30, 240, 345},
        {"Liberation Serif", 32, 240, 368}, {"Liberation Serif", 36, 240, 414}, {"Liberation Serif", 40, 240, 460},
        {"Liberation Serif", 48, 240, 552}, {"Liberation Sans", 15, 240, 173},  {"Liberation Sans", 16, 240, 184},
        {"Liberation Sans", 17, 240, 196},  {"Liberation Sans", 18, 240, 207},  {"Liberation Sans", 20, 240, 230},
        {"Liberation Sans", 21, 240, 242},  {"Liberation Sans", 22, 240, 253},  {"Liberation Sans", 23, 240, 265},
        {"Liberation Sans", 24, 240, 276},  {"Liberation Sans", 26, 240, 300},  {"Liberation Sans", 28, 240, 322},
        {"Liberation Sans", 30, 240, 345},  {"Liberation Sans", 32, 240, 369},  {"Liberation Sans", 36, 240, 414},
        {"Liberation Sans", 40, 240, 460},  {"Liberation Sans", 48, 240, 552},  {"Liberation Serif", 20, 259, 249},
        {"Liberation Serif", 20, 276, 265}, {"Liberation Serif", 23, 300, 331}, {"Liberation Serif", 24, 360, 414},
        {"Liberation Sans", 22, 259, 273},  {"Liberation Sans", 21, 480, 484},
    };
    constexpr int kLines = 20;
    for (const Case& c : cases) {
        const QString rPr = QStringLiteral("<w:rFonts w:ascii=\"%1\" w:hAnsi=\"%1\"/><w:sz w:val=\"%2\"/>")
                                .arg(QLatin1String(c.family))
                                .arg(c.halfPoints);
        const QString pPr =
            QStringLiteral("<w:spacing w:before=\"0\" w:after=\"0\" w:line=\"%1\" w:lineRule=\"auto\"/>")
                .arg(c.spacing);
        QString body;
        for (int i = 0; i < kLines; ++i)
            body += para(QStringLiteral("Line%1").arg(i), pPr, rPr);
        auto doc = makeDocument({body});
        DocumentLayout layout(*doc);
        const int first = positionOf(*doc, QStringLiteral("Line0"));
        const int last = positionOf(*doc, QStringLiteral("Line%1").arg(kLines - 1));
        const QList<PageRect> top = layout.rectsOf(doc->main(), first, first + 1);
        const QList<PageRect> bottom = layout.rectsOf(doc->main(), last, last + 1);
        ASSERT_FALSE(top.isEmpty());
        ASSERT_FALSE(bottom.isEmpty());
        ASSERT_EQ(bottom.front().page, 1);
        const double twips = (bottom.front().rect.top() - top.front().rect.top()) * 20 / (kLines - 1);
        EXPECT_NEAR(twips, c.twips, 0.01) << c.family << " " << c.halfPoints / 2.0 << " pt at " << c.spacing;
    }
}

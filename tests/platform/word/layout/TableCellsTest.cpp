// Table cells laid out as LibreOffice lays out the same files: the text of a
// cell runs between its margins, the table stands at its indent moved by
// half its left rule, words wrap where LibreOffice wraps them, and a cell
// merged down over rows (w:vMerge) is one cell across them. The positions
// are those of LibreOffice's PDF of each fixture (written out with
// QUILLO_LAYOUT_DOCX=prefix for converting with soffice --convert-to pdf and
// reading with pdftotext -bbox).
#include "platform/word/layout/DocumentLayout.h"
#include "tests/platform/word/layout/LayoutFixture.h"

#include <QImage>
#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace quillo;
using namespace quillo::test;
using namespace quillo::word::layout;

namespace cells {

QString borders(int size)
{
    QString b;
    for (const char* side : {"top", "left", "bottom", "right", "insideH", "insideV"})
        b += QStringLiteral("<w:%1 w:val=\"single\" w:sz=\"%2\" w:space=\"0\" w:color=\"000000\"/>")
                 .arg(QLatin1String(side))
                 .arg(size);
    return QStringLiteral("<w:tblBorders>%1</w:tblBorders>").arg(b);
}

QString tc(int twips, const QString& paras, const QString& tcPr = {})
{
    return QStringLiteral("<w:tc><w:tcPr><w:tcW w:w=\"%1\" w:type=\"dxa\"/>%2</w:tcPr>%3</w:tc>")
        .arg(twips)
        .arg(tcPr, paras);
}

// A table of fixed widths: its grid, and its rows as written.
QString tbl(const QString& tblPr, const std::vector<int>& grid, const QString& rows)
{
    QString g;
    int total = 0;
    for (int w : grid) {
        g += QStringLiteral("<w:gridCol w:w=\"%1\"/>").arg(w);
        total += w;
    }
    return QStringLiteral("<w:tbl><w:tblPr><w:tblW w:w=\"%1\" w:type=\"dxa\"/>%2<w:tblLayout w:type=\"fixed\"/>"
                          "</w:tblPr><w:tblGrid>%3</w:tblGrid>%4</w:tbl>")
        .arg(total)
        .arg(tblPr, g, rows);
}

QString tr(const QStringList& cells) { return QStringLiteral("<w:tr>%1</w:tr>").arg(cells.join(QString())); }

const QString kSingle = QStringLiteral("<w:spacing w:after=\"0\" w:line=\"240\" w:lineRule=\"auto\"/>");
const QString kRight = kSingle + QStringLiteral("<w:jc w:val=\"right\"/>");

QString p(const QString& text) { return para(text, kSingle); }

// A cell whose left-aligned word Lname and right-aligned word Rname mark
// where its text begins and ends.
QString edges(const QString& name, const QString& tcPr = {})
{
    return tc(2000, p(QLatin1Char('L') + name) + para(QLatin1Char('R') + name, kRight), tcPr);
}

// The page rectangles of the n-th (from 0) whole-word match of w.
QList<PageRect> rectsOf(DocumentLayout& layout, const word::model::DocumentModel& doc, const QString& w, int n = 0)
{
    auto it = QRegularExpression(QStringLiteral("\\b%1\\b").arg(w)).globalMatch(doc.main().text());
    for (int i = 0; it.hasNext(); ++i) {
        const QRegularExpressionMatch m = it.next();
        if (i == n)
            return layout.rectsOf(doc.main(), int(m.capturedStart()), int(m.capturedEnd()));
    }
    return {};
}

// Six tables of two 100-point cells under thin, thick and no rules, at an
// indent and with margins of their own; and a table of words in narrow
// columns.
QString widthsBody()
{
    const QString mar = QStringLiteral("<w:tblCellMar><w:left w:w=\"300\" w:type=\"dxa\"/>"
                                       "<w:right w:w=\"200\" w:type=\"dxa\"/></w:tblCellMar>");
    const QString tcMar = QStringLiteral("<w:tcMar><w:left w:w=\"0\" w:type=\"dxa\"/>"
                                         "<w:right w:w=\"400\" w:type=\"dxa\"/></w:tcMar>");
    const QString indent = QStringLiteral("<w:tblInd w:w=\"720\" w:type=\"dxa\"/>");
    auto pair = [](const QString& tblPr, const QString& a, const QString& b, const QString& tcPr = {}) {
        return tbl(tblPr, {2000, 2000}, tr({edges(a), edges(b, tcPr)}));
    };
    return tbl(borders(4), {1800, 1600, 1540, 900, 1200},
               tr({tc(1800, p(QStringLiteral("vineyard sextant"))), tc(1600, p(QStringLiteral("pasture tundra"))),
                   tc(1540, p(QStringLiteral("Conservatism"))), tc(900, p(QStringLiteral("Conservative"))),
                   tc(1200, p(QStringLiteral("Column3 x")))})) +
           p(QStringLiteral("Gap one")) + pair(borders(4), QStringLiteral("thin"), QStringLiteral("thinB")) +
           p(QStringLiteral("Gap two")) + pair(borders(24), QStringLiteral("thick"), QStringLiteral("thickB")) +
           p(QStringLiteral("Gap three")) +
           pair(borders(4) + indent, QStringLiteral("indent"), QStringLiteral("indentB")) +
           p(QStringLiteral("Gap four")) +
           pair(borders(4) + mar, QStringLiteral("mar"), QStringLiteral("tcmar"), tcMar) +
           p(QStringLiteral("Gap five")) + pair({}, QStringLiteral("bare"), QStringLiteral("bareB")) +
           p(QStringLiteral("After"));
}

}  // namespace cells

using namespace cells;

// The left edge of each cell's first word and the right edge of its
// right-aligned one, as LibreOffice 7's PDF of the widths fixture shows
// them less the 0.1 point its word boxes stand off the pen ("After" at the
// margin, x = 72, has xMin = 72.1): 100-point cells with 5.4-point margins
// from the Normal Table style, the table moved right by half its left
// rule (0.25 point for a thin rule, 1.5 for a 3-point one, none without
// rules), the indent counted to the table's edge, and w:tblCellMar and
// w:tcMar giving their own margins.
TEST(TableCells, TextRunsBetweenTheMarginsAsLibreOfficeSetsIt)
{
    auto doc = makeDocument(DocSpec(widthsBody()));
    keepDocx(*doc, "widths");
    DocumentLayout layout(*doc);
    const struct {
        const char* name;
        double left, right;
    } cases[] = {
        {"thin", 77.7, 166.89},    {"thinB", 177.7, 266.88},   {"thick", 78.9, 168.18}, {"thickB", 178.9, 268.17},
        {"indent", 113.7, 202.82}, {"indentB", 213.7, 302.87}, {"mar", 87.3, 162.29},   {"tcmar", 172.3, 252.28},
        {"bare", 77.4, 166.61},    {"bareB", 177.4, 266.59},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto l = rectsOf(layout, *doc, QLatin1Char('L') + QLatin1String(c.name));
        const auto r = rectsOf(layout, *doc, QLatin1Char('R') + QLatin1String(c.name));
        ASSERT_EQ(l.size(), 1);
        ASSERT_EQ(r.size(), 1);
        EXPECT_NEAR(l[0].rect.left(), c.left, 0.2);
        EXPECT_NEAR(r[0].rect.right(), c.right, 0.2);
    }
}

// Where LibreOffice 7's PDF of the widths fixture starts each word: a line
// holds the words whose advances fit the cell's text (78.9 points of
// "vineyard sextant" in 79.2, 68.2 of "pasture tundra" in 69.2,
// "Conservatism" in 66.2 points whole), and only a word wider than its
// column breaks, where the column ends ("Conser" / "vative" in 34.2
// points). Tops are the PDF's yMin plus the 0.15 point its boxes stand
// above the line ("After" at 316.55 here has yMin = 316.4).
TEST(TableCells, WordsWrapWhereLibreOfficeWrapsThem)
{
    auto doc = makeDocument(DocSpec(widthsBody()));
    DocumentLayout layout(*doc);
    const struct {
        const char* word;
        int match;
        std::vector<std::pair<double, double>> at;  // (x, top) of each piece
    } cases[] = {
        {"vineyard", 0, {{77.7, 72.45}}},      {"sextant", 0, {{122.69, 72.45}}},
        {"pasture", 0, {{167.7, 72.45}}},      {"tundra", 0, {{205.3, 72.45}}},
        {"Conservatism", 0, {{247.7, 72.45}}}, {"Conservative", 0, {{324.6, 72.45}, {324.6, 86.25}}},
        {"Column3", 0, {{369.6, 72.45}}},      {"x", 0, {{369.6, 86.25}}},
        {"Gap", 0, {{72.0, 100.55}}},          {"After", 0, {{72.0, 316.55}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.word);
        const auto r = rectsOf(layout, *doc, QLatin1String(c.word), c.match);
        ASSERT_EQ(size_t(r.size()), c.at.size());
        for (size_t i = 0; i < c.at.size(); ++i) {
            EXPECT_NEAR(r[qsizetype(i)].rect.left(), c.at[i].first, 0.2) << i;
            EXPECT_NEAR(r[qsizetype(i)].rect.top(), c.at[i].second, 0.2) << i;
        }
    }
    // The broken word's pieces: as many letters on the first line as
    // LibreOffice puts there.
    const int at = int(doc->main().text().indexOf(QStringLiteral("Conservative"),
                                                  doc->main().text().indexOf(QStringLiteral("Conservatism"))));
    EXPECT_EQ(layout.rectsOf(doc->main(), at, at + 6).size(), 1);
    EXPECT_EQ(layout.rectsOf(doc->main(), at + 6, at + 7).front().rect.top(),
              layout.rectsOf(doc->main(), at + 11, at + 12).front().rect.top());
}

namespace cells {

// Two tables with a first column merged down over three rows: one whose
// merged cell is shorter than its rows, the other's taller, so that its
// last row grows. The continuations hold text of their own ("1994", ...).
QString mergedBody()
{
    const QString restart = QStringLiteral("<w:vMerge w:val=\"restart\"/>"), cont = QStringLiteral("<w:vMerge/>");
    return p(QStringLiteral("Before merged")) +
           tbl(borders(4), {1800, 1800, 1800},
               tr({tc(1800, p(QStringLiteral("Decade")), restart), tc(1800, p(QStringLiteral("Ra1"))),
                   tc(1800, p(QStringLiteral("Rb1")))}) +
                   tr({tc(1800, p(QStringLiteral("1994")), cont), tc(1800, p(QStringLiteral("Ra2"))),
                       tc(1800, p(QStringLiteral("Rb2")))}) +
                   tr({tc(1800, p(QStringLiteral("1995")), cont), tc(1800, p(QStringLiteral("Ra3"))),
                       tc(1800, p(QStringLiteral("Rb3")))})) +
           p(QStringLiteral("Between merged")) +
           tbl(borders(4), {1800, 1800},
               tr({tc(1800, p(QStringLiteral("Tall one two three four five six seven eight nine ten eleven twelve")),
                      restart),
                   tc(1800, p(QStringLiteral("Sa1")))}) +
                   tr({tc(1800, p(QStringLiteral("1996")), cont), tc(1800, p(QStringLiteral("Sa2")))}) +
                   tr({tc(1800, QStringLiteral("<w:p/>"), cont), tc(1800, p(QStringLiteral("Sa3")))})) +
           p(QStringLiteral("After merged"));
}

}  // namespace cells

// Tops of the lines as LibreOffice 7's PDF of the merged fixture shows
// them (yMin plus 0.15 point): the continuations' own text is not shown,
// the rows beside a short merged cell keep their heights, and the last row
// of a tall one grows until the merged cell's text ends in it. The merged
// cell is drawn as one: no rule crosses it between its rows.
TEST(TableCells, VerticallyMergedCellsAreOneCellAcrossTheirRows)
{
    auto doc = makeDocument(DocSpec(mergedBody()));
    keepDocx(*doc, "merged");
    DocumentLayout layout(*doc);
    for (const char* hidden : {"1994", "1995", "1996"})
        EXPECT_TRUE(rectsOf(layout, *doc, QLatin1String(hidden)).isEmpty()) << hidden;
    const struct {
        const char* word;
        double x, top;
    } cases[] = {
        {"Decade", 77.7, 86.25}, {"Ra1", 167.7, 86.25},   {"Ra2", 167.7, 100.55}, {"Ra3", 167.7, 114.85},
        {"Rb3", 257.7, 114.85},  {"Between", 72, 129.15}, {"Tall", 77.7, 143.45}, {"twelve", 77.7, 198.65},
        {"Sa1", 167.7, 143.45},  {"Sa2", 167.7, 157.75},  {"Sa3", 167.7, 172.05}, {"After", 72, 212.95},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.word);
        const auto r = rectsOf(layout, *doc, QLatin1String(c.word));
        ASSERT_EQ(r.size(), 1);
        EXPECT_EQ(r[0].page, 1);
        EXPECT_NEAR(r[0].rect.left(), c.x, 0.2);
        EXPECT_NEAR(r[0].rect.top(), c.top, 0.2);
    }
    EXPECT_EQ(layout.pageCount(), 1);

    // The rules as drawn, at four pixels a point: between the rows of the
    // first table (near y = 100.4 and 114.7) and the second's (157.5 and
    // 171.8) in the merged column and in the next one, and the merged
    // cell's bottom rules (near 128.8 and 212.6).
    const QImage page = layout.renderPage(1, 288);
    auto ruled = [&](double x, double y) {
        for (int py = int((y - 1.5) * 4); py <= int((y + 1.5) * 4); ++py)
            if (qGray(page.pixel(int(x * 4), py)) < 160)
                return true;
        return false;
    };
    for (double y : {100.4, 114.7, 157.5, 171.8}) {
        EXPECT_FALSE(ruled(117, y)) << "merged column at " << y;
        EXPECT_TRUE(ruled(207, y)) << "next column at " << y;
    }
    EXPECT_TRUE(ruled(117, 128.8));
    EXPECT_TRUE(ruled(117, 212.6));
}

// A merge broken by a page, as LibreOffice 7's PDF of each fixture shows
// it (tops are yMin plus 0.15 point): the rows break between pages as
// other rows do, the merged cell's lines that end in the rows on the first
// page stay there and the rest follow one another from the top of the row
// that begins the next page, under the table's top rule drawn again.
TEST(TableCells, AMergeBrokenByAPageGoesOnInItsRowsThere)
{
    const QString restart = QStringLiteral("<w:vMerge w:val=\"restart\"/>"), cont = QStringLiteral("<w:vMerge/>");
    auto merge = [&](const QString& text, const QString& firstRow = QString()) {
        return tbl(borders(4), {1800, 1800},
                   QStringLiteral("<w:tr>%1%2</w:tr>")
                           .arg(firstRow, tc(1800, p(text), restart) + tc(1800, p(QStringLiteral("Sa1")))) +
                       tr({tc(1800, p(QStringLiteral("1996")), cont), tc(1800, p(QStringLiteral("Sa2")))}) +
                       tr({tc(1800, p(QStringLiteral("1997")), cont), tc(1800, p(QStringLiteral("Sa3")))})) +
               p(QStringLiteral("Last"));
    };
    struct Expect {
        const char* word;
        int page;
        double top;
    };
    const struct {
        const char* name;
        QString body;
        std::vector<Expect> expect;
    } cases[] = {
        // The short merged cell ends in its first row; the third row goes over.
        {"merge-short",
         lines(44, kSingle) + merge(QStringLiteral("Decade")),
         {{"Decade", 1, 679.65}, {"Sa1", 1, 679.65}, {"Sa2", 1, 693.95}, {"Sa3", 2, 72.45}, {"Last", 2, 86.75}}},
        // Four lines over rows of one line: one stays, three go on.
        {"merge-tall",
         lines(45, kSingle) + merge(QStringLiteral("Tall one two three four five six seven eight")),
         {{"Tall", 1, 693.45},
          {"Sa1", 1, 693.45},
          {"four", 2, 72.45},
          {"six", 2, 86.25},
          {"eight", 2, 86.25},
          {"Sa2", 2, 72.45},
          {"Sa3", 2, 86.75},
          {"Last", 2, 101.05}}},
        // A first row of at least 20 points holds one line of the merged
        // cell (the second would end below it); the four lines that go on
        // are taller than the two rows on the next page, and the last row
        // grows for them: "Last" stands under them, not over the fourth.
        {"merge-over",
         lines(45, kSingle) +
             merge(QStringLiteral("Tall one two three four five six seven eight nine ten eleven twelve thirteen"),
                   QStringLiteral("<w:trPr><w:trHeight w:val=\"400\"/></w:trPr>")),
         {{"Tall", 1, 693.45},
          {"Sa1", 1, 693.45},
          {"three", 2, 72.45},
          {"six", 2, 86.25},
          {"nine", 2, 100.05},
          {"twelve", 2, 113.85},
          {"Sa2", 2, 72.45},
          {"Sa3", 2, 86.75},
          {"Last", 2, 128.15}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto doc = makeDocument(DocSpec(c.body));
        keepDocx(*doc, c.name);
        DocumentLayout layout(*doc);
        for (const Expect& e : c.expect) {
            SCOPED_TRACE(e.word);
            const auto r = rectsOf(layout, *doc, QLatin1String(e.word));
            ASSERT_EQ(r.size(), 1);
            EXPECT_EQ(r[0].page, e.page);
            EXPECT_NEAR(r[0].rect.top(), e.top, 0.2);
        }
        EXPECT_EQ(layout.pageCount(), 2);
    }
}

// Rows of a merge that break across a page, as LibreOffice 7's PDF of each
// fixture shows them (tops are yMin plus 0.15 point): such a row breaks
// like any other, its cells keeping the lines that fit; the merged cell's
// text is drawn once, its lines that end on the first page there and the
// rest from the top of the row's part on the next.
TEST(TableCells, RowsOfAMergeBreakAcrossAPageLikeOtherRows)
{
    const QString restart = QStringLiteral("<w:vMerge w:val=\"restart\"/>"), cont = QStringLiteral("<w:vMerge/>");
    auto paras = [](const char* prefix, int n) {
        QString s;
        for (int i = 1; i <= n; ++i)
            s += p(QStringLiteral("%1%2").arg(QLatin1String(prefix)).arg(i));
        return s;
    };
    auto merge = [&](const QString& merged, int first, int second) {
        return tbl(borders(4), {1800, 1800},
                   tr({tc(1800, merged, restart), tc(1800, paras("Ab", first))}) +
                       tr({tc(1800, p(QStringLiteral("Hidden")), cont), tc(1800, paras("Be", second))})) +
               p(QStringLiteral("Last"));
    };
    struct Expect {
        const char* word;
        int page;
        double top;
    };
    const struct {
        const char* name;
        QString body;
        std::vector<Expect> expect;
    } cases[] = {
        // The merge's first row breaks: "Region" stays on the first page.
        {"merge-row-breaks-first",
         lines(44, kSingle) + merge(p(QStringLiteral("Region")), 4, 1),
         {{"Region", 1, 679.65},
          {"Ab1", 1, 679.65},
          {"Ab2", 1, 693.45},
          {"Ab3", 2, 72.45},
          {"Ab4", 2, 86.25},
          {"Be1", 2, 100.55},
          {"Last", 2, 114.85}}},
        // Its second row breaks.
        {"merge-row-breaks-second",
         lines(43, kSingle) + merge(p(QStringLiteral("Region")), 1, 4),
         {{"Region", 1, 665.85},
          {"Ab1", 1, 665.85},
          {"Be1", 1, 680.15},
          {"Be2", 1, 693.95},
          {"Be3", 2, 72.45},
          {"Be4", 2, 86.25},
          {"Last", 2, 100.55}}},
        // The merged cell's own lines go on in the broken row's part.
        {"merge-row-breaks-tall",
         lines(43, kSingle) + merge(paras("Me", 5), 2, 3),
         {{"Me1", 1, 665.85},
          {"Me3", 1, 693.45},
          {"Me4", 2, 72.45},
          {"Me5", 2, 86.25},
          {"Ab2", 1, 679.65},
          {"Be1", 1, 693.95},
          {"Be2", 2, 72.45},
          {"Be3", 2, 86.25},
          {"Last", 2, 100.55}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto doc = makeDocument(DocSpec(c.body));
        keepDocx(*doc, c.name);
        DocumentLayout layout(*doc);
        EXPECT_TRUE(rectsOf(layout, *doc, QStringLiteral("Hidden")).isEmpty());
        for (const Expect& e : c.expect) {
            SCOPED_TRACE(e.word);
            const auto r = rectsOf(layout, *doc, QLatin1String(e.word));
            ASSERT_EQ(r.size(), 1);
            EXPECT_EQ(r[0].page, e.page);
            EXPECT_NEAR(r[0].rect.top(), e.top, 0.2);
        }
        EXPECT_EQ(layout.pageCount(), 2);
    }
}

// Qt measures a glyph's advance in 64ths of a point, cut down from the
// font's own: "canal tannery" in 12-point Liberation Serif, 64.29 points by
// the font's advances (10973 units of 2048), measures 64.20 in Qt. In
// LibreOffice 7's PDF of this fixture it wraps in the 64.2 points of text of
// a 1500-twip cell and in a body line of 1285 twips (64.25 points), "tannery"
// on the line under "canal" (tops 72.45 and 86.25 in the cell, 100.55 and
// 114.35 in the body line: the PDF's yMin plus 0.15); "canal tanner" (60.30
// points) stays on one line in both.
TEST(TableCells, WordsWrapByTheFontsOwnAdvances)
{
    const QString narrow = QStringLiteral("<w:spacing w:after=\"0\" w:line=\"240\" w:lineRule=\"auto\"/>"
                                          "<w:ind w:right=\"%1\"/>")
                               .arg(9360 - 1285);
    auto doc = makeDocument(
        DocSpec(tbl(borders(4), {1500, 1500},
                    tr({tc(1500, p(QStringLiteral("canal tannery"))), tc(1500, p(QStringLiteral("canal tanner")))})) +
                para(QStringLiteral("canal tannery"), narrow) + para(QStringLiteral("canal tanner"), narrow)));
    keepDocx(*doc, "own-advances");
    DocumentLayout layout(*doc);
    const struct {
        const char* word;
        int match;
        double top;
    } cases[] = {
        {"canal", 0, 72.45},  {"tannery", 0, 86.25},  {"canal", 1, 72.45},  {"tanner", 0, 72.45},
        {"canal", 2, 100.55}, {"tannery", 1, 114.35}, {"canal", 3, 128.15}, {"tanner", 1, 128.15},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.word) + " " + std::to_string(c.match));
        const auto r = rectsOf(layout, *doc, QLatin1String(c.word), c.match);
        ASSERT_EQ(r.size(), 1);
        EXPECT_NEAR(r.front().rect.top(), c.top, 0.2);
    }
}

// Content controls (and custom XML) wherever a file puts them in a table:
// around the table, a row, some cells (as a cover page has them), a cell's
// paragraph or a run; also rows that hold no cell at all. Every case lays
// out and paints, each cell's word stands on page 1 in the row's line, left
// to right, and its box on the painted page holds ink.
TEST(TableCells, CellsInsideContentControlsAreLaidOutAndDrawn)
{
    auto sdt = [](const QString& content, const QString& tag = QStringLiteral("c")) {
        return QStringLiteral("<w:sdt><w:sdtPr><w:tag w:val=\"%1\"/></w:sdtPr><w:sdtContent>%2</w:sdtContent></w:sdt>")
            .arg(tag, content);
    };
    const QString one = tc(2000, p(QStringLiteral("Uno"))), two = tc(2000, p(QStringLiteral("Duo")));
    const struct {
        const char* name;
        QString body;
        QStringList words;  // the words of one row, left to right
    } cases[] = {
        {"around the table", sdt(tbl({}, {2000, 2000}, tr({one, two}))), {"Uno", "Duo"}},
        {"around a row", tbl({}, {2000, 2000}, sdt(tr({one, two}))), {"Uno", "Duo"}},
        {"around each cell", tbl({}, {2000, 2000}, tr({sdt(one), sdt(two, QStringLiteral("d"))})), {"Uno", "Duo"}},
        {"around both cells", tbl({}, {2000, 2000}, tr({sdt(one + two)})), {"Uno", "Duo"}},
        {"nested around a cell",
         tbl({}, {2000, 2000},
             tr({one, sdt(QStringLiteral("<w:customXml w:element=\"x\">%1</w:customXml>").arg(two))})),
         {"Uno", "Duo"}},
        {"around a cell's paragraph",
         tbl({}, {2000, 2000}, tr({one, tc(2000, sdt(p(QStringLiteral("Duo"))))})),
         {"Uno", "Duo"}},
        {"around a run",
         tbl({}, {2000, 2000},
             tr({one,
                 tc(2000, QStringLiteral("<w:p>%1</w:p>").arg(sdt(QStringLiteral("<w:r><w:t>Duo</w:t></w:r>"))))})),
         {"Uno", "Duo"}},
        {"holding no cell", tbl({}, {2000, 2000}, tr({one, sdt(QString()), two})), {"Uno", "Duo"}},
        {"a row of no cells", tbl({}, {2000, 2000}, tr({one, two}) + QStringLiteral("<w:tr/>")), {"Uno", "Duo"}},
        {"a table of one empty row",
         tbl({}, {2000}, QStringLiteral("<w:tr/>")) + p(QStringLiteral("Uno Duo")),
         {"Uno", "Duo"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto doc = makeDocument(DocSpec(c.body + p(QStringLiteral("After"))));
        DocumentLayout layout(*doc);
        ASSERT_EQ(layout.pageCount(), 1);
        const QImage page = layout.renderPage(1, 72.0);
        ASSERT_FALSE(page.isNull());
        double x = 0;
        for (const QString& w : c.words) {
            SCOPED_TRACE(w.toStdString());
            const auto r = rectsOf(layout, *doc, w);
            ASSERT_EQ(r.size(), 1);
            EXPECT_EQ(r[0].page, 1);
            EXPECT_EQ(r[0].rect.top(), rectsOf(layout, *doc, c.words.front())[0].rect.top());
            EXPECT_GT(r[0].rect.left(), x);
            x = r[0].rect.right();
            int ink = 0;
            const QRect box = r[0].rect.toAlignedRect() & page.rect();
            for (int py = box.top(); py <= box.bottom(); ++py)
                for (int px = box.left(); px <= box.right(); ++px)
                    ink += qGray(page.pixel(px, py)) < 128;
            EXPECT_GT(ink, 4);
        }
    }
}

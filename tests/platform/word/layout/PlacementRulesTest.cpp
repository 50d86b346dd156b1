// Where text stands by rules that documents of other programs use: automatic
// paragraph spacing, tables aligned on the page, framed paragraphs, capitals
// and small capitals, the foot of a page after a table, and a header or footer
// that ends in a table. Each test's numbers come from LibreOffice 7.4's PDF of
// the same file (`soffice --headless --convert-to pdf`, then `pdftotext
// -bbox`, whose word boxes stand 0.2 points above the line's top).
#include "platform/word/layout/DocumentLayout.h"
#include "tests/platform/word/WordTestSupport.h"
#include "tests/platform/word/layout/LayoutFixture.h"

#include <gtest/gtest.h>

using namespace quillo;
using namespace quillo::test;
using namespace quillo::word::layout;

namespace placement {

// The top of the line that shows the first character of text (the first
// occurrence in the main text), and its page; {-1, -1} when none shows it.
std::pair<int, QRectF> lineOf(DocumentLayout& layout, const word::model::DocumentModel& doc, const QString& text)
{
    const int at = positionOf(doc, text);
    const QList<PageRect> r = at < 0 ? QList<PageRect>() : layout.rectsOf(doc.main(), at, at + 1);
    return r.isEmpty() ? std::make_pair(-1, QRectF()) : std::make_pair(r.front().page, r.front().rect);
}

const QString kAuto =
    QStringLiteral("<w:spacing w:before=\"100\" w:beforeAutospacing=\"1\" w:after=\"100\" w:afterAutospacing=\"1\"/>");
const QString kNoSpace = QStringLiteral("<w:spacing w:before=\"0\" w:after=\"0\"/>");

QString twoCellTable(const QString& left, const QString& right)
{
    auto cell = [](const QString& c) {
        return QStringLiteral("<w:tc><w:tcPr><w:tcW w:w=\"4680\" w:type=\"dxa\"/></w:tcPr>%1</w:tc>").arg(c);
    };
    return QStringLiteral("<w:tbl><w:tblPr><w:tblW w:w=\"9360\" w:type=\"dxa\"/><w:tblBorders>"
                          "<w:top w:val=\"single\" w:sz=\"4\"/><w:bottom w:val=\"single\" w:sz=\"4\"/>"
                          "</w:tblBorders></w:tblPr><w:tblGrid><w:gridCol w:w=\"4680\"/><w:gridCol w:w=\"4680\"/>"
                          "</w:tblGrid><w:tr>%1%2</w:tr></w:tbl>")
        .arg(cell(left), cell(right));
}

}  // namespace placement

using namespace placement;

// Automatic spacing (w:beforeAutospacing, w:afterAutospacing) is 14 points
// whatever w:before and w:after say, and like other spacing the larger of
// the space after and the space before stands between two paragraphs, in a
// cell as in the body. It is none before the document's first paragraph and
// a cell's first, after a cell's last, and between two items of one list
// (the same w:numId); items of two instances of a list keep it. The line
// tops are LibreOffice's for this file (its word boxes' tops + 0.2); with
// w:before and w:after read instead, the first line stood 5 points lower
// and each gap 9 points shorter; the cell's two paragraphs stood 42 points
// apart, their spaces added.
TEST(PlacementRules, AutomaticSpacingIsFourteenPointsWhereLibreOfficeGivesIt)
{
    DocSpec spec(QString{});
    spec.numbering = QStringLiteral(
        "<w:abstractNum w:abstractNumId=\"0\"><w:lvl w:ilvl=\"0\"><w:start w:val=\"1\"/>"
        "<w:numFmt w:val=\"decimal\"/><w:lvlText w:val=\"%1.\"/><w:pPr><w:ind w:left=\"720\" w:hanging=\"360\"/>"
        "</w:pPr></w:lvl></w:abstractNum><w:num w:numId=\"1\"><w:abstractNumId w:val=\"0\"/></w:num>"
        "<w:num w:numId=\"2\"><w:abstractNumId w:val=\"0\"/></w:num>");
    auto item = [](const QString& text, int numId) {
        return para(text, QStringLiteral("<w:numPr><w:ilvl w:val=\"0\"/><w:numId w:val=\"%1\"/></w:numPr>").arg(numId) +
                              kAuto);
    };
    spec.body = para(QStringLiteral("Auto1"), kAuto) + para(QStringLiteral("Auto2"), kAuto) +
                para(QStringLiteral("Plain1"), kNoSpace) + para(QStringLiteral("Auto3"), kAuto) +
                para(QStringLiteral("Plain2"), kNoSpace) +
                twoCellTable(para(QStringLiteral("Cella"), kAuto) + para(QStringLiteral("Cellb"), kAuto),
                             para(QStringLiteral("Cellc"), kNoSpace)) +
                para(QStringLiteral("Plain3"), kNoSpace) + item(QStringLiteral("Item1"), 1) +
                item(QStringLiteral("Item2"), 1) + item(QStringLiteral("Item3"), 2) +
                para(QStringLiteral("Plain4"), kNoSpace) +
                para(QStringLiteral("Auto4"), QStringLiteral("<w:spacing w:beforeAutospacing=\"1\" "
                                                             "w:afterAutospacing=\"1\"/><w:pageBreakBefore/>")) +
                para(QStringLiteral("Plain5"), kNoSpace);
    auto doc = makeDocument(spec);
    keepDocx(*doc, "autospacing");
    DocumentLayout layout(*doc);
    const struct {
        const char* text;
        int page;
        double top;  // LibreOffice's
    } lines[] = {
        {"Auto1", 1, 72.0},  {"Auto2", 1, 99.8},  {"Plain1", 1, 127.6}, {"Auto3", 1, 155.4},  {"Plain2", 1, 183.2},
        {"Cella", 1, 197.5}, {"Cellb", 1, 225.3}, {"Cellc", 1, 197.5},  {"Plain3", 1, 239.6}, {"Item1", 1, 267.4},
        {"Item2", 1, 281.2}, {"Item3", 1, 309.0}, {"Plain4", 1, 336.8}, {"Auto4", 2, 86.0},   {"Plain5", 2, 113.8},
    };
    for (const auto& l : lines) {
        SCOPED_TRACE(l.text);
        const auto [page, rect] = lineOf(layout, *doc, QLatin1String(l.text));
        EXPECT_EQ(page, l.page);
        EXPECT_NEAR(rect.top(), l.top, 0.15);
    }
}

// Where the settings turn HTML's spacing off
// (w:doNotUseHTMLParagraphAutoSpacing), automatic spacing is 5 points: in
// LibreOffice's PDF the paragraph stands 18.8 points below the one before
// and the one after 18.8 below it.
TEST(PlacementRules, AutomaticSpacingWithoutHtmlSpacingIsFivePoints)
{
    DocSpec spec(para(QStringLiteral("Plain1"), kNoSpace) + para(QStringLiteral("Auto1"), kAuto) +
                 para(QStringLiteral("Plain2"), kNoSpace));
    spec.compat = QStringLiteral("<w:doNotUseHTMLParagraphAutoSpacing/>");
    auto doc = makeDocument(spec);
    DocumentLayout layout(*doc);
    EXPECT_NEAR(lineOf(layout, *doc, QStringLiteral("Auto1")).second.top(), 90.8, 0.15);
    EXPECT_NEAR(lineOf(layout, *doc, QStringLiteral("Plain2")).second.top(), 109.6, 0.15);
}

namespace placement {

// A table of one row of two cells "<name>L" and "<name>R", each half of
// width twips, aligned by jc, with its own rules where borders is set.
QString alignedTable(const QString& name, const QString& jc, int width, bool borders, const QString& more = {})
{
    auto cell = [&](const QString& text) {
        return QStringLiteral("<w:tc><w:tcPr><w:tcW w:w=\"%1\" w:type=\"dxa\"/></w:tcPr>%2</w:tc>")
            .arg(width / 2)
            .arg(para(text, kNoSpace));
    };
    const QString rules = borders ? QStringLiteral("<w:tblBorders><w:top w:val=\"single\" w:sz=\"4\"/><w:left "
                                                   "w:val=\"single\" w:sz=\"4\"/><w:bottom w:val=\"single\" "
                                                   "w:sz=\"4\"/><w:right w:val=\"single\" w:sz=\"4\"/></w:tblBorders>")
                                  : QString();
    return QStringLiteral(
               "<w:tbl><w:tblPr><w:tblW w:w=\"%1\" w:type=\"dxa\"/><w:jc w:val=\"%2\"/>%3%4</w:tblPr>"
               "<w:tblGrid><w:gridCol w:w=\"%5\"/><w:gridCol w:w=\"%5\"/></w:tblGrid><w:tr>%6%7</w:tr></w:tbl>")
               .arg(width)
               .arg(jc, more, rules)
               .arg(width / 2)
               .arg(cell(name + QLatin1Char('L')), cell(name + QLatin1Char('R'))) +
           para(QStringLiteral("gap"), kNoSpace);
}

}  // namespace placement

// A table's w:jc: centred, it stands in the middle of the text, right
// aligned at its right edge, by the width of its grid, also where it is
// wider than the text (and runs out of the page on the left); its indent and
// its left rule do not move it as they move a left-aligned table. The left
// edges of the cells' text are LibreOffice's (pdftotext -bbox, less the 0.1
// its boxes stand off the pen); all stood at 77.7 and 177.7 (377.7 for the
// wide tables) before w:jc was read.
TEST(PlacementRules, AlignedTablesStandWhereLibreOfficePutsThem)
{
    const struct {
        const char* name;
        const char* jc;
        int width;
        bool borders;
        const char* more;
        double left, right;  // LibreOffice's
    } cases[] = {
        {"LeftNarrow", "left", 4000, true, "", 77.7, 177.7},
        {"LeftWide", "left", 12000, true, "", 77.7, 377.7},
        {"CentreNarrow", "center", 4000, true, "", 211.4, 311.4},
        {"CentreWide", "center", 12000, true, "", 11.4, 311.4},
        {"RightNarrow", "right", 4000, true, "", 345.4, 445.4},
        {"RightWide", "right", 12000, true, "", -54.6, 245.4},
        {"CentrePlain", "center", 4000, false, "", 211.4, 311.4},
        {"RightPlain", "right", 4000, false, "", 345.4, 445.4},
        {"CentreIndented", "center", 4000, true, "<w:tblInd w:w=\"720\" w:type=\"dxa\"/>", 211.4, 311.4},
    };
    QString body;
    for (const auto& c : cases)
        body += alignedTable(QLatin1String(c.name), QLatin1String(c.jc), c.width, c.borders, QLatin1String(c.more));
    auto doc = makeDocument({body});
    keepDocx(*doc, "aligned-tables");
    DocumentLayout layout(*doc);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(lineOf(layout, *doc, QLatin1String(c.name) + QLatin1Char('L')).second.left(), c.left, 0.2);
        EXPECT_NEAR(lineOf(layout, *doc, QLatin1String(c.name) + QLatin1Char('R')).second.left(), c.right, 0.2);
    }
}

// Framed paragraphs (w:framePr) stand at their frame's place and take no
// room in the text: a page number framed at the right of a footer stands
// beside the footer's first line, which stands where it would without it; a
// frame anchored to the page stands at its x and y; one that names no
// anchors counts x from the margin and y from the top margin. LibreOffice's
// PDF of this file (pdftotext -bbox) has the number's box at 534.1 on the
// footer's first line (728.4, the footer two lines high), the page's frame
// at (216, 288) and the other at (144, 108), the body's lines one under the
// other as if the frames were not there; in the flow, each framed paragraph
// took a line of its own and the footer was three lines high.
TEST(PlacementRules, FramedParagraphsStandAtTheirFramesPlace)
{
    const QString page = field(QStringLiteral(" PAGE "), QStringLiteral("1"));
    QString footer = QStringLiteral("<w:ftr><w:p><w:pPr><w:framePr w:wrap=\"around\" w:vAnchor=\"text\" "
                                    "w:hAnchor=\"margin\" w:xAlign=\"right\" w:y=\"1\"/>%1</w:pPr>%2</w:p>")
                         .arg(kNoSpace, page) +
                     para(QStringLiteral("Footer text"), kNoSpace + QStringLiteral("<w:ind w:right=\"360\"/>")) +
                     para(QStringLiteral("Footer two"), kNoSpace) + QStringLiteral("</w:ftr>");
    const QString body =
        para(QStringLiteral("Body one"), kNoSpace) +
        para(QStringLiteral("Framed on the page"),
             QStringLiteral("<w:framePr w:w=\"2880\" w:wrap=\"around\" w:vAnchor=\"page\" w:hAnchor=\"page\" "
                            "w:x=\"4320\" w:y=\"5760\"/>") +
                 kNoSpace) +
        para(QStringLiteral("Body two"), kNoSpace) +
        para(QStringLiteral("Framed by default"),
             QStringLiteral("<w:framePr w:w=\"2880\" w:wrap=\"around\" w:x=\"1440\" w:y=\"720\"/>") + kNoSpace) +
        para(QStringLiteral("Body three"), kNoSpace) +
        letterSection(QStringLiteral("<w:footerReference w:type=\"default\" r:id=\"rIdF1\"/>"));
    auto doc = makeDocument({body, {}, {{QStringLiteral("rIdF1"), footer}}});
    keepDocx(*doc, "frames");
    DocumentLayout layout(*doc);
    const struct {
        const char* text;
        double left, top;  // LibreOffice's
    } lines[] = {
        {"Body one", 72.0, 72.0},
        {"Body two", 72.0, 85.8},
        {"Body three", 72.0, 99.6},
        {"Framed on the page", 216.0, 288.0},
        {"Framed by default", 144.0, 108.0},
    };
    for (const auto& l : lines) {
        SCOPED_TRACE(l.text);
        const auto [pg, rect] = lineOf(layout, *doc, QLatin1String(l.text));
        EXPECT_EQ(pg, 1);
        EXPECT_NEAR(rect.left(), l.left, 0.2);
        EXPECT_NEAR(rect.top(), l.top, 0.2);
    }
    word::model::HeaderFooterStory* part = doc->headerFooter(QStringLiteral("word/rIdF1.xml"));
    ASSERT_TRUE(part);
    const word::model::Story& st = part->story;
    auto rectOf = [&](const QString& text) {
        const int at = int(st.text().indexOf(text));
        const QList<PageRect> r = layout.rectsOf(st, at, at + 1);
        return r.isEmpty() ? QRectF() : r.front().rect;
    };
    EXPECT_NEAR(rectOf(QStringLiteral("Footer text")).top(), 728.4, 0.2);
    EXPECT_NEAR(rectOf(QStringLiteral("Footer two")).top(), 742.2, 0.2);
    const QRectF number = rectOf(QStringLiteral("1"));
    EXPECT_NEAR(number.left(), 534.0, 0.2);
    EXPECT_NEAR(number.top(), 728.45, 0.2);
}

// Capitals (w:caps) and small capitals (w:smallCaps) are drawn: every letter
// a capital, and of small capitals the small letters as capitals at 80
// percent of the size, the blanks between them at the full size. The words'
// left edges are LibreOffice's (pdftotext -bbox less 0.1); as typed, "words"
// stood at 109.6 and 103.0.
TEST(PlacementRules, CapitalsAndSmallCapitalsAreDrawnAsLibreOfficeDrawsThem)
{
    auto doc = makeDocument(
        {para(QStringLiteral("Capital words here"), kNoSpace, QStringLiteral("<w:caps/>")) +
         para(QStringLiteral("Small Caps words here"), kNoSpace, QStringLiteral("<w:smallCaps/>")) +
         para(QStringLiteral("SMALL lower MiXed"), kNoSpace, QStringLiteral("<w:smallCaps/><w:sz w:val=\"48\"/>"))});
    keepDocx(*doc, "caps");
    DocumentLayout layout(*doc);
    const QString text = doc->main().text();
    const struct {
        const char* word;
        int from;  // where to look for it
        double left;
    } words[] = {
        {"words", 0, 125.66}, {"here", 0, 171.94},  {"Caps", 19, 108.9},  {"words", 19, 137.5},
        {"here", 19, 175.2},  {"lower", 41, 159.4}, {"MiXed", 41, 233.6}, {"X", 53, 261.4},
    };
    for (const auto& w : words) {
        SCOPED_TRACE(w.word);
        const int at = int(text.indexOf(QLatin1String(w.word), w.from));
        const QList<PageRect> r = layout.rectsOf(doc->main(), at, at + 1);
        ASSERT_FALSE(r.isEmpty());
        EXPECT_NEAR(r.front().rect.left(), w.left, 0.3);
    }
}

// A table's bottom rule takes its width in its last row, as its top rule in
// its first: with rules of 3 points above and below, the paragraph after the
// table stands 3 points lower than it would without the bottom one, and an
// inside rule between the rows does not count under the last. Line tops from
// LibreOffice's PDF (its boxes' tops + 0.2): before, each paragraph after a
// table stood 3 points (2 with the inside rule) higher.
TEST(PlacementRules, ATablesBottomRuleTakesItsWidthInItsLastRow)
{
    auto table = [](const QString& borders) {
        auto cell = [](const QString& t) {
            return QStringLiteral("<w:tc><w:tcPr><w:tcW w:w=\"4680\" w:type=\"dxa\"/></w:tcPr>%1</w:tc>")
                .arg(para(t, kNoSpace));
        };
        return QStringLiteral("<w:tbl><w:tblPr><w:tblW w:w=\"9360\" w:type=\"dxa\"/><w:tblBorders>%1</w:tblBorders>"
                              "</w:tblPr><w:tblGrid><w:gridCol w:w=\"4680\"/><w:gridCol w:w=\"4680\"/></w:tblGrid>"
                              "<w:tr>%2%3</w:tr><w:tr>%4%5</w:tr></w:tbl>")
            .arg(borders, cell(QStringLiteral("R1a")), cell(QStringLiteral("R1b")), cell(QStringLiteral("R2a")),
                 cell(QStringLiteral("R2b")));
    };
    const QString thick =
        QStringLiteral("<w:top w:val=\"single\" w:sz=\"24\"/><w:bottom w:val=\"single\" w:sz=\"24\"/>");
    auto doc = makeDocument(
        {para(QStringLiteral("P0"), kNoSpace) + table(thick) + para(QStringLiteral("P1"), kNoSpace) +
         table(thick + QStringLiteral("<w:insideH w:val=\"single\" w:sz=\"8\"/>")) +
         para(QStringLiteral("P2"), kNoSpace) + table(QStringLiteral("<w:bottom w:val=\"single\" w:sz=\"24\"/>")) +
         para(QStringLiteral("P3"), kNoSpace)});
    keepDocx(*doc, "bottom-rules");
    DocumentLayout layout(*doc);
    EXPECT_NEAR(lineOf(layout, *doc, QStringLiteral("P1")).second.top(), 119.4, 0.15);
    EXPECT_NEAR(lineOf(layout, *doc, QStringLiteral("P2")).second.top(), 167.8, 0.15);
    EXPECT_NEAR(lineOf(layout, *doc, QStringLiteral("P3")).second.top(), 212.2, 0.15);
}

// A table row at a page's foot fits where its cells' text does: the space a
// line spaced at 1.08 lines has below its text may run past the page's end,
// as under a body paragraph's last line. After a table and four empty
// paragraphs, a heading kept with the table after it stays on the page with
// that table's first row in LibreOffice's PDF with the top margin 13 and 14
// points below an inch (the row's 1.07 points of space below its text reach
// 0 and 1 points past the page's end) and goes on to the next page at 15;
// at 13 and 14 it went on to the next page before.
TEST(PlacementRules, ARowAtThePageFootFitsWhereItsTextDoes)
{
    auto cell = [](const QString& t) {
        return QStringLiteral("<w:tc><w:tcPr><w:tcW w:w=\"4680\" w:type=\"dxa\"/></w:tcPr>%1</w:tc>").arg(para(t));
    };
    const QString table =
        QStringLiteral("<w:tbl><w:tblPr><w:tblW w:w=\"9360\" w:type=\"dxa\"/><w:tblBorders><w:top w:val=\"single\" "
                       "w:sz=\"4\"/><w:bottom w:val=\"single\" w:sz=\"4\"/><w:insideH w:val=\"single\" w:sz=\"4\"/>"
                       "</w:tblBorders></w:tblPr><w:tblGrid><w:gridCol w:w=\"4680\"/><w:gridCol w:w=\"4680\"/>"
                       "</w:tblGrid><w:tr>%1%2</w:tr><w:tr>%3%4</w:tr></w:tbl>")
            .arg(cell(QStringLiteral("A1")), cell(QStringLiteral("B1")), cell(QStringLiteral("A2")),
                 cell(QStringLiteral("B2")));
    for (const auto& [points, page] : {std::pair{12, 1}, {13, 1}, {14, 1}, {15, 2}}) {
        SCOPED_TRACE(points);
        QString body = lines(20) + table + QStringLiteral("<w:p/><w:p/><w:p/><w:p/>") +
                       para(QStringLiteral("Heading"), QStringLiteral("<w:pStyle w:val=\"KeptHeading\"/>")) + table;
        body += letterSection().replace(QStringLiteral("w:top=\"1440\""),
                                        QStringLiteral("w:top=\"%1\"").arg(1440 + points * 20));
        DocSpec spec(body);
        spec.runDefaults = QStringLiteral("<w:rFonts w:ascii=\"Carlito\" w:hAnsi=\"Carlito\"/><w:sz w:val=\"22\"/>");
        spec.paraDefaults = QStringLiteral("<w:spacing w:after=\"160\" w:line=\"259\" w:lineRule=\"auto\"/>");
        spec.styles =
            QStringLiteral("<w:style w:type=\"paragraph\" w:styleId=\"KeptHeading\"><w:name w:val=\"Kept Heading\"/>"
                           "<w:pPr><w:keepNext/><w:keepLines/><w:spacing w:before=\"240\" w:after=\"0\"/></w:pPr>"
                           "<w:rPr><w:sz w:val=\"32\"/></w:rPr></w:style>");
        auto doc = makeDocument(spec);
        keepDocx(*doc, QStringLiteral("row-at-foot-%1").arg(points).toUtf8().constData());
        DocumentLayout layout(*doc);
        EXPECT_EQ(lineOf(layout, *doc, QStringLiteral("Heading")).first, page);
    }
}

// A header or a footer that ends in a table has no paragraph after it: the
// body starts under the header's table, and the footer's table stands on the
// footer's distance from the page's foot. LibreOffice's PDF of this file
// (pdftotext -bbox) has the body's first line at 91.2 (under the header's
// four rows, which pass the top margin) and the footer's first row at 700.8;
// with the empty paragraph the story ends in laid out, the body stood some
// 14 points lower and the footer 13 points higher.
TEST(PlacementRules, AHeaderOrFooterEndingInATableEndsThere)
{
    auto table = [](const QString& word) {
        QString rows;
        for (int i = 1; i <= 4; ++i)
            rows += QStringLiteral("<w:tr><w:tc><w:tcPr><w:tcW w:w=\"4000\" w:type=\"dxa\"/></w:tcPr>%1</w:tc></w:tr>")
                        .arg(para(word + QString::number(i), kNoSpace));
        return QStringLiteral("<w:tbl><w:tblPr><w:tblW w:w=\"4000\" w:type=\"dxa\"/></w:tblPr><w:tblGrid>"
                              "<w:gridCol w:w=\"4000\"/></w:tblGrid>%1</w:tbl>")
            .arg(rows);
    };
    const QString body = para(QStringLiteral("Body one"), kNoSpace) + para(QStringLiteral("Body two"), kNoSpace) +
                         letterSection(QStringLiteral("<w:headerReference w:type=\"default\" r:id=\"rIdH1\"/>"
                                                      "<w:footerReference w:type=\"default\" r:id=\"rIdF1\"/>"));
    auto doc = makeDocument({body,
                             {},
                             {{QStringLiteral("rIdH1"), QStringLiteral("<w:hdr>%1</w:hdr>").arg(table("Head"))},
                              {QStringLiteral("rIdF1"), QStringLiteral("<w:ftr>%1</w:ftr>").arg(table("Foot"))}}});
    keepDocx(*doc, "table-ends-header");
    DocumentLayout layout(*doc);
    const auto [pg, rect] = lineOf(layout, *doc, QStringLiteral("Body one"));
    EXPECT_EQ(pg, 1);
    EXPECT_NEAR(rect.top(), 91.2, 0.3);
    word::model::HeaderFooterStory* footer = doc->headerFooter(QStringLiteral("word/rIdF1.xml"));
    ASSERT_TRUE(footer);
    const int at = int(footer->story.text().indexOf(QStringLiteral("Foot1")));
    const QList<PageRect> r = layout.rectsOf(footer->story, at, at + 1);
    ASSERT_FALSE(r.isEmpty());
    EXPECT_NEAR(r.front().rect.top(), 700.8, 0.3);
}

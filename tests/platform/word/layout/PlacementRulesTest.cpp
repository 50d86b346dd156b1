// Where text stands by rules that documents of other programs use: automatic
// paragraph spacing, tables aligned on the page, framed paragraphs, capitals
// and small capitals, and the foot of a page after a table. Each test's
// numbers come from LibreOffice 7.4's PDF of the same file (`soffice
// --headless --convert-to pdf`, then `pdftotext -bbox`, whose word boxes
// stand 0.2 points above the line's top).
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

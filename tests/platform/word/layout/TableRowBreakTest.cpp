// Table rows across page breaks: a row that does not fit breaks where the
// page ends, each cell keeping the lines that fit and continuing at the top
// of the next page under the table's heading rows; a row marked not to break
// moves whole, and heading rows never break. Positions are those LibreOffice
// gives the same files.
#include "platform/word/layout/DocumentLayout.h"
#include "tests/platform/word/layout/LayoutFixture.h"

#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace quillo;
using namespace quillo::test;
using namespace quillo::word::layout;

namespace rowbreak {

// Words W1, W2, ... for a cell whose lines can be told apart.
QString words(int from, int to)
{
    QStringList w;
    for (int i = from; i <= to; ++i)
        w << QStringLiteral("W%1").arg(i);
    return w.join(QLatin1Char(' '));
}

QString cell(const QString& paras, int twips)
{
    return QStringLiteral("<w:tc><w:tcPr><w:tcW w:w=\"%1\" w:type=\"dxa\"/></w:tcPr>%2</w:tc>").arg(twips).arg(paras);
}

// A two-column grid table with single rules all round and a heading row.
QString table(const QString& rows)
{
    return QStringLiteral(
               "<w:tbl><w:tblPr><w:tblW w:w=\"9360\" w:type=\"dxa\"/><w:tblBorders>"
               "<w:top w:val=\"single\" w:sz=\"4\"/><w:left w:val=\"single\" w:sz=\"4\"/>"
               "<w:bottom w:val=\"single\" w:sz=\"4\"/><w:right w:val=\"single\" w:sz=\"4\"/>"
               "<w:insideH w:val=\"single\" w:sz=\"4\"/><w:insideV w:val=\"single\" w:sz=\"4\"/></w:tblBorders>"
               "</w:tblPr><w:tblGrid><w:gridCol w:w=\"2880\"/><w:gridCol w:w=\"6480\"/></w:tblGrid>"
               "<w:tr><w:trPr><w:tblHeader/></w:trPr>%1%2</w:tr>%3</w:tbl>")
        .arg(cell(para(QStringLiteral("Head A")), 2880), cell(para(QStringLiteral("Head B")), 6480), rows);
}

// About thirty pages of a paper: double-spaced paragraphs of numbered words
// (w1, w2, ...), and every third paragraph a table under a heading row whose
// rows hold from one to a dozen single-spaced lines, every other table with
// a row marked not to break.
QString longPaper()
{
    QString body;
    int word = 0;
    unsigned seed = 7;
    auto next = [&](unsigned n) {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) % n;
    };
    auto paragraph = [&](int n, const QString& pPr) {
        QStringList w;
        for (int i = 0; i < n; ++i)
            w << QStringLiteral("w%1").arg(++word);
        return para(w.join(QLatin1Char(' ')), pPr);
    };
    const QString doubled =
        QStringLiteral("<w:spacing w:line=\"480\" w:lineRule=\"auto\"/><w:ind w:firstLine=\"720\"/>");
    const QString single = QStringLiteral("<w:spacing w:after=\"0\" w:line=\"240\" w:lineRule=\"auto\"/>");
    for (int p = 0; p < 36; ++p) {
        body += paragraph(60 + int(next(140)), doubled);
        if (p % 3 != 2)
            continue;
        QString rows;
        const int count = 2 + int(next(4));
        for (int r = 0; r < count; ++r) {
            const bool whole = r == 1 && p % 2 == 0;
            // The second cell's words are drawn first, as in the file measured
            // against LibreOffice; one at a time, so that every compiler
            // makes the same paper.
            const QString second = cell(paragraph(10 + int(next(150)), single), 6480);
            const QString first = cell(paragraph(3 + int(next(20)), single), 2880);
            rows += QStringLiteral("<w:tr>%1%2%3</w:tr>")
                        .arg(whole ? QStringLiteral("<w:trPr><w:cantSplit/></w:trPr>") : QString(), first, second);
        }
        body += table(rows);
    }
    return body;
}

// Where a word of the main text or of the notes shows: its first page and
// the top of its line there.
struct At {
    int page = 0;
    double top = 0;
};

At where(DocumentLayout& layout, word::model::DocumentModel& doc, const QString& w)
{
    const word::model::Story* stories[] = {&doc.main(), doc.hasNotes(false) ? &doc.footnotes().story : nullptr};
    for (const word::model::Story* st : stories) {
        if (!st)
            continue;
        const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("\\b%1\\b").arg(w)).match(st->text());
        if (!m.hasMatch())
            continue;
        const auto r = layout.rectsOf(*st, int(m.capturedStart()), int(m.capturedEnd()));
        if (!r.isEmpty())
            return {r[0].page, r[0].rect.top()};
    }
    return {};
}

QString notePara(const QString& text)
{
    return QStringLiteral("<w:p><w:pPr><w:pStyle w:val=\"FootnoteText\"/></w:pPr><w:r><w:rPr><w:rStyle "
                          "w:val=\"FootnoteReference\"/></w:rPr><w:footnoteRef/></w:r><w:r><w:t "
                          "xml:space=\"preserve\"> %1</w:t></w:r></w:p>")
        .arg(text);
}

QString textRun(const QString& t) { return QStringLiteral("<w:r><w:t xml:space=\"preserve\">%1</w:t></w:r>").arg(t); }

// A row of a short first cell and a second cell of the given paragraphs.
QString row(const QString& second, const QString& trPr = {})
{
    return QStringLiteral("<w:tr><w:trPr>%1</w:trPr>%2%3</w:tr>")
        .arg(trPr, cell(para(QStringLiteral("Short")), 2880), cell(second, 6480));
}

}  // namespace rowbreak

using namespace rowbreak;

// Each case's words where LibreOffice shows them in its PDF of the same
// file (page, and the top of the line to half a point). Lines are 13.8
// points; the body ends at 720.
TEST(TableRowBreak, RowsBreakWhereLibreOfficeBreaksThem)
{
    const QString widow = QStringLiteral("<w:widowControl/>");
    const QString after = para(QStringLiteral("After"));
    struct Expect {
        const char* word;
        int page;
        double top;
    };
    struct Case {
        const char* name;
        QString body;
        std::vector<QString> notes;
        std::vector<Expect> expect;
        int pages;
    } cases[] = {
        // Five lines of the second cell fit under the first forty lines;
        // the other seven go on under the repeated heading row, and the
        // next row follows them.
        {"split",
         lines(40) +
             table(row(para(words(1, 120))) +
                   QStringLiteral("<w:tr>%1%2</w:tr>")
                       .arg(cell(para(QStringLiteral("Next A")), 2880), cell(para(QStringLiteral("Next B")), 6480))) +
             after,
         {},
         {{"W1", 1, 638.8},
          {"Short", 1, 638.8},
          {"W62", 1, 694.0},
          {"W63", 2, 86.8},
          {"W120", 2, 155.8},
          {"Next", 2, 170.1},
          {"After", 2, 184.4}},
         2},
        // A row marked not to break moves whole, and its heading row with it.
        {"cantsplit",
         lines(40) + table(row(para(words(1, 120)), QStringLiteral("<w:cantSplit/>"))) + after,
         {},
         {{"Head", 2, 72.5}, {"W1", 2, 86.8}, {"Short", 2, 86.8}, {"W120", 2, 224.8}, {"After", 2, 239.1}},
         2},
        // The cells keep the lines that fit whatever their paragraphs'
        // widow control: one line before the break, one after it.
        {"orphan",
         lines(44) + table(row(para(words(1, 60), widow))) + after,
         {},
         {{"W1", 1, 694.0}, {"W14", 1, 694.0}, {"W15", 2, 86.8}, {"W60", 2, 128.2}, {"After", 2, 142.5}},
         2},
        {"widow",
         lines(40) + table(row(para(words(1, 74), widow))) + after,
         {},
         {{"W62", 1, 694.0}, {"W63", 2, 86.8}, {"W74", 2, 86.8}, {"After", 2, 101.1}},
         2},
        // Double-spaced lines in a cell: the last one before the break
        // needs only its text's height on the page.
        {"double",
         lines(40) +
             table(row(para(words(1, 120), QStringLiteral("<w:spacing w:line=\"480\" w:lineRule=\"auto\"/>")))) + after,
         {},
         {{"W1", 1, 638.8},
          {"W38", 1, 694.0},
          {"W39", 2, 86.8},
          {"W51", 2, 114.4},
          {"W120", 2, 280.0},
          {"After", 2, 308.1}},
         2},
        // A row taller than a page runs over four, its cells breaking apart.
        {"tall",
         lines(10) +
             table(QStringLiteral("<w:tr>%1%2</w:tr>")
                       .arg(cell(para(words(1000, 1400)), 2880), cell(para(words(1, 700)), 6480))) +
             after,
         {},
         {{"W1", 1, 224.8},
          {"W341", 1, 694.0},
          {"W1104", 1, 694.0},
          {"W342", 2, 86.8},
          {"W1105", 2, 86.8},
          {"W700", 2, 625.0},
          {"W1239", 2, 694.0},
          {"W1240", 3, 86.8},
          {"W1374", 3, 694.0},
          {"W1375", 4, 86.8},
          {"W1400", 4, 197.2},
          {"After", 4, 211.5}},
         4},
        // Paragraphs in a cell keep their space after within the part, and
        // a paragraph that ends before the break ends the cell's part.
        {"paras",
         lines(38) +
             table(
                 QStringLiteral("<w:tr>%1%2</w:tr>")
                     .arg(cell(para(words(1000, 1030)) + para(words(1031, 1040)), 2880),
                          cell(para(words(1, 30), QStringLiteral("<w:spacing w:after=\"240\"/>")) + para(words(31, 80)),
                               6480))) +
             after,
         {},
         {{"W1", 1, 611.2},
          {"W66", 1, 692.2},
          {"W1020", 1, 694.0},
          {"W67", 2, 86.8},
          {"W80", 2, 100.6},
          {"W1021", 2, 86.8},
          {"W1040", 2, 183.4},
          {"After", 2, 197.7}},
         2},
        // A part gives up lines until the note its reference brings fits at
        // the foot of the page; the note of a later line goes with the rest.
        {"note",
         lines(38) +
             table(row(QStringLiteral("<w:p>%1%2%3%4%5</w:p>")
                           .arg(textRun(words(1, 20)), noteRef(1), textRun(QLatin1Char(' ') + words(21, 100)),
                                noteRef(2), textRun(QLatin1Char(' ') + words(101, 120))))) +
             after,
         {notePara(QStringLiteral("Early note.")), notePara(QStringLiteral("Late note."))},
         {{"W1", 1, 611.2},
          {"W73", 1, 680.2},
          {"Early", 1, 708.5},
          {"W74", 2, 86.8},
          {"W120", 2, 142.0},
          {"After", 2, 156.3},
          {"Late", 2, 708.5}},
         2},
    };
    for (const Case& c : cases) {
        auto doc = makeDocument({c.body, c.notes});
        keepDocx(*doc, c.name);
        DocumentLayout layout(*doc);
        EXPECT_EQ(layout.pageCount(), c.pages) << c.name;
        for (const Expect& e : c.expect) {
            const At at = where(layout, *doc, QLatin1String(e.word));
            EXPECT_EQ(at.page, e.page) << c.name << " " << e.word;
            EXPECT_NEAR(at.top, e.top, 0.5) << c.name << " " << e.word;
        }
    }
}

// Both parts of a broken row are drawn closed: the part on the first page
// has its rule under its last line, and the part on the next page its
// rules down both sides from under the repeated heading row.
TEST(TableRowBreak, BothPartsOfABrokenRowHaveTheirRules)
{
    auto doc = makeDocument({lines(40) + table(row(para(words(1, 120)))) + para(QStringLiteral("After"))});
    DocumentLayout layout(*doc);
    ASSERT_EQ(layout.pageCount(), 2);
    auto inked = [](const QImage& img, const QRect& area) {
        int n = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                n += qGray(img.pixel(x, y)) < 200;
        return n;
    };
    // At 144 dpi: two pixels a point. The first part ends 69.5 points (five
    // lines and the rule) under its top at 638.8.
    const QImage one = layout.renderPage(1, 144.0), two = layout.renderPage(2, 144.0);
    EXPECT_GT(inked(one, QRect(2 * 80, 2 * 708, 2 * 440, 2)), 2 * 400);     // the rule under the part
    EXPECT_EQ(inked(one, QRect(2 * 80, 2 * 710, 2 * 440, 2 * 10)), 0);      // nothing under it
    EXPECT_GT(inked(two, QRect(2 * 72 - 1, 2 * 100, 2, 2 * 60)), 2 * 50);   // the left rule beside the part
    EXPECT_GT(inked(two, QRect(2 * 540 - 1, 2 * 100, 2, 2 * 60)), 2 * 50);  // and the right one
    if (qEnvironmentVariableIsSet("QUILLO_LAYOUT_PNG")) {
        one.save(qEnvironmentVariable("QUILLO_LAYOUT_PNG") + QStringLiteral(".row1.png"));
        two.save(qEnvironmentVariable("QUILLO_LAYOUT_PNG") + QStringLiteral(".row2.png"));
    }
}

// Thirty pages with tables on most of them: every page begins where
// LibreOffice begins it, in the body and in each cell of the rows it breaks.
// The list holds each word that LibreOffice sets on a later page than the
// word before it; the words between follow from them.
TEST(TableRowBreak, ALongPaperOfTablesBreaksWhereLibreOfficeDoes)
{
    auto doc = makeDocument({longPaper()});
    keepDocx(*doc, "long");
    DocumentLayout layout(*doc);
    EXPECT_EQ(layout.pageCount(), 30);
    const std::pair<int, int> breaks[] = {
        {358, 2},   {810, 3},   {837, 3},   {1131, 4},  {1461, 5},  {1476, 5},  {1789, 6},  {2081, 7},
        {2182, 7},  {2483, 8},  {2748, 9},  {3080, 10}, {3357, 11}, {3588, 12}, {3960, 13}, {4247, 14},
        {4342, 14}, {4624, 15}, {4654, 15}, {4973, 16}, {5249, 17}, {5585, 18}, {5592, 18}, {5866, 19},
        {6160, 20}, {6237, 20}, {6512, 21}, {6804, 22}, {7143, 23}, {7502, 24}, {7776, 25}, {7822, 25},
        {8128, 26}, {8424, 27}, {8760, 28}, {9048, 29}, {9133, 29}, {9436, 30}, {9468, 30}};
    for (const auto& [w, page] : breaks) {
        EXPECT_EQ(where(layout, *doc, QStringLiteral("w%1").arg(w)).page, page) << "w" << w;
        EXPECT_LT(where(layout, *doc, QStringLiteral("w%1").arg(w - 1)).page, page) << "w" << w - 1;
    }
}

// A note whose reference LibreOffice leaves in the part of a row on the
// page before sits at the foot of the next page there, away from its
// reference. The notes of this file stand at the foot of the page that holds
// their reference (w:pos pageBottom), as they do outside tables: here the
// line with the reference goes on with the rest of the row, and its note
// with it.
TEST(TableRowBreak, ANoteStaysOnThePageOfItsReferenceInABrokenRow)
{
    const QString noted = QStringLiteral("<w:p>%1%2%3</w:p>")
                              .arg(textRun(words(1, 40)), noteRef(1), textRun(QLatin1Char(' ') + words(41, 120)));
    auto doc = makeDocument(
        {lines(41) + table(row(noted)) + para(QStringLiteral("After")),
         {notePara(QStringLiteral("A note about the sources of the chapter, long enough to take three lines at the "
                                  "foot of a page when it is set in the font of the body, as a student's notes "
                                  "often are when they cite an archive and say what it holds."))}});
    keepDocx(*doc, "late-note");
    DocumentLayout layout(*doc);
    const At ref = where(layout, *doc, QStringLiteral("W41")), note = where(layout, *doc, QStringLiteral("archive"));
    EXPECT_EQ(where(layout, *doc, QStringLiteral("W1")).page, 1);
    EXPECT_EQ(ref.page, 2);
    EXPECT_EQ(note.page, 2);
    EXPECT_GT(note.top, 600.0);
}

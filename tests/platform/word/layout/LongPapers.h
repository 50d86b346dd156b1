#pragma once
// Two long papers made the same on every run, for comparing the engine's
// pages with another word processor's pages of the same file: one of
// six-column tables whose cells merge across columns (w:gridSpan) and down
// rows (w:vMerge) over several pages, and one ending in a sixty-entry
// bibliography of hanging indents, long entries and italic titles. And the
// first words of each laid-out page, to hold against that other program's.
//
//     auto doc = makeDocument(mergedTablesPaper());
//     DocumentLayout layout(*doc);
//     EXPECT_EQ(pageWords(layout, *doc, 2), QStringLiteral("w412 w413 w414"));
#include "platform/word/layout/DocumentLayout.h"
#include "tests/platform/word/layout/LayoutFixture.h"

#include <QRegularExpression>
#include <QStringList>

namespace quillo::test {

// A linear congruential sequence from a fixed seed: the same numbers on
// every compiler and run.
class PaperDice {
public:
    explicit PaperDice(unsigned seed) : seed_(seed) {}
    // A number from 0 to n - 1.
    int below(int n)
    {
        seed_ = seed_ * 1103515245u + 12345u;
        return int((seed_ >> 16) % unsigned(n));
    }

private:
    unsigned seed_;
};

// Words of a vocabulary for cells and titles, picked by the dice.
inline QString someWords(PaperDice& dice, int count)
{
    static const char* const vocabulary[] = {"archive", "harbour", "ledger", "orchard",  "quarry", "meadow", "granary",
                                             "beacon",  "pasture", "tundra", "lantern",  "vessel", "furrow", "cistern",
                                             "sextant", "mill",    "canal",  "forge",    "chapel", "market", "tannery",
                                             "wharf",   "estate",  "parish", "vineyard", "toll",   "manor"};
    QStringList out;
    for (int i = 0; i < count; ++i)
        out << QLatin1String(vocabulary[dice.below(int(std::size(vocabulary)))]);
    return out.join(QLatin1Char(' '));
}

// About twelve pages: double-spaced paragraphs of numbered words (w1, w2,
// ...) and after every second one a table of six fixed columns under a
// repeated heading row of two cells spanning columns. Each body row begins
// with a cell merged down over one to three rows ("Region" and its number),
// and one row in four joins two of its cells into one. The cells' first
// words name their table, row and column (t2r5c3), so that a page's first
// words say which cell begins it; the rest are picked from a vocabulary.
// With rowsWhole, every body row is marked not to break across pages
// (w:cantSplit).
inline DocSpec mergedTablesPaper(unsigned seed = 170, bool rowsWhole = false)
{
    PaperDice dice(seed);
    int word = 0;
    auto body = [&](int n) {
        QStringList w;
        for (int i = 0; i < n; ++i)
            w << QStringLiteral("w%1").arg(++word);
        return para(w.join(QLatin1Char(' ')),
                    QStringLiteral("<w:widowControl/><w:spacing w:after=\"0\" w:line=\"480\" w:lineRule=\"auto\"/>"
                                   "<w:ind w:firstLine=\"720\"/>"));
    };
    const QString single = QStringLiteral("<w:spacing w:after=\"0\" w:line=\"240\" w:lineRule=\"auto\"/>");
    const int grid[] = {1200, 1800, 1500, 1620, 1620, 1620};
    auto cell = [&](int firstColumn, int span, const QString& text, const QString& tcPr = {}) {
        int width = 0;
        for (int c = firstColumn; c < firstColumn + span; ++c)
            width += grid[c];
        return QStringLiteral("<w:tc><w:tcPr><w:tcW w:w=\"%1\" w:type=\"dxa\"/>%2%3</w:tcPr>%4</w:tc>")
            .arg(width)
            .arg(span > 1 ? QStringLiteral("<w:gridSpan w:val=\"%1\"/>").arg(span) : QString(), tcPr,
                 para(text, single));
    };
    QString borders;
    for (const char* side : {"top", "left", "bottom", "right", "insideH", "insideV"})
        borders += QStringLiteral("<w:%1 w:val=\"single\" w:sz=\"4\" w:space=\"0\" w:color=\"000000\"/>")
                       .arg(QLatin1String(side));
    QString gridXml;
    for (int w : grid)
        gridXml += QStringLiteral("<w:gridCol w:w=\"%1\"/>").arg(w);
    QString out;
    for (int t = 1; t <= 5; ++t) {
        out += body(90 + dice.below(120));
        out += body(60 + dice.below(90));
        QString rows = QStringLiteral("<w:tr><w:trPr><w:tblHeader/></w:trPr>%1%2%3%4</w:tr>")
                           .arg(cell(0, 1, QStringLiteral("Place")), cell(1, 2, QStringLiteral("Holdings and dues")),
                                cell(3, 2, QStringLiteral("Years recorded")), cell(5, 1, QStringLiteral("Notes")));
        const int count = 14 + dice.below(16);
        int mergeLeft = 0, region = 0;
        for (int r = 1; r <= count; ++r) {
            QString cells;
            if (mergeLeft == 0) {
                mergeLeft = 1 + dice.below(3);
                cells += cell(0, 1, QStringLiteral("Region %1").arg(++region),
                              mergeLeft > 1 ? QStringLiteral("<w:vMerge w:val=\"restart\"/>") : QString());
            } else {
                cells += cell(0, 1, QString(), QStringLiteral("<w:vMerge/>"));
            }
            --mergeLeft;
            const int joined = dice.below(4) == 0 ? 1 + dice.below(4) : 0;  // the first of two joined columns
            for (int c = 1; c < 6; ++c) {
                const bool joins = c == joined;
                const QString text = QStringLiteral("t%1r%2c%3 ").arg(t).arg(r).arg(c) +
                                     someWords(dice, joins ? 4 + dice.below(14) : 1 + dice.below(9));
                cells += cell(c, joins ? 2 : 1, text);
                c += joins ? 1 : 0;
            }
            rows += QStringLiteral("<w:tr>%1%2</w:tr>")
                        .arg(rowsWhole ? QStringLiteral("<w:trPr><w:cantSplit/></w:trPr>") : QString(), cells);
        }
        out += QStringLiteral("<w:tbl><w:tblPr><w:tblW w:w=\"9360\" w:type=\"dxa\"/><w:tblBorders>%1</w:tblBorders>"
                              "<w:tblLayout w:type=\"fixed\"/></w:tblPr><w:tblGrid>%2</w:tblGrid>%3</w:tbl>")
                   .arg(borders, gridXml, rows);
    }
    out += body(80);
    return DocSpec(out);
}

// A run of text, italic where asked.
inline QString paperRun(const QString& text, bool italic = false)
{
    return QStringLiteral("<w:r>%1<w:t xml:space=\"preserve\">%2</w:t></w:r>")
        .arg(italic ? QStringLiteral("<w:rPr><w:i/></w:rPr>") : QString(), text.toHtmlEscaped());
}

// Two pages of double-spaced text, then a bibliography of sixty entries as
// a student's paper sets one: single-spaced entries under a half-inch
// hanging indent, a blank line's space between them, widow control on. Most
// are books ("Surname, Given. Title. City: Publisher, year."), one in three
// an article with its journal; one in five runs to four lines or more. The
// surnames are each entry's own (Aldous1, Barrow2, ...), so that a page's
// first words say which entry begins it.
inline DocSpec bibliographyPaper(unsigned seed = 60)
{
    PaperDice dice(seed);
    int word = 0;
    QString out;
    for (int p = 0; p < 6; ++p) {
        QStringList w;
        const int n = 60 + dice.below(60);
        for (int i = 0; i < n; ++i)
            w << QStringLiteral("w%1").arg(++word);
        out += para(w.join(QLatin1Char(' ')),
                    QStringLiteral("<w:widowControl/><w:spacing w:after=\"0\" w:line=\"480\" w:lineRule=\"auto\"/>"
                                   "<w:ind w:firstLine=\"720\"/>"));
    }
    out += para(QStringLiteral("Bibliography"),
                QStringLiteral("<w:pageBreakBefore/><w:spacing w:after=\"480\"/><w:jc w:val=\"center\"/>"));
    static const char* const surnames[] = {"Aldous",  "Barrow", "Castell", "Dunmore", "Ellery", "Fenwick",
                                           "Garland", "Hollis", "Ingram",  "Jessop",  "Kendal", "Lowther"};
    static const char* const cities[] = {"Chicago", "Oxford", "New York", "Cambridge, MA", "London", "Berkeley"};
    const QString entryPPr = QStringLiteral("<w:widowControl/><w:spacing w:after=\"240\" w:line=\"240\" "
                                            "w:lineRule=\"auto\"/><w:ind w:left=\"720\" w:hanging=\"720\"/>");
    for (int e = 1; e <= 60; ++e) {
        const QString author = QStringLiteral("%1%2, %3.")
                                   .arg(QLatin1String(surnames[(e - 1) * 12 / 60 % 12]))
                                   .arg(e)
                                   .arg(QLatin1String(dice.below(2) ? "Margaret" : "Thomas J"));
        const bool article = dice.below(3) == 0;
        const int length = dice.below(5) == 0 ? 14 + dice.below(16) : 3 + dice.below(8);
        QString title = someWords(dice, length);
        title[0] = title[0].toUpper();
        QString runs = paperRun(author + QLatin1Char(' '));
        if (article) {
            runs += paperRun(QStringLiteral("\u201C%1.\u201D ").arg(title));
            QString journal = QStringLiteral("Journal of ") + someWords(dice, 1 + dice.below(3));
            runs += paperRun(journal, true);
            runs += paperRun(QStringLiteral(" %1, no. %2 (%3): %4\u2013%5.")
                                 .arg(3 + dice.below(40))
                                 .arg(1 + dice.below(4))
                                 .arg(1950 + dice.below(70))
                                 .arg(10 + dice.below(200))
                                 .arg(220 + dice.below(200)));
        } else {
            runs += paperRun(title + QLatin1Char('.'), true);
            runs += paperRun(QStringLiteral(" %1: %2 Press, %3.")
                                 .arg(QLatin1String(cities[dice.below(int(std::size(cities)))]))
                                 .arg(QLatin1String(surnames[dice.below(12)]))
                                 .arg(1950 + dice.below(70)));
        }
        out += QStringLiteral("<w:p><w:pPr>%1</w:pPr>%2</w:p>").arg(entryPPr, runs);
    }
    return DocSpec(out);
}

// The first n words (runs of letters and digits) of the main text a page
// shows, or with `last` its last n words.
inline QString pageWords(word::layout::DocumentLayout& layout, const word::model::DocumentModel& doc, int page,
                         bool last = false, int n = 3)
{
    const auto [from, to] = layout.mainSpan(page);
    if (from < 0)
        return {};
    static const QRegularExpression wordRe(QStringLiteral("[\\p{L}\\p{N}]+"));
    QStringList words;
    auto it = wordRe.globalMatch(doc.main().text().left(to + 1), from);
    while (it.hasNext()) {
        words << it.next().captured();
        if (words.size() > n)
            words.removeAt(last ? 0 : n);
    }
    return words.join(QLatin1Char(' '));
}

// Of the words matching `token` in the main text (each of them there once),
// the one earliest in the text that each page shows, by page from the
// first: on a page of table rows the first cell's word, whatever order the
// page's rows and cells draw in; empty for a page that shows none.
inline QStringList earliestTokens(word::layout::DocumentLayout& layout, const word::model::DocumentModel& doc,
                                  const QRegularExpression& token)
{
    QStringList out(layout.pageCount());
    auto it = token.globalMatch(doc.main().text());
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        const auto rects = layout.rectsOf(doc.main(), int(m.capturedStart()), int(m.capturedEnd()));
        if (!rects.isEmpty() && rects.first().page >= 1 && out[rects.first().page - 1].isEmpty())
            out[rects.first().page - 1] = m.captured();
    }
    return out;
}

}  // namespace quillo::test

// Fitting an auto-fit table's columns to their contents, as Word does for a
// table made with AutoFitBehavior 1 (w:tblLayout "autofit"): each grid column
// gets the width of its widest line, and when the lines do not all fit the
// width the table has, the columns share it between their longest words and
// their widest lines. A cell spanning several columns widens them evenly
// where they are too narrow for it. The table keeps its total width at most.
#include "platform/word/om/TableFormat.h"

#include "platform/word/om/Document.h"
#include "platform/word/om/Formatting.h"
#include "platform/word/om/Range.h"

#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QRegularExpression>

#include <algorithm>
#include <numeric>

namespace quillo::word {

namespace autofit {

// Word's default cell margins: 5.4 points on each side.
constexpr double kCellMargins = 2 * 5.4;
// The narrowest column an empty cell leaves.
constexpr double kEmptyColumn = kCellMargins + 2;

struct Need {
    double widest = 0;   // the widest line, unbroken
    double longest = 0;  // the longest word, which cannot break
};

// The widths of a text in the font of its first character, in points.
Need measure(Document& doc, model::Story& story, int start, int end)
{
    Need need;
    if (end <= start)
        return need;
    const RangePtr text = std::make_shared<Range>(doc.shared_from_this(), &story, start, end);
    const QString visible = text->Text();
    if (visible.trimmed().isEmpty())
        return need;
    const FontPtr font = std::make_shared<Range>(doc.shared_from_this(), &story, start, start + 1)->Font();
    const double size = font->Size() > 0 && font->Size() < 1639 ? font->Size() : 12.0;
    static const QRegularExpression lines(QStringLiteral("[\\r\\x0b\\x07]"));
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        // No fonts without a GUI application: half an em per character.
        for (const QString& line : visible.split(lines, Qt::SkipEmptyParts)) {
            need.widest = std::max(need.widest, line.size() * size / 2);
            for (const QString& word : line.split(blanks, Qt::SkipEmptyParts))
                need.longest = std::max(need.longest, word.size() * size / 2);
        }
        return need;
    }
    // Measured at a hundred pixels per point, then scaled back.
    QFont f(font->Name());
    f.setPixelSize(qRound(size * 100));
    f.setBold(font->Bold() != 0);
    f.setItalic(font->Italic() != 0);
    const QFontMetricsF fm(f);
    for (const QString& line : visible.split(lines, Qt::SkipEmptyParts)) {
        need.widest = std::max(need.widest, fm.horizontalAdvance(line) / 100);
        for (const QString& word : line.split(blanks, Qt::SkipEmptyParts))
            need.longest = std::max(need.longest, fm.horizontalAdvance(word) / 100);
    }
    return need;
}

}  // namespace autofit

void Table::fitToContents()
{
    const ColumnsPtr columns = Columns();
    const int count = columns->Count();
    if (count < 1)
        return;
    double available = 0;
    for (int i = 1; i <= count; ++i)
        available += columns->Item(i)->Width();
    const TableLayout t = layout();
    const auto grid = gridOf(*doc_, *story_, t);
    std::vector<double> widest(size_t(count), autofit::kEmptyColumn);
    std::vector<double> longest(size_t(count), autofit::kEmptyColumn);
    struct Spanning {
        int first, span;
        autofit::Need need;
    };
    std::vector<Spanning> spanning;
    for (size_t r = 0; r < t.rows.size(); ++r) {
        for (size_t c = 0; c < t.rows[r].cells.size() && c < grid[r].size(); ++c) {
            const auto [first, mark] = t.rows[r].cells[c];
            autofit::Need need = autofit::measure(*doc_, *story_, first, mark);
            need.widest += autofit::kCellMargins;
            need.longest += autofit::kCellMargins;
            const auto [col, span] = grid[r][c];
            if (col < 0 || col >= count)
                continue;
            if (span <= 1) {
                widest[size_t(col)] = std::max(widest[size_t(col)], need.widest);
                longest[size_t(col)] = std::max(longest[size_t(col)], need.longest);
            } else {
                spanning.push_back({col, std::min(span, count - col), need});
            }
        }
    }
    // A spanning cell widens the columns under it evenly where they fall short.
    for (const Spanning& s : spanning) {
        auto widen = [&](std::vector<double>& w, double needed) {
            const double have = std::accumulate(w.begin() + s.first, w.begin() + s.first + s.span, 0.0);
            if (needed > have)
                for (int k = s.first; k < s.first + s.span; ++k)
                    w[size_t(k)] += (needed - have) / s.span;
        };
        widen(widest, s.need.widest);
        widen(longest, s.need.longest);
    }
    const double sumWidest = std::accumulate(widest.begin(), widest.end(), 0.0);
    const double sumLongest = std::accumulate(longest.begin(), longest.end(), 0.0);
    std::vector<double> widths = widest;
    if (sumWidest > available) {
        // Every column keeps its longest word; the rest of the room goes by
        // how much more each column's widest line needs.
        const double share = sumLongest < available ? (available - sumLongest) / (sumWidest - sumLongest) : 0.0;
        for (size_t i = 0; i < widths.size(); ++i)
            widths[i] = longest[i] + (widest[i] - longest[i]) * share;
    }
    for (int i = 1; i <= count; ++i)
        columns->Item(i)->SetWidth(std::min(1584.0, std::round(widths[size_t(i - 1)] * 20) / 20), 0);
}

}  // namespace quillo::word

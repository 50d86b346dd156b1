#pragma once
// Walks over the lines placed on a page: the lines a placed line stands
// for (a table row's cells' lines, with those of vertically merged cells),
// and the story positions it may show; the queries and painting use them
// (DocumentLayout.cpp, LayoutPaint.cpp).
#include "platform/word/layout/LayoutTables.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace quillo::word::layout {

// The lines a placed line stands for: itself, or the lines of a table row's cells.
std::vector<Placed> expand(const Placed& pl);

// The story positions [from, to) a placed body line may show: its own,
// or for a part of a table row broken across pages the whole row's, as
// the row's cells keep their lines in cell order, not in the order of
// the parts.
inline std::pair<int, int> spanOf(const Placed& pl)
{
    const Para& p = *pl.para;
    if (!p.cells.empty()) {
        // A row that begins a page, or goes on over one, shows the
        // lines of the cells merged down into it that go on there.
        int from = p.lines.front().from;
        for (const Cell& c : p.cells)
            if (c.mergeTop && (p.startsPage || p.lines.size() > 1))
                from = std::min(from, c.mergeTop->mergeRows.front()->lines.front().from);
        return {from, p.lines.back().to};
    }
    const LineBox& b = p.lines[size_t(pl.line)];
    return {b.from, b.to};
}

// The parts of a vertical merge's rows, row by row, each part of a row
// broken across pages on its own: its height, and whether it begins a
// page (a row placed at a page's top, or a row's part after a break).
struct MergePart {
    double height;
    bool startsPage;
};
inline std::vector<MergePart> mergeParts(const Cell& merged)
{
    std::vector<MergePart> parts;
    for (size_t r = 0; r < merged.mergeRows.size(); ++r) {
        const Para& row = *merged.mergeRows[r];
        for (size_t m = 0; m < row.lines.size(); ++m)
            parts.push_back({row.lines[m].height, m > 0 || (r > 0 && row.startsPage)});
    }
    return parts;
}
// Which of those parts part `part` of the merge's row `row` is.
inline size_t mergePartOf(const Cell& merged, size_t row, size_t part)
{
    size_t n = part;
    for (size_t r = 0; r < row; ++r)
        n += merged.mergeRows[r]->lines.size();
    return n;
}

template <class F>
void forEachMerged(const Cell& merged, size_t from, double x, double y, F&& f);

// The same, one by one, without making a list.
template <class F>
void forEachPlaced(const Placed& pl, F&& f)
{
    if (pl.para->cells.empty()) {
        f(pl);
        return;
    }
    const Para& row = *pl.para;
    const size_t part = size_t(pl.line);
    for (size_t c = 0; c < row.cells.size(); ++c) {
        const Cell& cell = row.cells[c];
        // A vertically merged cell's lines go with the rows of the merge
        // on each page: those the page's first of its rows holds.
        // Each part of a broken row goes on with them on its new page.
        if (cell.mergedDown) {
            forEachMerged(cell, part, pl.x + row.rowX + cell.x + cell.pad, pl.y, f);
            continue;
        }
        if (cell.mergeTop) {
            if (row.startsPage || part > 0)
                forEachMerged(*cell.mergeTop, mergePartOf(*cell.mergeTop, cell.mergeRow, part),
                              pl.x + row.rowX + cell.x + cell.pad, pl.y, f);
            continue;
        }
        // The cell's lines in this part of the row (all of them in a row of one part).
        const int from = part < row.partFrom.size() ? row.partFrom[part][c] : 0;
        const int to = part + 1 < row.partFrom.size() ? row.partFrom[part + 1][c] : cellLines(cell);
        double y = pl.y + (part == 0 ? cell.above : 0.0);
        int first = 0;
        for (const auto& cp : cell.paras) {
            const int n = int(cp->lines.size());
            const int a = std::max(from, first), b = std::min(to, first + n);
            if (a < b) {
                y += a == first && cp->firstSegment ? cp->props.before : 0;
                for (int k = a; k < b; ++k) {
                    forEachPlaced({cp.get(), k - first, pl.x + row.rowX + cell.x + cell.pad, y}, f);
                    y += cp->lines[size_t(k - first)].height;
                }
                y += b == first + n && cp->lastSegment ? cp->props.after : 0;
            }
            first += n;
        }
    }
}

// The lines of a vertically merged cell that stand in its merge's row
// parts from part `from` up to the next that begins a page, placed from
// y at x: a line stands in the first part that it ends in. Below a page
// break the lines follow one another from the top of the part that
// begins the page, as LibreOffice breaks such a cell.
template <class F>
void forEachMerged(const Cell& merged, size_t from, double x, double y, F&& f)
{
    const std::vector<MergePart> parts = mergeParts(merged);
    size_t to = from + 1;
    while (to < parts.size() && !parts[to].startsPage)
        ++to;
    std::vector<double> bottoms;
    double sum = 0;
    for (const MergePart& part : parts)
        bottoms.push_back(sum += part.height);
    double top = merged.above, base = 0;
    bool first = true;
    size_t home = 0;  // the lines' parts only grow, as the lines go down
    for (const auto& cp : merged.paras) {
        top += cp->firstSegment ? cp->props.before : 0;
        for (size_t k = 0; k < cp->lines.size(); ++k) {
            const double h = cp->lines[k].height;
            while (home + 1 < parts.size() && top + h > bottoms[home] + 0.01)
                ++home;
            if (home >= from && home < to) {
                if (first && from > 0)
                    base = top;
                first = false;
                forEachPlaced({cp.get(), int(k), x, y + top - base}, f);
            }
            top += h;
        }
        top += cp->lastSegment ? cp->props.after : 0;
    }
}

// The index in its paragraph's text layout of story position pos.
int layoutIndex(const Para& p, int pos);

}  // namespace quillo::word::layout

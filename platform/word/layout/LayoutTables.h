#pragma once
// The table a row of the text belongs to as its rows are laid out: its
// grid, borders, margins and open vertical merges (LayoutTables.cpp).
#include "platform/word/layout/LayoutLines.h"

#include <map>
#include <vector>

namespace quillo::word::layout {

// A table cell's left and right margins where neither the table nor its
// style gives them.
constexpr double kCellPad = 108 * kTwip;

// Tables: the current table's grid and borders, from its first row.
struct TableState {
    int id = -1;
    QString styleId;  // w:tblStyle, else the default table style
    std::vector<double> grid;
    double indent = 0;
    std::map<QString, Border> borders;  // top, left, bottom, right, insideH, insideV
    // The cells' left and right margins (w:tblCellMar of the table, else
    // of its style), which a cell's own w:tcMar overrides.
    double marginLeft = kCellPad, marginRight = kCellPad;
    std::vector<Para*> headerRows;
    // Vertical merges still open, by the grid column they begin at:
    // the rows they take so far (the first holds the merged cell) and
    // that cell's index in it.
    struct Merge {
        std::vector<std::pair<Para*, size_t>> rows;  // each row and the merge's cell in it
        double above = 0;                            // the height of the rows before the last
        double text = -1;                            // the height of the merged cell's text, once measured
    };
    std::map<size_t, Merge> merges;
};

// The number of lines of a cell.
int cellLines(const Cell& c);

}  // namespace quillo::word::layout

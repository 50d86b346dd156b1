#pragma once
// What a laid-out story is made of: paragraphs (or their parts up to a
// page break) with their lines, table cells and borders, a line placed on
// a page, and what a story shows in place of its characters
// (LayoutParagraphs.cpp, LayoutDisplay.cpp).
#include "platform/word/layout/LayoutLooks.h"

#include <QColor>
#include <QSizeF>
#include <QStringList>
#include <QTextLayout>

#include <map>
#include <memory>

namespace quillo::word::layout {

struct Para;
struct ParaText;  // a paragraph's text as it is gathered for Qt (LayoutParagraphs.cpp)

// The leader a tab shows: where the tab runs on its line (layout x).
struct Leader {
    int at = 0;  // layout index of the tab
    QString style;
    double x1 = 0, x2 = 0;
};

struct Border {
    bool on = false;
    double width = 0.5;
    QColor color = Qt::black;
};

// A cell of a table row: its paragraphs laid out at the cell's width.
struct Cell {
    double x = 0, width = 0;  // from the table's left edge
    std::vector<std::unique_ptr<Para>> paras;
    Border top, left, bottom, right;
    double rules = 0;  // the width the rules above and below the cell add to its row
    double above = 0;  // of which above its text (a table's first row)
    double pad = 0;    // from the cell's left edge to its text: its left margin
    // The first cell of a vertical merge (w:vMerge "restart") that the rows
    // below continue: its text runs down over them, so its height counts in
    // the merge's last row, not in its own.
    bool mergedDown = false;
    // Of a merged cell: the rows of its merge, its own first, which it
    // keeps in order to place its lines in them.
    std::vector<const Para*> mergeRows;
    // Of a continuation: the merged cell it goes on with, and which of that
    // merge's rows this one is.
    const Cell* mergeTop = nullptr;
    size_t mergeRow = 0;
    // A cell of a merge whose rule below (above) is only drawn where the
    // row below it (its own row) begins a page: the row below, or null.
    const Para* openBelow = nullptr;
    bool openAbove = false;
};

struct LineBox {
    double height = 0;
    double baseline = 0;   // from the line's top
    double text = -1;      // how much of the height the text needs (extra spacing below may run past the body)
    int from = 0, to = 0;  // story positions [from, to)
};

// One paragraph, or the part of it up to a page break, laid out at a width.
struct Para {
    const Story* story = nullptr;
    int start = 0, end = 0;  // story positions; end is the terminating character
    int section = 0;
    ParaProps props;
    std::unique_ptr<QTextLayout> tl;
    std::vector<int> toStory;  // layout index -> story position less start (one more than the text)
    int numberLength = 0;      // a list number in front of the text (layout indexes 0 to this)
    std::vector<LineBox> lines;
    std::vector<std::pair<int, int>> notes;  // (line, footnote index)
    std::vector<Leader> leaders;             // by layout index
    // What the paragraph showed besides its own characters, which edits
    // elsewhere can change: its list number (with its tab or blank) and the
    // marks of the note references in it. A paragraph kept from the last
    // layout is laid out again when either differs now.
    QString number;
    QStringList noteMarks;
    // Its note marks were numbered again with the widths they had, so that
    // its lines stand as they stood: its text is laid out again only when
    // it is next drawn or hit (Impl::reshaped).
    bool reshape = false;
    QStringList shapedMarks;  // while it waits: the marks its laid-out text shows
    // Each mark its laid-out text shows is a number of its own look, in a
    // font whose digits share one advance: a number of as many digits takes
    // its place without moving anything.
    bool digitMarks = false;
    // Its marks were numbered again, each keeping its count of digits, and
    // noteMarks was not read again: it is read when needed (only while reshape).
    bool marksUnread = false;
    // In a list (numbered or not): its text may change the numbers of the
    // list paragraphs after it.
    bool listed = false;
    bool inCell = false;  // laid out as a cell's paragraph
    bool firstSegment = true;
    bool lastSegment = true;
    bool breakAfter = false;
    bool separator = false;  // the line above notes
    double width = 0;
    // A table row: one line as tall as its tallest cell.
    std::vector<Cell> cells;
    int table = -1;  // which table of the story (rows only)
    bool headerRow = false;
    bool cantSplit = false;  // the row goes to the next page whole (w:cantSplit)
    double minHeight = 0;    // w:trHeight
    // The last row of a vertical merge: how tall it must be for the merged
    // cell's text to end in it, after the rows above it in the merge.
    double mergeNeed = 0;
    // Set as pages are made: the row is the first of the table's on its
    // page, under the heading rows repeated there.
    bool startsPage = false;
    // A row after its table's first: the width of the table's top rule,
    // which LibreOffice draws above the row where it begins a page without
    // heading rows repeated there.
    double topRule = 0;
    double rowX = 0;  // the table's left edge from the margin
    // A row broken across pages has one line for each part; partFrom[m][c]
    // is the first line of cell c in part m, counted over the cell's
    // paragraphs. Empty for a row in one part.
    std::vector<std::vector<int>> partFrom;

    double height() const
    {
        double h = 0;
        for (const LineBox& l : lines)
            h += l.height;
        return h;
    }
};

struct Placed {
    Para* para = nullptr;
    int line = 0;
    double x = 0;  // the page x of the layout's origin
    double y = 0;  // the top of the line on the page
};

// What the positions [base, base + hidden.size()) of a story show in place
// of their characters.
struct Display {
    int base = 0;
    std::vector<char> hidden;
    bool hiddenAt(int pos) const { return hidden[size_t(pos - base)] != 0; }
    std::map<int, QString> subst;   // text shown in place of the character at a position
    std::map<int, QString> before;  // marks shown before the character at a position (bookmark brackets)
    // Inline shapes with their size in points (a width of 0: as wide as the column).
    std::map<int, QSizeF> shapes;
};

// Whether custom tab stops were given to Qt, and the farthest
// right-aligned one.
struct TabsSet {
    bool any = false;
    double rightTabReach = 0.0;
};

}  // namespace quillo::word::layout

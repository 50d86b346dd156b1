#pragma once
// Word's table formatting beyond the table itself: Borders of a table or of
// cells, Columns with their widths, Cells collections (a row's, a column's
// or the selection's) with Merge, and Rows with Add.
#include "platform/word/om/Tables.h"
#include "platform/word/model/PropertyBag.h"

#include <functional>
#include <vector>

namespace quillo::word {

class Border;
class Borders;
class Cells;
class Column;
class Columns;
class Rows;
using BorderPtr = std::shared_ptr<Border>;
using BordersPtr = std::shared_ptr<Borders>;
using CellsPtr = std::shared_ptr<Cells>;
using ColumnPtr = std::shared_ptr<Column>;
using ColumnsPtr = std::shared_ptr<Columns>;
using RowsPtr = std::shared_ptr<Rows>;

enum WdBorderType {
    wdBorderTop = -1,
    wdBorderLeft = -2,
    wdBorderBottom = -3,
    wdBorderRight = -4,
    wdBorderHorizontal = -5,
    wdBorderVertical = -6,
};

enum WdLineStyle {
    wdLineStyleNone = 0,
    wdLineStyleSingle = 1,
    wdLineStyleDot = 2,
    wdLineStyleDashSmallGap = 3,
    wdLineStyleDashLargeGap = 4,
    wdLineStyleDashDot = 5,
    wdLineStyleDashDotDot = 6,
    wdLineStyleDouble = 7,
};

// WdLineWidth is in eighths of a point: 2 (0.25 pt), 4, 6, 8, 12 (1.5 pt), 18, 24, 36, 48.
enum WdLineWidth { wdLineWidth025pt = 2, wdLineWidth050pt = 4, wdLineWidth150pt = 12 };

// The property sets a Borders object works on (a table's w:tblPr, or the
// w:tcPr of each of some cells), looked up afresh on each use.
struct BorderTargets {
    std::function<std::vector<model::PropertyBag*>()> bags;
    const char* element = "w:tblBorders";           // or w:tcBorders
    std::function<model::PropertyBag*()> tableBag;  // where a cell without its own border looks
    DocumentPtr doc;
};

class Border : public Object {
public:
    Border(BorderTargets targets, int index) : t_(std::move(targets)), index_(index) {}
    // WdLineStyle; 9999999 when the targets differ.
    int LineStyle() const;
    void setLineStyle(int style);
    int LineWidth() const;
    void setLineWidth(int width);
    bool Visible() const { return LineStyle() != wdLineStyleNone; }
    void setVisible(bool v) { setLineStyle(v ? wdLineStyleSingle : wdLineStyleNone); }

private:
    QString attr(const model::PropertyBag& bag, const char* name, bool fallbackToTable) const;
    void set(const std::function<void(QString& val, QString& sz)>& f);
    BorderTargets t_;
    int index_;
};

class Borders : public Object {
public:
    explicit Borders(BorderTargets targets) : t_(std::move(targets)) {}
    BorderPtr Item(int index) const;
    // All outside and inside borders on (single, 0.5 pt) or off.
    bool Enable() const;
    void setEnable(bool on);
    int OutsideLineStyle() const { return Item(wdBorderTop)->LineStyle(); }
    void setOutsideLineStyle(int style);
    int InsideLineStyle() const { return Item(wdBorderHorizontal)->LineStyle(); }
    void setInsideLineStyle(int style);

private:
    BorderTargets t_;
};

// Some cells of one table, by (row, column) from 1 in row order.
class Cells : public Object {
public:
    Cells(TablePtr table, std::vector<std::pair<int, int>> cells) : table_(std::move(table)), cells_(std::move(cells))
    {
    }
    int Count() const { return int(cells_.size()); }
    CellPtr Item(int index) const;
    int VerticalAlignment() const;
    void setVerticalAlignment(int v);
    BordersPtr Borders() const;
    // Merges the cells (of one row) into the first: their texts become its
    // paragraphs and it spans their grid columns.
    void Merge();

private:
    TablePtr table_;
    std::vector<std::pair<int, int>> cells_;
};

class Column : public Object {
public:
    Column(TablePtr table, int index) : table_(std::move(table)), index_(index) {}
    int Index() const { return index_; }
    // The width of the grid column in points.
    double Width() const;
    void setWidth(double points) { SetWidth(points, 0); }
    // Sets the column's width; the other columns keep theirs (RulerStyle 0).
    void SetWidth(double columnWidth, int rulerStyle = 0);
    CellsPtr Cells() const;
    // Selects the column's cells (the document's selection becomes a block of cells).
    void Select();

private:
    TablePtr table_;
    int index_;
};

class Columns : public Object {
public:
    explicit Columns(TablePtr table) : table_(std::move(table)) {}
    int Count() const;
    ColumnPtr Item(int index) const;

private:
    TablePtr table_;
};

class Rows : public Object {
public:
    explicit Rows(TablePtr table) : table_(std::move(table)) {}
    int Count() const { return table_->rowsCount(); }
    RowPtr Item(int index) const { return table_->Rows(index); }
    RowPtr First() const { return Item(1); }
    RowPtr Last() const { return Item(Count()); }
    // A new row like the last one (or like beforeRow, before it), with empty cells.
    RowPtr Add(const RowPtr& beforeRow = nullptr);

private:
    TablePtr table_;
};

// The grid columns each cell of a table covers, from 0: (first, span) per cell.
std::vector<std::vector<std::pair<int, int>>> gridOf(Document& doc, const model::Story& story, const TableLayout& t);

}  // namespace quillo::word

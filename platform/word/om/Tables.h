#pragma once
// Word's tables: Tables, Table, Rows, Row, Cell. A table lives in the story as
// cells ending in cell marks and rows ending in row marks (Chr(7) each); these
// objects find their table again by the first row's mark.
#include "platform/word/om/Word.h"
#include "platform/word/model/Story.h"

#include <vector>

namespace quillo::word {

class Table;
class Row;
class Cell;
class Borders;
class Cells;
class Columns;
class Rows;
using TablePtr = std::shared_ptr<Table>;
using RowPtr = std::shared_ptr<Row>;
using CellPtr = std::shared_ptr<Cell>;

// Where a table's rows and cells are in its story.
struct TableLayout {
    struct RowSpan {
        int start = 0;
        int mark = 0;                            // the row mark
        std::vector<std::pair<int, int>> cells;  // (first character, cell mark)
    };
    int start = 0;
    int end = 0;  // one past the last row mark
    quint32 firstRowObject = 0;
    std::vector<RowSpan> rows;
    // The tables of a story, in order.
    static std::vector<TableLayout> of(Document& doc, const model::Story& story);
    // At least the tables that meet [from, to), or that hold `from` when
    // the two are equal, in order (callers check each one). After an edit
    // a short range is answered by reading only the tables around it, so
    // that editing a table in a long document does not read the document.
    static std::vector<TableLayout> meeting(Document& doc, const model::Story& story, int from, int to);
};

class Cell : public Object {
public:
    Cell(TablePtr table, int row, int column) : table_(std::move(table)), row_(row), column_(column) {}
    int RowIndex() const { return row_; }
    int ColumnIndex() const { return column_; }
    // The cell's text and its end-of-cell mark.
    RangePtr Range() const;
    // WdCellVerticalAlignment: 0 top, 1 centre, 3 bottom.
    int VerticalAlignment() const;
    void setVerticalAlignment(int v);
    // TableFormat.h: the cell's borders; Select makes the cell the selection.
    std::shared_ptr<word::Borders> Borders() const;
    void Select();
    TablePtr table() const { return table_; }

private:
    TablePtr table_;
    int row_;
    int column_;
};

class Row : public Object {
public:
    Row(TablePtr table, int index) : table_(std::move(table)), index_(index) {}
    int Index() const { return index_; }
    RangePtr Range() const;
    int cellsCount() const;
    CellPtr Cells(int column) const;
    // TableFormat.h: all the row's cells.
    std::shared_ptr<word::Cells> Cells() const;
    // Repeated as a heading row at the top of each page.
    bool HeadingFormat() const;
    void setHeadingFormat(bool v);

private:
    TablePtr table_;
    int index_;
};

class Table : public Object, public std::enable_shared_from_this<Table> {
public:
    // `at`: a position in the table (where it was last seen to begin,
    // say), if known; the table looks for itself there first after an edit.
    Table(DocumentPtr doc, model::Story* story, quint32 firstRowObject, int at = -1)
        : doc_(std::move(doc)), story_(story), first_(firstRowObject), at_(at)
    {
    }
    RangePtr Range() const;
    int rowsCount() const;
    int columnsCount() const;
    RowPtr Rows(int index);
    CellPtr Cell(int row, int column);
    void setStyle(const StylePtr& style);
    // Word may widen the columns to fit their contents (w:tblLayout is not
    // "fixed"); Tables.Add with auto-fit 0 makes a table of fixed widths.
    bool AllowAutoFit() const;
    // TableAutoFit.cpp: the grid columns fitted to the cells' texts within
    // the table's present width (what Word keeps doing for an auto-fit
    // table; the document does it for each one when it is saved).
    void fitToContents();
    // TableFormat.h: the table's rows, grid columns and borders; Select makes
    // the whole table the selection.
    std::shared_ptr<word::Rows> Rows();
    std::shared_ptr<word::Columns> Columns();
    std::shared_ptr<word::Borders> Borders();
    void Select();

    TableLayout layout() const;
    DocumentPtr document() const { return doc_; }
    model::Story* story() const { return story_; }
    quint32 firstRowObject() const { return first_; }

private:
    DocumentPtr doc_;
    model::Story* story_;
    quint32 first_;
    mutable int at_;
};

class Tables : public Object {
public:
    Tables(DocumentPtr doc, model::Story* story, int start, int end);
    int Count() const;
    TablePtr Item(int index) const;
    // A table of numRows by numColumns before the paragraph at range (the
    // range's text goes), with single borders (behaviour 1) and fixed column
    // widths (auto-fit 0) or widths fitted later to the contents (1).
    TablePtr Add(const RangePtr& range, int numRows, int numColumns, int defaultTableBehavior = 1,
                 int autoFitBehavior = 0);

private:
    // The range is the whole story: every table of the story is in it.
    bool wholeStory() const;
    std::vector<TableLayout> inRange() const;
    DocumentPtr doc_;
    model::Story* story_;
    std::shared_ptr<model::LiveSpan> span_;
};

}  // namespace quillo::word

#include "platform/word/om/TableFormat.h"

#include "platform/word/WordError.h"
#include "platform/word/model/Edit.h"
#include "platform/word/model/Xml.h"
#include "platform/word/om/Constants.h"
#include "platform/word/om/Document.h"
#include "platform/word/om/Range.h"
#include "platform/word/om/Selection.h"

#include <pugixml.hpp>

#include <algorithm>
#include <optional>

namespace quillo::word {

namespace ch = model::ch;

namespace {

const char* borderName(int index)
{
    switch (index) {
    case wdBorderTop:
        return "w:top";
    case wdBorderLeft:
        return "w:left";
    case wdBorderBottom:
        return "w:bottom";
    case wdBorderRight:
        return "w:right";
    case wdBorderHorizontal:
        return "w:insideH";
    case wdBorderVertical:
        return "w:insideV";
    default:
        return nullptr;
    }
}

const char* const kStyles[] = {"nil", "single", "dotted", "dashSmallGap", "dashed", "dotDash", "dotDotDash", "double"};
const int kWidths[] = {2, 4, 6, 8, 12, 18, 24, 36, 48};

int styleNumber(const QString& v)
{
    if (v.isEmpty() || v == QLatin1String("none"))
        return wdLineStyleNone;
    for (int i = 0; i < 8; ++i)
        if (v == QLatin1String(kStyles[i]))
            return i;
    return wdLineStyleSingle;  // other line kinds read as a plain line
}

// The children of a border element (w:tblBorders, w:tcBorders) as a document.
bool loadInner(pugi::xml_document& d, const model::PropElement* e)
{
    return e &&
           d.load_buffer(e->inner.constData(), size_t(e->inner.size()), pugi::parse_default | pugi::parse_fragment);
}

QByteArray innerOf(const pugi::xml_document& d)
{
    QByteArray out;
    for (pugi::xml_node n : d.children())
        out += xml::serializeNode(n);
    return out;
}

model::Special* objectAt(Table& table, int pos)
{
    return table.document()->model().editObject(table.story()->attr(pos).obj);
}

// A cell mark's Special, by row and column from 1.
model::Special* cellObject(Table& table, const TableLayout& t, int row, int column)
{
    if (row < 1 || size_t(row) > t.rows.size() || column < 1 || size_t(column) > t.rows[size_t(row - 1)].cells.size())
        throw noSuchMember(QStringLiteral("Cells"));
    return objectAt(table, t.rows[size_t(row - 1)].cells[size_t(column - 1)].second);
}

std::vector<int> gridWidths(const QByteArray& grid)
{
    std::vector<int> out;
    pugi::xml_document d;
    if (d.load_buffer(grid.constData(), size_t(grid.size())))
        for (pugi::xml_node c : d.child("w:tblGrid").children("w:gridCol"))
            out.push_back(c.attribute("w:w").as_int());
    return out;
}

QByteArray gridXml(const std::vector<int>& widths)
{
    QByteArray g = "<w:tblGrid>";
    for (int w : widths)
        g += "<w:gridCol w:w=\"" + QByteArray::number(w) + "\"/>";
    return g + "</w:tblGrid>";
}

}  // namespace

std::vector<std::vector<std::pair<int, int>>> gridOf(Document& doc, const model::Story& story, const TableLayout& t)
{
    std::vector<std::vector<std::pair<int, int>>> out;
    for (const auto& r : t.rows) {
        std::vector<std::pair<int, int>> row;
        int col = 0;
        if (const model::Special* rs = doc.model().object(story.attr(r.mark).obj))
            col = rs->props.attr("w:gridBefore", "w:val").value_or(QStringLiteral("0")).toInt();
        for (const auto& c : r.cells) {
            const model::Special* s = doc.model().object(story.attr(c.second).obj);
            const int span = s ? std::max(1, s->props.val("w:gridSpan").value_or(QStringLiteral("1")).toInt()) : 1;
            row.emplace_back(col, span);
            col += span;
        }
        out.push_back(std::move(row));
    }
    return out;
}

// ------------------------------------------------------------ borders

QString Border::attr(const model::PropertyBag& bag, const char* name, bool fallbackToTable) const
{
    pugi::xml_document d;
    if (loadInner(d, bag.find(t_.element))) {
        if (pugi::xml_node b = d.child(borderName(index_)))
            return QString::fromUtf8(b.attribute(name).value());
    }
    if (fallbackToTable && t_.tableBag) {
        // A cell without a border of its own shows the table's.
        if (model::PropertyBag* tb = t_.tableBag(); tb && loadInner(d, tb->find("w:tblBorders")))
            if (pugi::xml_node b = d.child(borderName(index_)))
                return QString::fromUtf8(b.attribute(name).value());
    }
    return {};
}

int Border::LineStyle() const
{
    t_.doc->ensureOpen();
    std::optional<int> common;
    for (model::PropertyBag* bag : t_.bags()) {
        const int v = styleNumber(attr(*bag, "w:val", true));
        if (common && *common != v)
            return int(wdUndefined);
        common = v;
    }
    return common.value_or(wdLineStyleNone);
}

int Border::LineWidth() const
{
    t_.doc->ensureOpen();
    std::optional<int> common;
    for (model::PropertyBag* bag : t_.bags()) {
        const QString sz = attr(*bag, "w:sz", true);
        const int v = sz.isEmpty() ? wdLineWidth050pt : sz.toInt();
        if (common && *common != v)
            return int(wdUndefined);
        common = v;
    }
    return common.value_or(wdLineWidth050pt);
}

void Border::set(const std::function<void(QString& val, QString& sz)>& f)
{
    t_.doc->ensureOpen();
    for (model::PropertyBag* bag : t_.bags()) {
        model::PropElement e;
        if (const model::PropElement* old = bag->find(t_.element))
            e = *old;
        e.name = t_.element;
        pugi::xml_document d;
        loadInner(d, &e);
        pugi::xml_node b = d.child(borderName(index_));
        QString val = b ? QString::fromUtf8(b.attribute("w:val").value()) : attr(*bag, "w:val", true);
        QString sz = b ? QString::fromUtf8(b.attribute("w:sz").value()) : attr(*bag, "w:sz", true);
        f(val, sz);
        if (!b) {
            // Children in the schema's order: top, left (start), bottom, right (end), insideH, insideV.
            static const char* order[] = {"w:top",   "w:left", "w:start",   "w:bottom",
                                          "w:right", "w:end",  "w:insideH", "w:insideV"};
            int rank = 0;
            while (std::strcmp(order[rank], borderName(index_)) != 0)
                ++rank;
            pugi::xml_node next;
            for (pugi::xml_node n = d.first_child(); n && !next; n = n.next_sibling())
                for (int k = rank + 1; k < 8; ++k)
                    if (!std::strcmp(order[k], n.name()))
                        next = n;
            b = next ? d.insert_child_before(borderName(index_), next) : d.append_child(borderName(index_));
        }
        b.remove_attributes();
        b.append_attribute("w:val") = val.toUtf8().constData();
        if (val != QLatin1String("nil")) {
            b.append_attribute("w:sz") = sz.isEmpty() ? "4" : sz.toUtf8().constData();
            b.append_attribute("w:space") = "0";
            b.append_attribute("w:color") = "auto";
        }
        e.inner = innerOf(d);
        bag->set(e);
    }
    t_.doc->model().formatEdits++;
}

void Border::setLineStyle(int style)
{
    if (style < 0 || style > 7)
        throw wordError(wdErrValueOutOfRange, QStringLiteral("Value out of range"), QStringLiteral("Border.LineStyle"));
    set([&](QString& val, QString&) { val = QString::fromLatin1(kStyles[style]); });
}

void Border::setLineWidth(int width)
{
    if (std::find(std::begin(kWidths), std::end(kWidths), width) == std::end(kWidths))
        throw wordError(wdErrValueOutOfRange, QStringLiteral("Value out of range"), QStringLiteral("Border.LineWidth"));
    // A width given to a border without a line draws a single line, as in Word.
    set([&](QString& val, QString& sz) {
        if (styleNumber(val) == wdLineStyleNone)
            val = QStringLiteral("single");
        sz = QString::number(width);
    });
}

BorderPtr Borders::Item(int index) const
{
    if (!borderName(index))
        throw noSuchMember(QStringLiteral("Borders"));
    return std::make_shared<Border>(t_, index);
}

bool Borders::Enable() const
{
    for (int i = wdBorderVertical; i <= wdBorderTop; ++i)
        if (Item(i)->LineStyle() == wdLineStyleNone)
            return false;
    return true;
}

void Borders::setEnable(bool on)
{
    for (int i = wdBorderVertical; i <= wdBorderTop; ++i)
        Item(i)->setLineStyle(on ? wdLineStyleSingle : wdLineStyleNone);
}

void Borders::setOutsideLineStyle(int style)
{
    for (int i : {wdBorderTop, wdBorderLeft, wdBorderBottom, wdBorderRight})
        Item(i)->setLineStyle(style);
}

void Borders::setInsideLineStyle(int style)
{
    for (int i : {wdBorderHorizontal, wdBorderVertical})
        Item(i)->setLineStyle(style);
}

// ------------------------------------------------------------ table members

std::shared_ptr<word::Borders> Table::Borders()
{
    auto self = shared_from_this();
    BorderTargets t;
    t.doc = doc_;
    t.element = "w:tblBorders";
    t.bags = [self]() -> std::vector<model::PropertyBag*> {
        const TableLayout l = self->layout();
        return {&objectAt(*self, l.rows.front().mark)->tableProps};
    };
    return std::make_shared<word::Borders>(t);
}

std::shared_ptr<word::Rows> Table::Rows() { return std::make_shared<word::Rows>(shared_from_this()); }
std::shared_ptr<word::Columns> Table::Columns() { return std::make_shared<word::Columns>(shared_from_this()); }

void Table::Select()
{
    const TableLayout t = layout();
    std::make_shared<word::Range>(doc_, story_, t.start, t.end)->Select();
}

std::shared_ptr<word::Cells> Row::Cells() const
{
    std::vector<std::pair<int, int>> cells;
    for (int c = 1; c <= cellsCount(); ++c)
        cells.emplace_back(index_, c);
    return std::make_shared<word::Cells>(table_, cells);
}

std::shared_ptr<word::Borders> Cell::Borders() const { return word::Cells(table_, {{row_, column_}}).Borders(); }

void Cell::Select() { Range()->Select(); }

// ------------------------------------------------------------ cells

CellPtr Cells::Item(int index) const
{
    if (index < 1 || size_t(index) > cells_.size())
        throw noSuchMember(QStringLiteral("Cells"));
    const auto [r, c] = cells_[size_t(index - 1)];
    return table_->Cell(r, c);
}

int Cells::VerticalAlignment() const
{
    std::optional<int> common;
    for (const auto& [r, c] : cells_) {
        const int v = table_->Cell(r, c)->VerticalAlignment();
        if (common && *common != v)
            return int(wdUndefined);
        common = v;
    }
    return common.value_or(0);
}

void Cells::setVerticalAlignment(int v)
{
    for (const auto& [r, c] : cells_)
        table_->Cell(r, c)->setVerticalAlignment(v);
}

BordersPtr Cells::Borders() const
{
    TablePtr table = table_;
    auto cells = cells_;
    BorderTargets t;
    t.doc = table->document();
    t.element = "w:tcBorders";
    t.bags = [table, cells]() {
        const TableLayout l = table->layout();
        std::vector<model::PropertyBag*> out;
        for (const auto& [r, c] : cells)
            out.push_back(&cellObject(*table, l, r, c)->props);
        return out;
    };
    t.tableBag = [table]() { return &objectAt(*table, table->layout().rows.front().mark)->tableProps; };
    return std::make_shared<word::Borders>(t);
}

void Cells::Merge()
{
    if (cells_.size() < 2)
        return;
    const int row = cells_.front().first;
    for (const auto& [r, c] : cells_)
        if (r != row)
            throw wordError(wdErrCommandFailed, QStringLiteral("Only cells of one row can be merged here."),
                            QStringLiteral("Cells.Merge"));
    std::vector<int> columns;
    for (const auto& rc : cells_)
        columns.push_back(rc.second);
    std::sort(columns.begin(), columns.end());
    for (size_t i = 1; i < columns.size(); ++i)
        if (columns[i] != columns[i - 1] + 1)
            throw wordError(wdErrCommandFailed, QStringLiteral("Only adjacent cells can be merged."),
                            QStringLiteral("Cells.Merge"));
    DocumentPtr doc = table_->document();
    model::DocumentModel& m = doc->model();
    model::Story& story = *table_->story();
    const TableLayout t = table_->layout();
    const auto& cells = t.rows[size_t(row - 1)].cells;
    if (size_t(columns.back()) > cells.size())
        throw noSuchMember(QStringLiteral("Cells"));
    // The merged cell keeps the first cell's properties and spans all their grid columns.
    const model::Special* first = objectAt(*table_, cells[size_t(columns.front() - 1)].second);
    model::Special merged = *first;
    int span = 0, width = 0;
    for (int c : columns) {
        const model::Special* s = objectAt(*table_, cells[size_t(c - 1)].second);
        span += std::max(1, s->props.val("w:gridSpan").value_or(QStringLiteral("1")).toInt());
        width += s->props.attr("w:tcW", "w:w").value_or(QStringLiteral("0")).toInt();
    }
    merged.props.setVal("w:gridSpan", QString::number(span));
    if (width > 0)
        merged.props.setAttr("w:tcW", "w:w", QString::number(width));
    // Right to left, so the earlier positions stay valid: a cell's mark
    // becomes a paragraph mark between its text and a later cell's text,
    // and goes where either side is empty.
    auto empty = [&](int c) { return cells[size_t(c - 1)].first == cells[size_t(c - 1)].second; };
    for (size_t k = columns.size() - 1; k-- > 0;) {
        const int c = columns[k];
        const int mark = cells[size_t(c - 1)].second;
        bool restEmpty = true;
        for (size_t j = k + 1; j < columns.size(); ++j)
            restEmpty = restEmpty && empty(columns[j]);
        if (empty(c) || restEmpty) {
            story.remove(mark, mark + 1);
        } else {
            story.setChar(mark, QChar(ch::ParagraphMark));
            story.editAttr(mark, [&](auto& c) { c.obj = 0; });
        }
    }
    // The last cell's mark, where it is now, ends the merged cell.
    const TableLayout after = table_->layout();
    const int mark = after.rows[size_t(row - 1)].cells[size_t(columns.front() - 1)].second;
    story.editAttr(mark, [&](auto& c) { c.obj = m.addObject(std::move(merged)); });
    story.touchObjects();
    m.formatEdits++;
    cells_ = {{row, columns.front()}};
}

// ------------------------------------------------------------ columns

int Columns::Count() const
{
    const TableLayout t = table_->layout();
    const auto grid = gridOf(*table_->document(), *table_->story(), t);
    int n = int(gridWidths(objectAt(*table_, t.rows.front().mark)->grid).size());
    for (const auto& row : grid)
        if (!row.empty())
            n = std::max(n, row.back().first + row.back().second);
    return n;
}

ColumnPtr Columns::Item(int index) const
{
    if (index < 1 || index > Count())
        throw noSuchMember(QStringLiteral("Columns"));
    return std::make_shared<Column>(table_, index);
}

double Column::Width() const
{
    const TableLayout t = table_->layout();
    const auto widths = gridWidths(objectAt(*table_, t.rows.front().mark)->grid);
    if (size_t(index_) <= widths.size())
        return widths[size_t(index_ - 1)] / 20.0;
    return 0;
}

void Column::SetWidth(double columnWidth, int rulerStyle)
{
    Q_UNUSED(rulerStyle);  // the other columns keep their widths
    if (columnWidth < 0 || columnWidth > 1584)
        throw wordError(wdErrValueOutOfRange, QStringLiteral("Value out of range"), QStringLiteral("Column.SetWidth"));
    const TableLayout t = table_->layout();
    const int twips = qRound(columnWidth * 20.0);
    model::Special* first = objectAt(*table_, t.rows.front().mark);
    std::vector<int> widths = gridWidths(first->grid);
    if (widths.size() < size_t(index_))
        widths.resize(size_t(index_), twips);
    widths[size_t(index_ - 1)] = twips;
    first->grid = gridXml(widths);
    // Each cell's width follows the grid columns it spans.
    const auto grid = gridOf(*table_->document(), *table_->story(), t);
    for (size_t r = 0; r < t.rows.size(); ++r)
        for (size_t c = 0; c < t.rows[r].cells.size(); ++c) {
            const auto [col, span] = grid[r][c];
            if (index_ - 1 < col || index_ - 1 >= col + span)
                continue;
            int w = 0;
            for (int k = col; k < col + span; ++k)
                w += size_t(k) < widths.size() ? widths[size_t(k)] : 0;
            model::Special* s = objectAt(*table_, t.rows[r].cells[c].second);
            s->props.setAttr("w:tcW", "w:w", QString::number(w));
            s->props.setAttr("w:tcW", "w:type", QStringLiteral("dxa"));
        }
    table_->document()->model().formatEdits++;
}

CellsPtr Column::Cells() const
{
    const TableLayout t = table_->layout();
    const auto grid = gridOf(*table_->document(), *table_->story(), t);
    std::vector<std::pair<int, int>> cells;
    for (size_t r = 0; r < grid.size(); ++r)
        for (size_t c = 0; c < grid[r].size(); ++c)
            if (index_ - 1 >= grid[r][c].first && index_ - 1 < grid[r][c].first + grid[r][c].second)
                cells.emplace_back(int(r) + 1, int(c) + 1);
    return std::make_shared<word::Cells>(table_, cells);
}

void Column::Select() { table_->document()->selection()->selectBlock(table_, 1, table_->rowsCount(), index_, index_); }

// ------------------------------------------------------------ rows

RowPtr Rows::Add(const RowPtr& beforeRow)
{
    const TableLayout t = table_->layout();
    DocumentPtr doc = table_->document();
    model::DocumentModel& m = doc->model();
    model::Story& story = *table_->story();
    const int like = beforeRow ? beforeRow->Index() : int(t.rows.size());
    const auto& pattern = t.rows[size_t(like - 1)];
    QString chars;
    std::vector<model::CharAttr> attrs;
    for (const auto& c : pattern.cells) {
        model::CharAttr a = story.attr(c.second);
        model::Special cell = *m.object(a.obj);
        a.obj = m.addObject(std::move(cell));
        chars += QChar(ch::CellMark);
        attrs.push_back(a);
    }
    model::CharAttr rowAttr = story.attr(pattern.mark);
    model::Special row = *m.object(rowAttr.obj);
    const bool newFirst = beforeRow && like == 1;
    if (!newFirst) {
        row.tableStart = false;
        row.tableProps = model::PropertyBag(model::PropKind::Table);
        row.grid.clear();
        row.xml.clear();
    }
    rowAttr.obj = m.addObject(std::move(row));
    chars += QChar(ch::CellMark);
    attrs.push_back(rowAttr);
    const int at = beforeRow ? pattern.start : t.end;
    story.insert(at, chars, attrs);
    if (newFirst) {
        // The old first row hands the table's own properties to the new one.
        model::Special* old = m.editObject(story.attr(at + int(chars.size()) + pattern.mark - pattern.start).obj);
        old->tableStart = false;
        old->tableProps = model::PropertyBag(model::PropKind::Table);
        old->grid.clear();
        old->xml.clear();
    }
    m.formatEdits++;
    const int index = beforeRow ? like : int(t.rows.size()) + 1;
    // The table is found by its first row's mark, which may be the new one.
    return std::make_shared<Row>(
        std::make_shared<Table>(doc, &story,
                                newFirst ? rowAttr.obj : story.attr(table_->layout().rows.front().mark).obj, at),
        index);
}

// ------------------------------------------------------------ selection in tables

const Selection::Block* Selection::block() const
{
    if (block_ && block_->start == range_->Start() && block_->end == range_->End())
        return block_.get();
    return nullptr;
}

void Selection::selectBlock(const std::shared_ptr<Table>& table, int firstRow, int lastRow, int firstColumn,
                            int lastColumn)
{
    const TableLayout t = table->layout();
    const auto grid = gridOf(*table->document(), *table->story(), t);
    // The selection's range runs from the block's first cell to its last.
    int start = t.end, end = t.start;
    for (int r = firstRow; r <= lastRow; ++r)
        for (size_t c = 0; c < grid[size_t(r - 1)].size(); ++c) {
            const auto [col, span] = grid[size_t(r - 1)][c];
            if (col + span <= firstColumn - 1 || col > lastColumn - 1)
                continue;
            start = std::min(start, t.rows[size_t(r - 1)].cells[c].first);
            end = std::max(end, t.rows[size_t(r - 1)].cells[c].second + 1);
        }
    range_->SetRange(start, end);
    block_ = std::make_shared<Block>(
        Block{table->story(), table->firstRowObject(), firstRow, lastRow, firstColumn, lastColumn, start, end});
}

bool Selection::extendBlock(int count)
{
    const Block* b = block();
    if (!b)
        return false;
    const Block copy = *b;
    const auto table = std::make_shared<Table>(range_->Document(), copy.story, copy.firstRowObject, range_->Start());
    const int columns = Columns(table).Count();
    selectBlock(table, copy.firstRow, copy.lastRow, copy.firstColumn,
                std::clamp(copy.lastColumn + count, copy.firstColumn, columns));
    return true;
}

std::shared_ptr<word::Cells> Selection::Cells() const
{
    DocumentPtr doc = range_->Document();
    model::Story& story = range_->story();
    const int s = range_->Start(), e = std::max(range_->End(), range_->Start() + 1);
    for (const TableLayout& t : TableLayout::meeting(*doc, story, s, e)) {
        if (t.end <= s || t.start >= e)
            continue;
        auto table = std::make_shared<Table>(doc, &story, t.firstRowObject, t.start);
        const auto grid = gridOf(*doc, story, t);
        std::vector<std::pair<int, int>> cells;
        const Block* b = block();
        for (size_t r = 0; r < t.rows.size(); ++r)
            for (size_t c = 0; c < t.rows[r].cells.size(); ++c) {
                const auto [first, mark] = t.rows[r].cells[c];
                bool in = first < e && mark + 1 > s;
                if (b)
                    in = int(r) + 1 >= b->firstRow && int(r) + 1 <= b->lastRow &&
                         grid[r][c].first + grid[r][c].second > b->firstColumn - 1 &&
                         grid[r][c].first <= b->lastColumn - 1;
                if (in)
                    cells.emplace_back(int(r) + 1, int(c) + 1);
            }
        return std::make_shared<word::Cells>(table, cells);
    }
    throw wordError(wdErrCommandFailed, QStringLiteral("This command is available only in a table."),
                    QStringLiteral("Selection.Cells"));
}

void Selection::SelectCell()
{
    DocumentPtr doc = range_->Document();
    for (const TableLayout& t : TableLayout::meeting(*doc, range_->story(), range_->Start(), range_->Start()))
        for (const auto& r : t.rows)
            for (const auto& [first, mark] : r.cells)
                if (range_->Start() >= first && range_->Start() <= mark) {
                    range_->SetRange(first, mark + 1);
                    return;
                }
    throw wordError(wdErrCommandFailed, QStringLiteral("This command is available only in a table."),
                    QStringLiteral("Selection.SelectCell"));
}

// The row and column of the cell that holds `pos` in table `t`; false when
// `pos` lies behind the last row's mark.
static bool rowAndColumnOf(const TableLayout& t, int pos, size_t& row, size_t& column)
{
    for (size_t r = 0; r < t.rows.size(); ++r) {
        if (pos > t.rows[r].mark)
            continue;
        size_t c = 0;
        while (c < t.rows[r].cells.size() && pos > t.rows[r].cells[c].second)
            ++c;
        row = r;
        column = c;
        return true;
    }
    return false;
}

// The start of the cell in `row` at `column`, or of that row's last cell when
// it has fewer; the row's start when it has no cells.
static int startOfCell(const TableLayout& t, size_t row, size_t column)
{
    const auto& cells = t.rows[row].cells;
    return cells.empty() ? t.rows[row].start : cells[std::min(column, cells.size() - 1)].first;
}

int Selection::MoveDown(int unit, int count, int extend)
{
    Q_UNUSED(unit);  // a line down: in a table the next row, elsewhere the next paragraph
    if (count < 0)
        return -MoveUp(unit, -count, extend);
    int moved = 0;
    DocumentPtr doc = range_->Document();
    model::Story& story = range_->story();
    for (; moved < count; ++moved) {
        const int pos = extend ? range_->End() : range_->End() > range_->Start() ? range_->End() - 1 : range_->Start();
        std::optional<int> target;
        for (const TableLayout& t : TableLayout::meeting(*doc, story, pos, pos)) {
            if (pos < t.start || pos >= t.end)
                continue;
            // Down a row in the same column, or out below the last row.
            size_t r = 0, c = 0;
            if (!rowAndColumnOf(t, pos, r, c))
                continue;
            if (r + 1 < t.rows.size())
                target = startOfCell(t, r + 1, c);
            else
                target = std::min(t.end, story.length() - 1);
        }
        if (!target) {
            // Outside a table a line down is taken as the next paragraph.
            const int end = story.paragraphEnd(pos);
            if (end >= story.length() - 1)
                break;
            target = end + 1;
        }
        if (extend)
            range_->setEnd(*target);
        else
            range_->SetRange(*target, *target);
    }
    return moved;
}

int Selection::MoveUp(int unit, int count, int extend)
{
    Q_UNUSED(unit);
    int moved = 0;
    DocumentPtr doc = range_->Document();
    model::Story& story = range_->story();
    for (; moved < count; ++moved) {
        const int pos = range_->Start();
        std::optional<int> target;
        for (const TableLayout& t : TableLayout::meeting(*doc, story, pos, pos)) {
            if (pos < t.start || pos >= t.end)
                continue;
            // Up a row in the same column, or out above the first row.
            size_t r = 0, c = 0;
            if (!rowAndColumnOf(t, pos, r, c))
                continue;
            if (r > 0)
                target = startOfCell(t, r - 1, c);
            else if (t.start > 0)
                target = story.paragraphStart(t.start - 1);
        }
        if (!target) {
            const int start = story.paragraphStart(pos);
            if (start == 0)
                break;
            target = story.paragraphStart(start - 1);
        }
        if (extend)
            range_->setStart(*target);
        else
            range_->SetRange(*target, *target);
    }
    return moved;
}

}  // namespace quillo::word

#include "platform/word/om/Tables.h"

#include "platform/word/WordError.h"
#include "platform/word/model/Edit.h"
#include "platform/word/om/Document.h"
#include "platform/word/om/Range.h"
#include "platform/word/om/Sections.h"
#include "platform/word/om/Styles.h"

#include <algorithm>
#include <limits>

namespace quillo::word {

namespace ch = model::ch;

namespace {

// The tables of a story as last found, with the counts they were found at.
struct TablesFound {
    quint64 storyEdits = 0;
    quint64 formatEdits = 0;
    size_t objects = 0;
    std::vector<TableLayout> tables;
};

// The tables found by reading the story from `from` (where a table begins,
// or outside every table); with `to` given only tables that begin before it,
// and the search for one stops there.
std::vector<TableLayout> findTables(model::DocumentModel& m, const model::Story& story, int from = 0,
                                    int to = std::numeric_limits<int>::max());

bool current(const TablesFound* found, const model::DocumentModel& m, const model::Story& story)
{
    return found && found->storyEdits == story.editCount() && found->formatEdits == m.formatEdits &&
           found->objects == m.objectCount();
}

// The story's tables. They are found by a scan of the whole story, which the
// story keeps until it or a table's properties change, so that walking the
// tables (or a table's rows and cells) by index does not scan again; the
// reference holds until the next change.
const std::vector<TableLayout>& tablesOf(Document& doc, const model::Story& story)
{
    model::DocumentModel& m = doc.model();
    auto found = std::static_pointer_cast<TablesFound>(story.tableCache);
    if (!current(found.get(), m, story)) {
        found = std::make_shared<TablesFound>();
        found->tables = findTables(m, story);
        found->storyEdits = story.editCount();
        found->formatEdits = m.formatEdits;
        found->objects = m.objectCount();
        story.tableCache = found;
    }
    return found->tables;
}

}  // namespace

std::vector<TableLayout> TableLayout::of(Document& doc, const model::Story& story) { return tablesOf(doc, story); }

std::vector<TableLayout> TableLayout::meeting(Document& doc, const model::Story& story, int from, int to)
{
    // Reading around a range costs the tables there and the walk back to
    // the first one's start; beyond a few thousand characters the whole
    // story read once (and kept) is the better buy.
    constexpr int kLocalReach = 4096;
    model::DocumentModel& m = doc.model();
    const int n = story.length();
    from = std::clamp(from, 0, n);
    to = std::clamp(std::max(to, from + 1), from, n);
    if (current(static_cast<const TablesFound*>(story.tableCache.get()), m, story) || to - from > kLocalReach)
        return tablesOf(doc, story);
    int start = from;
    while (start > 0 && start < n && story.attr(start).inTable && story.attr(start - 1).inTable)
        --start;
    return findTables(m, story, start, to);
}

namespace {

std::vector<TableLayout> findTables(model::DocumentModel& m, const model::Story& story, int from, int to)
{
    std::vector<TableLayout> out;
    const int n = story.length();
    const bool bounded = to < n;
    int i = from;
    while (i < n && i < to) {
        if (!story.attr(i).inTable && bounded) {
            while (i < to && !story.attr(i).inTable)
                ++i;
            continue;
        }
        if (!story.attr(i).inTable) {
            // Every table holds cell marks: go to the next one and back to
            // where its table begins, rather than looking at each character.
            const int mark = story.indexOf(QChar(ch::CellMark), i);
            if (mark < 0)
                break;
            if (!story.attr(mark).inTable) {
                i = mark + 1;
                continue;
            }
            int k = mark;
            while (k > i && story.attr(k - 1).inTable)
                --k;
            i = k;
            continue;
        }
        TableLayout t;
        t.start = i;
        bool first = true;
        while (i < n && story.attr(i).inTable) {
            TableLayout::RowSpan row;
            row.start = i;
            int cellStart = i;
            int j = i;
            for (; j < n; ++j) {
                if (story.at(j) != QChar(ch::CellMark))
                    continue;
                const model::Special* s = m.object(story.attr(j).obj);
                if (s && s->kind == model::Special::Row)
                    break;
                row.cells.emplace_back(cellStart, j);
                cellStart = j + 1;
            }
            if (j >= n)
                break;
            const model::Special* s = m.object(story.attr(j).obj);
            if (!first && s->tableStart)
                break;  // the next table begins here
            if (first)
                t.firstRowObject = story.attr(j).obj;
            row.mark = j;
            t.rows.push_back(row);
            i = j + 1;
            first = false;
        }
        t.end = t.rows.empty() ? i : t.rows.back().mark + 1;
        if (t.rows.empty()) {
            ++i;
            continue;
        }
        out.push_back(t);
    }
    return out;
}

}  // namespace

// ------------------------------------------------------------ table

TableLayout Table::layout() const
{
    doc_->ensureOpen();
    // Where the table began last time it most likely still begins (an edit
    // inside it moves only what follows); look there before reading the
    // whole story.
    if (at_ >= 0 && at_ < story_->length() && story_->attr(at_).inTable)
        for (const TableLayout& t : TableLayout::meeting(*doc_, *story_, at_, at_))
            if (t.firstRowObject == first_)
                return t;
    for (const TableLayout& t : tablesOf(*doc_, *story_))
        if (t.firstRowObject == first_) {
            at_ = t.start;
            return t;
        }
    throw wordError(wdErrObjectDeleted, QStringLiteral("Object has been deleted."), QStringLiteral("Table"));
}

RangePtr Table::Range() const
{
    const TableLayout t = layout();
    return std::make_shared<word::Range>(doc_, story_, t.start, t.end);
}

int Table::rowsCount() const { return int(layout().rows.size()); }

int Table::columnsCount() const
{
    size_t n = 0;
    for (const auto& r : layout().rows)
        n = std::max(n, r.cells.size());
    return int(n);
}

RowPtr Table::Rows(int index)
{
    if (index < 1 || index > rowsCount())
        throw noSuchMember(QStringLiteral("Rows"));
    return std::make_shared<Row>(shared_from_this(), index);
}

CellPtr Table::Cell(int row, int column)
{
    const TableLayout t = layout();
    if (row < 1 || size_t(row) > t.rows.size() || column < 1 || size_t(column) > t.rows[size_t(row - 1)].cells.size())
        throw noSuchMember(QStringLiteral("Cell"));
    return std::make_shared<word::Cell>(shared_from_this(), row, column);
}

void Table::setStyle(const StylePtr& style)
{
    if (!style)
        throw Error::objectRequired(QStringLiteral("Table.Style"));
    const TableLayout t = layout();
    model::Special* first = doc_->model().editObject(story_->attr(t.rows.front().mark).obj);
    first->tableProps.setVal("w:tblStyle", style->styleId());
    doc_->model().formatEdits++;
}

bool Table::AllowAutoFit() const
{
    const TableLayout t = layout();
    const model::Special* first = doc_->model().editObject(story_->attr(t.rows.front().mark).obj);
    return first->tableProps.attr("w:tblLayout", "w:type").value_or(QStringLiteral("autofit")) !=
           QLatin1String("fixed");
}

RangePtr Row::Range() const
{
    const TableLayout t = table_->layout();
    const auto& r = t.rows[size_t(index_ - 1)];
    return std::make_shared<word::Range>(table_->document(), table_->story(), r.start, r.mark + 1);
}

int Row::cellsCount() const { return int(table_->layout().rows[size_t(index_ - 1)].cells.size()); }

CellPtr Row::Cells(int column) const { return table_->Cell(index_, column); }

bool Row::HeadingFormat() const
{
    const TableLayout t = table_->layout();
    const model::Special* s =
        table_->document()->model().object(table_->story()->attr(t.rows[size_t(index_ - 1)].mark).obj);
    return s->props.onOff("w:tblHeader").value_or(false);
}

void Row::setHeadingFormat(bool v)
{
    const TableLayout t = table_->layout();
    model::Special* s =
        table_->document()->model().editObject(table_->story()->attr(t.rows[size_t(index_ - 1)].mark).obj);
    if (v)
        s->props.setOnOff("w:tblHeader", true);
    else
        s->props.remove("w:tblHeader");
    table_->document()->model().formatEdits++;
}

RangePtr Cell::Range() const
{
    const TableLayout t = table_->layout();
    const auto& c = t.rows[size_t(row_ - 1)].cells[size_t(column_ - 1)];
    return std::make_shared<word::Range>(table_->document(), table_->story(), c.first, c.second + 1);
}

int Cell::VerticalAlignment() const
{
    const TableLayout t = table_->layout();
    const auto& c = t.rows[size_t(row_ - 1)].cells[size_t(column_ - 1)];
    const model::Special* s = table_->document()->model().object(table_->story()->attr(c.second).obj);
    const QString v = s ? s->props.val("w:vAlign").value_or(QStringLiteral("top")) : QStringLiteral("top");
    return v == QLatin1String("center") ? 1 : v == QLatin1String("bottom") ? 3 : 0;
}

void Cell::setVerticalAlignment(int v)
{
    const TableLayout t = table_->layout();
    const auto& c = t.rows[size_t(row_ - 1)].cells[size_t(column_ - 1)];
    model::Special* s = table_->document()->model().editObject(table_->story()->attr(c.second).obj);
    if (!s)
        return;
    s->props.setVal("w:vAlign", v == 1   ? QStringLiteral("center")
                                : v == 3 ? QStringLiteral("bottom")
                                         : QStringLiteral("top"));
    table_->document()->model().formatEdits++;
}

// ------------------------------------------------------------ tables

Tables::Tables(DocumentPtr doc, model::Story* story, int start, int end)
    : doc_(std::move(doc)), story_(story), span_(story->track(start, end))
{
}

std::vector<TableLayout> Tables::inRange() const
{
    doc_->ensureOpen();
    std::vector<TableLayout> out;
    for (const TableLayout& t : TableLayout::meeting(*doc_, *story_, span_->start, span_->end)) {
        const int s = span_->start, e = span_->end;
        if (s == e ? (t.start <= s && s < t.end) : (t.start < e && t.end > s))
            out.push_back(t);
    }
    return out;
}

bool Tables::wholeStory() const { return span_->start == 0 && span_->end >= story_->length() && story_->length() > 0; }

int Tables::Count() const
{
    if (wholeStory()) {
        doc_->ensureOpen();
        return int(tablesOf(*doc_, *story_).size());
    }
    return int(inRange().size());
}

TablePtr Tables::Item(int index) const
{
    if (wholeStory()) {
        doc_->ensureOpen();
        const auto& all = tablesOf(*doc_, *story_);
        if (index < 1 || size_t(index) > all.size())
            throw noSuchMember(QStringLiteral("Tables"));
        return std::make_shared<Table>(doc_, story_, all[size_t(index - 1)].firstRowObject,
                                       all[size_t(index - 1)].start);
    }
    const auto all = inRange();
    if (index < 1 || size_t(index) > all.size())
        throw noSuchMember(QStringLiteral("Tables"));
    return std::make_shared<Table>(doc_, story_, all[size_t(index - 1)].firstRowObject, all[size_t(index - 1)].start);
}

TablePtr Tables::Add(const RangePtr& range, int numRows, int numColumns, int defaultTableBehavior, int autoFitBehavior)
{
    doc_->ensureOpen();
    if (!range)
        throw Error::objectRequired(QStringLiteral("Tables.Add"));
    if (numRows < 1 || numColumns < 1 || numColumns > 63 || numRows > 32767)
        throw wordError(wdErrValueOutOfRange, QStringLiteral("Value out of range"), QStringLiteral("Tables.Add"));
    model::DocumentModel& m = doc_->model();
    model::Story& story = range->story();
    if (story.attr(std::min(range->Start(), story.length() - 1)).inTable)
        throw wordError(wdErrCommandFailed, QStringLiteral("A table cannot be added inside a table here."),
                        QStringLiteral("Tables.Add"));
    auto [from, to] = model::deleteText(m, story, range->Start(), range->End());
    Q_UNUSED(to);
    int p = std::min(from, story.length() - 1);
    if (p != story.paragraphStart(p)) {
        model::insertText(m, story, p, QStringLiteral("\r"));  // the table goes between the two halves
        ++p;
    }
    // Column widths share the text width of the section.
    double textWidth = 9360;
    if (story.type() == model::StoryType::MainText) {
        for (const auto& [mark, obj] : Sections::marks(*doc_)) {
            if (mark < p)
                continue;
            const model::Special* s = m.object(obj);
            const double w = s->section.attr("w:pgSz", "w:w").value_or(QStringLiteral("12240")).toDouble();
            const double l = s->section.attr("w:pgMar", "w:left").value_or(QStringLiteral("1440")).toDouble();
            const double r = s->section.attr("w:pgMar", "w:right").value_or(QStringLiteral("1440")).toDouble();
            textWidth = w - l - r;
            break;
        }
    }
    const int colWidth = int(textWidth / numColumns);
    const quint32 para = story.attr(story.paragraphEnd(p)).para;
    QString chars;
    std::vector<model::CharAttr> attrs;
    for (int r = 0; r < numRows; ++r) {
        for (int c = 0; c < numColumns; ++c) {
            model::Special cell(model::Special::Cell, QByteArray());
            cell.props.setAttr("w:tcW", "w:w", QString::number(colWidth));
            cell.props.setAttr("w:tcW", "w:type", QStringLiteral("dxa"));
            model::CharAttr a;
            a.para = para;
            a.inTable = true;
            a.obj = m.addObject(std::move(cell));
            chars += QChar(ch::CellMark);
            attrs.push_back(a);
        }
        model::Special row(model::Special::Row, QByteArray());
        row.props = model::PropertyBag(model::PropKind::TableRow);
        if (r == 0) {
            row.tableStart = true;
            row.tableProps.setAttr("w:tblW", "w:w", QStringLiteral("0"));
            row.tableProps.setAttr("w:tblW", "w:type", QStringLiteral("auto"));
            if (defaultTableBehavior == 1) {
                model::PropElement borders;
                borders.name = "w:tblBorders";
                for (const char* side : {"top", "left", "bottom", "right", "insideH", "insideV"})
                    borders.inner +=
                        QByteArray("<w:") + side + R"( w:val="single" w:sz="4" w:space="0" w:color="auto"/>)";
                row.tableProps.set(borders);
            }
            row.tableProps.setAttr("w:tblLayout", "w:type",
                                   autoFitBehavior == 0 ? QStringLiteral("fixed") : QStringLiteral("autofit"));
            QByteArray grid = "<w:tblGrid>";
            for (int c = 0; c < numColumns; ++c)
                grid += R"(<w:gridCol w:w=")" + QByteArray::number(colWidth) + "\"/>";
            row.grid = grid + "</w:tblGrid>";
        }
        model::CharAttr a;
        a.inTable = true;
        a.obj = m.addObject(std::move(row));
        chars += QChar(ch::CellMark);
        attrs.push_back(a);
    }
    const quint32 firstRowObject = attrs[size_t(numColumns)].obj;
    story.insert(p, chars, attrs);
    range->SetRange(p, p);
    return std::make_shared<Table>(doc_, &story, firstRowObject, p);
}

}  // namespace quillo::word

// Table rows laid out: the table's grid and borders (its style's, then its
// own), each row's cells laid out side by side at their widths, and heading
// rows kept for repeating on later pages.
#include "platform/word/layout/LayoutInternals.h"

#include "platform/word/model/StyleSheet.h"

namespace quillo::word::layout {

Border DocumentLayout::Impl::borderOf(const pugi::xml_node& n)
{
    Border b;
    const QString val = QString::fromUtf8(n.attribute("w:val").value());
    b.on = n && !val.isEmpty() && val != QLatin1String("nil") && val != QLatin1String("none");
    b.width = std::max(0.25, n.attribute("w:sz").as_double(4) / 8.0);
    const QString color = QString::fromUtf8(n.attribute("w:color").value());
    if (color.size() == 6)
        b.color = QColor(QLatin1Char('#') + color);
    return b;
}

void DocumentLayout::Impl::readBorders(std::map<QString, Border>& out, const QByteArray& inner)
{
    pugi::xml_document x;
    const QByteArray wrapped = "<b>" + inner + "</b>";
    if (!x.load_buffer(wrapped.constData(), size_t(wrapped.size())))
        return;
    for (pugi::xml_node c : x.child("b").children()) {
        QString name = QString::fromUtf8(c.name()).mid(2);
        if (name == QLatin1String("start"))
            name = QStringLiteral("left");
        else if (name == QLatin1String("end"))
            name = QStringLiteral("right");
        out[name] = borderOf(c);
    }
}

void DocumentLayout::Impl::readMargins(const pugi::xml_node& mar, double& left, double& right)
{
    for (pugi::xml_node c : mar.children()) {
        const QByteArray name(c.name());
        double* side = name == "w:left" || name == "w:start"  ? &left
                       : name == "w:right" || name == "w:end" ? &right
                                                              : nullptr;
        const QByteArray type(c.attribute("w:type").value());
        if (side && (type.isEmpty() || type == "dxa" || type == "nil"))
            *side = type == "nil" ? 0.0 : std::max(0.0, c.attribute("w:w").as_double() * kTwip);
    }
}

void DocumentLayout::Impl::readMargins(const QByteArray& inner, double& left, double& right)
{
    pugi::xml_document x;
    const QByteArray wrapped = "<m>" + inner + "</m>";
    if (x.load_buffer(wrapped.constData(), size_t(wrapped.size())))
        readMargins(x.child("m"), left, right);
}

void DocumentLayout::Impl::startTable(const Special& row, double width)
{
    table = TableState();
    table.id = tableCount++;
    pugi::xml_document g;
    if (g.load_buffer(row.grid.constData(), size_t(row.grid.size())))
        for (pugi::xml_node c : g.child("w:tblGrid").children("w:gridCol"))
            table.grid.push_back(c.attribute("w:w").as_double() * kTwip);
    table.indent = number(row.tableProps.attr("w:tblInd", "w:w"), 0) * kTwip;
    // The table's style, else the default table style, under the cells'
    // paragraphs; its borders, then the table's own.
    model::StyleSheet sheet(doc);
    table.styleId = row.tableProps.val("w:tblStyle").value_or(sheet.defaultStyleId("table"));
    QString jc;
    if (!table.styleId.isEmpty()) {
        for (const pugi::xml_node& s : sheet.inheritanceChain(table.styleId)) {
            if (pugi::xml_node j = s.child("w:tblPr").child("w:jc"))
                jc = QString::fromUtf8(j.attribute("w:val").value());
            readMargins(s.child("w:tblPr").child("w:tblCellMar"), table.marginLeft, table.marginRight);
            for (pugi::xml_node c : s.child("w:tblPr").child("w:tblBorders").children()) {
                QString name = QString::fromUtf8(c.name()).mid(2);
                table.borders[name == QLatin1String("start") ? QStringLiteral("left")
                              : name == QLatin1String("end") ? QStringLiteral("right")
                                                             : name] = borderOf(c);
            }
        }
    }
    if (const model::PropElement* e = row.tableProps.find("w:tblBorders"))
        readBorders(table.borders, e->inner);
    if (const model::PropElement* e = row.tableProps.find("w:tblCellMar"))
        readMargins(e->inner, table.marginLeft, table.marginRight);
    jc = row.tableProps.val("w:jc").value_or(jc);
    // A centred or right-aligned table (w:jc) stands in the middle of the
    // text or at its right edge, by the width of its grid, also where it is
    // wider than the text and runs out on both sides or to the left; its
    // indent (w:tblInd) and rules do not move it, as LibreOffice places it.
    const bool centred = jc == QLatin1String("center");
    const bool right = jc == QLatin1String("right") || jc == QLatin1String("end");
    if (centred || right) {
        double gridWidth = 0;
        for (double w : table.grid)
            gridWidth += w;
        table.indent = (width - gridWidth) / (centred ? 2 : 1);
        return;
    }
    // LibreOffice stands such a table half its left rule to the right of
    // its indent: the cells' edges and their text move with it.
    if (auto left = table.borders.find(QStringLiteral("left")); left != table.borders.end() && left->second.on)
        table.indent += left->second.width / 2;
}

int DocumentLayout::Impl::buildRow(const Story& st, int p, int to, double width, const PageContext* ctx, int section,
                                   std::vector<std::unique_ptr<Para>>& out)
{
    int rowEnd = p;
    auto isKind = [&](int i, Special::Kind k) {
        const Special* s = doc.object(st.attr(i).obj);
        return st.at(i) == QChar(ch::CellMark) && s && s->kind == k;
    };
    while (rowEnd < to - 1 && !isKind(rowEnd, Special::Row))
        ++rowEnd;
    const Special* row = doc.object(st.attr(rowEnd).obj);
    if (!row || row->kind != Special::Row) {
        // Not a well-formed row: lay its text out as paragraphs.
        inCell = true;
        buildParas(st, p, rowEnd + 1, width, ctx, section, out);
        inCell = false;
        return rowEnd + 1;
    }
    if (row->tableStart || table.id < 0)
        startTable(*row, width);
    auto para = std::make_unique<Para>();
    para->story = &st;
    para->start = p;
    para->end = rowEnd;
    para->section = section;
    para->width = width;
    para->table = table.id;
    para->headerRow = row->props.onOff("w:tblHeader").value_or(false);
    // A heading row stays on the page of the row after it.
    para->props.keepNext = para->headerRow;
    para->rowX = table.indent;
    // The table's last row: no row of the same table follows it.
    bool lastRow = true;
    if (rowEnd + 1 < st.length() && st.attr(rowEnd + 1).inTable) {
        int next = rowEnd + 1;
        while (next < st.length() - 1 && !isKind(next, Special::Row))
            ++next;
        const Special* nextRow = doc.object(st.attr(next).obj);
        lastRow = !nextRow || nextRow->kind != Special::Row || nextRow->tableStart;
    }
    size_t col = 0;
    double x = 0;
    std::vector<std::pair<int, int>> cellSpans;
    for (int c = p; c < rowEnd;) {
        int cellEnd = c;
        while (cellEnd < rowEnd && !isKind(cellEnd, Special::Cell))
            ++cellEnd;
        cellSpans.emplace_back(c, cellEnd);
        c = cellEnd + 1;
    }
    // A row without cells (w:tr holding no w:tc) is saved with one empty
    // cell, and is laid out as that cell: every row has a line to draw.
    if (cellSpans.empty())
        cellSpans.emplace_back(p, rowEnd);
    // Vertical merges: the grid columns where a merge begins in this row,
    // and those where one from the rows above goes on (its cell here, a
    // continuation, shows nothing of its own: LibreOffice hides its text).
    std::vector<std::pair<size_t, size_t>> restarts, continued;  // (grid column, cell)
    for (const auto& [c, cellEnd] : cellSpans) {
        const Special* cs = doc.object(st.attr(std::min(cellEnd, rowEnd)).obj);
        const int span = cs ? std::max(1, int(number(cs->props.val("w:gridSpan"), 1))) : 1;
        const size_t startCol = col;
        const bool vMerge = cs && cs->props.has("w:vMerge");
        const bool restart = vMerge && cs->props.val("w:vMerge").value_or(QString()) == QLatin1String("restart");
        const bool continuation = vMerge && !restart && table.merges.count(startCol);
        double w = 0;
        for (int k = 0; k < span && col < table.grid.size(); ++k, ++col)
            w += table.grid[col];
        if (w <= 0)
            w = cs && cs->props.attr("w:tcW", "w:w") &&
                        cs->props.attr("w:tcW", "w:type").value_or(QString()) == QLatin1String("dxa")
                    ? number(cs->props.attr("w:tcW", "w:w"), 0) * kTwip
                    : width / std::max<size_t>(1, cellSpans.size());
        Cell cell;
        cell.x = x;
        cell.width = w;
        // The cell's text runs between its margins, as LibreOffice sets it:
        // the rules around the cell take nothing from that width.
        double marginRight = table.marginRight;
        cell.pad = table.marginLeft;
        if (cs)
            if (const model::PropElement* e = cs->props.find("w:tcMar"))
                readMargins(e->inner, cell.pad, marginRight);
        std::map<QString, Border> own;
        if (cs)
            if (const model::PropElement* e = cs->props.find("w:tcBorders"))
                readBorders(own, e->inner);
        const bool firstCol = &c == &cellSpans.front().first, lastCol = &c == &cellSpans.back().first;
        auto pick = [&](const char* side, const char* outer, const char* inner, bool edge) {
            auto it = own.find(QString::fromLatin1(side));
            if (it != own.end())
                return it->second;
            auto t = table.borders.find(QString::fromLatin1(edge ? outer : inner));
            return t != table.borders.end() ? t->second : Border();
        };
        cell.left = pick("left", "left", "insideV", firstCol);
        cell.right = pick("right", "right", "insideV", lastCol);
        cell.top = pick("top", "top", "insideH", row->tableStart);
        cell.bottom = pick("bottom", "bottom", "insideH", true);
        if (continuation) {
            cell.openAbove = true;
            continued.emplace_back(startCol, para->cells.size());
        } else {
            if (restart)
                restarts.emplace_back(startCol, para->cells.size());
            inCell = true;
            buildParas(st, c, std::min(cellEnd, rowEnd) + 1, std::max(1.0, w - cell.pad - marginRight), ctx, section,
                       cell.paras);
            inCell = false;
            // Between two paragraphs of a cell stands the larger of the
            // space after and the space before, as between body paragraphs:
            // the space before keeps only what it adds to the one after.
            for (size_t k = 1; k < cell.paras.size(); ++k) {
                Para& prev = *cell.paras[k - 1];
                Para& next = *cell.paras[k];
                if (prev.lastSegment && next.firstSegment)
                    next.props.before = std::max(0.0, next.props.before - prev.props.after);
            }
        }
        // The rules between rows take their width in the row above them
        // (a first row's top rule in that row, the last row's bottom rule in
        // that row), as LibreOffice lays out these tables: a cell's own
        // bottom rule, else the table's inside one, or in the last row the
        // table's bottom one.
        auto width = [](const Border& b) { return b.on ? b.width : 0.0; };
        auto inside = table.borders.find(lastRow ? QStringLiteral("bottom") : QStringLiteral("insideH"));
        const auto ownBottom = own.find(QStringLiteral("bottom"));
        cell.rules = ownBottom != own.end()          ? width(ownBottom->second)
                     : inside != table.borders.end() ? width(inside->second)
                                                     : 0.0;
        if (row->tableStart) {
            cell.above = width(cell.top);
            cell.rules += cell.above;
        }
        x += w;
        para->cells.push_back(std::move(cell));
    }
    if (!row->tableStart)
        if (auto top = table.borders.find(QStringLiteral("top")); top != table.borders.end() && top->second.on)
            para->topRule = top->second.width;
    para->minHeight = number(row->props.attr("w:trHeight", "w:val"), 0) * kTwip;
    para->cantSplit = row->props.onOff("w:cantSplit").value_or(false);
    para->lines.push_back({0, 0, -1, p, rowEnd + 1});
    mergeDown(*para, restarts, continued);
    // Footnote references inside the row travel with it.
    for (auto it = mainRefs.lower_bound(p); &st == &doc.main() && it != mainRefs.end() && it->first < rowEnd; ++it)
        if (!it->second.first)
            para->notes.emplace_back(0, it->second.second);
    // Heading rows are the table's leading rows marked to repeat.
    if (para->headerRow &&
        (row->tableStart || (!out.empty() && out.back()->table == table.id && out.back()->headerRow)))
        table.headerRows.push_back(para.get());
    headerRowsOf[table.id] = table.headerRows;
    out.push_back(std::move(para));
    return rowEnd + 1;
}

void DocumentLayout::Impl::mergeDown(Para& row, const std::vector<std::pair<size_t, size_t>>& restarts,
                                     const std::vector<std::pair<size_t, size_t>>& continued)
{
    // Merges that this row does not go on with ended in the row above.
    for (auto it = table.merges.begin(); it != table.merges.end();)
        if (std::none_of(continued.begin(), continued.end(), [&](const auto& c) { return c.first == it->first; }))
            it = table.merges.erase(it);
        else
            ++it;
    for (const auto& [col, index] : continued) {
        TableState::Merge& m = table.merges[col];
        auto [top, topIndex] = m.rows.front();
        Cell& merged = top->cells[topIndex];
        merged.mergedDown = true;
        if (merged.mergeRows.empty())
            merged.mergeRows.push_back(top);
        row.cells[index].mergeTop = &merged;
        row.cells[index].mergeRow = merged.mergeRows.size();
        merged.mergeRows.push_back(&row);
        // One cell across the rows: no rule between its parts. The rows
        // break across pages as other rows do (as LibreOffice breaks them);
        // the merged cell's lines then go on in the rows' parts on the next
        // page.
        auto [prev, prevIndex] = m.rows.back();
        prev->cells[prevIndex].openBelow = &row;
        prev->mergeNeed = 0;
        joinRow(*prev);
        m.above += prev->lines.front().height;
        const double above = m.above;
        if (m.text < 0)
            m.text = merged.above + cellHeight(merged, 0, cellLines(merged));
        const double text = m.text;
        // The merged cell's text ends in this row, which grows for it.
        const double need = text + row.cells[index].rules - above;
        row.mergeNeed = std::max(row.mergeNeed, need);
        m.rows.emplace_back(&row, index);
    }
    for (const auto& [col, index] : restarts) {
        TableState::Merge m;
        m.rows.emplace_back(&row, index);
        table.merges[col] = std::move(m);
    }
    joinRow(row);
}

int cellLines(const Cell& c)
{
    int n = 0;
    for (const auto& cp : c.paras)
        n += int(cp->lines.size());
    return n;
}

double DocumentLayout::Impl::cellHeight(const Cell& c, int from, int to)
{
    double h = 0;
    int first = 0;  // the paragraph's first line in the cell
    for (const auto& cp : c.paras) {
        const int n = int(cp->lines.size());
        const int a = std::max(from, first), b = std::min(to, first + n);
        if (a < b) {
            if (a == first && cp->firstSegment)
                h += cp->props.before;
            for (int k = a; k < b; ++k)
                h += cp->lines[size_t(k - first)].height;
            if (b == first + n && cp->lastSegment)
                h += cp->props.after;
        }
        first += n;
    }
    return h;
}

namespace {

// The footnotes of a row's cells by the part of the row that holds their
// reference, in the order of the text within each part.
void rowNotes(Para& row)
{
    row.notes.clear();
    for (size_t c = 0; c < row.cells.size(); ++c) {
        int first = 0;
        for (const auto& cp : row.cells[c].paras) {
            for (const auto& [line, fn] : cp->notes) {
                int part = 0;
                while (size_t(part + 1) < row.partFrom.size() && row.partFrom[size_t(part + 1)][c] <= first + line)
                    ++part;
                row.notes.emplace_back(part, fn);
            }
            first += int(cp->lines.size());
        }
    }
    std::stable_sort(row.notes.begin(), row.notes.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
}

}  // namespace

double DocumentLayout::Impl::partHeight(const Para& row, size_t part)
{
    double h = 0;
    for (size_t c = 0; c < row.cells.size(); ++c) {
        const Cell& cell = row.cells[c];
        if (cell.mergedDown)
            continue;  // its lines stand in the merge's rows
        const int to = part + 1 < row.partFrom.size() ? row.partFrom[part + 1][c] : cellLines(cell);
        // The rule above a table's first row is its first part's.
        const double rules = part == 0 ? cell.rules : cell.rules - cell.above;
        h = std::max(h, cellHeight(cell, row.partFrom[part][c], to) + rules);
    }
    return h;
}

void DocumentLayout::Impl::joinRow(Para& row)
{
    if (row.lines.empty())
        return;
    if (!row.partFrom.empty()) {
        row.lines.front().to = row.lines.back().to;
        row.lines.front().text = -1;
        row.lines.resize(1);
        row.partFrom.clear();
        rowNotes(row);
    }
    // What of the row must fit on its page: the whole of each cell but the
    // space below its last line's text (of a line spaced more than single),
    // which may run past the page's end as a body paragraph's last line
    // does; LibreOffice sets that line as high as its text there.
    double h = row.mergeNeed, text = row.mergeNeed;
    for (const Cell& c : row.cells) {
        if (c.mergedDown)
            continue;
        const double whole = cellHeight(c, 0, cellLines(c)) + c.rules;
        h = std::max(h, whole);
        double below = 0;
        if (!c.paras.empty() && !c.paras.back()->lines.empty()) {
            const LineBox& last = c.paras.back()->lines.back();
            below = last.text >= 0 ? last.height - last.text : 0.0;
        }
        text = std::max(text, whole - below);
    }
    row.lines.front().height = std::max(h, row.minHeight);
    text = std::max(text, row.minHeight);
    row.lines.front().text = text < row.lines.front().height - 0.001 ? text : -1;
}

void DocumentLayout::Impl::growForBrokenMerge(Para& row, bool atTop)
{
    for (const Cell& cell : row.cells) {
        if (!cell.mergeTop || cell.mergeTop->mergeRows.back() != &row)
            continue;
        const Cell& merged = *cell.mergeTop;
        // The parts of the merge's rows, this one (in one part yet) last.
        std::vector<MergePart> parts = mergeParts(merged);
        parts.resize(parts.size() - row.lines.size() + 1);
        parts.back() = {row.lines.front().height, atTop};
        const size_t last = parts.size() - 1;
        // The last of those parts that begins a page.
        size_t from = 0;
        for (size_t r = 1; r <= last; ++r)
            if (parts[r].startsPage)
                from = r;
        if (from == 0)
            continue;
        // The merged cell's lines that end in the parts before `from` stay
        // above the break; the others follow one another from the top of
        // part `from` (as forEachMerged places them) down to the text's end.
        std::vector<double> bottoms;
        double sum = 0;
        for (const MergePart& part : parts)
            bottoms.push_back(sum += part.height);
        double top = merged.above, base = -1;
        size_t home = 0;
        for (const auto& cp : merged.paras) {
            top += cp->firstSegment ? cp->props.before : 0;
            for (const LineBox& lb : cp->lines) {
                while (home + 1 < parts.size() && top + lb.height > bottoms[home] + 0.01)
                    ++home;
                if (home >= from && base < 0)
                    base = top;
                top += lb.height;
            }
            top += cp->lastSegment ? cp->props.after : 0;
        }
        if (base < 0)
            continue;
        double partsAbove = 0;  // the merge's parts below the break, before this row
        for (size_t r = from; r < last; ++r)
            partsAbove += parts[r].height;
        LineBox& line = row.lines.front();
        line.height = std::max(line.height, top - base + cell.rules - partsAbove);
    }
}

bool DocumentLayout::Impl::splitRow(Para& row, double room)
{
    if (row.headerRow || row.cantSplit || row.cells.empty() || row.lines.empty())
        return false;
    const size_t m = row.lines.size() - 1;
    const std::vector<int> from = row.partFrom.empty() ? std::vector<int>(row.cells.size(), 0) : row.partFrom[m];
    std::vector<int> mid = from;
    bool any = false, rest = false;
    for (size_t c = 0; c < row.cells.size(); ++c) {
        const Cell& cell = row.cells[c];
        if (cell.mergedDown)
            continue;  // its lines stand in the merge's rows' parts
        double h = cell.rules;
        int keep = from[c];
        int first = 0;
        bool full = false;
        for (const auto& cp : cell.paras) {
            const int n = int(cp->lines.size());
            for (int k = std::max(from[c], first); k < first + n && !full; ++k) {
                const LineBox& lb = cp->lines[size_t(k - first)];
                const double before = k == first && cp->firstSegment ? cp->props.before : 0;
                // Each cell keeps the lines that fit, as LibreOffice breaks
                // rows: the widow control of the cell's paragraphs does not
                // move lines on.
                if (h + before + (lb.text >= 0 ? lb.text : lb.height) > room + 0.001) {
                    full = true;
                    break;
                }
                h += before + lb.height;
                if (k == first + n - 1 && cp->lastSegment)
                    h += cp->props.after;
                keep = k + 1;
            }
            if (full)
                break;
            first += n;
        }
        mid[c] = keep;
        any = any || keep > from[c];
        rest = rest || keep < cellLines(cell);
    }
    if (!any || !rest)
        return false;
    if (row.partFrom.empty())
        row.partFrom.push_back(from);
    row.partFrom.push_back(mid);
    // The part after the break begins where the first line it takes begins.
    int at = row.lines[m].to;
    for (size_t c = 0; c < row.cells.size(); ++c) {
        int first = 0;
        for (const auto& cp : row.cells[c].paras) {
            const int n = int(cp->lines.size());
            if (mid[c] >= first && mid[c] < first + n)
                at = std::min(at, cp->lines[size_t(mid[c] - first)].from);
            first += n;
        }
    }
    row.lines.push_back({0, 0, -1, at, row.lines[m].to});
    row.lines[m].to = at;
    row.lines[m].height = partHeight(row, m);
    row.lines[m + 1].height = partHeight(row, m + 1);
    // The part's text fits in room; the space after its last lines may run
    // past the page's end, as after a paragraph's last line.
    row.lines[m].text = std::min(row.lines[m].height, room);
    rowNotes(row);
    return true;
}

void DocumentLayout::Impl::mergeLastParts(Para& row)
{
    if (row.lines.size() < 2)
        return;
    if (row.lines.size() == 2) {
        joinRow(row);
        return;
    }
    const size_t m = row.lines.size() - 2;
    row.lines[m].to = row.lines.back().to;
    row.lines.pop_back();
    row.partFrom.pop_back();
    row.lines[m].height = partHeight(row, m);
    row.lines[m].text = -1;
    rowNotes(row);
}

double DocumentLayout::Impl::repeatedHeight(const Para& row, const Page& page)
{
    double h = 0;
    if (row.table >= 0 && !row.headerRow && page.lines.empty())
        if (auto it = headerRowsOf.find(row.table); it != headerRowsOf.end())
            for (const Para* head : it->second)
                h += head->lines[0].height;
    return h;
}

double DocumentLayout::Impl::fitRow(Para& row, int k, const Page& page, double top)
{
    if (k == 0) {
        joinRow(row);
        growForBrokenMerge(row, page.lines.empty());
    }
    const double heads = repeatedHeight(row, page);
    const double room = page.body.bottom() - page.notesHeight - top - heads;
    if (size_t(k) + 1 != row.lines.size())
        return heads;
    // The part with the footnotes whose references it holds, under the
    // separator where the page has no notes yet.
    auto needs = [&] {
        const LineBox& part = row.lines[size_t(k)];
        double h = part.text >= 0 ? part.text : part.height, notesH = 0;
        int prev = page.footnotes.empty() ? -1 : page.footnotes.back();
        for (const auto& [line, fn] : row.notes)
            if (line == k) {
                notesH += noteRoom(prev, fn);
                prev = fn;
            }
        return h + notesH;
    };
    // Where the notes do not fit beside the lines, the part gives up lines
    // until they do, or the row moves on.
    double limit = std::min(room, row.lines[size_t(k)].height - 0.01);
    while (needs() > room + 0.001 && splitRow(row, limit)) {
        if (needs() <= room + 0.001)
            break;
        limit = row.lines[size_t(k)].height - 0.01;
        mergeLastParts(row);
    }
    return heads;
}

}  // namespace quillo::word::layout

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

void DocumentLayout::Impl::startTable(const Special& row)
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
    if (!table.styleId.isEmpty()) {
        for (const pugi::xml_node& s : sheet.inheritanceChain(table.styleId))
            for (pugi::xml_node c : s.child("w:tblPr").child("w:tblBorders").children()) {
                QString name = QString::fromUtf8(c.name()).mid(2);
                table.borders[name == QLatin1String("start") ? QStringLiteral("left")
                              : name == QLatin1String("end") ? QStringLiteral("right")
                                                             : name] = borderOf(c);
            }
    }
    if (const model::PropElement* e = row.tableProps.find("w:tblBorders"))
        readBorders(table.borders, e->inner);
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
        startTable(*row);
    auto para = std::make_unique<Para>();
    para->story = &st;
    para->start = p;
    para->end = rowEnd;
    para->section = section;
    para->width = width;
    para->table = table.id;
    para->headerRow = row->props.onOff("w:tblHeader").value_or(false);
    para->rowX = table.indent;
    const double pad = kCellPad;  // cell margins of the default table
    size_t col = 0;
    double x = 0, rowHeight = 0;
    std::vector<std::pair<int, int>> cellSpans;
    for (int c = p; c < rowEnd;) {
        int cellEnd = c;
        while (cellEnd < rowEnd && !isKind(cellEnd, Special::Cell))
            ++cellEnd;
        cellSpans.emplace_back(c, cellEnd);
        c = cellEnd + 1;
    }
    for (const auto& [c, cellEnd] : cellSpans) {
        const Special* cs = doc.object(st.attr(std::min(cellEnd, rowEnd)).obj);
        const int span = cs ? std::max(1, int(number(cs->props.val("w:gridSpan"), 1))) : 1;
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
        if (cellEnd > c || cellEnd == c) {
            inCell = true;
            buildParas(st, c, std::min(cellEnd, rowEnd) + 1, std::max(1.0, w - 2 * pad), ctx, section, cell.paras);
            inCell = false;
        }
        double h = 0;
        for (const auto& cp : cell.paras)
            h += paraHeight(*cp);
        // The rules between rows take their width in the row above them
        // (a first row's top rule in that row), as LibreOffice lays out
        // these tables: a cell's own bottom rule, else the table's inside one.
        auto width = [](const Border& b) { return b.on ? b.width : 0.0; };
        auto inside = table.borders.find(QStringLiteral("insideH"));
        const auto ownBottom = own.find(QStringLiteral("bottom"));
        h += ownBottom != own.end()         ? width(ownBottom->second)
             : inside != table.borders.end() ? width(inside->second)
                                             : 0.0;
        if (row->tableStart)
            h += width(cell.top);
        rowHeight = std::max(rowHeight, h);
        x += w;
        para->cells.push_back(std::move(cell));
    }
    rowHeight = std::max(rowHeight, number(row->props.attr("w:trHeight", "w:val"), 0) * kTwip);
    para->lines.push_back({rowHeight, 0, -1, p, rowEnd + 1});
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

}  // namespace quillo::word::layout

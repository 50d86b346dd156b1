// The layout's public face: the fonts and page-number styles it shows, and
// the queries callers ask of the laid-out pages (pages, sections, rectangles
// of ranges, hit tests, line numbers). The layout's work itself is in the
// other Layout*.cpp files (see LayoutInternals.h).
#include "platform/word/layout/LayoutInternals.h"

#include <QFontDatabase>
#include <QHash>

namespace quillo::word::layout {

// ------------------------------------------------------------------ fonts and numbers

QString substituteFamily(const QString& family)
{
    static const QHash<QString, QString> stand = {
        {QStringLiteral("times new roman"), QStringLiteral("Liberation Serif")},
        {QStringLiteral("times"), QStringLiteral("Liberation Serif")},
        {QStringLiteral("arial"), QStringLiteral("Liberation Sans")},
        {QStringLiteral("helvetica"), QStringLiteral("Liberation Sans")},
        {QStringLiteral("courier new"), QStringLiteral("Liberation Mono")},
        {QStringLiteral("courier"), QStringLiteral("Liberation Mono")},
        {QStringLiteral("arial narrow"), QStringLiteral("Liberation Sans Narrow")},
        {QStringLiteral("calibri"), QStringLiteral("Carlito")},
        {QStringLiteral("cambria"), QStringLiteral("Caladea")},
        // Text in a symbol font is drawn as the characters its codes stand
        // for (SymbolFonts.h), in the face LibreOffice draws them in.
        {QStringLiteral("symbol"), QStringLiteral("OpenSymbol")},
        {QStringLiteral("wingdings"), QStringLiteral("OpenSymbol")},
    };
    const QString key = family.trimmed().toLower();
    auto it = stand.constFind(key);
    if (it != stand.constEnd()) {
        if (QFontDatabase::hasFamily(*it))
            return *it;
        // A stand-in that is not installed either: the nearest Liberation face.
        if (key == QLatin1String("calibri"))
            return QStringLiteral("Liberation Sans");
        if (key == QLatin1String("cambria"))
            return QStringLiteral("Liberation Serif");
    }
    if (!family.isEmpty() && QFontDatabase::hasFamily(family))
        return family;
    return QStringLiteral("Liberation Serif");
}

namespace {

QString roman(int n)
{
    static const struct {
        int v;
        const char* s;
    } table[] = {{1000, "m"}, {900, "cm"}, {500, "d"}, {400, "cd"}, {100, "c"}, {90, "xc"}, {50, "l"},
                 {40, "xl"},  {10, "x"},   {9, "ix"},  {5, "v"},    {4, "iv"},  {1, "i"}};
    QString out;
    for (const auto& t : table)
        for (; n >= t.v; n -= t.v)
            out += QLatin1String(t.s);
    return out;
}

}  // namespace

QString formatPageNumber(int number, const QString& fmt)
{
    if (number <= 0 || fmt.isEmpty() || fmt == QLatin1String("decimal"))
        return QString::number(number);
    if (fmt == QLatin1String("lowerRoman"))
        return roman(number);
    if (fmt == QLatin1String("upperRoman"))
        return roman(number).toUpper();
    if (fmt == QLatin1String("chicago")) {
        // *, dagger, double dagger, section sign; then doubled, tripled, ...
        static const QChar symbols[4] = {QChar(u'*'), QChar(0x2020), QChar(0x2021), QChar(0x00A7)};
        return QString(((number - 1) / 4) + 1, symbols[(number - 1) % 4]);
    }
    if (fmt == QLatin1String("lowerLetter") || fmt == QLatin1String("upperLetter")) {
        // a..z, then aa..zz, as Word counts letters.
        const QChar c = QChar(u'a' + (number - 1) % 26);
        QString s(((number - 1) / 26) + 1, c);
        return fmt == QLatin1String("upperLetter") ? s.toUpper() : s;
    }
    return QString::number(number);
}

// ------------------------------------------------------------------ queries

std::vector<Placed> expand(const Placed& pl)
{
    std::vector<Placed> out;
    forEachPlaced(pl, [&](const Placed& inner) { out.push_back(inner); });
    return out;
}

int layoutIndex(const Para& p, int pos)
{
    // The text, not the list number in front of it.
    auto it = std::lower_bound(p.toStory.begin() + p.numberLength, p.toStory.end(), pos - p.start);
    return int(it - p.toStory.begin());
}

// ------------------------------------------------------------------ public face

DocumentLayout::DocumentLayout(model::DocumentModel& doc) : d(std::make_unique<Impl>(doc)) {}
DocumentLayout::~DocumentLayout() = default;

void DocumentLayout::setViewOptions(const ViewOptions& options)
{
    if (options.showFieldCodes == d->view.showFieldCodes && options.showBookmarks == d->view.showBookmarks)
        return;
    d->view = options;
    d->laidOutAt = ~quint64(0);
    d->made.valid = false;
}

ViewOptions DocumentLayout::viewOptions() const { return d->view; }

void DocumentLayout::update() { d->update(); }

int DocumentLayout::pageCount()
{
    d->update();
    return int(d->pages.size());
}

int DocumentLayout::pageOf(const model::Story& story, int pos)
{
    d->update();
    int found = 0;
    if (&story == &d->doc.main()) {
        // Main text is only on the pages' body lines, in order.
        for (size_t pg = d->firstPageReaching(pos); pg < d->pages.size() && !found; ++pg)
            for (const Placed& outer : d->pages[pg].lines) {
                if (outer.para->story != &story)
                    continue;
                const auto [from, to] = spanOf(outer);
                if (pos >= from && pos < to) {
                    forEachPlaced(outer, [&](const Placed& pl) {
                        const LineBox& inner = pl.para->lines[size_t(pl.line)];
                        if (!found && !pl.para->separator && pos >= inner.from && pos < inner.to)
                            found = int(pg) + 1;
                    });
                    if (found)
                        break;
                }
            }
        if (!found && pos >= d->doc.main().length() && !d->pages.empty())
            found = int(d->pages.size());
        return found;
    }
    d->forEachLine([&](int page, const Placed& pl) {
        const LineBox& b = pl.para->lines[size_t(pl.line)];
        if (pl.para->story == &story && pos >= b.from && pos < b.to) {
            found = page;
            return false;
        }
        return true;
    });
    if (!found && &story == &d->doc.main() && pos >= d->doc.main().length() && !d->pages.empty())
        found = int(d->pages.size());
    return found;
}

int DocumentLayout::pageNumber(int page)
{
    d->update();
    return page >= 1 && size_t(page) <= d->pages.size() ? d->pages[size_t(page - 1)].number : 0;
}

QString DocumentLayout::pageNumberText(int page)
{
    d->update();
    if (page < 1 || size_t(page) > d->pages.size())
        return {};
    const Page& p = d->pages[size_t(page - 1)];
    return formatPageNumber(p.number, d->sections[size_t(p.section)].numFmt);
}

int DocumentLayout::sectionOfPage(int page)
{
    d->update();
    return page >= 1 && size_t(page) <= d->pages.size() ? d->pages[size_t(page - 1)].section + 1 : 0;
}

QSizeF DocumentLayout::pageSize(int page)
{
    d->update();
    if (page < 1 || size_t(page) > d->pages.size())
        return {};
    return d->sections[size_t(d->pages[size_t(page - 1)].section)].size;
}

std::vector<QSizeF> DocumentLayout::pageSizes()
{
    d->update();
    std::vector<QSizeF> out;
    out.reserve(d->pages.size());
    for (const Page& p : d->pages)
        out.push_back(d->sections[size_t(p.section)].size);
    return out;
}

QRectF DocumentLayout::bodyRect(int page)
{
    d->update();
    return page >= 1 && size_t(page) <= d->pages.size() ? d->pages[size_t(page - 1)].body : QRectF();
}

std::pair<int, int> DocumentLayout::mainSpan(int page)
{
    d->update();
    if (page < 1 || size_t(page) > d->pages.size())
        return {-1, -1};
    const Page& p = d->pages[size_t(page - 1)];
    int from = -1, to = -1;
    for (const Placed& pl : p.lines) {
        if (pl.para->separator || pl.para->story != &d->doc.main())
            continue;
        const LineBox& b = pl.para->lines[size_t(pl.line)];
        if (from < 0)
            from = b.from;
        to = b.to - 1;
    }
    return {from, to};
}

QList<PageRect> DocumentLayout::rectsOf(const model::Story& story, int start, int end)
{
    d->update();
    QList<PageRect> out;
    if (end < start)
        std::swap(start, end);
    auto add = [&](int page, const Placed& pl) {
        const Para& p = *pl.para;
        const LineBox& b = p.lines[size_t(pl.line)];
        if (p.story != &story)
            return true;
        const bool hit = start == end ? (start >= b.from && start < b.to) : (start < b.to && end > b.from);
        if (!hit)
            return true;
        d->reshaped(*pl.para);  // its lines stand; its text is read now
        QTextLine line = p.tl->lineAt(pl.line);
        const int a = std::max(layoutIndex(p, std::max(start, b.from)), line.textStart());
        const int z = std::min(layoutIndex(p, std::min(end, b.to)), line.textStart() + line.textLength());
        const double x1 = line.cursorToX(a);
        const double x2 = start == end ? x1 : std::max(x1, line.cursorToX(std::max(a, z)));
        out.append({page, QRectF(pl.x + x1, pl.y, x2 - x1, b.height)});
        return start != end;  // a caret has one place
    };
    if (&story == &d->doc.main()) {
        // Main text is only on the pages' body lines, in order: from the
        // first page that reaches the range to the first line after it.
        bool more = true;
        for (size_t pg = d->firstPageReaching(start); pg < d->pages.size() && more; ++pg) {
            // Framed paragraphs stand apart from the lines' order.
            for (const Placed& framed : d->pages[pg].frames)
                if (framed.para->story == &story)
                    add(int(pg) + 1, framed);
            for (const Placed& outer : d->pages[pg].lines) {
                if (outer.para->story != &story || outer.para->separator)
                    continue;
                const auto [from, to] = spanOf(outer);
                if (!d->repeatedRows && (start == end ? from > start : from >= end)) {
                    more = false;
                    break;
                }
                if (to <= start)
                    continue;
                forEachPlaced(outer, [&](const Placed& pl) {
                    if (more && !pl.para->separator && !add(int(pg) + 1, pl))
                        more = false;
                });
                if (!more)
                    break;
            }
        }
        return out;
    }
    d->forEachLine(add);
    return out;
}

std::optional<StoryPosition> DocumentLayout::positionAt(int page, const QPointF& point)
{
    d->update();
    if (page < 1 || size_t(page) > d->pages.size())
        return std::nullopt;
    const Page& pg = d->pages[size_t(page - 1)];
    double bestDist = 1e300;
    std::optional<Placed> best;
    for (auto* list : {&pg.lines, &pg.frames, &pg.notes, &pg.header, &pg.footer}) {
        for (const Placed& outer : *list) {
            for (const Placed& pl : expand(outer)) {
                if (pl.para->separator)
                    continue;
                d->reshaped(*pl.para);
                const double h = pl.para->lines[size_t(pl.line)].height;
                const double dy = point.y() < pl.y       ? pl.y - point.y()
                                  : point.y() > pl.y + h ? point.y() - pl.y - h
                                                         : 0.0;
                const QTextLine line = pl.para->tl->lineAt(pl.line);
                const double left = pl.x + line.x(), right = left + line.naturalTextWidth();
                const double dx = point.x() < left ? left - point.x() : point.x() > right ? point.x() - right : 0.0;
                const double dist = dy * 1000 + dx;  // the nearest line first, then the nearest column
                if (dist < bestDist) {
                    bestDist = dist;
                    best = pl;
                }
            }
        }
    }
    if (!best)
        return std::nullopt;
    QTextLine line = best->para->tl->lineAt(best->line);
    const int idx = line.xToCursor(point.x() - best->x);
    return StoryPosition{best->para->story,
                         best->para->start +
                             best->para->toStory[size_t(std::clamp(idx, 0, int(best->para->toStory.size()) - 1))]};
}

int DocumentLayout::lineOnPage(const model::Story& story, int pos)
{
    d->update();
    int result = 0;
    const size_t from = &story == &d->doc.main() ? d->firstPageReaching(pos) : 0;
    for (size_t page = from; page < d->pages.size(); ++page) {
        const Page& pg = d->pages[page];
        int n = 0;
        for (const Placed& outer : pg.lines) {
            for (const Placed& pl : expand(outer)) {
                if (pl.para->separator)
                    continue;
                ++n;
                const LineBox& b = pl.para->lines[size_t(pl.line)];
                if (pl.para->story == &story && pos >= b.from && pos < b.to)
                    return n;
            }
        }
    }
    return result;
}

}  // namespace quillo::word::layout

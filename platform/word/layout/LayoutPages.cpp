// Pagination: the laid-out paragraphs placed on pages, with each page's
// header and footer, the footnotes at the foot of the page that holds their
// reference, keeping and widow control; and the whole layout built again.
#include "platform/word/layout/LayoutInternals.h"

#include "platform/word/model/Edit.h"
#include "platform/word/model/StyleSheet.h"

namespace quillo::word::layout {

std::vector<std::unique_ptr<Para>> DocumentLayout::Impl::headerParas(const QString& part, int section,
                                                                     const PageContext& ctx)
{
    std::vector<std::unique_ptr<Para>> out;
    if (part.isEmpty())
        return out;
    model::HeaderFooterStory* hf = doc.headerFooter(part);
    if (!hf)
        return out;
    const Display disp = display(hf->story, &ctx);
    buildParas(hf->story, 0, hf->story.length(), sections[size_t(section)].width(), disp, section, out);
    return out;
}

QString DocumentLayout::Impl::headerPartFor(const Page& page, bool footer) const
{
    const Section& sec = sections[size_t(page.section)];
    const QString* parts = footer ? sec.footers : sec.headers;
    if (sec.titlePg && page.firstOfSection)
        return parts[1];
    if (evenOdd && page.number % 2 == 0)
        return parts[2];
    return parts[0];
}

std::pair<double, double> DocumentLayout::Impl::placeHeaderFooter(Page& page, const PageContext& ctx)
{
    const Section& sec = sections[size_t(page.section)];
    page.own.clear();
    page.header.clear();
    page.footer.clear();
    page.headerPart = headerPartFor(page, false);
    page.footerPart = headerPartFor(page, true);
    double heights[2] = {0, 0};
    for (int f = 0; f < 2; ++f) {
        auto paras = headerParas(f ? page.footerPart : page.headerPart, page.section, ctx);
        double total = 0;
        for (const auto& p : paras)
            total += paraHeight(*p);
        heights[f] = total;
        double y = f ? sec.size.height() - sec.footer - total : sec.header;
        for (auto& p : paras) {
            y += p->firstSegment ? p->props.before : 0;
            for (size_t k = 0; k < p->lines.size(); ++k) {
                (f ? page.footer : page.header).push_back({p.get(), int(k), sec.left, y});
                y += p->lines[k].height;
            }
            y += p->lastSegment ? p->props.after : 0;
            page.own.push_back(std::move(p));
        }
    }
    return {heights[0], heights[1]};
}

PageContext DocumentLayout::Impl::contextFor(const Page& page, int pageCount, int sectionPages) const
{
    const QString fmt = sections[size_t(page.section)].numFmt;
    return {formatPageNumber(page.number, fmt), QString::number(pageCount), QString::number(sectionPages)};
}

void DocumentLayout::Impl::startPage(int section, bool firstOfSection)
{
    Page page;
    page.section = section;
    page.firstOfSection = firstOfSection;
    const Section& sec = sections[size_t(section)];
    if (pages.empty())
        page.number = sec.numStart >= 0 ? sec.numStart : 1;
    else
        page.number = firstOfSection && sec.numStart >= 0 ? sec.numStart : pages.back().number + 1;
    const auto [hh, fh] = placeHeaderFooter(page, contextFor(page, int(pages.size()) + 1, 1));
    double top = sec.top < 0 ? -sec.top : std::max(sec.top, sec.header + hh);
    double bottom = sec.bottom < 0 ? -sec.bottom : std::max(sec.bottom, sec.footer + fh);
    // Tall headers and footers push the body back only so far.
    leaveText(top, bottom, sec.size.height());
    page.body = QRectF(sec.left, top, sec.width(), std::max(1.0, sec.size.height() - top - bottom));
    pages.push_back(std::move(page));
}

double DocumentLayout::Impl::noteHeight(int index) const
{
    double h = 0;
    if (size_t(index) < notes.size())
        for (const auto& p : notes[size_t(index)])
            h += paraHeight(*p);
    return h;
}

void DocumentLayout::Impl::paginate()
{
    pages.clear();
    if (flow.empty())
        return;
    int section = -1;
    double y = 0;
    double prevAfter = 0;
    QString prevStyle;
    bool prevContextual = false;
    std::vector<Mark> marks;  // paragraphs begun on the current page
    bool softTop = false;     // the page began where the previous one was full
    auto newPage = [&](int sec, bool firstOfSection, bool soft = false) {
        softTop = soft;
        startPage(sec, firstOfSection);
        y = pages.back().body.top();
        prevAfter = 0;
        marks.clear();
    };
    size_t i = 0;
    int k = 0;  // the next line of flow[i] to place
    while (i < flow.size()) {
        Para& p = *flow[i];
        if (p.section != section) {
            const Section& sec = sections[size_t(p.section)];
            const bool continuous = section >= 0 && sec.type == QLatin1String("continuous");
            section = p.section;
            if (!continuous) {
                newPage(section, true);
                // Odd- and even-page sections begin on a page of their parity.
                const bool wantOdd = sec.type == QLatin1String("oddPage");
                if ((wantOdd || sec.type == QLatin1String("evenPage")) && pages.size() > 1 &&
                    (pages.back().number % 2 == 1) != wantOdd) {
                    pages.back().firstOfSection = false;
                    newPage(section, false);
                    pages.back().firstOfSection = true;
                }
            }
        }
        Page* page = &pages.back();
        const bool empty = page->lines.empty();
        if (k == 0 && p.firstSegment && p.props.breakBefore && !empty) {
            newPage(section, false);
            continue;
        }
        double gap = 0;
        if (k == 0 && p.firstSegment) {
            const bool same = prevStyle == p.props.styleId && p.props.contextual && prevContextual;
            // The larger of the space after and the space before, as
            // Word-compatible layouts of these files show it.
            gap = same ? 0 : std::max(prevAfter, p.props.before);
            // At the top of a page the space before stays only where the
            // page was begun on purpose (a document, section or page break).
            if (empty)
                gap = softTop ? 0 : p.props.before;
        }
        // How many of the remaining lines fit, with the notes they bring.
        const int n = int(p.lines.size());
        double yy = y + gap;
        double notesH = page->notesHeight;
        int fit = 0;
        for (int j = k; j < n; ++j) {
            double extra = 0;
            for (const auto& [line, fn] : p.notes)
                if (line == j)
                    extra += noteHeight(fn) + (notesH + extra == 0 ? separatorHeight : 0);
            const LineBox& lb = p.lines[size_t(j)];
            if (yy + (lb.text >= 0 ? lb.text : lb.height) > page->body.bottom() - notesH - extra + 0.001)
                break;
            yy += p.lines[size_t(j)].height;
            notesH += extra;
            ++fit;
        }
        int place = fit;
        if (fit < n - k) {
            const bool starts = k == 0;
            if (starts && p.props.keepLines && !empty)
                place = 0;
            if (p.props.widow && place > 0) {
                if (n - k - place < 2 && n - k >= 3)
                    place = n - k - 2;  // no widow: two lines go over
                if (starts && place < 2 && n >= 2)
                    place = 0;  // no orphan: the paragraph moves whole
            }
            if (place <= 0 && empty)
                place = std::max(1, fit);  // an empty page takes what it can
        }
        if (place <= 0) {
            // Move to the next page, with the paragraphs kept with this one.
            size_t s = marks.size();
            while (s > 0 && flow[marks[s - 1].para]->props.keepNext && flow[marks[s - 1].para]->lastSegment &&
                   marks[s - 1].lines > 0)
                --s;
            if (s < marks.size() && s > 0 && k == 0) {
                const Mark m = marks[s];
                page->lines.resize(m.lines);
                page->footnotes.resize(m.footnotes);
                page->notesHeight = m.notesHeight;
                i = m.para;
            }
            newPage(section, false, true);
            k = 0;
            continue;
        }
        if (k == 0)
            marks.push_back({i, page->lines.size(), page->footnotes.size(), page->notesHeight});
        y += gap;
        // A table that runs onto a new page repeats its heading rows there.
        if (p.table >= 0 && !p.headerRow && page->lines.empty()) {
            for (Para* h : headerRowsOf[p.table]) {
                page->lines.push_back({h, 0, page->body.left(), y});
                y += h->lines[0].height;
            }
        }
        for (int j = k; j < k + place; ++j) {
            for (const auto& [line, fn] : p.notes) {
                if (line != j)
                    continue;
                if (page->footnotes.empty())
                    page->notesHeight += separatorHeight;
                page->footnotes.push_back(fn);
                page->notesHeight += noteHeight(fn);
            }
            page->lines.push_back({&p, j, page->body.left(), y});
            y += p.lines[size_t(j)].height;
        }
        k += place;
        if (k < n) {
            newPage(section, false, true);
            continue;
        }
        prevAfter = p.lastSegment ? p.props.after : 0;
        prevStyle = p.props.styleId;
        prevContextual = p.props.contextual;
        ++i;
        k = 0;
        // A paragraph that ends in its break keeps its mark on the break's
        // line: the empty rest after the break takes no room on the next page.
        if (p.breakAfter && i < flow.size() && flow[i]->story == p.story && flow[i]->start == flow[i]->end &&
            !flow[i]->firstSegment && flow[i]->start == p.end + 1 && flow[i]->section == section) {
            Para& rest = *flow[i];
            page->lines.push_back({&rest, 0, page->body.left(), y - p.lines.back().height});
            prevAfter = rest.props.after;
            ++i;
            if (i < flow.size() && flow[i]->section == section)
                newPage(section, false);
            continue;
        }
        if (p.breakAfter && i < flow.size() && flow[i]->section == section)
            newPage(section, false);
    }
}

void DocumentLayout::Impl::finishPages()
{
    // Sections' page counts for SECTIONPAGES.
    std::map<int, int> perSection;
    for (const Page& pg : pages)
        ++perSection[pg.section];
    for (Page& page : pages) {
        // Footnotes at the foot of the body.
        page.notesTop = page.body.bottom() - page.notesHeight;
        page.notes.clear();
        if (!page.footnotes.empty()) {
            auto sep = std::make_unique<Para>();
            sep->separator = true;
            sep->section = page.section;
            sep->lines.push_back({separatorHeight, separatorHeight, -1, 0, 0});
            page.notes.push_back({sep.get(), 0, page.body.left(), page.notesTop});
            double y = page.notesTop + separatorHeight;
            page.own.push_back(std::move(sep));
            for (int fn : page.footnotes) {
                for (const auto& p : notes[size_t(fn)]) {
                    y += p->firstSegment ? p->props.before : 0;
                    for (size_t k = 0; k < p->lines.size(); ++k) {
                        page.notes.push_back({p.get(), int(k), page.body.left(), y});
                        y += p->lines[k].height;
                    }
                    y += p->lastSegment ? p->props.after : 0;
                }
            }
        }
        // Vertical alignment of the section's text on the page.
        const QString va = sections[size_t(page.section)].vAlign;
        if (va != QLatin1String("top") && !page.lines.empty()) {
            const Placed& last = page.lines.back();
            const double free = page.notesTop - (last.y + last.para->lines[size_t(last.line)].height);
            if (free > 0) {
                if (va == QLatin1String("center") || va == QLatin1String("bottom")) {
                    const double dy = va == QLatin1String("center") ? free / 2 : free;
                    for (Placed& pl : page.lines)
                        pl.y += dy;
                } else if (va == QLatin1String("both")) {
                    int gaps = 0;
                    for (size_t j = 1; j < page.lines.size(); ++j)
                        gaps += page.lines[j].para != page.lines[j - 1].para;
                    double shift = 0;
                    for (size_t j = 1; j < page.lines.size() && gaps > 0; ++j) {
                        if (page.lines[j].para != page.lines[j - 1].para)
                            shift += free / gaps;
                        page.lines[j].y += shift;
                    }
                }
            }
        }
    }
    // Headers and footers again, now that the page count is known.
    for (Page& page : pages) {
        std::vector<std::unique_ptr<Para>> keep;
        for (auto& p : page.own)
            if (p->separator)
                keep.push_back(std::move(p));
        placeHeaderFooter(page, contextFor(page, int(pages.size()), perSection[page.section]));
        for (auto& p : keep)
            page.own.push_back(std::move(p));
    }
}

void DocumentLayout::Impl::build()
{
    charStyles.clear();
    paraPropsCache.clear();
    table = TableState();
    tableCount = 0;
    headerRowsOf.clear();
    flow.clear();
    notes.clear();
    readSettings();
    readSections();
    numberNotes();
    // The footnote separator takes one line of the default font.
    separatorHeight = natural(charStyle(0, model::StyleSheet(doc).defaultParagraphStyleId()).font);

    const Story& main = doc.main();
    const Display mainDisplay = display(main, nullptr);
    for (size_t s = 0; s < sections.size(); ++s) {
        const Section& sec = sections[s];
        buildParas(main, sec.from, sec.to + 1, sec.width(), mainDisplay, int(s), flow);
    }
    if (doc.hasNotes(false)) {
        const model::NoteStory& ns = doc.footnotes();
        const Display d = display(ns.story, nullptr);
        for (size_t n = 0; n < ns.story.noteStarts().size(); ++n) {
            notes.emplace_back();
            const auto [from, to] = model::noteSpan(ns, int(n));
            // The note's section gives its width.
            int sec = 0;
            for (const auto& [pos, ref] : mainRefs)
                if (!ref.first && ref.second == int(n))
                    sec = sectionAt(pos);
            buildParas(ns.story, from, to, sections[size_t(sec)].width(), d, sec, notes.back());
        }
    }
    if (doc.hasNotes(true) && !doc.endnotes().story.noteStarts().empty()) {
        // Endnotes follow the text at the end of the document, under a separator.
        const model::NoteStory& ns = doc.endnotes();
        const int last = int(sections.size()) - 1;
        auto sep = std::make_unique<Para>();
        sep->separator = true;
        sep->section = last;
        sep->lines.push_back({separatorHeight, separatorHeight, -1, 0, 0});
        flow.push_back(std::move(sep));
        const Display d = display(ns.story, nullptr);
        const auto& starts = ns.story.noteStarts();
        buildParas(ns.story, starts.front(), ns.story.length() - 1, sections[size_t(last)].width(), d, last, flow);
    }
    paginate();
    finishPages();
}

void DocumentLayout::Impl::update()
{
    const quint64 now = doc.changeCount();
    if (now == laidOutAt && !pages.empty())
        return;
    build();
    laidOutAt = now;
}

}  // namespace quillo::word::layout

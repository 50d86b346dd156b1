// Pagination: the laid-out paragraphs placed on pages, with each page's
// header and footer, the footnotes at the foot of the page that holds their
// reference, keeping and widow control; and the whole layout built again.
#include "platform/word/layout/LayoutInternals.h"

#include "platform/word/model/Edit.h"
#include "platform/word/model/StyleSheet.h"

#include <algorithm>
#include <climits>
#include <functional>
#include <iterator>
#include <limits>
#include <numeric>

namespace quillo::word::layout {

const std::vector<std::unique_ptr<Para>>& DocumentLayout::Impl::headerParas(const QString& part, int section,
                                                                            const PageContext& ctx)
{
    static const std::vector<std::unique_ptr<Para>> none;
    model::HeaderFooterStory* hf = part.isEmpty() ? nullptr : doc.headerFooter(part);
    if (!hf)
        return none;
    LaidOutPart& laid = headerCache[part];
    if (laid.edits != hf->story.editCount()) {
        laid.byContext.clear();
        laid.edits = hf->story.editCount();
    }
    const double width = sections[size_t(section)].width();
    auto [it, made] = laid.byContext.try_emplace(std::make_tuple(width, ctx.page, ctx.pages, ctx.sectionPages));
    if (made) {
        std::vector<std::unique_ptr<Para>>& paras = it->second;
        buildParas(hf->story, 0, hf->story.length(), width, &ctx, section, paras);
        // A part that ends in a table has no paragraph after it; the empty
        // one the story ends in (its final mark, added as it was read) takes
        // no room, as LibreOffice lays such a part out.
        const int n = hf->story.length();
        if (hf->endsInTable && n >= 2 && hf->story.attr(n - 2).inTable && !paras.empty() &&
            paras.back()->start == n - 1)
            paras.pop_back();
    }
    return it->second;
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
    page.header.clear();
    page.footer.clear();
    page.headerPart = headerPartFor(page, false);
    page.footerPart = headerPartFor(page, true);
    double heights[2] = {0, 0};
    for (int f = 0; f < 2; ++f) {
        const auto& paras = headerParas(f ? page.footerPart : page.headerPart, page.section, ctx);
        double total = 0;
        for (const auto& p : paras)
            total += p->props.frame.on ? 0.0 : paraHeight(*p);
        heights[f] = total;
        double y = f ? sec.size.height() - sec.footer - total : sec.header;
        const QRectF margin(sec.left, sec.top, sec.width(), sec.size.height() - sec.top - sec.bottom);
        for (size_t n = 0; n < paras.size(); ++n) {
            const auto& p = paras[n];
            if (p->props.frame.on) {
                // It takes no room; text anchors it to the paragraph after it.
                double anchor = y;
                for (size_t m = n + 1; m < paras.size(); ++m)
                    if (!paras[m]->props.frame.on) {
                        anchor += paras[m]->firstSegment ? paras[m]->props.before : 0;
                        break;
                    }
                const QPointF at = framePlace(*p, sec, margin, anchor);
                double ly = at.y() + (p->firstSegment ? p->props.before : 0);
                for (size_t k = 0; k < p->lines.size(); ++k) {
                    (f ? page.footer : page.header).push_back({p.get(), int(k), at.x(), ly});
                    ly += p->lines[k].height;
                }
                continue;
            }
            y += p->firstSegment ? p->props.before : 0;
            for (size_t k = 0; k < p->lines.size(); ++k) {
                (f ? page.footer : page.header).push_back({p.get(), int(k), sec.left, y});
                y += p->lines[k].height;
            }
            y += p->lastSegment ? p->props.after : 0;
        }
    }
    return {heights[0], heights[1]};
}

QPointF DocumentLayout::Impl::framePlace(const Para& p, const Section& sec, const QRectF& margin,
                                         double anchorTop) const
{
    const Frame& f = p.props.frame;
    const bool hPage = f.hAnchor == QLatin1String("page");
    const double left = hPage ? 0.0 : sec.left, right = hPage ? sec.size.width() : sec.left + sec.width();
    const double w = p.width;
    double x = left + f.x;
    if (f.xAlign == QLatin1String("left") || f.xAlign == QLatin1String("inside"))
        x = left;
    else if (f.xAlign == QLatin1String("center"))
        x = (left + right - w) / 2;
    else if (f.xAlign == QLatin1String("right") || f.xAlign == QLatin1String("outside"))
        x = right - w;
    const double h = std::max(f.height, paraHeight(p));
    double top = anchorTop, bottom = anchorTop;
    if (f.vAnchor == QLatin1String("page")) {
        top = 0;
        bottom = sec.size.height();
    } else if (f.vAnchor != QLatin1String("text")) {  // "margin", also where none is named
        top = margin.top();
        bottom = margin.bottom();
    }
    double y = top + f.y;
    if (f.yAlign == QLatin1String("top"))
        y = top;
    else if (f.yAlign == QLatin1String("center"))
        y = (top + bottom - h) / 2;
    else if (f.yAlign == QLatin1String("bottom"))
        y = bottom - h;
    return {x, y};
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

namespace {

// The share of a page's body the notes at its foot may take at most.
constexpr double kNotesShareOfBody = 0.8;

// The space under a note line's text: the line's own spacing below it and,
// at the end of its paragraph, the space after.
double spaceUnder(const Para& p, size_t k)
{
    const LineBox& line = p.lines[k];
    const double below = line.text >= 0 ? line.height - line.text : 0.0;
    return below + (k + 1 == p.lines.size() && p.lastSegment ? p.props.after : 0.0);
}

}  // namespace

double DocumentLayout::Impl::notePart(int index, int from, int to) const
{
    double h = 0;
    if (size_t(index) >= notes.size())
        return h;
    int t = 0;  // the note's line where each paragraph begins
    const Para* last = nullptr;
    size_t lastLine = 0;
    for (const auto& p : notes[size_t(index)]) {
        const int count = int(p->lines.size());
        for (int k = std::max(from - t, 0); k < count && (to < 0 || t + k < to); ++k) {
            h += (k == 0 && p->firstSegment ? p->props.before : 0) + p->lines[size_t(k)].height;
            if (k + 1 == count && p->lastSegment)
                h += p->props.after;
            last = p.get();
            lastLine = size_t(k);
        }
        t += count;
    }
    // The space under the last line's text is added by what follows it.
    return last ? h - spaceUnder(*last, lastLine) : h;
}

double DocumentLayout::Impl::noteAfter(int index) const
{
    if (size_t(index) >= notes.size() || notes[size_t(index)].empty())
        return 0.0;
    const Para& last = *notes[size_t(index)].back();
    return last.lines.empty() ? 0.0 : spaceUnder(last, last.lines.size() - 1);
}

double DocumentLayout::Impl::noteRoom(int prev, int index) const
{
    // Notes at the foot of a page stand under the separator, each after the
    // space below the one before; the space under the last one's text takes
    // no room, as LibreOffice sets these files (the notes' text ends at the
    // body's end).
    return (prev < 0 ? separatorHeight : noteAfter(prev)) + notePart(index, 0, -1);
}

NotesOnPage DocumentLayout::Impl::notesOn(const Page& page, bool over) const
{
    // The notes take at most four fifths of the body, so that a fifth is
    // left for the text, as LibreOffice sets a page.
    return {page.notesHeight,
            page.footnotes.empty() ? -1 : page.footnotes.back(),
            over,
            {},
            kNotesShareOfBody * page.body.height()};
}

bool DocumentLayout::Impl::addLineNotes(const Para& p, int line, double room, NotesOnPage& on, bool placed) const
{
    if (on.most > 0)
        room = std::min(room, on.most);
    double height = on.height;
    int last = on.last;
    bool over = on.over;
    const size_t cuts = on.cut.size();
    for (const auto& [l, fn] : p.notes) {
        if (l != line)
            continue;
        if (over) {
            on.cut.push_back({fn, 0});  // it follows the notes gone over
            continue;
        }
        const double whole = noteRoom(last, fn);
        if (height + whole <= room + 0.001) {
            height += whole;
            last = fn;
            continue;
        }
        // The note's first lines that fit, as many as its paragraphs' widow
        // control lets stand alone at the foot of the page (the rest may be
        // a single line: LibreOffice sets these files so).
        const double above = last < 0 ? separatorHeight : noteAfter(last);
        int lines = 0;
        for (const auto& q : notes[size_t(fn)])
            lines += int(q->lines.size());
        int m = 0;
        while (m + 1 < lines && height + above + notePart(fn, 0, m + 1) <= room + 0.001)
            ++m;
        const int fits = m;
        for (; m > 0; --m) {
            int t = 0;
            bool ok = true;
            for (const auto& q : notes[size_t(fn)]) {
                const int count = int(q->lines.size());
                if (m > t && m < t + count)
                    ok = !q->props.widow || m - t >= 2;
                t += count;
            }
            if (ok)
                break;
        }
        if (m > 0) {
            height += above + notePart(fn, 0, m);
            last = fn;
            on.cut.push_back({fn, m});
        } else if ((fits > 0 || placed) && last >= 0) {
            on.cut.push_back({fn, 0});  // it moves whole under the next page's separator
        } else if (!placed) {
            // Not a line of it fits, or it would stand first on the page
            // with too few: the line goes over with its notes.
            on.cut.resize(cuts);
            return false;
        } else {
            // The page's first note stands whole under its placed line.
            height += whole;
            last = fn;
            continue;
        }
        over = true;
    }
    if (height > room + 0.001 && !placed) {
        on.cut.resize(cuts);
        return false;
    }
    on.height = height;
    on.last = last;
    on.over = over;
    return true;
}

void DocumentLayout::Impl::placeLineNotes(const Para& p, int line, const NotesOnPage& on, Page& page,
                                          std::vector<std::pair<int, int>>& over) const
{
    for (const auto& [l, fn] : p.notes) {
        if (l != line)
            continue;
        const int prev = page.footnotes.empty() ? -1 : page.footnotes.back();
        auto cut = std::find_if(on.cut.begin(), on.cut.end(), [&](const auto& c) { return c.first == fn; });
        if (cut == on.cut.end()) {
            page.notesHeight += noteRoom(prev, fn);
            page.footnotes.push_back(fn);
            continue;
        }
        if (cut->second > 0) {
            page.notesHeight += (prev < 0 ? separatorHeight : noteAfter(prev)) + notePart(fn, 0, cut->second);
            page.footnotes.push_back(fn);
            page.noteTo = cut->second;
        }
        over.push_back(*cut);
    }
}

void DocumentLayout::Impl::takeOverNotes(Page& page, std::vector<std::pair<int, int>>& over) const
{
    for (const auto& [fn, from] : over) {
        const int prev = page.footnotes.empty() ? -1 : page.footnotes.back();
        if (prev < 0)
            page.noteFrom = from;
        page.notesHeight += (prev < 0 ? separatorHeight : noteAfter(prev)) + notePart(fn, prev < 0 ? from : 0, -1);
        page.footnotes.push_back(fn);
    }
    over.clear();
}

namespace {

// Whether pagination stood at the same place in the same state when two
// pages began, the old one's flow index moved by `shift`.
bool sameStart(const Page& now, const Page& old, std::ptrdiff_t shift)
{
    const Resume& a = now.resume;
    const Resume& b = old.resume;
    return a.valid && b.valid && a.i == size_t(std::ptrdiff_t(b.i) + shift) && a.k == b.k && a.section == b.section &&
           a.y == b.y && a.prevAfter == b.prevAfter && a.prevContextual == b.prevContextual && a.softTop == b.softTop &&
           a.prevStyle == b.prevStyle && now.section == old.section && now.number == old.number &&
           now.firstOfSection == old.firstOfSection && now.body == old.body;
}

}  // namespace

// Pagination as it goes: where it stands in the flow (entry i, its line k)
// and on the page (y, the space and style of the paragraph before), what
// the page holds so far, and, when it goes on from an earlier page, the
// last pagination's pages that may follow unchanged. One member per step:
// going on from the page a change reaches, beginning a page or a section,
// fitting a paragraph's lines, moving over to the next page, placing them.
struct DocumentLayout::Impl::Paginator {
    Impl& d;
    const Repaginate* again;
    int section = -1;
    double y = 0;
    double prevAfter = 0;
    QString prevStyle;
    bool prevContextual = false;
    std::vector<Mark> marks;                // paragraphs begun on the current page
    bool softTop = false;                   // the page began where the previous one was full
    std::vector<std::pair<int, int>> over;  // notes going on at the foot of the next page (note, from line)
    size_t i = 0;
    int k = 0;        // the next line of flow[i] to place
    size_t seen = 0;  // the last flow index looked at
    // The last pagination's pages from `oldBase` on, while pagination goes
    // on from an earlier page: from where a page begins as its old one
    // did, the old ones follow unchanged.
    std::vector<Page> old;
    size_t oldBase = 0;
    // The runs of new entries, the first one's and the later ones.
    std::vector<Repaginate::Run> runs;
    size_t remadeFrom = 0;  // the first page of the pages being made anew
    size_t begun = 0;       // pages whose beginning has been looked at

    // A page just begun: where pagination stands is kept with it, and
    // when that is where the old page began, the old pages from there on
    // take the place of the rest (Begun::Done), or of the pages up to the
    // one that reaches the next run of new entries, from which pagination
    // goes on where that old page began (Begun::Moved).
    enum class Begun { Going, Done, Moved };

    Paginator(Impl& d, const Repaginate* again) : d(d), again(again) {}

    void run()
    {
        if (again) {
            runs.push_back({again->from, again->to, again->shift});
            runs.insert(runs.end(), again->later.begin(), again->later.end());
        }
        d.remade.clear();
        if (!again || !goOnFromChange()) {
            again = nullptr;
            d.pages.clear();
        }
        if (d.flow.empty()) {
            d.remade.push_back({remadeFrom, d.pages.size()});
            return;
        }
        begun = d.pages.size();
        while (i < d.flow.size()) {
            seen = std::max(seen, i);
            if (const Begun b = begin(); b == Begun::Done)
                return;
            else if (b == Begun::Moved)
                continue;
            Para& p = *d.flow[i];
            if (p.section != section) {
                // The section's first page: pagination can go on from here
                // as from the top of the loop.
                if (const Begun b = enterSection(p); b == Begun::Done)
                    return;
                else if (b == Begun::Moved)
                    continue;
            }
            placeNext(p);
        }
        // Notes that went on over the last page of text end on a page of their own.
        if (!over.empty())
            newPage(section, false, true);
        if (!d.pages.empty())
            d.pages.back().reach = seen;
        d.remade.push_back({remadeFrom, d.pages.size()});
    }

    // Pagination stands where it stood when `at` was kept, the flow moved by shift.
    void standAt(const Resume& at, std::ptrdiff_t shift)
    {
        i = size_t(std::ptrdiff_t(at.i) + shift);
        k = at.k;
        section = at.section;
        y = at.y;
        prevAfter = at.prevAfter;
        prevStyle = at.prevStyle;
        prevContextual = at.prevContextual;
        softTop = at.softTop;
        seen = i;
    }

    // Goes on from the first page whose making looked at what changed, or
    // an earlier one that pagination can go on from; false when there is none.
    bool goOnFromChange()
    {
        std::vector<Page>& pages = d.pages;
        if (pages.empty() || d.flow.empty())
            return false;
        size_t r = size_t(
            std::partition_point(pages.begin(), pages.end(), [&](const Page& pg) { return pg.reach < again->from; }) -
            pages.begin());
        r = std::min(r, pages.size() - 1);
        while (r > 0 && !pages[r].resume.valid)
            --r;
        if (!pages[r].resume.valid)
            return false;
        standAt(pages[r].resume, 0);
        remadeFrom = r;
        oldBase = r + 1;
        old.reserve(pages.size() - oldBase);
        std::move(pages.begin() + std::ptrdiff_t(oldBase), pages.end(), std::back_inserter(old));
        pages.resize(oldBase);
        pages.back().clearFlow();
        return true;
    }

    void newPage(int sec, bool firstOfSection, bool soft = false)
    {
        if (!d.pages.empty())
            d.pages.back().reach = seen;
        softTop = soft;
        d.startPage(sec, firstOfSection);
        d.takeOverNotes(d.pages.back(), over);
        y = d.pages.back().body.top();
        prevAfter = 0;
        marks.clear();
    }

    Begun begin()
    {
        if (d.pages.size() == begun)
            return Begun::Going;
        begun = d.pages.size();
        Page& page = d.pages.back();
        // A page that begins inside a table row broken across pages is no
        // place to go on from: where the row's parts break is made while
        // paginating, and an edit before the row moves it.
        const bool inBrokenRow = k > 0 && i < d.flow.size() && !d.flow[i]->cells.empty();
        if (page.lines.empty() && page.footnotes.empty() && marks.empty() && !inBrokenRow)
            page.resume = {true, i, k, section, y, prevAfter, prevStyle, prevContextual, softTop};
        const size_t at = d.pages.size() - 1;
        if (!again || at < oldBase || at - oldBase >= old.size())
            return Begun::Going;
        // The last run that begins at or before where pagination stands.
        size_t run = 0;
        while (run + 1 < runs.size() && runs[run + 1].from <= i)
            ++run;
        const std::ptrdiff_t shift = runs[run].shift;
        if (i < runs[run].to || !sameStart(page, old[at - oldBase], shift))
            return Begun::Going;
        // The old pages that never looked at the next run follow as they
        // were; the first that did is made anew from the last page before
        // it, or it, that pagination can go on from.
        size_t upTo = old.size();
        if (run + 1 < runs.size()) {
            upTo = at - oldBase;
            while (upTo + 1 < old.size() && size_t(std::ptrdiff_t(old[upTo].reach) + shift) < runs[run + 1].from)
                ++upTo;
            while (upTo > at - oldBase && !old[upTo].resume.valid)
                --upTo;
            if (upTo == at - oldBase)
                return Begun::Going;
        }
        takeOldPages(at - oldBase, upTo, shift);
        if (upTo == old.size())
            return Begun::Done;
        goOnOnOldPage(upTo, shift);
        return Begun::Moved;
    }

    // The old pages [from, upTo) take the place of the page just begun and
    // of those after it, moved by shift.
    void takeOldPages(size_t from, size_t upTo, std::ptrdiff_t shift)
    {
        std::vector<Page>& pages = d.pages;
        pages.pop_back();
        d.remade.push_back({remadeFrom, pages.size()});
        pages.reserve(pages.size() + old.size() - from);
        for (size_t o = from; o < upTo; ++o) {
            Page& kept = old[o];
            kept.resume.i = size_t(std::ptrdiff_t(kept.resume.i) + shift);
            kept.reach = size_t(std::ptrdiff_t(kept.reach) + shift);
            if (again->noteShift != 0)
                for (int& fn : kept.footnotes)
                    if (fn >= again->notesFrom)
                        fn += again->noteShift;
            if (!pages.empty())
                kept.reach = std::max(kept.reach, pages.back().reach);  // it counts the pages before it too
            pages.push_back(std::move(kept));
        }
    }

    // Pagination goes on from where the old page `at` began, on that page.
    void goOnOnOldPage(size_t at, std::ptrdiff_t shift)
    {
        standAt(old[at].resume, shift);
        marks.clear();
        over.clear();
        remadeFrom = d.pages.size();
        d.pages.push_back(std::move(old[at]));
        Page& resumed = d.pages.back();
        resumed.resume.i = i;
        resumed.clearFlow();
        begun = d.pages.size();
    }

    // The section of p begins: on a new page unless it is continuous, of
    // the parity an odd- or even-page section asks for.
    Begun enterSection(const Para& p)
    {
        const Section& sec = d.sections[size_t(p.section)];
        const bool continuous = section >= 0 && sec.type == QLatin1String("continuous");
        section = p.section;
        if (continuous)
            return Begun::Going;
        newPage(section, true);
        const bool wantOdd = sec.type == QLatin1String("oddPage");
        if ((wantOdd || sec.type == QLatin1String("evenPage")) && d.pages.size() > 1 &&
            (d.pages.back().number % 2 == 1) != wantOdd) {
            d.pages.back().firstOfSection = false;
            newPage(section, false);
            d.pages.back().firstOfSection = true;
        }
        return begin();
    }

    // Places what of p from line k fits on the page, or moves over.
    void placeNext(Para& p)
    {
        Page& page = d.pages.back();
        if (p.props.frame.on && p.cells.empty()) {
            placeFrame(p, page);
            return;
        }
        const bool empty = page.lines.empty();
        if (k == 0 && p.firstSegment && p.props.breakBefore && !empty) {
            newPage(section, false);
            return;
        }
        const double gap = gapBefore(p, empty);
        // A table row that does not fit breaks where the page ends.
        const double heads = p.cells.empty() ? 0.0 : d.fitRow(p, k, page, y + gap);
        NotesOnPage notesHere = d.notesOn(page, !over.empty());
        const int fit = linesThatFit(p, page, y + gap + heads, notesHere);
        const int place = linesToPlace(p, fit, empty);
        if (place <= 0) {
            moveOver(page);
            return;
        }
        if (k == 0)
            marks.push_back({i, page.lines.size(), page.footnotes.size(), page.notesHeight, over.size(), page.noteTo});
        y += gap;
        placeTableTop(p, page);
        for (int j = k; j < k + place; ++j) {
            // A line placed beyond those that fit (the first of an empty
            // page) takes of its notes what the page holds.
            if (j >= k + fit) {
                const LineBox& lb = p.lines[size_t(j)];
                const double top = y + (j == k ? heads : 0.0) + (lb.text >= 0 ? lb.text : lb.height);
                d.addLineNotes(p, j, page.body.bottom() - top, notesHere, true);
            }
            d.placeLineNotes(p, j, notesHere, page, over);
            page.lines.push_back({&p, j, page.body.left(), y});
            y += p.lines[size_t(j)].height;
        }
        k += place;
        if (k < int(p.lines.size())) {
            newPage(section, false, true);
            return;
        }
        endParagraph(p, page);
    }

    // A framed paragraph stands at its frame's place on the page of the
    // paragraph after it and takes no room in the text.
    void placeFrame(Para& p, Page& page)
    {
        double anchor = y;
        if (i + 1 < d.flow.size() && d.flow[i + 1]->section == section) {
            anchor += gapBefore(*d.flow[i + 1], page.lines.empty());
        }
        const Section& sec = d.sections[size_t(p.section)];
        const QPointF at = d.framePlace(p, sec, page.body, anchor);
        double ly = at.y() + (p.firstSegment ? p.props.before : 0);
        for (size_t j = 0; j < p.lines.size(); ++j) {
            page.frames.push_back({&p, int(j), at.x(), ly});
            ly += p.lines[j].height;
        }
        ++i;
        k = 0;
        if (i < d.flow.size())
            seen = std::max(seen, i);
    }

    // The space above p's first line.
    double gapBefore(const Para& p, bool pageEmpty) const
    {
        if (k != 0 || !p.firstSegment)
            return 0;
        const bool same = prevStyle == p.props.styleId && p.props.contextual && prevContextual;
        // At the top of a page the space before stays only where the
        // page was begun on purpose (a document, section or page break).
        if (pageEmpty)
            return softTop ? 0 : p.props.before;
        // The larger of the space after and the space before, as
        // Word-compatible layouts of these files show it.
        return same ? 0 : std::max(prevAfter, p.props.before);
    }

    // How many of p's remaining lines fit from yy down, with the notes they bring.
    int linesThatFit(const Para& p, const Page& page, double yy, NotesOnPage& notesHere) const
    {
        const int n = int(p.lines.size());
        int fit = 0;
        for (int j = k; j < n; ++j) {
            const LineBox& lb = p.lines[size_t(j)];
            if (!d.addLineNotes(p, j, page.body.bottom() - yy - (lb.text >= 0 ? lb.text : lb.height), notesHere))
                break;
            yy += lb.height;
            ++fit;
        }
        return fit;
    }

    // How many of the fit lines go on this page: none where the paragraph
    // keeps its lines together, fewer where a widow or an orphan would be
    // left, and at least one on an empty page.
    int linesToPlace(const Para& p, int fit, bool pageEmpty) const
    {
        const int n = int(p.lines.size());
        int place = fit;
        if (fit < n - k) {
            const bool starts = k == 0;
            if (starts && p.props.keepLines && !pageEmpty)
                place = 0;
            if (p.props.widow && place > 0) {
                if (n - k - place < 2 && n - k >= 3)
                    place = n - k - 2;  // no widow: two lines go over
                if (starts && place < 2 && n >= 2)
                    place = 0;  // no orphan: the paragraph moves whole
            }
            if (place <= 0 && pageEmpty)
                place = std::max(1, fit);  // an empty page takes what it can
        }
        return place;
    }

    // Moves to the next page, with the paragraphs kept with this one.
    void moveOver(Page& page)
    {
        size_t s = marks.size();
        while (s > 0 && d.flow[marks[s - 1].para]->props.keepNext && d.flow[marks[s - 1].para]->lastSegment &&
               marks[s - 1].lines > 0)
            --s;
        if (s < marks.size() && s > 0 && k == 0) {
            const Mark m = marks[s];
            page.lines.resize(m.lines);
            page.footnotes.resize(m.footnotes);
            page.notesHeight = m.notesHeight;
            over.resize(m.over);
            page.noteTo = m.noteTo;
            i = m.para;
        }
        newPage(section, false, true);
        k = 0;
    }

    // Above a table row's lines: the table's top rule where the row or its
    // part begins a page, and the heading rows repeated there.
    void placeTableTop(Para& p, Page& page)
    {
        if (!p.cells.empty() && k == 0) {
            p.startsPage = page.lines.empty();
            const auto heads = d.headerRowsOf.find(p.table);
            if (p.startsPage && (heads == d.headerRowsOf.end() || heads->second.empty()))
                y += p.topRule;
        } else if (!p.cells.empty() && page.lines.empty()) {
            // A row's part after a page break stands under the table's top
            // rule drawn again, as LibreOffice draws it, where no heading
            // rows are repeated above it.
            const auto heads = d.headerRowsOf.find(p.table);
            if (heads == d.headerRowsOf.end() || heads->second.empty()) {
                double rule = p.topRule;
                for (const Cell& c : p.cells)
                    rule = std::max(rule, c.above);
                y += rule;
            }
        }
        // A table that runs onto a new page repeats its heading rows there.
        if (p.table >= 0 && !p.headerRow && page.lines.empty()) {
            for (Para* h : d.headerRowsOf[p.table]) {
                page.repeatsRows = true;
                page.lines.push_back({h, 0, page.body.left(), y});
                y += h->lines[0].height;
            }
        }
    }

    // p is placed whole: on to the next entry, or the next page after a break.
    void endParagraph(const Para& p, Page& page)
    {
        const auto& flow = d.flow;
        prevAfter = p.lastSegment ? p.props.after : 0;
        prevStyle = p.props.styleId;
        prevContextual = p.props.contextual;
        ++i;
        k = 0;
        if (i < flow.size())
            seen = std::max(seen, i);
        // A paragraph that ends in its break keeps its mark on the break's
        // line: the empty rest after the break takes no room on the next page.
        if (p.breakAfter && i < flow.size() && flow[i]->story == p.story && flow[i]->start == flow[i]->end &&
            !flow[i]->firstSegment && flow[i]->start == p.end + 1 && flow[i]->section == section) {
            Para& rest = *flow[i];
            page.lines.push_back({&rest, 0, page.body.left(), y - p.lines.back().height});
            prevAfter = rest.props.after;
            ++i;
            if (i < flow.size())
                seen = std::max(seen, i);
            if (i < flow.size() && flow[i]->section == section)
                newPage(section, false);
            return;
        }
        if (p.breakAfter && i < flow.size() && flow[i]->section == section)
            newPage(section, false);
    }
};

void DocumentLayout::Impl::paginate(const Repaginate* again) { Paginator(*this, again).run(); }

void DocumentLayout::Impl::finishPages()
{
    // Sections' page counts for SECTIONPAGES.
    std::vector<int> perSection(sections.size(), 0);
    for (const Page& pg : pages)
        ++perSection[size_t(pg.section)];
    std::vector<size_t> remadePages;
    for (const auto& [first, end] : remade)
        for (size_t pg = first; pg < std::min(end, pages.size()); ++pg)
            remadePages.push_back(pg);
    for (const size_t pg : remadePages) {
        Page& page = pages[pg];
        // Footnotes at the foot of the body.
        page.notesTop = page.body.bottom() - page.notesHeight;
        page.notes.clear();
        page.own.clear();
        if (!page.footnotes.empty()) {
            auto sep = std::make_unique<Para>();
            sep->separator = true;
            sep->section = page.section;
            sep->lines.push_back({separatorHeight, separatorHeight, -1, 0, 0});
            page.notes.push_back({sep.get(), 0, page.body.left(), page.notesTop});
            double y = page.notesTop + separatorHeight;
            page.own.push_back(std::move(sep));
            for (size_t f = 0; f < page.footnotes.size(); ++f) {
                // A note begun on the page before, or going on over this one,
                // shows only its lines here.
                const int from = f == 0 ? page.noteFrom : 0;
                const int to = f + 1 == page.footnotes.size() && page.noteTo >= 0 ? page.noteTo : INT_MAX;
                int t = 0;
                for (const auto& p : notes[size_t(page.footnotes[f])]) {
                    const int count = int(p->lines.size());
                    for (int k = 0; k < count; ++k, ++t) {
                        if (t < from || t >= to)
                            continue;
                        y += k == 0 && p->firstSegment ? p->props.before : 0;
                        page.notes.push_back({p.get(), k, page.body.left(), y});
                        y += p->lines[size_t(k)].height;
                        y += k + 1 == count && p->lastSegment ? p->props.after : 0;
                    }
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
    // Headers and footers again, now that the page count is known: on the
    // pages made anew, and on all when the counts they may show changed.
    const bool counts = perSection != finishedSectionPages;
    if (counts) {
        remadePages.resize(pages.size());
        std::iota(remadePages.begin(), remadePages.end(), size_t(0));
    }
    for (const size_t pg : remadePages)
        placeHeaderFooter(pages[pg], contextFor(pages[pg], int(pages.size()), perSection[size_t(pages[pg].section)]));
    finishedSectionPages = std::move(perSection);
}

void DocumentLayout::Impl::keepUntouched(std::vector<std::unique_ptr<Para>>& old)
{
    for (size_t i = 0; i < old.size();) {
        // One paragraph: its segments up to the one that ends it.
        size_t j = i;
        while (j + 1 < old.size() && !old[j]->lastSegment && old[j + 1]->story == old[i]->story)
            ++j;
        const Para& first = *old[i];
        const Para& last = *old[j];
        const size_t next = j + 1;
        auto since = made.storyEdits.find(first.story);
        bool plain = first.firstSegment && last.lastSegment && since != made.storyEdits.end();
        for (size_t k = i; plain && k <= j; ++k)
            plain = !old[k]->separator && old[k]->cells.empty() && old[k]->table < 0 && !old[k]->inCell;
        int start = first.start, mark = last.end;
        if (plain && first.story->unchangedSince(since->second, start, mark)) {
            const int delta = start - first.start;
            KeptParagraphs& ks = kept[first.story];
            if (ks.list.empty()) {
                // At most one for each paragraph left.
                ks.list.reserve(old.size() - i);
                ks.segments.reserve(old.size() - i);
            }
            ks.list.push_back({start, mark, ks.segments.size(), next - i});
            for (size_t k = i; k <= j; ++k) {
                Para& p = *old[k];
                p.start += delta;
                p.end += delta;
                for (LineBox& line : p.lines) {
                    line.from += delta;
                    line.to += delta;
                }
                ks.segments.push_back(std::move(old[k]));
            }
        }
        i = next;
    }
}

bool DocumentLayout::Impl::takeKept(const Story& st, int p, int mark, double width, int section,
                                    std::vector<std::unique_ptr<Para>>& out)
{
    auto story = kept.find(&st);
    if (story == kept.end())
        return false;
    KeptParagraphs& ks = story->second;
    while (ks.next < ks.list.size() && ks.list[ks.next].start < p)
        ++ks.next;
    if (ks.next == ks.list.size() || ks.list[ks.next].start != p)
        return false;
    const KeptParagraph& k = ks.list[ks.next++];
    const auto segments = ks.segments.begin() + qsizetype(k.first);
    const auto end = segments + qsizetype(k.count);
    // Its width, list number and note marks come from outside its text.
    bool listed = false;
    if (k.mark != mark || (*segments)->width != width || (*segments)->number != listNumber(st, mark, nullptr, &listed))
        return false;
    (*segments)->listed = listed;
    // Automatic space depends on the paragraphs around it.
    ParaProps props = paraProps(st, mark);
    autoSpaceInPlace(st, p, mark, false, false, props);
    for (auto seg = segments; seg != end; ++seg) {
        (*seg)->props.before = props.before;
        (*seg)->props.after = props.after;
    }
    // Note marks numbered again since: kept where the lines stay as they were.
    std::vector<std::pair<MarksKeep, std::unique_ptr<Para>>> keeps(size_t(end - segments));
    std::vector<QStringList> marks(keeps.size());
    for (auto seg = segments; seg != end; ++seg) {
        if (!(*seg)->marksUnread && noteMarksAre(st, (*seg)->start, (*seg)->end, (*seg)->noteMarks))
            continue;
        const size_t at = size_t(seg - segments);
        keeps[at].first = listed ? MarksKeep::Lines : keepLinesForMarks(**seg, 0, keeps[at].second, marks[at]);
        if (keeps[at].first == MarksKeep::Lines)
            return false;
    }
    for (size_t at = 0; at < keeps.size(); ++at)
        if (keeps[at].first == MarksKeep::Lazy || keeps[at].first == MarksKeep::Now)
            applyMarksKeep(**(segments + qsizetype(at)), keeps[at].first, keeps[at].second, marks[at]);
    for (auto seg = segments; seg != end; ++seg) {
        (*seg)->section = section;
        findNoteLines(**seg);
        out.push_back(std::move(*seg));
    }
    return true;
}

std::vector<std::unique_ptr<Para>> DocumentLayout::Impl::spliceFlow(size_t f, size_t l,
                                                                    std::vector<std::unique_ptr<Para>>& fresh)
{
    std::vector<std::unique_ptr<Para>> replaced;
    replaced.reserve(l - f);
    std::move(flow.begin() + std::ptrdiff_t(f), flow.begin() + std::ptrdiff_t(l), std::back_inserter(replaced));
    if (fresh.size() == l - f) {
        std::move(fresh.begin(), fresh.end(), flow.begin() + std::ptrdiff_t(f));
    } else {
        flow.erase(flow.begin() + std::ptrdiff_t(f), flow.begin() + std::ptrdiff_t(l));
        flow.insert(flow.begin() + std::ptrdiff_t(f), std::make_move_iterator(fresh.begin()),
                    std::make_move_iterator(fresh.end()));
    }
    mainFlowEnd = mainFlowEnd + fresh.size() - (l - f);
    return replaced;
}

void DocumentLayout::Impl::shiftPara(Para& p, int by)
{
    p.start += by;
    p.end += by;
    for (LineBox& line : p.lines) {
        line.from += by;
        line.to += by;
    }
    for (Cell& cell : p.cells)
        for (auto& cp : cell.paras)
            shiftPara(*cp, by);
}

bool DocumentLayout::Impl::pagesHold() const
{
    return made.valid && !pages.empty() && !view.showBookmarks && made.formatEdits == doc.formatEdits &&
           made.styleEdits == doc.styleEdits;
}

bool DocumentLayout::Impl::pageSettingsHold()
{
    readSettings();
    if (defaultTab != made.defaultTab || evenOdd != made.evenOdd)
        return false;
    // Text aligned on its page moves with every line the page gains.
    for (const Section& sec : sections)
        if (sec.vAlign != QLatin1String("top"))
            return false;
    return true;
}

bool DocumentLayout::Impl::buildAgain()
{
    const Story& main = doc.main();
    const auto since = made.storyEdits.find(&main);
    if (!pagesHold() || since == made.storyEdits.end() || doc.changeCount() - main.editCount() != made.otherEdits)
        return false;
    if (!pageSettingsHold())
        return false;
    int from = 0, oldTo = 0, newTo = 0;
    if (!main.changedStretch(since->second, from, oldTo, newTo))
        return false;
    Repaginate::Run run;
    std::vector<std::unique_ptr<Para>> gone;
    if (!relayText(from, oldTo, newTo, std::numeric_limits<int>::max(), run, gone))
        return false;
    made.storyEdits[&main] = main.editCount();
    const Repaginate again{run.from, run.to, run.shift, std::numeric_limits<int>::max(), 0, {}};
    paginate(&again);
    finishPages();
    // The replaced paragraphs go now that no page shows them.
    return true;
}

std::pair<size_t, size_t> DocumentLayout::Impl::touchedParas(int from, int oldTo) const
{
    const auto mainEnd = flow.begin() + std::ptrdiff_t(mainFlowEnd);
    auto first = std::partition_point(flow.begin(), mainEnd, [&](const auto& p) { return p->end < from; });
    while (first != flow.begin() && first != mainEnd && !(*first)->firstSegment)
        --first;
    auto last = std::partition_point(first, mainEnd, [&](const auto& p) { return p->start <= oldTo; });
    while (last != mainEnd && !(*last)->firstSegment)
        ++last;
    return {size_t(first - flow.begin()), size_t(last - flow.begin())};
}

bool DocumentLayout::Impl::relayText(int from, int oldTo, int newTo, int limit, Repaginate::Run& out,
                                     std::vector<std::unique_ptr<Para>>& gone)
{
    const Story& main = doc.main();
    const int delta = newTo - oldTo;
    const auto [touchedFrom, touchedTo] = touchedParas(from, oldTo);
    const auto first = flow.begin() + std::ptrdiff_t(touchedFrom), last = flow.begin() + std::ptrdiff_t(touchedTo);
    if (first == last)
        return false;
    // Table rows and list paragraphs depend on the rows and paragraphs
    // around them.
    for (auto it = first; it != last; ++it) {
        const Para& p = **it;
        if (p.story != &main || p.separator || !p.cells.empty() || p.table >= 0 || p.inCell || p.listed)
            return false;
    }
    const int start = (*first)->start;
    const int oldEnd = (*(last - 1))->end;  // the last touched paragraph's mark
    const int newEnd = oldEnd + delta;
    if (start > from || oldEnd < oldTo || newEnd >= main.length() || newEnd >= limit ||
        main.paragraphEnd(newEnd) != newEnd)
        return false;
    for (int p = start; p <= newEnd; ++p)
        if (main.attr(p).inTable)
            return false;
    // No section break and no note reference came or went.
    for (size_t s = 0; s + 1 < sections.size(); ++s)
        if (sections[s].to >= start && sections[s].to <= oldEnd)
            return false;
    const model::PositionList& breaks = main.sectionMarks();
    if (size_t b = breaks.lowerBound(start); b < breaks.size() && breaks[b] <= newEnd && breaks[b] < main.length() - 1)
        return false;
    const model::PositionList& refs = main.noteReferenceMarks();
    if (size_t r = refs.lowerBound(from); (r < refs.size() && refs[r] < newTo) || mainRefs.anyIn(from, oldTo))
        return false;

    // Lay out the touched paragraphs again; all after them move with the text.
    mainRefs.shift(oldTo, delta);
    for (Section& sec : sections) {
        if (sec.from > oldEnd)
            sec.from += delta;
        if (sec.to >= oldEnd)
            sec.to += delta;
    }
    const int sec = sectionAt(start);
    std::vector<std::unique_ptr<Para>> fresh;
    buildParas(main, start, newEnd + 1, sections[size_t(sec)].width(), nullptr, sec, fresh);
    for (const auto& p : fresh)
        if (p->listed || p->table >= 0 || p->inCell)
            return false;  // the full build reads sections and notes again
    const size_t f = size_t(first - flow.begin()), l = size_t(last - flow.begin());
    for (size_t j = l; j < mainFlowEnd; ++j)
        shiftPara(*flow[j], delta);
    const size_t count = fresh.size();
    std::vector<std::unique_ptr<Para>> replaced = spliceFlow(f, l, fresh);
    std::move(replaced.begin(), replaced.end(), std::back_inserter(gone));
    out = {f, f + count, std::ptrdiff_t(count) - std::ptrdiff_t(l - f)};
    return true;
}

bool DocumentLayout::Impl::buildNoteAgain()
{
    const Story& main = doc.main();
    if (!doc.hasNotes(false) || !pagesHold())
        return false;
    const Story& st = doc.footnotes().story;
    const auto mainSince = made.storyEdits.find(&main);
    const auto since = made.storyEdits.find(&st);
    // Nothing else changed: the main text and all other stories are as they were.
    if (since == made.storyEdits.end() || mainSince == made.storyEdits.end() || main.editCount() != mainSince->second ||
        doc.changeCount() - main.editCount() - st.editCount() != made.otherEdits - since->second)
        return false;
    if (!pageSettingsHold())
        return false;
    int from = 0, oldTo = 0, newTo = 0;
    if (!st.changedStretch(since->second, from, oldTo, newTo))
        return false;
    const int delta = newTo - oldTo;
    // One note's text changed, not where a note begins, and no note mark came or went.
    const model::PositionList& starts = st.noteStarts();
    const model::PositionList& marks = st.noteReferenceMarks();
    if (starts.size() != notes.size() || marks.size() != made.footnoteMarks)
        return false;
    const size_t n = starts.lowerBound(from + 1);
    if (n == 0)
        return false;
    const size_t note = n - 1;
    const auto [noteFrom, noteTo] = model::noteSpan(doc.footnotes(), int(note));
    if (from <= noteFrom || newTo >= noteTo || notes[note].empty())
        return false;
    if (size_t m = marks.lowerBound(from); m < marks.size() && marks[m] < newTo)
        return false;
    for (const auto& p : notes[note])
        if (!p->cells.empty() || p->table >= 0 || p->inCell || p->listed)
            return false;
    for (int p = noteFrom; p < noteTo; ++p)
        if (st.attr(p).inTable)
            return false;
    // The main-text paragraph that holds the note's reference.
    int refPos = -1;
    for (const auto& [pos, ref] : mainRefs)
        if (!ref.first && size_t(ref.second) == note) {
            refPos = pos;
            break;
        }
    const auto mainEnd = flow.begin() + std::ptrdiff_t(mainFlowEnd);
    const auto holder = std::partition_point(flow.begin(), mainEnd, [&](const auto& p) { return p->end < refPos; });
    if (refPos < 0 || holder == mainEnd)
        return false;

    const int sec = notes[note].front()->section;
    std::vector<std::unique_ptr<Para>> fresh;
    buildParas(st, noteFrom, noteTo, sections[size_t(sec)].width(), nullptr, sec, fresh);
    for (const auto& p : fresh)
        if (p->listed || p->table >= 0 || p->inCell)
            return false;
    for (size_t later = note + 1; later < notes.size(); ++later)
        for (auto& p : notes[later])
            shiftPara(*p, delta);
    std::vector<std::unique_ptr<Para>> gone = std::move(notes[note]);
    notes[note] = std::move(fresh);
    made.storyEdits[&st] = st.editCount();
    made.otherEdits = doc.changeCount() - main.editCount();
    // Pages that never looked at the reference's line stay; the note sits
    // on the page that places that line.
    const size_t at = size_t(holder - flow.begin());
    const Repaginate again{at, at + 1, 0, std::numeric_limits<int>::max(), 0, {}};
    paginate(&again);
    finishPages();
    return true;
}

bool DocumentLayout::Impl::buildRefAgain()
{
    const Story& main = doc.main();
    if (!doc.hasNotes(false) || !pagesHold())
        return false;
    const model::NoteStory& ns = doc.footnotes();
    const Story& st = ns.story;
    const auto mainSince = made.storyEdits.find(&main);
    const auto since = made.storyEdits.find(&st);
    // The main text and the footnotes changed, nothing else.
    if (since == made.storyEdits.end() || mainSince == made.storyEdits.end() ||
        doc.changeCount() - main.editCount() - st.editCount() != made.otherEdits - since->second)
        return false;
    if (!pageSettingsHold())
        return false;
    int from = 0, oldTo = 0, newTo = 0, nFrom = 0, nOldTo = 0, nNewTo = 0;
    if (!main.changedStretch(mainSince->second, from, oldTo, newTo) ||
        !st.changedStretch(since->second, nFrom, nOldTo, nNewTo))
        return false;
    Repaginate again;
    std::vector<std::unique_ptr<Para>> gone;
    int later = -1;
    if (!relayRef(from, oldTo, newTo, nFrom, nOldTo, nNewTo, std::numeric_limits<int>::max(), again, later, gone))
        return false;
    made.storyEdits[&main] = main.editCount();
    made.storyEdits[&st] = st.editCount();
    made.otherEdits = doc.changeCount() - main.editCount();
    made.footnoteMarks = st.noteReferenceMarks().size();
    paginate(&again);
    finishPages();
    // The replaced paragraphs and notes go now that no page shows them.
    return true;
}

// Laying out again a change that adds or removes one footnote reference
// with its note, in named steps: finding the reference and its note,
// checking that the note is the notes' only change, finding the paragraphs
// the change touched, numbering the notes again, keeping the lines of the
// paragraphs and notes whose marks changed where their new marks allow,
// laying out the rest, and putting it all in place.
struct DocumentLayout::Impl::RefRelay {
    using FlowIter = std::vector<std::unique_ptr<Para>>::iterator;
    // A paragraph that keeps its lines, and what keepLinesForMarks answered for it.
    struct KeptLines {
        Para* para;
        MarksKeep keep;
        std::unique_ptr<Para> fresh;
        QStringList marks;
    };

    Impl& d;
    const int from, oldTo, newTo, nFrom, nOldTo, nNewTo, limit;
    std::vector<std::unique_ptr<Para>>& gone;
    const Story& main;
    const model::NoteStory& ns;
    const Story& st;
    const int delta, noteDelta;
    const model::PositionList& refs;
    // The reference that came or went, and its note's index.
    int added = 0, removed = 0, index = -1;
    // The paragraphs the change touched, [first, last) of the flow.
    FlowIter mainEnd, first, last;
    int start = 0, oldEnd = 0;
    // The later footnotes whose marks changed; whether each keeps its
    // digits; where the references of the footnotes from the change on stand.
    std::vector<size_t> renumbered;
    std::vector<char> sameDigits;
    std::vector<int> refAt;
    int lastRef = -1;
    int later = -1;
    std::vector<KeptLines> keptLines;
    std::vector<std::unique_ptr<Para>> fresh, newNote;
    // The renumbered notes laid out again, or the lines each keeps.
    std::vector<std::vector<std::unique_ptr<Para>>> again;
    std::vector<std::vector<KeptLines>> noteKept;

    RefRelay(Impl& d, int from, int oldTo, int newTo, int nFrom, int nOldTo, int nNewTo, int limit,
             std::vector<std::unique_ptr<Para>>& gone)
        : d(d), from(from), oldTo(oldTo), newTo(newTo), nFrom(nFrom), nOldTo(nOldTo), nNewTo(nNewTo), limit(limit),
          gone(gone), main(d.doc.main()), ns(d.doc.footnotes()), st(ns.story), delta(newTo - oldTo),
          noteDelta(nNewTo - nOldTo), refs(main.noteReferenceMarks())
    {
    }

    bool run(Repaginate& out)
    {
        if (!findReference() || !noteIsOnlyChange() || !findTouched() || !renumberNotes())
            return false;
        if (lastRef >= newTo)
            keepLinesOfMarks();
        if (!relaidHold() || !layOut())
            return false;
        putInPlace(out);
        return true;
    }

    // One footnote reference came or went, and no endnote reference.
    bool findReference()
    {
        for (size_t r = refs.lowerBound(from); r < refs.size() && refs[r] < newTo; ++r) {
            const Special* s = d.doc.object(main.attr(refs[r]).obj);
            if (!s || s->kind != Special::NoteReference || s->endnote)
                return false;
            ++added;
        }
        for (auto it = d.mainRefs.lower_bound(from); it != d.mainRefs.end() && it->first < oldTo; ++it) {
            if (it->second.first)
                return false;
            ++removed;
            index = it->second.second;
        }
        if (added + removed != 1)
            return false;
        if (added) {
            // The new note takes the place after the last footnote before the change.
            index = 0;
            for (auto it = d.mainRefs.lower_bound(from); it != d.mainRefs.begin();) {
                --it;
                if (!it->second.first) {
                    index = it->second.second + 1;
                    break;
                }
            }
        }
        return true;
    }

    // Its note is the notes' only change: the text around it is as it was.
    bool noteIsOnlyChange() const
    {
        const auto& notes = d.notes;
        const auto& starts = st.noteStarts();
        if (index < 0 || size_t(index) > notes.size() - size_t(removed) ||
            starts.size() + size_t(removed) != notes.size() + size_t(added))
            return false;
        int noteAt = 0, noteLength = 0;  // where the note stands, in the text that has it
        if (added) {
            const auto [a, b] = model::noteSpan(ns, index);
            noteAt = a;
            noteLength = b - a;
            if (nFrom < a || nNewTo > b || noteDelta != noteLength)
                return false;
        } else {
            noteAt = size_t(index) < starts.size() ? starts[size_t(index)] : st.length() - 1;
            noteLength = -noteDelta;
            if (nFrom < noteAt || nOldTo > noteAt + noteLength || noteLength <= 0 ||
                (!notes[size_t(index)].empty() && notes[size_t(index)].front()->start != noteAt))
                return false;
        }
        return !(index > 0 && !notes[size_t(index) - 1].empty() && notes[size_t(index) - 1].back()->end >= noteAt);
    }

    // The paragraphs the change touched, as for an edit of the main text.
    bool findTouched()
    {
        mainEnd = d.flow.begin() + std::ptrdiff_t(d.mainFlowEnd);
        const auto [f, l] = d.touchedParas(from, oldTo);
        first = d.flow.begin() + std::ptrdiff_t(f);
        last = d.flow.begin() + std::ptrdiff_t(l);
        if (first == last)
            return false;
        start = (*first)->start;
        oldEnd = (*(last - 1))->end;
        if (start > from || oldEnd < oldTo || oldEnd + delta >= main.length() ||
            main.paragraphEnd(oldEnd + delta) != oldEnd + delta)
            return false;
        for (size_t s = 0; s + 1 < d.sections.size(); ++s)
            if (d.sections[s].to >= start && d.sections[s].to <= oldEnd)
                return false;
        const model::PositionList& breaks = main.sectionMarks();
        const size_t b = breaks.lowerBound(start);
        return !(b < breaks.size() && breaks[b] <= oldEnd + delta && breaks[b] < main.length() - 1);
    }

    // The notes numbered again; those whose marks changed are laid out
    // again, with the paragraphs that show their references.
    bool renumberNotes()
    {
        for (Section& sec : d.sections) {
            if (sec.from > oldEnd)
                sec.from += delta;
            if (sec.to >= oldEnd)
                sec.to += delta;
        }
        int refAtNow = -1;  // where the new reference stands
        if (added)
            refAtNow = refs[refs.lowerBound(from)];
        if (!d.renumberFootnotes(from, oldTo, delta, refAtNow, added, index, renumbered, &sameDigits) ||
            d.footnoteMarks.size() != st.noteStarts().size())
            return false;
        refAt.assign(d.footnoteMarks.size(), -1);
        for (auto it = d.mainRefs.lower_bound(from); it != d.mainRefs.end(); ++it)
            if (!it->second.first && size_t(it->second.second) < refAt.size())
                refAt[size_t(it->second.second)] = it->first;
        for (size_t j : renumbered)
            if (refAt[j] > lastRef) {
                lastRef = refAt[j];
                later = int(j);
            }
        if (lastRef < limit)
            later = -1;
        return true;
    }

    static bool marksOfDigitsKept(const Para& p)
    {
        return p.digitMarks && p.tl && !p.separator && !p.listed && !p.inCell && p.table < 0 && p.cells.empty();
    }

    // Whether the renumbered references from the r-th on that stand in the
    // paragraph (where they stood) keep their digits.
    template <class OldPos>
    bool fastMarks(const Para& p, size_t r, OldPos oldPos) const
    {
        if (!marksOfDigitsKept(p))
            return false;
        for (size_t k = r; k < renumbered.size() && oldPos(k) <= p.end; ++k)
            if (!sameDigits[k])
                return false;
        return true;
    }

    // The paragraphs after the change that show renumbered references keep
    // their lines where their new marks allow; else all of them out to the
    // last renumbered reference are laid out again.
    void keepLinesOfMarks()
    {
        const int oldPos = std::min(lastRef, limit - 1) - delta;
        auto upTo = std::partition_point(last, mainEnd, [&](const auto& p) { return p->start <= oldPos; });
        while (upTo != mainEnd && !(*upTo)->firstSegment)
            ++upTo;
        // Only the paragraphs that hold a renumbered reference can show
        // other marks: each is found from the one before, in order.
        bool linesKept = true;
        auto it = last;
        const Para* looked = nullptr;
        for (size_t r = 0; r < renumbered.size() && linesKept; ++r) {
            const int was = refAt[renumbered[r]] - delta;
            if (was < oldTo)
                continue;
            while (it != upTo && (*it)->end < was)
                ++it;
            if (it == upTo)
                break;
            if (it->get() == looked)
                continue;
            looked = it->get();
            // Numbers of as many digits in a paragraph of digit marks: its
            // lines stand, and nothing of it needs reading now.
            if (fastMarks(**it, r, [&](size_t k) { return refAt[renumbered[k]] - delta; })) {
                keptLines.push_back({it->get(), MarksKeep::Unread, nullptr, {}});
                continue;
            }
            std::unique_ptr<Para> kept;
            QStringList marks;
            const MarksKeep keep = d.keepLinesForMarks(**it, delta, kept, marks);
            linesKept = keep != MarksKeep::Lines;
            if (keep == MarksKeep::Lazy || keep == MarksKeep::Now)
                keptLines.push_back({it->get(), keep, std::move(kept), std::move(marks)});
        }
        if (!linesKept) {
            keptLines.clear();
            last = upTo;
            oldEnd = (*(last - 1))->end;
        }
    }

    // What is laid out again ends before the limit, and holds no table,
    // list or section break.
    bool relaidHold() const
    {
        const int newEnd = oldEnd + delta;
        if (newEnd >= limit)
            return false;
        for (auto it = first; it != last; ++it) {
            const Para& p = **it;
            if (p.story != &main || p.separator || !p.cells.empty() || p.table >= 0 || p.inCell || p.listed)
                return false;
        }
        for (int p = start; p <= newEnd; ++p)
            if (main.attr(p).inTable)
                return false;
        for (size_t s = 0; s + 1 < d.sections.size(); ++s)
            if (d.sections[s].to >= start && d.sections[s].to < newEnd)
                return false;
        return true;
    }

    // Footnote j laid out into out; false where it holds a list or a table.
    bool layNote(size_t j, std::vector<std::unique_ptr<Para>>& out)
    {
        const auto [a, b] = model::noteSpan(ns, int(j));
        const int s = std::max(0, d.footnoteSections[j]);
        d.buildParas(st, a, b, d.sections[size_t(s)].width(), nullptr, s, out);
        for (const auto& p : out)
            if (p->listed || p->table >= 0 || p->inCell)
                return false;
        return true;
    }

    // The touched paragraphs and the new note laid out; a renumbered note
    // keeps its lines as a paragraph does, else it is laid out again.
    bool layOut()
    {
        const int sec = d.sectionAt(start);
        d.buildParas(main, start, oldEnd + delta + 1, d.sections[size_t(sec)].width(), nullptr, sec, fresh);
        for (const auto& p : fresh)
            if (p->listed || p->table >= 0 || p->inCell)
                return false;
        if (added && !layNote(size_t(index), newNote))
            return false;
        const auto& notes = d.notes;
        again.resize(renumbered.size());
        noteKept.resize(renumbered.size());
        for (size_t r = 0; r < renumbered.size(); ++r) {
            const size_t j = renumbered[r];
            const bool moved = added ? j > size_t(index) : j >= size_t(index);
            const size_t was = !moved ? j : added ? j - 1 : j + 1;
            bool linesKept = (moved || j < size_t(index)) && was < notes.size() && !notes[was].empty();
            for (size_t k = 0; linesKept && k < notes[was].size(); ++k) {
                // Its number of as many digits in a paragraph of digit marks:
                // its lines stand, and nothing of it needs reading now.
                if (sameDigits[r] && marksOfDigitsKept(*notes[was][k])) {
                    noteKept[r].push_back({notes[was][k].get(), MarksKeep::Unread, nullptr, {}});
                    continue;
                }
                std::unique_ptr<Para> kept;
                QStringList marks;
                const MarksKeep keep = d.keepLinesForMarks(*notes[was][k], moved ? noteDelta : 0, kept, marks);
                linesKept = keep != MarksKeep::Lines;
                noteKept[r].push_back({notes[was][k].get(), keep, std::move(kept), std::move(marks)});
            }
            if (!linesKept) {
                noteKept[r].clear();
                if (!layNote(j, again[r]))
                    return false;
            }
        }
        return true;
    }

    void goes(std::vector<std::unique_ptr<Para>>& paras)
    {
        std::move(paras.begin(), paras.end(), std::back_inserter(gone));
    }

    // The main text's references to the notes from notesFrom on move by noteShift.
    static void renumberRefs(Para& p, int notesFrom, int noteShift)
    {
        for (auto& note : p.notes)
            if (note.second >= notesFrom)
                note.second += noteShift;
        for (Cell& cell : p.cells)
            for (auto& cp : cell.paras)
                renumberRefs(*cp, notesFrom, noteShift);
    }

    // The notes after the change move in their story and in their order;
    // the main text after the change moves, and its references to the
    // later notes with it; the laid-out paragraphs take their places.
    void putInPlace(Repaginate& out)
    {
        auto& notes = d.notes;
        for (size_t j = size_t(index) + size_t(removed); j < notes.size(); ++j)
            for (auto& p : notes[j])
                shiftPara(*p, noteDelta);
        if (added) {
            notes.insert(notes.begin() + index, std::move(newNote));
        } else {
            goes(notes[size_t(index)]);
            notes.erase(notes.begin() + index);
        }
        for (size_t r = 0; r < renumbered.size(); ++r) {
            if (!noteKept[r].empty()) {
                for (KeptLines& k : noteKept[r])
                    d.applyMarksKeep(*k.para, k.keep, k.fresh, k.marks);
                continue;
            }
            goes(notes[renumbered[r]]);
            notes[renumbered[r]] = std::move(again[r]);
        }
        const int notesFrom = added ? index : index + 1, noteShift = added ? 1 : -1;
        const size_t f = size_t(first - d.flow.begin()), l = size_t(last - d.flow.begin());
        for (size_t j = l; j < d.mainFlowEnd; ++j) {
            shiftPara(*d.flow[j], delta);
            renumberRefs(*d.flow[j], notesFrom, noteShift);
        }
        for (KeptLines& k : keptLines)
            d.applyMarksKeep(*k.para, k.keep, k.fresh, k.marks);
        const size_t count = fresh.size();
        std::vector<std::unique_ptr<Para>> replaced = d.spliceFlow(f, l, fresh);
        goes(replaced);
        out = {f, f + count, std::ptrdiff_t(count) - std::ptrdiff_t(l - f), notesFrom, noteShift, {}};
    }
};

bool DocumentLayout::Impl::relayRef(int from, int oldTo, int newTo, int nFrom, int nOldTo, int nNewTo, int limit,
                                    Repaginate& out, int& later, std::vector<std::unique_ptr<Para>>& gone)
{
    RefRelay relay(*this, from, oldTo, newTo, nFrom, nOldTo, nNewTo, limit, gone);
    const bool done = relay.run(out);
    later = relay.later;
    return done;
}

bool DocumentLayout::Impl::changesApart(quint64 since, int from, int oldTo, int newTo, std::vector<Apart>& out) const
{
    out.clear();
    const Story& main = doc.main();
    // Whether no change since touched [a, b] of the text as it stood then;
    // where a now stands.
    auto untouched = [&](int a, int b) { return main.unchangedSince(since, a, b); };
    auto nowAt = [&](int a) {
        int b = a;
        return main.unchangedSince(since, a, b) ? a : -1;
    };
    // The whole paragraphs [start, mark] of the main text, as they stood
    // then, from the one that holds the first change to the one that holds
    // the last.
    const auto [touchedFrom, touchedTo] = touchedParas(from, oldTo);
    const auto first = flow.begin() + std::ptrdiff_t(touchedFrom), last = flow.begin() + std::ptrdiff_t(touchedTo);
    std::vector<std::pair<int, int>> paras;
    for (auto it = first; it != last; ++it) {
        if ((*it)->story != &main || (*it)->separator)
            return false;
        if ((*it)->firstSegment || paras.empty())
            paras.push_back({(*it)->start, (*it)->end});
        else
            paras.back().second = (*it)->end;
    }
    int shiftBefore = 0;
    for (size_t i = 0; i < paras.size();) {
        // A run: this paragraph, which a change touched, and the touched
        // ones right after it.
        size_t j = i;
        while (j + 1 < paras.size() && !untouched(paras[j + 1].first, paras[j + 1].second))
            ++j;
        const int start = paras[i].first, end = paras[j].second;
        // Its changes lie between its longest untouched head and tail.
        int head = start - 1, top = end;
        while (head < top) {
            const int mid = head + (top - head + 1) / 2;
            if (untouched(start, mid))
                head = mid;
            else
                top = mid - 1;
        }
        int tail = start, bottom = end + 1;
        while (tail < bottom) {
            const int mid = tail + (bottom - tail) / 2;
            if (untouched(mid, end))
                bottom = mid;
            else
                tail = mid + 1;
        }
        const int changeFrom = head + 1, changeTo = tail - 1;
        if (changeFrom > changeTo + 1 || changeTo > end)
            return false;
        // The untouched paragraphs after it, up to the next run.
        int shiftAfter = newTo - oldTo;
        size_t next = paras.size();
        if (j + 1 < paras.size()) {
            size_t gap = j + 1, most = paras.size() - 1;
            while (gap < most) {
                const size_t mid = gap + (most - gap + 1) / 2;
                if (untouched(paras[j + 1].first, paras[mid].second))
                    gap = mid;
                else
                    most = mid - 1;
            }
            next = gap + 1;
            const int at = nowAt(paras[j + 1].first);
            if (at < 0)
                return false;
            shiftAfter = at - paras[j + 1].first;
        }
        out.push_back({changeFrom, changeTo, shiftAfter - shiftBefore, start});
        shiftBefore = shiftAfter;
        i = next;
    }
    return !out.empty() && shiftBefore == newTo - oldTo;
}

// Laying out again changes of the main text far apart from one another,
// in named steps: checking that only the main text (and with it at most
// the footnotes' text) changed, in runs apart; finding the one run that
// holds a footnote reference that came or went; laying out each run again;
// keeping the lines of the later paragraphs that show renumbered
// references; and paginating from each run.
struct DocumentLayout::Impl::ApartRelay {
    using Since = std::map<const Story*, quint64>::const_iterator;

    Impl& d;
    const Story& main;
    Since mainSince;
    // The footnotes' text, where there are notes, and its edits since the last layout.
    const Story* noteText = nullptr;
    Since noteSince;
    quint64 noteEdits = 0;
    int from = 0, oldTo = 0, newTo = 0;
    int nFrom = 0, nOldTo = 0, nNewTo = 0;
    std::vector<Apart> parts;
    // The run that holds the reference that came or went (parts.size(): none).
    size_t withRef = 0;
    Repaginate again;
    std::vector<std::unique_ptr<Para>> gone;
    // The last renumbered footnote when its reference lies past the next
    // run, and where that run begins.
    int later = -1, marksFrom = 0;

    explicit ApartRelay(Impl& d) : d(d), main(d.doc.main()) {}

    bool run()
    {
        if (!changesHold() || !findRunWithRef())
            return false;
        if (!relayRuns() || (later >= 0 && !keepLaterMarks())) {
            // The layout may stand between the texts: all of it is made anew.
            d.made.valid = false;
            return false;
        }
        finish();
        return true;
    }

    // The main text changed, and with it at most the footnotes' text, in
    // two or more runs apart.
    bool changesHold()
    {
        auto& made = d.made;
        mainSince = made.storyEdits.find(&main);
        if (!d.pagesHold() || mainSince == made.storyEdits.end())
            return false;
        noteText = d.doc.hasNotes(false) ? &d.doc.footnotes().story : nullptr;
        noteSince = noteText ? made.storyEdits.find(noteText) : made.storyEdits.end();
        noteEdits = noteSince == made.storyEdits.end() ? 0 : noteText->editCount() - noteSince->second;
        if (d.doc.changeCount() - main.editCount() - noteEdits != made.otherEdits)
            return false;
        if (!main.changedStretch(mainSince->second, from, oldTo, newTo) ||
            !d.changesApart(mainSince->second, from, oldTo, newTo, parts) || parts.size() < 2)
            return false;
        if (!d.pageSettingsHold())
            return false;
        return noteEdits == 0 || noteText->changedStretch(noteSince->second, nFrom, nOldTo, nNewTo);
    }

    // The run that holds a footnote reference that came or went goes with
    // the change of the footnotes' text; no other run holds one.
    bool findRunWithRef()
    {
        const model::PositionList& refs = main.noteReferenceMarks();
        withRef = parts.size();
        int moved = 0;
        for (size_t p = 0; p < parts.size(); ++p) {
            const Apart& a = parts[p];
            const int nowFrom = a.from + moved, nowTo = a.oldTo + moved + a.delta;
            const size_t r = refs.lowerBound(nowFrom);
            if ((r < refs.size() && refs[r] < nowTo) || d.mainRefs.anyIn(a.from, a.oldTo)) {
                if (withRef != parts.size())
                    return false;
                withRef = p;
            }
            moved += a.delta;
        }
        return (noteEdits != 0) == (withRef != parts.size());
    }

    // Each run in turn, from the first: the text before it stands as it
    // stands now, the text after it as it stood then, moved.
    bool relayRuns()
    {
        std::ptrdiff_t shift = 0;
        int moved = 0;
        for (size_t p = 0; p < parts.size(); ++p) {
            const Apart& a = parts[p];
            const int runFrom = a.from + moved, runOldTo = a.oldTo + moved, runNewTo = runOldTo + a.delta;
            // What is laid out again ends before the next run's first paragraph.
            const int limit =
                p + 1 < parts.size() ? parts[p + 1].start + moved + a.delta : std::numeric_limits<int>::max();
            Repaginate step;
            bool done = false;
            if (p == withRef) {
                done = d.relayRef(runFrom, runOldTo, runNewTo, nFrom, nOldTo, nNewTo, limit, step, later, gone);
                marksFrom = limit;
            } else {
                Repaginate::Run run;
                done = d.relayText(runFrom, runOldTo, runNewTo, limit, run, gone);
                step.from = run.from;
                step.to = run.to;
                step.shift = run.shift;
            }
            if (!done)
                return false;
            shift += step.shift;
            if (p == 0) {
                again.from = step.from;
                again.to = step.to;
                again.shift = shift;
            } else {
                again.later.push_back({step.from, step.to, shift});
            }
            if (p == withRef) {
                again.notesFrom = step.notesFrom;
                again.noteShift = step.noteShift;
            }
            moved += a.delta;
        }
        return true;
    }

    // The paragraphs after the note's run that show renumbered references,
    // out to the last one, keep their lines where their new marks allow;
    // else all is laid out anew.
    bool keepLaterMarks()
    {
        const NoteRefs& mainRefs = d.mainRefs;
        int lastRef = -1;
        for (auto it = mainRefs.lower_bound(marksFrom); it != mainRefs.end() && lastRef < 0; ++it)
            if (!it->second.first && it->second.second == later)
                lastRef = it->first;
        const auto mainEnd = d.flow.begin() + std::ptrdiff_t(d.mainFlowEnd);
        auto it = std::partition_point(d.flow.begin(), mainEnd, [&](const auto& p) { return p->end < marksFrom; });
        const Para* looked = nullptr;
        for (auto ref = mainRefs.lower_bound(marksFrom); lastRef >= 0 && ref != mainRefs.end() && ref->first <= lastRef;
             ++ref) {
            if (ref->second.first)
                continue;
            while (it != mainEnd && (*it)->end < ref->first)
                ++it;
            if (it == mainEnd || it->get() == looked)
                continue;
            looked = it->get();
            std::unique_ptr<Para> fresh;
            QStringList marks;
            const MarksKeep keep = d.keepLinesForMarks(**it, 0, fresh, marks);
            if (keep == MarksKeep::Lines)
                lastRef = -1;
            else
                d.applyMarksKeep(**it, keep, fresh, marks);
        }
        return lastRef >= 0;
    }

    // What the layout is now made from, and the pages from each run.
    void finish()
    {
        auto& made = d.made;
        made.storyEdits[&main] = main.editCount();
        if (noteEdits != 0) {
            made.storyEdits[noteText] = noteText->editCount();
            made.otherEdits = d.doc.changeCount() - main.editCount();
            made.footnoteMarks = noteText->noteReferenceMarks().size();
        }
        d.paginate(&again);
        d.finishPages();
        // The replaced paragraphs and notes go with the relay, now that no
        // page shows them.
    }
};

bool DocumentLayout::Impl::buildApartAgain() { return ApartRelay(*this).run(); }

void DocumentLayout::Impl::build()
{
    if (buildApartAgain() || buildAgain() || buildNoteAgain() || buildRefAgain()) {
        indexPages();
        return;
    }
    readSettings();
    // Paragraphs are taken over from the last layout while everything
    // outside their text that they depend on is as it was.
    const bool reuse = made.valid && made.formatEdits == doc.formatEdits && made.styleEdits == doc.styleEdits &&
                       made.defaultTab == defaultTab && !view.showBookmarks;
    if (!reuse) {
        charStyles.clear();
        labelStyles.clear();
        paraPropsCache.clear();
        headerCache.clear();
    }
    table = TableState();
    tableCount = 0;
    headerRowsOf.clear();
    std::vector<std::unique_ptr<Para>> old = std::move(flow);
    for (auto& note : notes)
        for (auto& p : note)
            old.push_back(std::move(p));
    flow.clear();
    flow.reserve(old.size());
    notes.clear();
    kept.clear();
    readSections();
    numberNotes();
    if (reuse)
        keepUntouched(old);
    // The endnote separator takes one line of the default font.
    const double endnoteSeparator = natural(charStyle(0, model::StyleSheet(doc).defaultParagraphStyleId()).font);

    const Story& main = doc.main();
    for (size_t s = 0; s < sections.size(); ++s) {
        const Section& sec = sections[s];
        buildParas(main, sec.from, sec.to + 1, sec.width(), nullptr, int(s), flow);
    }
    mainFlowEnd = flow.size();
    made = Made();
    made.storyEdits[&main] = main.editCount();
    if (doc.hasNotes(false)) {
        const model::NoteStory& ns = doc.footnotes();
        // Each note takes the width of the section that holds its reference.
        std::vector<int> noteSection(ns.story.noteStarts().size(), 0);
        for (const auto& [pos, ref] : mainRefs)
            if (!ref.first && size_t(ref.second) < noteSection.size())
                noteSection[size_t(ref.second)] = sectionAt(pos);
        for (size_t n = 0; n < ns.story.noteStarts().size(); ++n) {
            notes.emplace_back();
            const auto [from, to] = model::noteSpan(ns, int(n));
            const int sec = noteSection[n];
            buildParas(ns.story, from, to, sections[size_t(sec)].width(), nullptr, sec, notes.back());
        }
        made.storyEdits[&ns.story] = ns.story.editCount();
    }
    if (doc.hasNotes(true) && !doc.endnotes().story.noteStarts().empty()) {
        // Endnotes follow the text at the end of the document, under a separator.
        const model::NoteStory& ns = doc.endnotes();
        const int last = int(sections.size()) - 1;
        auto sep = std::make_unique<Para>();
        sep->separator = true;
        sep->section = last;
        sep->lines.push_back({endnoteSeparator, endnoteSeparator, -1, 0, 0});
        flow.push_back(std::move(sep));
        const auto& starts = ns.story.noteStarts();
        buildParas(ns.story, starts.front(), ns.story.length() - 1, sections[size_t(last)].width(), nullptr, last,
                   flow);
        made.storyEdits[&ns.story] = ns.story.editCount();
    }
    kept.clear();
    made.valid = true;
    made.formatEdits = doc.formatEdits;
    made.styleEdits = doc.styleEdits;
    made.defaultTab = defaultTab;
    made.evenOdd = evenOdd;
    made.otherEdits = doc.changeCount() - main.editCount();
    made.footnoteMarks = doc.hasNotes(false) ? doc.footnotes().story.noteReferenceMarks().size() : 0;
    paginate();
    finishPages();
    indexPages();
}

void DocumentLayout::Impl::indexPages()
{
    const Story& main = doc.main();
    pageMainEnd.resize(pages.size());
    repeatedRows = false;
    int end = -1;
    for (size_t pg = 0; pg < pages.size(); ++pg) {
        const Page& page = pages[pg];
        repeatedRows = repeatedRows || page.repeatsRows;
        for (auto it = page.lines.rbegin(); it != page.lines.rend(); ++it)
            if (it->para->story == &main) {
                end = std::max(end, spanOf(*it).second);
                break;
            }
        pageMainEnd[pg] = end;
    }
}

size_t DocumentLayout::Impl::firstPageReaching(int pos) const
{
    if (repeatedRows || pageMainEnd.size() != pages.size())
        return 0;
    return size_t(std::upper_bound(pageMainEnd.begin(), pageMainEnd.end(), pos) - pageMainEnd.begin());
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

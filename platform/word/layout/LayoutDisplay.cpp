// What a story shows in place of its characters: field results or codes,
// page fields with the page they are printed on, bookmark brackets, note
// reference marks and inline shapes; marks and codes are hidden.
#include "platform/word/layout/LayoutInternals.h"

#include "platform/word/model/Edit.h"
#include "platform/word/model/FieldCode.h"
#include "platform/word/model/Shapes.h"

#include <algorithm>
#include <vector>

namespace quillo::word::layout {

namespace {

// What a page field shows is decided by its code's first word; only the first
// characters of the code are read for it, so that codes nested one inside
// the other cost their own length and not the length of all they contain. A
// word longer than the head read is longer than any keyword asked about.
QString fieldKeyword(const Story& st, const model::FieldSpan& f, int codeEnd)
{
    constexpr int kHead = 16;
    int first = f.begin + 1;
    while (first < codeEnd && st.at(first).isSpace())
        ++first;
    const QStringList words =
        model::fieldCodeWords(model::visibleText(st, f.begin + 1, std::min(codeEnd, first + kHead), true));
    return words.isEmpty() ? QString() : words.first().toUpper();
}

// Spans of hidden characters added up as one difference array: each span
// raises the count at its start and lowers it past its end, and one pass at
// the end hides every character the count covers. Fields nest (the code of
// one holds the next), so marking each span character by character would cost
// the square of the depth; this costs the story's length plus the spans.
class HiddenSpans {
public:
    explicit HiddenSpans(int n) : delta_(size_t(n) + 1, 0) {}
    // Hides [from, to) (clipped to the story).
    void hide(int from, int to)
    {
        const int n = int(delta_.size()) - 1;
        from = std::max(from, 0);
        to = std::min(to, n);
        if (from >= to)
            return;
        ++delta_[size_t(from)];
        --delta_[size_t(to)];
    }
    void applyTo(std::vector<char>& hidden) const
    {
        int depth = 0;
        for (size_t i = 0; i + 1 < delta_.size(); ++i) {
            depth += delta_[i];
            if (depth > 0)
                hidden[i] = 1;
        }
    }

private:
    std::vector<int> delta_;
};

}  // namespace

Display DocumentLayout::Impl::display(const Story& st, const PageContext* ctx)
{
    Display d;
    const int n = st.length();
    d.hidden.assign(size_t(n), 0);
    HiddenSpans spans(n);
    for (const model::FieldSpan& f : st.fields()) {
        const int codeEnd = f.separator >= 0 ? f.separator : f.end;
        if (view.showFieldCodes) {
            // The code between braces; the result is not shown.
            d.subst[f.begin] = QStringLiteral("{");
            spans.hide(codeEnd, f.end);
            if (f.end < n)
                d.subst[f.end] = QStringLiteral("}");
            continue;
        }
        spans.hide(f.begin, codeEnd + 1);
        spans.hide(f.end, f.end + 1);
        if (!ctx)
            continue;
        const QString kw = fieldKeyword(st, f, codeEnd);
        const QString* value = kw == QLatin1String("PAGE")           ? &ctx->page
                               : kw == QLatin1String("NUMPAGES")     ? &ctx->pages
                               : kw == QLatin1String("SECTIONPAGES") ? &ctx->sectionPages
                                                                     : nullptr;
        if (!value)
            continue;
        // The page fields of a header show the page they are printed on.
        if (f.separator >= 0)
            spans.hide(f.separator + 1, f.end);
        if (f.end < n)
            d.subst[f.end] = *value;
    }
    spans.applyTo(d.hidden);
    if (view.showBookmarks) {
        // Brackets around each bookmark a person made (hidden "_" ones stay hidden).
        for (const model::Bookmark& b : st.bookmarks()) {
            if (b.name.startsWith(QLatin1Char('_')))
                continue;
            d.before[b.start] += QStringLiteral("[");
            d.before[b.end] = QStringLiteral("]") + d.before[b.end];
        }
    }
    const bool noteStory = st.type() == model::StoryType::Footnotes || st.type() == model::StoryType::Endnotes;
    for (int i = 0; i < n; ++i) {
        const char16_t c = st.at(i).unicode();
        if (c == ch::NoteReference) {
            const Special* s = doc.object(st.attr(i).obj);
            if (!s)
                continue;
            const bool custom =
                s->xml.contains("customMarkFollows=\"1\"") || s->xml.contains("customMarkFollows=\"true\"");
            if (s->kind == Special::NoteReference) {
                auto it = mainRefs.find(i);
                if (&st == &doc.main() && it != mainRefs.end() && !custom) {
                    const auto& marks = it->second.first ? endnoteMarks : footnoteMarks;
                    d.subst[i] =
                        size_t(it->second.second) < marks.size() ? marks[size_t(it->second.second)] : QString();
                } else {
                    d.subst[i] = QString();
                }
            } else if (s->kind == Special::NoteMark && noteStory) {
                const auto& starts = st.noteStarts();
                const int index = int(starts.lowerBound(i + 1)) - 1;
                const auto& marks = st.type() == model::StoryType::Endnotes ? endnoteMarks : footnoteMarks;
                d.subst[i] = index >= 0 && size_t(index) < marks.size() && !custom ? marks[size_t(index)] : QString();
            }
        } else if (c == ch::InlineObject && doc.object(st.attr(i).obj) &&
                   model::shapes::kindOf(doc.object(st.attr(i).obj)->xml) != model::shapes::Kind::None) {
            d.shapes[i] = model::shapes::sizeOf(doc.object(st.attr(i).obj)->xml);
        } else if (c < 32 && c != ch::Tab && c != ch::LineBreak && c != ch::PageBreak && c != ch::ParagraphMark &&
                   c != ch::CellMark && c != ch::ColumnBreak && c != ch::NonBreakingHyphen && c != ch::OptionalHyphen) {
            d.hidden[size_t(i)] = 1;
        }
    }
    return d;
}

}  // namespace quillo::word::layout

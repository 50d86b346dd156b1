// What a story shows in place of its characters: field results or codes,
// page fields with the page they are printed on, bookmark brackets, note
// reference marks and inline shapes; marks and codes are hidden.
#include "platform/word/layout/LayoutInternals.h"

#include "platform/word/model/Edit.h"
#include "platform/word/model/FieldCode.h"
#include "platform/word/model/Shapes.h"

namespace quillo::word::layout {

Display DocumentLayout::Impl::display(const Story& st, const PageContext* ctx)
{
    Display d;
    const int n = st.length();
    d.hidden.assign(size_t(n), 0);
    for (const model::FieldSpan& f : st.fields()) {
        const int codeEnd = f.separator >= 0 ? f.separator : f.end;
        if (view.showFieldCodes) {
            // The code between braces; the result is not shown.
            d.subst[f.begin] = QStringLiteral("{");
            for (int i = codeEnd; i < f.end && i < n; ++i)
                d.hidden[size_t(i)] = 1;
            if (f.end < n)
                d.subst[f.end] = QStringLiteral("}");
            continue;
        }
        for (int i = f.begin; i <= codeEnd && i < n; ++i)
            d.hidden[size_t(i)] = 1;
        if (f.end < n)
            d.hidden[size_t(f.end)] = 1;
        if (!ctx)
            continue;
        const QStringList words = model::fieldCodeWords(model::fieldCodeOf(st, f));
        const QString kw = words.isEmpty() ? QString() : words.first().toUpper();
        const QString* value = kw == QLatin1String("PAGE")           ? &ctx->page
                               : kw == QLatin1String("NUMPAGES")     ? &ctx->pages
                               : kw == QLatin1String("SECTIONPAGES") ? &ctx->sectionPages
                                                                     : nullptr;
        if (!value)
            continue;
        // The page fields of a header show the page they are printed on.
        for (int i = f.separator + 1; f.separator >= 0 && i < f.end; ++i)
            d.hidden[size_t(i)] = 1;
        if (f.end < n)
            d.subst[f.end] = *value;
    }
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
                const int index = int(std::upper_bound(starts.begin(), starts.end(), i) - starts.begin()) - 1;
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

// What a story shows in place of its characters: field results or codes,
// page fields with the page they are printed on, bookmark brackets, note
// reference marks and inline shapes; marks and codes are hidden.
#include "platform/word/layout/LayoutInternals.h"

#include "platform/word/layout/SymbolFonts.h"

#include "platform/word/model/Edit.h"
#include "platform/word/model/FieldCode.h"
#include "platform/word/model/Shapes.h"

#include <algorithm>
#include <vector>

namespace quillo::word::layout {

namespace {

// The character the engine keeps for a w:sym, as Word's Range.Text reads
// one; the element itself is the character's object.
constexpr char16_t kSymbolShown = u'(';

// What a w:sym shows: the character its w:char code stands for in its
// w:font; nothing for another object.
std::optional<QString> symbolShown(const Special* s)
{
    if (!s || !s->xml.startsWith("<w:sym"))
        return std::nullopt;
    pugi::xml_document x;
    if (!x.load_buffer(s->xml.constData(), size_t(s->xml.size())))
        return std::nullopt;
    const pugi::xml_node sym = x.first_child();
    bool ok = false;
    const uint code = QString::fromUtf8(sym.attribute("w:char").value()).toUInt(&ok, 16);
    if (!ok || code == 0 || code > 0xFFFF)
        return std::nullopt;
    return symbolFontText(QString::fromUtf8(sym.attribute("w:font").value()), QString(QChar(char16_t(code))));
}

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
    // The positions [base, end) of a story.
    HiddenSpans(int base, int end) : base_(base), delta_(size_t(end - base) + 1, 0) {}
    // Hides [from, to) (clipped to the positions kept).
    void hide(int from, int to)
    {
        const int n = int(delta_.size()) - 1;
        from = std::max(from - base_, 0);
        to = std::min(to - base_, n);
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
    int base_ = 0;
    std::vector<int> delta_;
};

}  // namespace

Display DocumentLayout::Impl::display(const Story& st, const PageContext* ctx, int from, int to)
{
    Display d;
    const int n = st.length();
    from = std::clamp(from, 0, n);
    to = std::clamp(to, from, n);
    d.base = from;
    d.hidden.assign(size_t(to - from), 0);
    HiddenSpans spans(from, to);
    const model::FieldList& fields = st.fields();
    for (const size_t index : st.fieldsMeeting(from, to)) {
        const model::FieldSpan f = fields[index];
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
    const model::PositionList& refs = st.noteReferenceMarks();
    for (size_t r = refs.lowerBound(from); r < refs.size() && refs[r] < to; ++r)
        if (std::optional<QString> mark = noteMarkShown(st, refs[r]))
            d.subst[refs[r]] = *mark;
    st.forEachPiece(from, to, [&](int at, const QChar* text, model::CharAttrs attrs, int count) {
        for (int k = 0; k < count; ++k) {
            const char16_t c = text[k].unicode();
            if (c == kSymbolShown && attrs[k].obj) {
                if (std::optional<QString> shown = symbolShown(doc.object(attrs[k].obj)))
                    d.subst[at + k] = *shown;
            } else if (c == ch::InlineObject) {
                const Special* s = doc.object(attrs[k].obj);
                if (s && model::shapes::kindOf(s->xml) != model::shapes::Kind::None)
                    d.shapes[at + k] = model::shapes::sizeOf(s->xml);
            } else if (c < 32 && c != ch::Tab && c != ch::LineBreak && c != ch::PageBreak && c != ch::ParagraphMark &&
                       c != ch::CellMark && c != ch::ColumnBreak && c != ch::NonBreakingHyphen &&
                       c != ch::OptionalHyphen && c != ch::NoteReference) {
                d.hidden[size_t(at + k - from)] = 1;
            }
        }
        return true;
    });
    return d;
}

std::optional<QString> DocumentLayout::Impl::noteMarkShown(const Story& st, int pos)
{
    const Special* s = doc.object(st.attr(pos).obj);
    if (!s)
        return std::nullopt;
    // Most marks have no custom mark: one search rules that out.
    const bool custom = s->xml.contains("customMarkFollows") &&
                        (s->xml.contains("customMarkFollows=\"1\"") || s->xml.contains("customMarkFollows=\"true\""));
    if (s->kind == Special::NoteReference) {
        if (custom)
            return QString();
        auto it = mainRefs.find(pos);
        if (&st != &doc.main() || it == mainRefs.end())
            return QString();
        const auto& marks = it->second.first ? endnoteMarks : footnoteMarks;
        return size_t(it->second.second) < marks.size() ? marks[size_t(it->second.second)] : QString();
    }
    const bool noteStory = st.type() == model::StoryType::Footnotes || st.type() == model::StoryType::Endnotes;
    if (s->kind == Special::NoteMark && noteStory) {
        if (custom)
            return QString();
        const auto& starts = st.noteStarts();
        const int index = int(starts.lowerBound(pos + 1)) - 1;
        const auto& marks = st.type() == model::StoryType::Endnotes ? endnoteMarks : footnoteMarks;
        return index >= 0 && size_t(index) < marks.size() ? marks[size_t(index)] : QString();
    }
    return std::nullopt;
}

}  // namespace quillo::word::layout

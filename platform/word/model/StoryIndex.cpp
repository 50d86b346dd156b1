#include "platform/word/model/StoryIndex.h"

#include "platform/word/model/Story.h"

#include <algorithm>

namespace quillo::word::model {

namespace {

// Calls add(kind) for each list the character belongs to.
template <class Add>
void classify(char16_t c, const CharAttr& a, Add add)
{
    if (c == ch::ParagraphMark || c == ch::CellMark || (c == ch::PageBreak && a.sectionMark))
        add(StoryIndex::ParagraphEnds);
    if (c == ch::FieldBegin || c == ch::FieldSeparator || c == ch::FieldEnd)
        add(StoryIndex::FieldMarks);
    if (c == ch::NoteReference)
        add(StoryIndex::NoteReferences);
    if (a.sectionMark)
        add(StoryIndex::SectionMarks);
}

}  // namespace

void StoryIndex::build(const QString& text, const std::vector<CharAttr>& attrs)
{
    for (auto& l : lists_)
        l.clear();
    const int n = int(text.size());
    for (int i = 0; i < n; ++i)
        classify(text.at(i).unicode(), attrs[size_t(i)], [&](Kind k) { lists_[k].push_back(i); });
    built_ = true;
}

void StoryIndex::inserted(int pos, const QString& s, const std::vector<CharAttr>& attrs)
{
    if (!built_)
        return;
    const int n = int(s.size());
    std::array<std::vector<int>, KindCount> added;
    for (int i = 0; i < n; ++i)
        classify(s.at(i).unicode(), attrs[size_t(i)], [&](Kind k) { added[k].push_back(pos + i); });
    for (int k = 0; k < KindCount; ++k) {
        std::vector<int>& l = lists_[k];
        const auto at = std::lower_bound(l.begin(), l.end(), pos);
        for (auto it = at; it != l.end(); ++it)
            *it += n;
        l.insert(at, added[k].begin(), added[k].end());
    }
}

void StoryIndex::removed(int from, int to)
{
    if (!built_)
        return;
    const int n = to - from;
    for (std::vector<int>& l : lists_) {
        const auto first = std::lower_bound(l.begin(), l.end(), from);
        const auto last = std::lower_bound(first, l.end(), to);
        for (auto it = last; it != l.end(); ++it)
            *it -= n;
        l.erase(first, last);
    }
}

void StoryIndex::appended(int pos, QChar c, const CharAttr& a)
{
    if (built_)
        classify(c.unicode(), a, [&](Kind k) { lists_[k].push_back(pos); });
}

void StoryIndex::replaced(int pos, QChar before, QChar after, const CharAttr& a)
{
    if (!built_)
        return;
    std::array<bool, KindCount> was{}, is{};
    classify(before.unicode(), a, [&](Kind k) { was[k] = true; });
    classify(after.unicode(), a, [&](Kind k) { is[k] = true; });
    for (int k = 0; k < KindCount; ++k) {
        std::vector<int>& l = lists_[k];
        const auto at = std::lower_bound(l.begin(), l.end(), pos);
        if (was[k] && !is[k] && at != l.end() && *at == pos)
            l.erase(at);
        else if (!was[k] && is[k])
            l.insert(at, pos);
    }
}

}  // namespace quillo::word::model

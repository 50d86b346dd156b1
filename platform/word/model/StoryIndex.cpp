#include "platform/word/model/StoryIndex.h"

#include "platform/word/model/Story.h"

#include <algorithm>
#include <bit>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

size_t PositionList::lowerBound(int pos, size_t from) const
{
    // Both sides of the gap are sorted, and every entry before it lies
    // before every entry after it.
    if (from < gapStart_) {
        const auto before = std::lower_bound(v_.begin() + qsizetype(from), v_.begin() + qsizetype(gapStart_), pos);
        if (before != v_.begin() + qsizetype(gapStart_))
            return size_t(before - v_.begin());
        from = gapStart_;
    }
    const auto after = std::lower_bound(v_.begin() + qsizetype(from + gapLength_), v_.end(), pos - shift_);
    return size_t(after - v_.begin()) - gapLength_;
}

void PositionList::moveGapTo(size_t i) const
{
    if (i < gapStart_) {
        // Entries [i, gapStart_) go behind the gap and take the shift off.
        for (size_t k = gapStart_; k-- > i;)
            v_[k + gapLength_] = v_[k] - shift_;
    } else {
        for (size_t k = gapStart_; k < i; ++k)
            v_[k] = v_[k + gapLength_] + shift_;
    }
    gapStart_ = i;
}

const std::vector<int>& PositionList::values() const
{
    if (gapLength_ > 0 || (shift_ != 0 && gapStart_ < v_.size())) {
        moveGapTo(size());
        v_.resize(gapStart_);
        gapLength_ = 0;
    }
    shift_ = 0;
    gapStart_ = v_.size();
    return v_;
}

bool PositionList::operator==(const std::vector<int>& other) const
{
    if (other.size() != size())
        return false;
    for (size_t i = 0; i < other.size(); ++i)
        if ((*this)[i] != other[i])
            return false;
    return true;
}

void PositionList::clear()
{
    v_.clear();
    gapStart_ = 0;
    gapLength_ = 0;
    shift_ = 0;
}

void PositionList::push_back(int pos)
{
    values();
    v_.push_back(pos);
    gapStart_ = v_.size();
}

void PositionList::insertAt(size_t i, const int* first, const int* last)
{
    const size_t n = size_t(last - first);
    if (n == 0)
        return;
    if (gapLength_ < n) {
        // Grow the gap where the entries go (by half the list at least, so
        // that insertions in one place do not copy the list each time).
        moveGapTo(size());
        const size_t grow = std::max(n - gapLength_, v_.size() / 2 + 8);
        v_.resize(v_.size() + grow);
        gapLength_ += grow;
    }
    moveGapTo(i);
    std::copy(first, last, v_.begin() + qsizetype(gapStart_));
    gapStart_ += n;
    gapLength_ -= n;
}

void PositionList::eraseRange(size_t a, size_t b)
{
    if (a >= b)
        return;
    moveGapTo(a);
    gapLength_ += b - a;
}

void PositionList::shiftFrom(size_t i, int n)
{
    if (n == 0 || i >= size())
        return;
    moveGapTo(i);
    shift_ += n;
}

void PositionList::set(size_t i, int pos)
{
    if (i < gapStart_)
        v_[i] = pos;
    else
        v_[i + gapLength_] = pos - shift_;
}

FieldSpan FieldList::operator[](size_t i) const
{
    const Entry& e = entry(i);
    const int begin = i < gapStart_ ? e.begin : e.begin + shift_;
    return FieldSpan{begin, e.separator >= 0 ? begin + e.separator : -1, begin + e.end};
}

size_t FieldList::lowerBound(int pos, size_t from) const
{
    const auto byBegin = [](const Entry& e, int p) { return e.begin < p; };
    if (from < gapStart_) {
        const auto gap = v_.begin() + qsizetype(gapStart_);
        const auto before = std::lower_bound(v_.begin() + qsizetype(from), gap, pos, byBegin);
        if (before != gap)
            return size_t(before - v_.begin());
        from = gapStart_;
    }
    const auto after = std::lower_bound(v_.begin() + qsizetype(from + gapLength_), v_.end(), pos - shift_, byBegin);
    return size_t(after - v_.begin()) - gapLength_;
}

void FieldList::moveGapTo(size_t i)
{
    if (i < gapStart_) {
        for (size_t k = gapStart_; k-- > i;) {
            v_[k + gapLength_] = v_[k];
            v_[k + gapLength_].begin -= shift_;
        }
    } else {
        for (size_t k = gapStart_; k < i; ++k) {
            v_[k] = v_[k + gapLength_];
            v_[k].begin += shift_;
        }
    }
    gapStart_ = i;
}

void FieldList::clear()
{
    v_.clear();
    gapStart_ = 0;
    gapLength_ = 0;
    shift_ = 0;
}

void FieldList::push_back(const FieldSpan& f, int parent)
{
    moveGapTo(size());
    v_.resize(gapStart_);
    gapLength_ = 0;
    shift_ = 0;
    const int k = int(v_.size());
    v_.push_back(
        Entry{f.begin, f.separator >= 0 ? f.separator - f.begin : -1, f.end - f.begin, parent >= 0 ? k - parent : 0});
    gapStart_ = v_.size();
}

void FieldList::eraseRange(size_t a, size_t b)
{
    if (a >= b)
        return;
    moveGapTo(a);
    const size_t gone = b - a;
    gapLength_ += gone;
    // The fields after them that stand directly in a field before them count
    // back over fewer fields now. They are the children of the fields around
    // the erased ones: from the first field after, step from each to the
    // next field beginning after its end (its next sibling, or the next
    // child of a field further out) until a field with none around it.
    for (size_t j = a; j < size();) {
        Entry& e = entry(j);
        if (e.parentBack == 0)
            break;
        e.parentBack -= int(gone);
        const FieldSpan f = (*this)[j];
        j = lowerBound(f.end + 1, j + 1);
    }
}

void FieldList::shiftFrom(size_t i, int n)
{
    if (n == 0 || i >= size())
        return;
    moveGapTo(i);
    shift_ += n;
}

void FieldList::moveInner(size_t i, int pos, int n)
{
    const FieldSpan f = (*this)[i];
    Entry& e = entry(i);
    if (f.separator >= pos)
        e.separator += n;
    if (f.end >= pos)
        e.end += n;
}

void StoryIndex::build(const QString& text, const CharAttrs& attrs)
{
    for (auto& l : lists_)
        l.clear();
    const int n = int(text.size());
    const auto add = [&](int i) { classify(text.at(i).unicode(), attrs[i], [&](Kind k) { lists_[k].push_back(i); }); };
    int i = 0;
#if defined(__SSE2__)
    // Only a character below 32 or one flagged as a section mark belongs to
    // a list: of eight characters at a time (their code units masked to the
    // bits from 32 up, two bits of the mask a character, and their flags)
    // only those are looked at.
    const char16_t* units = reinterpret_cast<const char16_t*>(text.constData());
    const __m128i fromThirtyTwo = _mm_set1_epi16(static_cast<short>(0xFFE0));
    const __m128i zero = _mm_setzero_si128();
    for (; i + 8 <= n; i += 8) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(units + i));
        unsigned special = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi16(_mm_and_si128(v, fromThirtyTwo), zero)));
        for (int k = 0; k < 8; ++k)
            special |= unsigned(attrs.table().isSectionMark(attrs.id(i + k))) << (2 * k);
        while (special != 0) {
            const int k = std::countr_zero(special) / 2;
            add(i + k);
            special &= ~(3u << (2 * k));
        }
    }
#endif
    for (; i < n; ++i)
        add(i);
    built_ = true;
}

void StoryIndex::inserted(int pos, const QString& s, const CharAttrs& attrs)
{
    if (!built_)
        return;
    const int n = int(s.size());
    std::array<std::vector<int>, KindCount> added;
    for (int i = 0; i < n; ++i)
        classify(s.at(i).unicode(), attrs[i], [&](Kind k) { added[k].push_back(pos + i); });
    for (int k = 0; k < KindCount; ++k) {
        PositionList& l = lists_[k];
        const size_t at = l.lowerBound(pos);
        l.shiftFrom(at, n);
        l.insertAt(at, added[k].data(), added[k].data() + added[k].size());
    }
}

void StoryIndex::removed(int from, int to)
{
    if (!built_)
        return;
    const int n = to - from;
    for (PositionList& l : lists_) {
        const size_t first = l.lowerBound(from);
        const size_t last = l.lowerBound(to, first);
        l.eraseRange(first, last);
        l.shiftFrom(first, -n);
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
        PositionList& l = lists_[k];
        const size_t at = l.lowerBound(pos);
        if (was[k] && !is[k] && at < l.size() && l[at] == pos)
            l.eraseRange(at, at + 1);
        else if (!was[k] && is[k])
            l.insertAt(at, &pos, &pos + 1);
    }
}

}  // namespace quillo::word::model

#include "platform/word/model/Story.h"

#include "platform/word/model/ReadBudget.h"

#include <algorithm>
#include <limits>

namespace quillo::word::model {

namespace {

bool isStoryFieldMark(QChar c) { return Story::isFieldMark(c); }

}  // namespace

void Story::moveGapTo(int pos) const
{
    const size_t p = size_t(pos);
    if (gapLength_ > 0 && p != gapStart_) {
        // The characters between the gap and pos change sides.
        QChar* text = text_.data();
        quint32* ids = ids_.data();
        if (p < gapStart_) {
            std::move_backward(text + p, text + gapStart_, text + gapStart_ + gapLength_);
            std::move_backward(ids + p, ids + gapStart_, ids + gapStart_ + gapLength_);
        } else {
            std::move(text + gapStart_ + gapLength_, text + p + gapLength_, text + gapStart_);
            std::move(ids + gapStart_ + gapLength_, ids + p + gapLength_, ids + gapStart_);
        }
    }
    gapStart_ = p;
}

void Story::closeGap() const
{
    if (gapLength_ == 0)
        return;
    text_.remove(qsizetype(gapStart_), qsizetype(gapLength_));
    ids_.remove(qsizetype(gapStart_), qsizetype(gapLength_));
    gapStart_ = 0;
    gapLength_ = 0;
}

void Story::append(QChar c, const CharAttr& a)
{
    closeGap();
    if (budget_)
        budget_->chargeCharacters(1);
    index_.appended(length(), c, a);
    text_.append(c);
    ids_.append(table_->intern(a));
    changedAnywhere();
    ++structureEdits_;
}

void Story::append(const QString& s, const CharAttr& a)
{
    closeGap();
    if (budget_)
        budget_->chargeCharacters(s.size());
    for (qsizetype i = 0; i < s.size(); ++i)
        index_.appended(length() + int(i), s.at(i), a);
    // A long text that does not fit leaves room for what follows it (its
    // paragraph mark at least); growing to the exact size would have the
    // next character copy the whole story again. Room never written to
    // takes no memory.
    if (ids_.capacity() - ids_.size() < s.size()) {
        const qsizetype room = (text_.size() + s.size()) * 3 / 2;
        text_.reserve(room);
        ids_.reserve(room);
    }
    text_.append(s);
    ids_.insert(ids_.size(), s.size(), table_->intern(a));
    changedAnywhere();
    ++structureEdits_;
}

void Story::setChar(int pos, QChar c)
{
    const bool fieldMark = isStoryFieldMark(at(pos)) || isStoryFieldMark(c);
    index_.replaced(pos, at(pos), c, attr(pos));
    text_[qsizetype(slot(pos))] = c;
    if (fieldMark)
        changedAnywhere();
    else
        changed(pos, pos + 1, 1);
    ++structureEdits_;
}

const StoryIndex& Story::index() const
{
    if (!index_.built()) {
        closeGap();
        index_.build(text_, CharAttrs(ids(), *table_));
    }
    return index_;
}

void Story::changed(int from, int to, int inserted)
{
    ++edits_;
    // A run of changes anywhere is one record.
    if (from < 0 && !changes_.empty() && changes_.back().from < 0) {
        changes_.back().at = edits_;
        return;
    }
    // The latest changes are kept; a reader further behind reads again.
    constexpr size_t kKeptChanges = 4096;
    if (changes_.size() >= kKeptChanges) {
        const size_t dropped = kKeptChanges / 2;
        keptChangesFrom_ = changes_[dropped - 1].at;
        changes_.erase(changes_.begin(), changes_.begin() + qsizetype(dropped));
    }
    changes_.push_back({edits_, from, to, inserted});
}

std::optional<std::vector<Story::Change>::const_iterator> Story::changesAfter(quint64 since) const
{
    if (since == edits_)
        return changes_.end();
    if (since > edits_ || since < keptChangesFrom_)
        return std::nullopt;
    return std::upper_bound(changes_.begin(), changes_.end(), since,
                            [](quint64 at, const Change& change) { return at < change.at; });
}

bool Story::unchangedSince(quint64 since, int& start, int& end) const
{
    const auto after = changesAfter(since);
    if (!after)
        return false;
    for (auto c = *after; c != changes_.end(); ++c) {
        if (c->from < 0)
            return false;
        if (c->from == c->to && c->inserted == 0)
            continue;
        if (c->from > end)
            continue;
        if (c->to >= start)
            return false;
        const int shift = c->inserted - (c->to - c->from);
        start += shift;
        end += shift;
    }
    return true;
}

bool Story::changedStretch(quint64 since, int& from, int& oldTo, int& newTo) const
{
    from = oldTo = newTo = 0;
    const auto after = changesAfter(since);
    if (!after)
        return false;
    const auto first = *after;
    // The length the text had then: each change since moved the length by
    // what it inserted less what it took.
    qint64 length = this->length();
    for (auto c = first; c != changes_.end(); ++c) {
        if (c->from < 0)
            return false;
        length -= c->inserted - (c->to - c->from);
    }
    const qint64 before = length;
    // The unchanged head [0, head) and tail (its length) of the text, as
    // each change in turn leaves them.
    qint64 head = std::numeric_limits<qint64>::max(), tail = std::numeric_limits<qint64>::max();
    for (auto c = first; c != changes_.end(); ++c) {
        if (c->from == c->to && c->inserted == 0)
            continue;  // bookmarks only
        head = std::min<qint64>(head, c->from);
        tail = std::min<qint64>(tail, length - c->to);
        length += c->inserted - (c->to - c->from);
    }
    if (head == std::numeric_limits<qint64>::max())
        return true;
    from = int(head);
    oldTo = int(before - tail);
    newTo = int(length - tail);
    return from <= oldTo && from <= newTo;
}

void Story::insert(int pos, const QString& s, const std::vector<CharAttr>& attrs)
{
    if (s.isEmpty())
        return;
    pos = std::clamp(pos, 0, length());
    putText(pos, s, attrs);
    shiftForInsert(pos, int(s.size()), std::any_of(s.begin(), s.end(), isStoryFieldMark));
}

void Story::putText(int pos, const QString& s, const std::vector<CharAttr>& attrs)
{
    std::vector<quint32> ids(attrs.size());
    std::transform(attrs.begin(), attrs.end(), ids.begin(), [this](const CharAttr& a) { return table_->intern(a); });
    ids.resize(size_t(s.size()));
    putText(pos, s, ids.data());
}

void Story::putText(int pos, const QString& s, const quint32* ids)
{
    const qsizetype n = s.size();
    if (gapLength_ >= size_t(n)) {
        // What was removed last makes room for what replaces it.
        moveGapTo(pos);
        std::copy(s.begin(), s.end(), text_.data() + gapStart_);
        std::copy(ids, ids + n, ids_.data() + gapStart_);
        gapStart_ += size_t(n);
        gapLength_ -= size_t(n);
    } else {
        closeGap();
        text_.insert(pos, s);
        ids_.insert(pos, n, 0);
        std::copy(ids, ids + n, ids_.data() + pos);
    }
    index_.inserted(pos, s, CharAttrs(ids, *table_));
}

void Story::insert(int pos, const QString& s, const CharAttr& a)
{
    insert(pos, s, std::vector<CharAttr>(size_t(s.size()), a));
}

void Story::remove(int from, int to)
{
    from = std::clamp(from, 0, length());
    to = std::clamp(to, from, length());
    if (from == to)
        return;
    // Fields the removal leaves whole only move, and fields it takes whole
    // (every mark of theirs inside it, and no other mark) leave the list:
    // the list is updated rather than read again from the text.
    size_t goneFirst = 0, goneLast = 0;
    const bool fieldsKept = fieldsAt_ == structureEdits_ && index_.built() && [&] {
        const PositionList& marks = index_.positions(StoryIndex::FieldMarks);
        const size_t a = marks.lowerBound(from);
        const size_t inside = marks.lowerBound(to, a) - a;
        goneFirst = fields_.lowerBound(from);
        goneLast = fields_.lowerBound(to, goneFirst);
        if (inside == 0)
            return true;
        size_t counted = 0;
        for (size_t k = goneFirst; k < goneLast; ++k) {
            const FieldSpan f = fields_[k];
            if (f.end >= to)
                return false;
            counted += f.separator >= 0 ? 3 : 2;
        }
        return counted == inside;
    }();
    bool fieldMarks = false;
    forEachPiece(from, to, [&fieldMarks](int, const QChar* text, CharAttrs, int count) {
        fieldMarks = std::any_of(text, text + count, isStoryFieldMark);
        return !fieldMarks;
    });
    moveGapTo(from);
    gapLength_ += size_t(to - from);
    index_.removed(from, to);
    shiftForRemove(from, to, fieldMarks);
    if (fieldsKept) {
        const int n = to - from;
        // The fields around the removed text (those beginning before it and
        // ending after it) lie on the chain of fields around the last field
        // beginning before it: their later marks move back, their begins stay.
        for (int k = int(goneFirst) - 1; k >= 0; k = fields_.parent(size_t(k)))
            fields_.moveInner(size_t(k), to, -n);
        fields_.eraseRange(goneFirst, goneLast);
        fields_.shiftFrom(goneFirst, -n);
        fieldsAt_ = structureEdits_;
    }
}

template <class Move>
void Story::moveKept(Move move)
{
    for (Bookmark& b : bookmarks_) {
        move(b.start);
        move(b.end);
    }
    for (Marker& m : markers_)
        move(m.pos);
    for (Wrapper& w : wrappers_) {
        move(w.start);
        move(w.end);
    }
}

template <class Move>
void Story::moveLive(Move move)
{
    size_t kept = 0;
    for (size_t i = 0; i < live_.size(); ++i) {
        const std::shared_ptr<LiveSpan> span = live_[i].lock();
        if (!span)
            continue;
        move(span->start);
        move(span->end);
        if (kept != i)
            live_[kept] = std::move(live_[i]);
        ++kept;
    }
    live_.resize(kept);
}

void Story::moveLiveForReplace(int from, int to, int newTo)
{
    const int n = length();
    moveLive([&](int& p) {
        if (p >= to && p > from)
            p += newTo - to;
        else if (p > newTo)
            p = newTo;
        p = std::clamp(p, 0, n);
    });
}

void Story::shiftForInsert(int pos, int n, bool fieldMarks)
{
    if (fieldMarks)
        changedAnywhere();
    else
        changed(pos, pos, n);
    ++structureEdits_;
    auto move = [&](int& p) {
        if (p > pos)
            p += n;
    };
    moveLive(move);
    noteStarts_.shiftFrom(noteStarts_.lowerBound(pos + 1), n);
    if (keptIndexed_) {
        insertKept(pos, n);
        return;
    }
    moveKept(move);
    // Text typed into an empty content control goes into it, and so not into
    // the wrappers that follow it (those read after it that begin there).
    for (size_t i = 0; i < wrappers_.size(); ++i) {
        Wrapper& w = wrappers_[i];
        if (w.start != pos || w.end != pos || !w.isContentControl())
            continue;
        w.end += n;
        for (size_t k = i + 1; k < wrappers_.size(); ++k)
            if (wrappers_[k].start == pos && wrappers_[k].end >= pos + n)
                wrappers_[k].start += n;
        break;
    }
}

namespace {

// Whether a removal of [from, to) takes a bookmark at [start, end): one
// whose whole text it removes, or an empty one strictly inside it.
bool removalTakesBookmark(int start, int end, int from, int to)
{
    return (start < end && start >= from && end <= to) || (start == end && start > from && start < to);
}

// Whether it takes a wrapper: the same, except that a content control whose
// text is removed exactly stays, empty, as Word keeps it.
bool removalTakesWrapper(int start, int end, bool contentControl, int from, int to)
{
    if (start == end)
        return start > from && start < to;
    return start >= from && end <= to && (!contentControl || start > from || end < to);
}

}  // namespace

void Story::shiftForRemove(int from, int to, bool fieldMarks)
{
    if (fieldMarks)
        changedAnywhere();
    else
        changed(from, to, 0);
    ++structureEdits_;
    const int n = to - from;
    auto move = [&](int& p) {
        if (p > to)
            p -= n;
        else if (p > from)
            p = from;
    };
    if (!keptIndexed_ && ++removalsUnread_ >= 2 && !(bookmarks_.empty() && markers_.empty() && wrappers_.empty()))
        indexKept();
    if (keptIndexed_) {
        removeKept(from, to);
    } else {
        // A bookmark whose whole text is deleted goes with it; kept XML inside
        // the deleted text goes too.
        std::erase_if(bookmarks_, [&](const Bookmark& b) { return removalTakesBookmark(b.start, b.end, from, to); });
        std::erase_if(markers_, [&](const Marker& m) { return m.pos > from && m.pos < to; });
        std::erase_if(wrappers_, [&](const Wrapper& w) {
            return removalTakesWrapper(w.start, w.end, w.isContentControl(), from, to);
        });
        moveKept(move);
    }
    moveLive(move);
    // Note starts inside the removed text go to its start, later ones move back.
    const size_t inside = noteStarts_.lowerBound(from + 1);
    const size_t after = noteStarts_.lowerBound(to + 1, inside);
    for (size_t k = inside; k < after; ++k)
        noteStarts_.set(k, from);
    noteStarts_.shiftFrom(after, -n);
}

void Story::indexKept() const
{
    keptSlots_.clear();
    const auto add = [&](int pos, KeptKind kind, size_t item) {
        keptSlots_.push_back(KeptSlot{pos, quint32(item) * 8 + kind});
    };
    for (size_t i = 0; i < bookmarks_.size(); ++i) {
        add(bookmarks_[i].start, BookmarkStart, i);
        add(bookmarks_[i].end, BookmarkEnd, i);
    }
    for (size_t i = 0; i < markers_.size(); ++i)
        add(markers_[i].pos, MarkerPos, i);
    for (size_t i = 0; i < wrappers_.size(); ++i) {
        add(wrappers_[i].start, WrapperStart, i);
        add(wrappers_[i].end, WrapperEnd, i);
    }
    std::sort(keptSlots_.begin(), keptSlots_.end(), [](const KeptSlot& a, const KeptSlot& b) { return a.pos < b.pos; });
    keptWhere_[BookmarkStart].resize(bookmarks_.size());
    keptWhere_[BookmarkEnd].resize(bookmarks_.size());
    keptWhere_[MarkerPos].resize(markers_.size());
    keptWhere_[WrapperStart].resize(wrappers_.size());
    keptWhere_[WrapperEnd].resize(wrappers_.size());
    for (size_t k = 0; k < keptSlots_.size(); ++k)
        keptWhere_[keptSlots_[k].ref % 8][keptSlots_[k].ref / 8] = quint32(k);
    keptGone_[0].assign(bookmarks_.size(), false);
    keptGone_[1].assign(markers_.size(), false);
    keptGone_[2].assign(wrappers_.size(), false);
    keptGapStart_ = keptSlots_.size();
    keptGapLength_ = 0;
    keptShift_ = 0;
    keptIndexed_ = true;
}

void Story::settleKept() const
{
    removalsUnread_ = 0;
    if (!keptIndexed_)
        return;
    keptIndexed_ = false;
    for (size_t i = 0; i < bookmarks_.size(); ++i) {
        bookmarks_[i].start = keptPos(BookmarkStart, i);
        bookmarks_[i].end = keptPos(BookmarkEnd, i);
    }
    for (size_t i = 0; i < markers_.size(); ++i)
        markers_[i].pos = keptPos(MarkerPos, i);
    for (size_t i = 0; i < wrappers_.size(); ++i) {
        wrappers_[i].start = keptPos(WrapperStart, i);
        wrappers_[i].end = keptPos(WrapperEnd, i);
    }
    const auto dropGone = [](auto& items, const std::vector<bool>& gone) {
        size_t kept = 0;
        for (size_t i = 0; i < items.size(); ++i)
            if (!gone[i]) {
                if (kept != i)
                    items[kept] = std::move(items[i]);
                ++kept;
            }
        items.resize(kept);
    };
    dropGone(bookmarks_, keptGone_[0]);
    dropGone(markers_, keptGone_[1]);
    dropGone(wrappers_, keptGone_[2]);
    keptSlots_.clear();
    for (auto& w : keptWhere_)
        w.clear();
    for (auto& g : keptGone_)
        g.clear();
}

size_t Story::keptLowerBound(int pos) const
{
    const auto byPos = [](const KeptSlot& s, int p) { return s.pos < p; };
    const auto gap = keptSlots_.begin() + qsizetype(keptGapStart_);
    const auto before = std::lower_bound(keptSlots_.begin(), gap, pos, byPos);
    if (before != gap)
        return size_t(before - keptSlots_.begin());
    return size_t(std::lower_bound(gap + qsizetype(keptGapLength_), keptSlots_.end(), pos - keptShift_, byPos) -
                  keptSlots_.begin()) -
           keptGapLength_;
}

void Story::moveKeptGapTo(size_t i) const
{
    const auto place = [&](size_t to, KeptSlot s) {
        keptSlots_[to] = s;
        keptWhere_[s.ref % 8][s.ref / 8] = quint32(to);
    };
    if (i < keptGapStart_) {
        for (size_t k = keptGapStart_; k-- > i;) {
            KeptSlot s = keptSlots_[k];
            s.pos -= keptShift_;
            place(k + keptGapLength_, s);
        }
    } else {
        for (size_t k = keptGapStart_; k < i; ++k) {
            KeptSlot s = keptSlots_[k + keptGapLength_];
            s.pos += keptShift_;
            place(k, s);
        }
    }
    keptGapStart_ = i;
}

void Story::insertKept(int pos, int n)
{
    // The slots after pos move on; those at pos stand just before the gap.
    moveKeptGapTo(keptLowerBound(pos + 1));
    keptShift_ += n;
    const size_t group = keptLowerBound(pos);
    // The first empty content control at pos (in list order) takes the text,
    // and the wrappers after it in the list that begin there and reach past
    // the text then begin after it.
    size_t taker = wrappers_.size();
    for (size_t k = group; k < keptGapStart_; ++k) {
        const KeptSlot& s = keptSlots_[k];
        const size_t item = s.ref / 8;
        if (s.ref % 8 == WrapperStart && item < taker && keptPos(WrapperEnd, item) == pos &&
            wrappers_[item].isContentControl())
            taker = item;
    }
    if (taker == wrappers_.size())
        return;
    // Nothing lies between pos and pos + n: the slots that move go last in
    // the group at their new position, which keeps the index in order.
    std::vector<KeptSlot> stay, moved;
    for (size_t k = group; k < keptGapStart_; ++k) {
        KeptSlot s = keptSlots_[k];
        const size_t item = s.ref / 8;
        const bool moves = s.ref % 8 == WrapperEnd
                               ? item == taker
                               : s.ref % 8 == WrapperStart && item > taker && keptPos(WrapperEnd, item) >= pos + n;
        if (moves) {
            s.pos = pos + n;
            moved.push_back(s);
        } else {
            stay.push_back(s);
        }
    }
    size_t at = group;
    for (const std::vector<KeptSlot>* part : {&stay, &moved})
        for (const KeptSlot& s : *part) {
            keptSlots_[at] = s;
            keptWhere_[s.ref % 8][s.ref / 8] = quint32(at);
            ++at;
        }
}

void Story::removeKept(int from, int to)
{
    // The slots at from through to follow the gap once it stands before them.
    moveKeptGapTo(keptLowerBound(from));
    const size_t first = keptGapStart_;
    size_t last = first;
    while (last < keptSize() && keptSlots_[last + keptGapLength_].pos + keptShift_ <= to)
        ++last;
    // What the removal takes, decided on the positions before it.
    for (size_t k = first; k < last; ++k) {
        const quint32 ref = keptSlots_[k + keptGapLength_].ref;
        const size_t item = ref / 8;
        switch (KeptKind(ref % 8)) {
        case BookmarkStart:
        case BookmarkEnd:
            if (!keptGone_[0][item] &&
                removalTakesBookmark(keptPos(BookmarkStart, item), keptPos(BookmarkEnd, item), from, to))
                keptGone_[0][item] = true;
            break;
        case MarkerPos: {
            const int p = keptPos(MarkerPos, item);
            if (p > from && p < to)
                keptGone_[1][item] = true;
            break;
        }
        case WrapperStart:
        case WrapperEnd:
            if (!keptGone_[2][item] && removalTakesWrapper(keptPos(WrapperStart, item), keptPos(WrapperEnd, item),
                                                           wrappers_[item].isContentControl(), from, to))
                keptGone_[2][item] = true;
            break;
        default:
            break;
        }
    }
    // The slots that stay go before the gap at the removal's start (every
    // one of them lies in [from, to]); those of what it took leave the index.
    size_t out = first;
    for (size_t k = first; k < last; ++k) {
        KeptSlot s = keptSlots_[k + keptGapLength_];
        const KeptKind kind = KeptKind(s.ref % 8);
        const size_t list = kind <= BookmarkEnd ? 0 : kind == MarkerPos ? 1 : 2;
        if (keptGone_[list][s.ref / 8])
            continue;
        s.pos = from;
        keptSlots_[out] = s;
        keptWhere_[kind][s.ref / 8] = quint32(out);
        ++out;
    }
    keptGapLength_ += last - out;
    keptGapStart_ = out;
    // Every slot after the gap lies after the removed text.
    keptShift_ -= to - from;
}

void Story::removeEach(const std::vector<int>& positions)
{
    if (positions.empty())
        return;
    closeGap();
    int out = positions.front();
    size_t k = 0;
    for (int i = positions.front(); i < length(); ++i) {
        if (k < positions.size() && positions[k] == i) {
            ++k;
            continue;
        }
        text_[out] = text_.at(i);
        ids_[out] = ids_.at(i);
        ++out;
    }
    text_.truncate(out);
    ids_.resize(out);
    changedAnywhere();
    structureChanged();
    const auto move = [&](int& p) {
        p -= int(std::lower_bound(positions.begin(), positions.end(), p) - positions.begin());
    };
    settleKept();
    moveKept(move);
    moveLive(move);
    std::vector<int> starts = noteStarts_.values();
    noteStarts_.clear();
    for (int& p : starts) {
        move(p);
        noteStarts_.push_back(p);
    }
}

std::shared_ptr<LiveSpan> Story::track(int start, int end)
{
    auto span = std::make_shared<LiveSpan>(LiveSpan{start, end});
    // Most ranges are made, used and dropped in turn, the last made going
    // first: the dropped ones at the end of the list go at once (each keeps
    // its span's block while listed), so that a run of such ranges leaves
    // the list and the memory as they were.
    while (!live_.empty() && live_.back().expired())
        live_.pop_back();
    // Ranges are handed out by the thousand (every Find, every Duplicate);
    // forget the ones nobody holds any more before the list grows large.
    if (live_.size() > 64 && live_.size() > 2 * liveAtLastPrune_) {
        std::erase_if(live_, [](const std::weak_ptr<LiveSpan>& w) { return w.expired(); });
        liveAtLastPrune_ = live_.size();
    }
    live_.push_back(span);
    return span;
}

const FieldList& Story::fields() const
{
    if (fieldsAt_ == structureEdits_)
        return fields_;
    std::vector<FieldSpan> found;
    std::vector<size_t> open;
    for (int i : index().positions(StoryIndex::FieldMarks).values()) {
        const char16_t c = at(i).unicode();
        if (c == ch::FieldBegin) {
            open.push_back(found.size());
            found.push_back(FieldSpan{i, -1, -1});
        } else if (c == ch::FieldSeparator && !open.empty()) {
            found[open.back()].separator = i;
        } else if (c == ch::FieldEnd && !open.empty()) {
            found[open.back()].end = i;
            open.pop_back();
        }
    }
    std::erase_if(found, [](const FieldSpan& f) { return f.end < 0; });
    fields_.clear();
    open.clear();
    for (size_t k = 0; k < found.size(); ++k) {
        while (!open.empty() && found[open.back()].end < found[k].begin)
            open.pop_back();
        fields_.push_back(found[k], open.empty() ? -1 : int(open.back()));
        open.push_back(k);
    }
    fieldsAt_ = structureEdits_;
    return fields_;
}

std::vector<size_t> Story::fieldsMeeting(int start, int end) const
{
    const FieldList& all = fields();
    std::vector<size_t> out;
    const size_t first = all.lowerBound(start);
    for (int k = first > 0 ? int(first - 1) : -1; k >= 0; k = all.parent(size_t(k)))
        if (all[size_t(k)].end >= start)
            out.push_back(size_t(k));
    std::reverse(out.begin(), out.end());
    const size_t last = std::max(first, all.lowerBound(end, first));
    for (size_t k = first; k < last; ++k)
        out.push_back(k);
    return out;
}

const std::vector<int>& Story::bookmarkOrder(bool includeHidden) const
{
    settleKept();
    BookmarkOrder& o = bookmarkOrder_;
    if (o.at != edits_ || o.count != bookmarks_.size()) {
        o.all.resize(bookmarks_.size());
        for (size_t i = 0; i < o.all.size(); ++i)
            o.all[i] = int(i);
        std::stable_sort(o.all.begin(), o.all.end(), [&](int a, int b) {
            return bookmarks_[size_t(a)].name.compare(bookmarks_[size_t(b)].name, Qt::CaseInsensitive) < 0;
        });
        o.visible.clear();
        for (int i : o.all)
            if (!bookmarks_[size_t(i)].name.startsWith(QLatin1Char('_')))
                o.visible.push_back(i);
        o.at = edits_;
        o.count = bookmarks_.size();
    }
    return includeHidden ? o.all : o.visible;
}

int Story::findBookmark(const QString& name) const
{
    const std::vector<int>& order = bookmarkOrder(true);
    const auto it = std::lower_bound(order.begin(), order.end(), name, [&](int i, const QString& n) {
        return bookmarks_[size_t(i)].name.compare(n, Qt::CaseInsensitive) < 0;
    });
    if (it == order.end() || bookmarks_[size_t(*it)].name.compare(name, Qt::CaseInsensitive) != 0)
        return -1;
    return *it;
}

bool Story::isParagraphEnd(int pos) const { return endsParagraph(at(pos), attr(pos)); }

int Story::paragraphEnd(int pos) const
{
    const PositionList& ends = paragraphEnds();
    const size_t it = ends.lowerBound(std::max(pos, 0));
    return it < ends.size() ? ends[it] : length() - 1;
}

int Story::paragraphStart(int pos) const
{
    const PositionList& ends = paragraphEnds();
    const size_t it = ends.lowerBound(std::min(pos, length()));
    return it > 0 ? ends[it - 1] + 1 : 0;
}

}  // namespace quillo::word::model

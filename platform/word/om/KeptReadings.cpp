#include "platform/word/om/KeptReadings.h"

#include "platform/word/model/DocumentModel.h"
#include "platform/word/om/Document.h"

#include <algorithm>

namespace quillo::word {

namespace {

// More stretches than a story's walk reads: what is kept past it starts again.
constexpr size_t kMaxKeptReadings = 100000;

}  // namespace

void KeptReadings::clear()
{
    story_ = nullptr;
    kept_.clear();
    next_ = 0;
}

void KeptReadings::follow(Document& doc, const model::Story& story)
{
    const model::DocumentModel& m = doc.model();
    if (story_ != &story || serial_ != m.serial.value || styleEdits_ != m.styleEdits) {
        clear();
        story_ = &story;
        serial_ = m.serial.value;
        styleEdits_ = m.styleEdits;
        at_ = story.editCount();
        return;
    }
    if (at_ == story.editCount())
        return;
    // The end given to the story is the character after the stretch: a
    // reading looks at the paragraph mark that ends it.
    size_t out = 0;
    for (Kept& k : kept_) {
        int start = k.start;
        int end = k.end;
        if (!story.unchangedSince(at_, start, end))
            continue;
        k.start = start;
        k.end = end;
        if (&kept_[out] != &k)
            kept_[out] = std::move(k);
        ++out;
    }
    kept_.resize(out);
    next_ = 0;
    at_ = story.editCount();
}

size_t KeptReadings::placeOf(int start) const
{
    // A walk asks next for the stretch after the last one it found or kept
    // (a walk over the paragraphs), or for the one before it (a walk back
    // over the notes): its place is where the last look-up ended or one of
    // the two before, taken without a search where its neighbours bound it.
    const auto bounds = [&](size_t i) {
        return i <= kept_.size() && (i == kept_.size() || kept_[i].start >= start) &&
               (i == 0 || kept_[i - 1].start < start);
    };
    for (size_t back = 0; back <= 2 && back <= next_; ++back)
        if (bounds(next_ - back))
            return next_ - back;
    return size_t(
        std::lower_bound(kept_.begin(), kept_.end(), start, [](const Kept& k, int at) { return k.start < at; }) -
        kept_.begin());
}

const KeptReadings::Reading* KeptReadings::find(Document& doc, const model::Story& story, int start, int end)
{
    follow(doc, story);
    const size_t i = placeOf(start);
    if (i == kept_.size() || kept_[i].start != start || kept_[i].end != end)
        return nullptr;
    next_ = i + 1;
    return &kept_[i].reading;
}

const KeptReadings::Reading& KeptReadings::keep(Document& doc, const model::Story& story, int start, int end,
                                                Reading reading)
{
    follow(doc, story);
    size_t i = placeOf(start);
    if (i < kept_.size() && kept_[i].start == start) {
        kept_[i] = {start, end, std::move(reading)};
    } else {
        if (kept_.size() >= kMaxKeptReadings) {
            kept_.clear();
            i = 0;
        }
        kept_.insert(kept_.begin() + qsizetype(i), Kept{start, end, std::move(reading)});
    }
    next_ = i + 1;
    return kept_[i].reading;
}

}  // namespace quillo::word

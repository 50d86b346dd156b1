#pragma once
// KeptReadings: what a walk over the paragraphs or notes of one story read of
// each stretch (its text and its formatting key), kept for the next walk, so
// that a stretch no change has touched since is not read again. A kept
// reading is given back only when the story says that no change since it was
// kept touched the stretch (Story::unchangedSince: text, formatting or field
// marks), its ends are where the stretch is now and the document's styles are
// as they were; otherwise the walk reads the stretch and keeps it anew.
//
//     word::KeptReadings kept;
//     const auto [start, end] = paragraphs->ends(i);
//     const word::KeptReadings::Reading* r = kept.find(*doc, story, start, end);
//     if (!r)
//         r = &kept.keep(*doc, story, start, end, {paragraphs->read(i, false).text, key});
#include "platform/word/om/Word.h"

#include <QString>

#include <deque>
#include <memory>

namespace quillo::word {

namespace model {
class Story;
}

class KeptReadings {
public:
    struct Reading {
        QString text;
        QString formattingKey;
        // Characters at the stretch's start that the reader left out of
        // what it read (a note's separator, say).
        int skipped = 0;
        // What the reader worked out of the stretch besides its text (of a
        // type only the reader knows), given back with the reading: it holds
        // as long as the reading does.
        std::shared_ptr<void> facts{};
    };
    // The reading kept of [start, end) of story when it still holds, else null.
    const Reading* find(Document& doc, const model::Story& story, int start, int end);
    // Keeps what was read of [start, end) of story; the reference holds until
    // the next call.
    const Reading& keep(Document& doc, const model::Story& story, int start, int end, Reading reading);
    void clear();
    // How many stretches are kept.
    size_t size() const { return kept_.size(); }

private:
    struct Kept {
        int start;
        int end;
        Reading reading;
    };
    // Moves what is kept to the story's present edits, dropping what a
    // change touched; another story or document, or other styles, drop all.
    void follow(Document& doc, const model::Story& story);

    const model::Story* story_ = nullptr;
    quint64 serial_ = 0;
    quint64 styleEdits_ = 0;
    quint64 at_ = 0;  // the story's edit count the kept ends are of
    // In order of position. A walk over the notes goes from the last one
    // back, and one over the paragraphs from the first on: either keeps its
    // readings at an end of the list, which a deque grows without moving
    // what it holds.
    std::deque<Kept> kept_;
    size_t next_ = 0;  // where the last look-up ended: a walk asks for the next one
    // The place of the stretch beginning at start, or where it would go: the
    // first kept stretch that does not begin before start.
    size_t placeOf(int start) const;
};

}  // namespace quillo::word

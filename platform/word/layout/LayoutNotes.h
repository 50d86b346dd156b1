#pragma once
// Notes: the main text's note references, how a section numbers its
// notes, the notes of a page as its lines are added, and how a paragraph
// whose note marks were numbered again keeps its lines.
#include <QString>

#include <algorithm>
#include <utility>
#include <vector>

namespace quillo::word::layout {

// The main text's note references, by position: (endnote, index among the
// footnotes or among the endnotes).
class NoteRefs {
public:
    using Entry = std::pair<int, std::pair<bool, int>>;
    using const_iterator = std::vector<Entry>::const_iterator;
    const_iterator begin() const { return list_.begin(); }
    const_iterator end() const { return list_.end(); }
    const_iterator lower_bound(int pos) const
    {
        return std::lower_bound(list_.begin(), list_.end(), pos, [](const Entry& e, int p) { return e.first < p; });
    }
    const_iterator find(int pos) const
    {
        auto it = lower_bound(pos);
        return it != end() && it->first == pos ? it : end();
    }
    void clear() { list_.clear(); }
    // In the order of their positions.
    void append(int pos, bool endnote, int index) { list_.push_back({pos, {endnote, index}}); }
    bool anyIn(int from, int to) const
    {
        auto it = lower_bound(from);
        return it != end() && it->first < to;
    }
    // The references in [from, to) go and those after move by `by`, the
    // footnotes among them from index notesFrom on by indexBy; with
    // `added`, a footnote reference of index `index` comes at `at`.
    void replace(int from, int to, int by, int notesFrom, int indexBy, bool added, int at, int index)
    {
        auto first =
            std::lower_bound(list_.begin(), list_.end(), from, [](const Entry& e, int p) { return e.first < p; });
        auto last = first;
        while (last != list_.end() && last->first < to)
            ++last;
        first = list_.erase(first, last);
        for (auto it = first; it != list_.end(); ++it) {
            it->first += by;
            if (!it->second.first && it->second.second >= notesFrom)
                it->second.second += indexBy;
        }
        if (added)
            list_.insert(
                std::lower_bound(list_.begin(), list_.end(), at, [](const Entry& e, int p) { return e.first < p; }),
                {at, {false, index}});
    }
    // The references from pos on move by `by` with the text.
    void shift(int pos, int by)
    {
        for (auto it =
                 std::lower_bound(list_.begin(), list_.end(), pos, [](const Entry&e, int p) { return e.first < p; });
             it != list_.end(); ++it)
            it->first += by;
    }

private:
    std::vector<Entry> list_;
};

// How a section numbers its footnotes or endnotes, read once a numbering.
struct NoteNumbering {
    bool restartEachSection = false;
    int start = 1;
    QString format;
    std::vector<QString>* texts = nullptr;  // the format's marks, by number
};

// The notes of a page as lines are added to it: a note that does not fit
// whole keeps its first lines there and goes on at the foot of the next
// page, or moves there whole; the notes after it follow it there.
struct NotesOnPage {
    double height = 0;                     // of the notes at the foot of the page
    int last = -1;                         // the page's last note
    bool over = false;                     // a note goes on over the page
    std::vector<std::pair<int, int>> cut;  // (note, its lines on this page: 0 for none)
    double most = 0;                       // the most the notes may take of the body
};

// A paragraph whose note marks were numbered again, `by` characters
// after where it was laid out: how it keeps its lines. Marks that read
// as before keep everything; marks of their own look as wide as the old
// ones keep the lines and wait to be laid out until shown (Lazy); others
// are laid out now, kept only when they break into the same lines
// (Now, with the paragraph laid out in `fresh`); else its lines change.
// Unread: the numbers of its marks changed, each keeping its digits, in
// a paragraph of digitMarks: its lines stand and its marks are read later.
enum class MarksKeep { Same, Lazy, Now, Lines, Unread };

}  // namespace quillo::word::layout

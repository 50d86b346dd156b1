#pragma once
// The positions of the characters that give a story its shape (paragraph
// ends, field marks, note references, section marks), kept sorted and moved
// with every edit, so that finding the i-th paragraph or the field around a
// position is a binary search rather than a scan of the text. Word-style code
// walks these by index (`Paragraphs(i)`, `Fields(i)`), often editing as it
// goes; each list keeps a gap where it was last edited (see PositionList), so
// an edit costs the entries between it and the previous edit, not the whole
// list, and such loops grow linearly.
//
// Example: after `insert(10, "ab\rc")` every listed position after 10 moves on
// by 4 and 12 joins the paragraph ends; `remove(0, 5)` drops what lay in
// [0, 5) and moves the rest back by 5.
#include <QString>

#include <array>
#include <cstddef>
#include <vector>

namespace quillo::word::model {

struct CharAttr;

// A sorted list of positions that is edited where the text is edited. Like
// the story's text it keeps a gap where it was last edited, and the entries
// after the gap hold their positions less a shift common to all of them: a
// removal or insertion moves every later position by changing that shift and
// moves only the entries between the gap and the edit. Reading an entry by
// index or searching costs nothing more; values() folds the gap and the shift
// in for readers that want the plain list (which is then kept until the
// next edit).
class PositionList {
public:
    size_t size() const { return v_.size() - gapLength_; }
    bool empty() const { return size() == 0; }
    int operator[](size_t i) const { return i < gapStart_ ? v_[i] : v_[i + gapLength_] + shift_; }
    int back() const { return (*this)[size() - 1]; }
    // The index of the first entry at or after pos, searching from index from.
    size_t lowerBound(int pos, size_t from = 0) const;
    // The plain sorted list.
    const std::vector<int>& values() const;
    // The same positions in the same order (read without folding the gap).
    bool operator==(const std::vector<int>& other) const;

    void clear();
    void push_back(int pos);
    // Inserts the ascending positions [first, last) at index i (they must
    // keep the list sorted).
    void insertAt(size_t i, const int* first, const int* last);
    // Removes the entries [a, b).
    void eraseRange(size_t a, size_t b);
    // Adds n to every entry from index i on.
    void shiftFrom(size_t i, int n);

private:
    // Moves the gap so that it begins at index i.
    void moveGapTo(size_t i) const;

    mutable std::vector<int> v_;
    mutable size_t gapStart_ = 0;
    mutable size_t gapLength_ = 0;
    mutable int shift_ = 0;
};

class StoryIndex {
public:
    enum Kind {
        ParagraphEnds,   // 13, 7, and a 12 that ends a section (Story::isParagraphEnd)
        FieldMarks,      // 19, 20, 21
        NoteReferences,  // 2 (the object tells a footnote from an endnote)
        SectionMarks,    // characters flagged as ending a section
        KindCount
    };

    bool built() const { return built_; }
    // Reads the lists from the whole text.
    void build(const QString& text, const std::vector<CharAttr>& attrs);
    // Forgets the lists; the next reader builds them again.
    void invalidate() { built_ = false; }
    // The characters [pos, pos + s.size()) were inserted with their attributes.
    void inserted(int pos, const QString& s, const std::vector<CharAttr>& attrs);
    // The characters [from, to) were removed.
    void removed(int from, int to);
    // One character was appended at pos (the end of the text).
    void appended(int pos, QChar c, const CharAttr& a);
    // The character at pos was replaced (its attributes stay).
    void replaced(int pos, QChar before, QChar after, const CharAttr& a);

    const PositionList& positions(Kind k) const { return lists_[k]; }

private:
    std::array<PositionList, KindCount> lists_;
    bool built_ = false;
};

}  // namespace quillo::word::model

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
#include <compare>
#include <cstddef>
#include <iterator>
#include <vector>

namespace quillo::word::model {

struct CharAttr;
class CharAttrs;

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
    int front() const { return (*this)[0]; }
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
    // Gives entry i another position (it must keep the list sorted).
    void set(size_t i, int pos);

private:
    // Moves the gap so that it begins at index i.
    void moveGapTo(size_t i) const;

    mutable std::vector<int> v_;
    mutable size_t gapStart_ = 0;
    mutable size_t gapLength_ = 0;
    mutable int shift_ = 0;
};

// A field as its three marks place it: begin (19), separator (20, or -1
// when the field has no result) and end (21).
struct FieldSpan {
    int begin = 0;
    int separator = -1;
    int end = 0;
};

// A story's fields in order of their begin marks (outer before inner), each
// with the innermost field around it. Like PositionList it keeps a gap where
// it was last edited and a shift common to the fields after the gap; a
// field's separator and end are kept as distances from its begin, so moving
// the text after a point moves only the begins of the fields past the gap,
// and the fields around an edit are changed alone. The field around another
// is kept as a distance back in the list, which erasing fields changes only
// for the fields after them whose field around lies before them.
class FieldList {
public:
    size_t size() const { return v_.size() - gapLength_; }
    bool empty() const { return size() == 0; }
    FieldSpan operator[](size_t i) const;
    // The index of the innermost field around field i, -1 for none.
    int parent(size_t i) const
    {
        const int back = entry(i).parentBack;
        return back > 0 ? int(i) - back : -1;
    }
    // The index of the first field that begins at or after pos, searching
    // from index from.
    size_t lowerBound(int pos, size_t from = 0) const;

    // Reads fields as values; enough of a random-access iterator for range
    // loops and the standard searches.
    class const_iterator {
    public:
        using iterator_category = std::random_access_iterator_tag;
        using value_type = FieldSpan;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = FieldSpan;
        struct Arrow {
            FieldSpan f;
            const FieldSpan* operator->() const { return &f; }
        };
        const_iterator() = default;
        const_iterator(const FieldList* list, size_t i) : list_(list), i_(i) {}
        FieldSpan operator*() const { return (*list_)[i_]; }
        Arrow operator->() const { return Arrow{(*list_)[i_]}; }
        FieldSpan operator[](difference_type n) const { return (*list_)[size_t(difference_type(i_) + n)]; }
        const_iterator& operator++() { return ++i_, *this; }
        const_iterator operator++(int) { return const_iterator(list_, i_++); }
        const_iterator& operator--() { return --i_, *this; }
        const_iterator operator--(int) { return const_iterator(list_, i_--); }
        const_iterator& operator+=(difference_type n) { return i_ = size_t(difference_type(i_) + n), *this; }
        const_iterator& operator-=(difference_type n) { return *this += -n; }
        friend const_iterator operator+(const_iterator it, difference_type n) { return it += n; }
        friend const_iterator operator+(difference_type n, const_iterator it) { return it += n; }
        friend const_iterator operator-(const_iterator it, difference_type n) { return it -= n; }
        friend difference_type operator-(const const_iterator& a, const const_iterator& b)
        {
            return difference_type(a.i_) - difference_type(b.i_);
        }
        friend bool operator==(const const_iterator& a, const const_iterator& b) { return a.i_ == b.i_; }
        friend auto operator<=>(const const_iterator& a, const const_iterator& b) { return a.i_ <=> b.i_; }
        // The index of the field the iterator stands at.
        size_t index() const { return i_; }

    private:
        const FieldList* list_ = nullptr;
        size_t i_ = 0;
    };
    const_iterator begin() const { return const_iterator(this, 0); }
    const_iterator end() const { return const_iterator(this, size()); }

    void clear();
    // Appends a field after every field listed (parent: the index of the
    // field around it, -1 for none).
    void push_back(const FieldSpan& f, int parent);
    // Removes the fields [a, b), which must hold every field inside them.
    void eraseRange(size_t a, size_t b);
    // Moves the fields from index i on by n (all their marks).
    void shiftFrom(size_t i, int n);
    // Moves the separator and end of field i by n where they are at or after
    // pos (its begin stays).
    void moveInner(size_t i, int pos, int n);

private:
    struct Entry {
        int begin = 0;       // less shift_ behind the gap
        int separator = -1;  // from begin, -1 for none
        int end = 0;         // from begin
        int parentBack = 0;  // how many fields back the field around it is, 0 for none
    };
    const Entry& entry(size_t i) const { return v_[i < gapStart_ ? i : i + gapLength_]; }
    Entry& entry(size_t i) { return v_[i < gapStart_ ? i : i + gapLength_]; }
    void moveGapTo(size_t i);

    std::vector<Entry> v_;
    size_t gapStart_ = 0;
    size_t gapLength_ = 0;
    int shift_ = 0;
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
    void build(const QString& text, const CharAttrs& attrs);
    // Forgets the lists; the next reader builds them again.
    void invalidate() { built_ = false; }
    // The characters [pos, pos + s.size()) were inserted with their attributes.
    void inserted(int pos, const QString& s, const CharAttrs& attrs);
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

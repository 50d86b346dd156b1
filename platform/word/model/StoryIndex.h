#pragma once
// The positions of the characters that give a story its shape (paragraph
// ends, field marks, note references, section marks), kept sorted and moved
// with every edit, so that finding the i-th paragraph or the field around a
// position is a binary search rather than a scan of the text. Word-style code
// walks these by index (`Paragraphs(i)`, `Fields(i)`), often editing as it
// goes; keeping the lists up to date costs one pass over each list per edit,
// far less than the edit itself, so such loops grow linearly.
//
// Example: after `insert(10, "ab\rc")` every listed position after 10 moves on
// by 4 and 12 joins the paragraph ends; `remove(0, 5)` drops what lay in
// [0, 5) and moves the rest back by 5.
#include <QString>

#include <array>
#include <vector>

namespace quillo::word::model {

struct CharAttr;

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

    const std::vector<int>& positions(Kind k) const { return lists_[k]; }

private:
    std::array<std::vector<int>, KindCount> lists_;
    bool built_ = false;
};

}  // namespace quillo::word::model

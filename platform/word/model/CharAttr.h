#pragma once
// What a character of a story carries besides its code unit (CharAttr), and
// the table that keeps each distinct CharAttr once (CharAttrTable): most of a
// story's characters carry what their neighbours carry, so a character holds
// the 4-byte index of its attributes in its story's table rather than the
// attributes themselves.
//
// Example: `CharAttrTable t; quint32 id = t.intern(a);` gives the same id for
// every CharAttr equal to a, and `t[id] == a` from then on; an id never
// changes its meaning, since sets are only added, so a copy of a story (an
// undo point) shares its table and compares characters by their ids.
#include <QtGlobal>

#include <memory>
#include <unordered_map>
#include <vector>

namespace quillo::word::model {

// Indexes into the document's tables (0 = nothing).
struct CharAttr {
    quint32 run = 0;   // run formatting (w:rPr)
    quint32 para = 0;  // paragraph formatting, meaningful on paragraph-ending characters
    quint32 obj = 0;   // the object of a special character
    // Every character of a story carries these, so they share one word: a
    // document cannot hold 2^30 hyperlinks within the package's limits.
    quint32 link : 30 = 0;         // the hyperlink the character belongs to
    bool sectionMark : 1 = false;  // a 12 that ends a section (and its paragraph)
    bool inTable : 1 = false;      // the character is in a table cell or is a row end
    bool operator==(const CharAttr&) const = default;
};
static_assert(sizeof(CharAttr) == 16);

// The distinct attribute sets of a story's characters, each under one id;
// id 0 is the empty set, CharAttr{}. A set once added keeps its id and its
// place in memory for as long as the table lives, so a reference to one
// stays good while others are added.
class CharAttrTable {
public:
    CharAttrTable();
    CharAttrTable(const CharAttrTable&) = delete;
    CharAttrTable& operator=(const CharAttrTable&) = delete;

    // The id of a: the one it already has, else a new one.
    quint32 intern(const CharAttr& a);
    const CharAttr& operator[](quint32 id) const { return blocks_[id >> kBlockBits][id & (kBlock - 1)]; }
    // Whether the set with this id flags a section mark (the structure
    // index's fast test, without reading the set).
    bool isSectionMark(quint32 id) const { return sectionMarks_[id] != 0; }
    size_t size() const { return size_; }

private:
    static constexpr int kBlockBits = 10;
    static constexpr size_t kBlock = size_t(1) << kBlockBits;
    struct Hash {
        size_t operator()(const CharAttr& a) const;
    };
    std::vector<std::unique_ptr<CharAttr[]>> blocks_;
    std::vector<char> sectionMarks_;
    size_t size_ = 0;
    std::unordered_map<CharAttr, quint32, Hash> ids_;
};

// The attributes of a stretch of characters lying side by side, as a story
// hands them out (Story::forEachPiece): attrs[i] is the i-th character's,
// attrs.id(i) its id in the story's table (equal ids, equal attributes).
class CharAttrs {
public:
    CharAttrs(const quint32* ids, const CharAttrTable& table) : ids_(ids), table_(&table) {}
    const CharAttr& operator[](qsizetype i) const { return (*table_)[ids_[i]]; }
    quint32 id(qsizetype i) const { return ids_[i]; }
    const quint32* ids() const { return ids_; }
    const CharAttrTable& table() const { return *table_; }

private:
    const quint32* ids_;
    const CharAttrTable* table_;
};

}  // namespace quillo::word::model

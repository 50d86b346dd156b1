#pragma once
// A story: one stream of text as Word counts it (the main text, all
// footnotes, all endnotes, one header or footer). Every character carries the
// index of its run formatting; paragraph formatting sits on the character
// that ends the paragraph (13, a section mark 12, or a cell mark 7), as in
// Word's own files, so deleting a paragraph mark gives the merged paragraph
// the following mark's formatting. Characters with a meaning of their own
// (fields, note references, inline pictures, section marks) point to an
// object that holds what the file says about them.
//
// Positions are live: bookmarks, note boundaries, kept XML markers and the
// ranges the object model hands out are adjusted on every edit by one rule:
// a position after the edit point moves; one exactly at an insertion point
// stays, so text inserted at a bookmark's start joins it and text inserted at
// its end does not.
#include "platform/word/model/CharAttr.h"
#include "platform/word/model/StoryIndex.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <array>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace quillo::word::model {

class ReadBudget;

namespace ch {
constexpr char16_t InlineObject = 1;
constexpr char16_t NoteReference = 2;
constexpr char16_t NoteSeparator = 3;
constexpr char16_t NoteContinuation = 4;
constexpr char16_t Annotation = 5;
constexpr char16_t CellMark = 7;
constexpr char16_t Tab = 9;
constexpr char16_t LineBreak = 11;
constexpr char16_t PageBreak = 12;  // also the section mark
constexpr char16_t ParagraphMark = 13;
constexpr char16_t ColumnBreak = 14;
constexpr char16_t FieldBegin = 19;
constexpr char16_t FieldSeparator = 20;
constexpr char16_t FieldEnd = 21;
constexpr char16_t NonBreakingHyphen = 30;
constexpr char16_t OptionalHyphen = 31;
}  // namespace ch

enum class StoryType {
    MainText = 1,
    Footnotes = 2,
    Endnotes = 3,
    Comments = 4,
    EvenPagesHeader = 6,
    PrimaryHeader = 7,
    EvenPagesFooter = 8,
    PrimaryFooter = 9,
    FirstPageHeader = 10,
    FirstPageFooter = 11,
};

// A span whose ends move with the text: what a Range or a note boundary holds.
struct LiveSpan {
    int start = 0;
    int end = 0;
};

struct Bookmark {
    QString name;
    int start = 0;
    int end = 0;
    bool operator==(const Bookmark&) const = default;
};

// XML the engine keeps without modelling it, at a position of the story.
// Block XML stands before the paragraph (or table) at pos; AfterCell XML
// stands after the last paragraph of the table cell whose mark is at pos;
// InRow XML stands among a row's cells, before the cell beginning at pos or,
// at the row mark, after the last cell.
struct Marker {
    enum Level { Block, Inline, InRun, AfterCell, InRow };
    int pos = 0;
    Level level = Inline;
    QByteArray xml;
    // How many wrappers (see Wrapper) of its level the XML stood in, which
    // says whether XML at a wrapper's start or end stood inside it.
    int depth = 0;
    bool operator==(const Marker&) const = default;
};

// An element written around part of a story's text: a content control
// (w:sdt), a tracked insertion or move (w:ins, w:moveTo), a smart tag or
// custom XML. Its text is part of the story, as Word shows it; the element
// itself is kept as written without its content and is put back around
// [start, end) on save. Block wrappers hold whole paragraphs or tables
// (their end follows a paragraph mark), inline ones text of a paragraph,
// cell wrappers whole cells of a row (w:tr > w:sdt > w:tc; their end follows
// a cell mark) and row wrappers whole rows of a table (w:tbl > w:sdt > w:tr;
// their end follows a row mark).
// Text inserted at the start joins the wrapper, text inserted at the end
// does not; an empty content control takes the text typed into it.
struct Wrapper {
    enum Level { Block, Inline, Cells, Rows };
    int start = 0;
    int end = 0;
    Level level = Inline;
    bool inCell = false;  // a block wrapper inside a table cell
    QByteArray xml;       // the element with its properties and without its content
    bool isContentControl() const { return xml.startsWith("<w:sdt"); }
    bool operator==(const Wrapper&) const = default;
};

class Story {
public:
    explicit Story(StoryType type = StoryType::MainText) : type_(type) {}

    StoryType type() const { return type_; }
    // A header or footer part shown as another kind (a first-page header, ...).
    void setType(StoryType t) { type_ = t; }
    // The whole text; reading it closes the gap a removal left (see slot()),
    // so loops that edit as they go read characters with at() instead.
    const QString& text() const
    {
        closeGap();
        return text_;
    }
    int length() const { return int(size_t(text_.size()) - gapLength_); }
    QChar at(int pos) const { return text_.at(qsizetype(slot(pos))); }
    // Appends the characters [from, to) to out in at most two copies,
    // leaving the gap where it is (0 <= from <= to <= length()).
    void appendText(int from, int to, QString& out) const
    {
        const size_t a = size_t(from), b = size_t(to);
        if (b <= gapStart_ || a >= gapStart_) {
            out.append(text_.constData() + slot(from), qsizetype(b - a));
            return;
        }
        out.append(text_.constData() + a, qsizetype(gapStart_ - a));
        out.append(text_.constData() + gapStart_ + gapLength_, qsizetype(b - gapStart_));
    }
    const CharAttr& attr(int pos) const { return (*table_)[attrId(pos)]; }
    // The id of a character's attributes in attrTable(): two characters of
    // the story carry the same attributes when they carry the same id.
    quint32 attrId(int pos) const { return ids()[slot(pos)]; }
    const CharAttrTable& attrTable() const { return *table_; }
    // Gives the character at pos other attributes; the caller records the
    // change (touch(), touchFormatting(), touchObjects()).
    void setAttr(int pos, const CharAttr& a) { ids_.data()[slot(pos)] = table_->intern(a); }
    // Changes the attributes of the character at pos by edit(CharAttr&), as setAttr.
    template <class Edit>
    void editAttr(int pos, Edit&& edit)
    {
        CharAttr a = attr(pos);
        edit(a);
        setAttr(pos, a);
    }
    // The same for each character of [from, to) (from <= to): edit, a
    // function of the attributes alone, is called once for each stretch of
    // characters alike.
    template <class Edit>
    void editAttrs(int from, int to, Edit&& edit)
    {
        quint32 was = 0, now = 0;
        bool any = false;
        for (int i = from; i < to; ++i) {
            const quint32 id = attrId(i);
            if (!any || id != was) {
                CharAttr a = (*table_)[id];
                edit(a);
                was = id;
                now = table_->intern(a);
                any = true;
            }
            ids_.data()[slot(i)] = now;
        }
    }
    // Hands the characters [from, to) and their attributes (a CharAttrs) to
    // f(position, text, attrs, count) in at most two contiguous pieces,
    // leaving the gap where it is (0 <= from <= to <= length()); f answers
    // false to stop. A reader of every character of a range walks pointers
    // this way instead of mapping each position.
    template <class F>
    void forEachPiece(int from, int to, F&& f) const
    {
        const size_t a = size_t(from), b = size_t(to);
        if (a >= b)
            return;
        if (b <= gapStart_ || a >= gapStart_) {
            const size_t s = slot(from);
            f(from, text_.constData() + s, CharAttrs(ids() + s, *table_), to - from);
            return;
        }
        if (!f(from, text_.constData() + a, CharAttrs(ids() + a, *table_), int(gapStart_ - a)))
            return;
        const size_t s = gapStart_ + gapLength_;
        f(int(gapStart_), text_.constData() + s, CharAttrs(ids() + s, *table_), int(b - gapStart_));
    }
    // The first position from `from` on that holds c, or -1; the gap stays
    // where it is.
    int indexOf(QChar c, int from) const
    {
        const qsizetype gap = qsizetype(gapStart_);
        if (from < gap) {
            const qsizetype i = QStringView(text_).first(gap).indexOf(c, from);
            if (i >= 0)
                return int(i);
            from = int(gap);
        }
        const qsizetype j = QStringView(text_).indexOf(c, from + qsizetype(gapLength_));
        return j < 0 ? -1 : int(j - qsizetype(gapLength_));
    }

    // Makes room for n characters in all, so that reading a long story does
    // not copy the text and its attributes over and over as they grow.
    void reserve(int n)
    {
        closeGap();
        text_.reserve(n);
        ids_.reserve(n);
    }
    // Appends while reading a file; no live position moves.
    void append(QChar c, const CharAttr& a);
    void append(const QString& s, const CharAttr& a);
    // While set, appending charges every character to budget, which refuses
    // the file once it grows past what a document may take.
    void setReadBudget(ReadBudget* budget) { budget_ = budget; }

    // Replaces one character in place (its attributes stay).
    void setChar(int pos, QChar c);
    // Inserts characters with their attributes at pos and moves live positions.
    void insert(int pos, const QString& s, const std::vector<CharAttr>& attrs);
    void insert(int pos, const QString& s, const CharAttr& a);
    // Removes [from, to) and moves live positions.
    void remove(int from, int to);
    // Removes the characters at the given ascending positions in one pass
    // (marks found broken while a file is read). A kept position moves back
    // by the characters removed before it; nothing else goes with them.
    void removeEach(const std::vector<int>& positions);

    // True for a character that ends a paragraph.
    bool isParagraphEnd(int pos) const;
    // The same test on a character and its attributes as forEachPiece hands
    // them: a paragraph or cell mark, or a page break that is a section mark
    // (a plain page break runs on inside its paragraph).
    static bool endsParagraph(QChar c, const CharAttr& a)
    {
        const char16_t u = c.unicode();
        return u == ch::ParagraphMark || u == ch::CellMark || (u == ch::PageBreak && a.sectionMark);
    }
    // The paragraph-ending character at or after pos (the final mark at worst).
    int paragraphEnd(int pos) const;
    // A field's begin, separator or end: it decides which characters around
    // it show, so a change of one may change the text of characters it never
    // touched.
    static bool isFieldMark(QChar c)
    {
        const char16_t u = c.unicode();
        return u == ch::FieldBegin || u == ch::FieldSeparator || u == ch::FieldEnd;
    }
    // The first character of the paragraph holding pos.
    int paragraphStart(int pos) const;
    // The positions of the paragraph-ending characters, in order.
    const PositionList& paragraphEnds() const { return index().positions(StoryIndex::ParagraphEnds); }
    // The positions of the note reference characters (2), in order; whether
    // one is a footnote's or an endnote's its object tells.
    const PositionList& noteReferenceMarks() const { return index().positions(StoryIndex::NoteReferences); }
    // The positions of the field marks (19, 20, 21), in order.
    const PositionList& fieldMarks() const { return index().positions(StoryIndex::FieldMarks); }
    // The positions of the characters flagged as ending a section, in order.
    const PositionList& sectionMarks() const { return index().positions(StoryIndex::SectionMarks); }

    // The bookmarks, kept XML and wrappers, their positions as the text now
    // stands (see settleKept()).
    std::vector<Bookmark>& bookmarks() { return settleKept(), bookmarks_; }
    const std::vector<Bookmark>& bookmarks() const { return settleKept(), bookmarks_; }
    std::vector<Marker>& markers() { return settleKept(), markers_; }
    const std::vector<Marker>& markers() const { return settleKept(), markers_; }
    // In the order they were read: an outer wrapper before the ones inside it.
    std::vector<Wrapper>& wrappers() { return settleKept(), wrappers_; }
    const std::vector<Wrapper>& wrappers() const { return settleKept(), wrappers_; }
    // Where each note of a note story begins (ascending). Kept like the index
    // lists, so that deleting note after note moves only the starts between
    // two deletions.
    PositionList& noteStarts() { return noteStarts_; }
    const PositionList& noteStarts() const { return noteStarts_; }

    // A span that follows the edits of this story as long as someone holds it.
    std::shared_ptr<LiveSpan> track(int start, int end);

    // Takes another story's text, formatting and kept positions; the live
    // spans held on this story stay and are kept inside the new text. The
    // change is recorded as the stretch where the two texts differ, so that
    // readers of what lies before and after it (unchangedSince) keep it.
    // When this story read as other at edit count `readAs` (an undo point
    // put back), the changes kept since then give that stretch, and only it
    // is compared and copied; otherwise the two texts are compared whole.
    void assignContent(const Story& other, quint64 readAs = kNoEditCount);
    static constexpr quint64 kNoEditCount = ~quint64(0);
    // The stretch [from, to) of the text as it stands outside which no
    // change since edit count `since` touched a character: what lies before
    // from stands where it stood, what lies after to stands as far from the
    // end. False when a change since may have touched anything or is no
    // longer kept.
    bool changedStretchSince(quint64 since, int& from, int& to) const;

    // Counts every change of text or formatting; caches compare it.
    quint64 editCount() const { return edits_; }
    // Where the characters [start, end] (end included: a stretch's reading
    // may look at the paragraph mark after it) that stood there at edit
    // count `since` are now. True, with start and end moved, when no change
    // since then touched them: their text, their formatting, or field marks
    // anywhere (which decide what text shows); the story's changes are kept
    // by where they happened for this. False when one may have, or when the
    // changes since are no longer kept. Styles are not the story's: a reader
    // compares the document's style edits itself.
    bool unchangedSince(quint64 since, int& start, int& end) const;
    // The one stretch that holds every change since edit count `since`: the
    // characters [from, oldTo) as they stood then are [from, newTo) now, and
    // the text before and after it is as it was (moved by newTo - oldTo
    // after it). False when a change since may have touched anything, or
    // when the changes since are no longer kept. With no change of text or
    // formatting since, the stretch is empty at 0.
    bool changedStretch(quint64 since, int& from, int& oldTo, int& newTo) const;
    // Records a change made through attr() or to the kept positions: it may
    // have touched what the structure index reads (section marks, objects),
    // so the index is read again when next needed.
    void touch()
    {
        changedAnywhere();
        structureChanged();
    }
    // Records a change of run or paragraph formatting or of bookmarks only:
    // the text and its special characters are as they were, so the structure
    // index stays (loops that format paragraph after paragraph rely on this).
    void touchFormatting() { changedAnywhere(); }
    // The same for a change of the formatting of [from, to) only.
    void touchFormatting(int from, int to) { changed(from, to, to - from); }
    // Records a change of bookmarks only: no character changed.
    void touchBookmarks() { changed(0, 0, 0); }
    // Records a change of the objects some characters carry (a cell mark's
    // cell, say): the characters and their section flags are as they were,
    // so the structure index stays, but readers of the objects look again.
    void touchObjects()
    {
        changedAnywhere();
        ++structureEdits_;
    }
    // Counts the changes that may have moved or changed special characters.
    quint64 structureEditCount() const { return structureEdits_; }
    // The bookmarks in alphabetical order of their names (case ignored), as
    // indexes into bookmarks(); with includeHidden false without the hidden
    // ones, whose names begin with an underscore.
    const std::vector<int>& bookmarkOrder(bool includeHidden) const;
    // The index in bookmarks() of the bookmark with this name (case ignored),
    // -1 when there is none.
    int findBookmark(const QString& name) const;
    // The object model's tables of this story as last found (Tables.cpp),
    // kept here so that every collection made on the story shares them; the
    // object model checks them against the edit counts itself.
    mutable std::shared_ptr<void> tableCache;
    // The fields of the story in order of their begin marks (outer before
    // inner); an unbalanced mark is ignored.
    const FieldList& fields() const;
    // The indexes into fields() of the fields that begin before end and end
    // at or after start, in order. Fields nest, so the ones that begin
    // before start and reach it are the fields around the last one that
    // begins before start: the answer costs the fields it holds and the
    // nesting depth, not the story's fields.
    std::vector<size_t> fieldsMeeting(int start, int end) const;

private:
    const StoryIndex& index() const;
    // Puts other's characters [from, otherTo) (by default [from, to -
    // length() + other.length()), the rest of the two texts being the same)
    // in place of [from, to) of this story. Answers whether the characters
    // replaced or put in hold a field mark.
    bool replaceStretch(const Story& other, int from, int to, int otherTo = -1);
    // The stretches of the text as it stands that changes since edit count
    // `since` touched, apart from one another, in order: [from, to) here
    // was `was` characters then. False as changedStretchSince.
    struct Stretch {
        int from = 0, to = 0, was = 0;
    };
    bool changedStretchesSince(quint64 since, std::vector<Stretch>& out) const;
    void structureChanged()
    {
        ++structureEdits_;
        index_.invalidate();
    }
    // fieldMarks: the characters inserted or removed hold a field mark.
    void shiftForInsert(int pos, int n, bool fieldMarks);
    void shiftForRemove(int from, int to, bool fieldMarks);
    // Applies one position rule to the positions of the bookmarks, kept XML
    // and wrappers as they stand in their lists.
    template <class Move>
    void moveKept(Move move);
    // Applies one position rule to the live spans and forgets the spans
    // nobody holds.
    template <class Move>
    void moveLive(Move move);
    // The live spans after [from, to) was replaced by text ending at newTo:
    // what lay after it keeps its text, what lay inside stays inside.
    void moveLiveForReplace(int from, int to, int newTo);

    // Removals that follow one another with nothing reading the bookmarks,
    // kept XML or wrappers in between (deleting paragraph after paragraph)
    // move their positions in a sorted index instead of in the lists: each
    // position is a slot, kept in order of position with a gap and a shift
    // like PositionList, so that a removal reads only the slots in the text
    // it removes and moves only those between it and the previous edit;
    // insertions among them keep the index too.
    // Reading the lists (any accessor) writes the positions back and drops
    // what the removals took; until then the lists' own positions are stale.
    enum KeptKind : quint32 { BookmarkStart, BookmarkEnd, MarkerPos, WrapperStart, WrapperEnd, KeptKinds };
    struct KeptSlot {
        int pos = 0;      // less keptShift_ behind the gap
        quint32 ref = 0;  // the item's index times 8 plus its KeptKind
    };
    void indexKept() const;
    // Writes the index back into the lists (and drops it), so that they
    // can be read and changed.
    void settleKept() const;
    void removeKept(int from, int to);
    void insertKept(int pos, int n);
    size_t keptSize() const { return keptSlots_.size() - keptGapLength_; }
    int keptPosAt(size_t physical) const
    {
        return physical < keptGapStart_ ? keptSlots_[physical].pos : keptSlots_[physical].pos + keptShift_;
    }
    int keptPos(KeptKind kind, size_t item) const { return keptPosAt(keptWhere_[kind][item]); }
    size_t keptLowerBound(int pos) const;
    void moveKeptGapTo(size_t i) const;
    // The text and its attributes keep a gap where text was last removed, so
    // that removals walking through a story (deleting paragraph after
    // paragraph, backwards or forwards) move only the characters between one
    // removal and the next rather than everything after each one, and text
    // inserted where text was just removed fills the gap. text_ and ids_
    // hold gapLength_ unused entries from gapStart_ on; slot() maps a
    // position past them.
    size_t slot(int pos) const { return size_t(pos) < gapStart_ ? size_t(pos) : size_t(pos) + gapLength_; }
    // Moves the gap so that it begins at pos (nothing moves without a gap).
    void moveGapTo(int pos) const;
    // Puts characters at pos, through the gap where it has room, and tells
    // the index; the kept positions are the caller's to move.
    void putText(int pos, const QString& s, const std::vector<CharAttr>& attrs);
    // The same with the attributes given as ids of this story's table.
    void putText(int pos, const QString& s, const quint32* ids);
    // The ids of the characters' attributes, gap included, read without
    // making a copy of ids_ shared with another story.
    const quint32* ids() const { return std::as_const(ids_).constData(); }
    // Removes the gap, leaving the text and attributes contiguous.
    void closeGap() const;

    StoryType type_;
    // The text and the ids of its characters' attributes in table_. A copy
    // of the story (an undo point) shares all three until one of them
    // changes: QString and QList copy what they hold when it is written to
    // while shared, and the table only grows. They are mutable for the gap
    // only: closing or moving it changes no character.
    mutable QString text_;
    mutable QList<quint32> ids_;
    std::shared_ptr<CharAttrTable> table_ = std::make_shared<CharAttrTable>();
    mutable size_t gapStart_ = 0;
    mutable size_t gapLength_ = 0;
    mutable std::vector<Bookmark> bookmarks_;
    mutable std::vector<Marker> markers_;
    mutable std::vector<Wrapper> wrappers_;
    mutable bool keptIndexed_ = false;
    mutable int removalsUnread_ = 0;  // removals since the lists were last read
    mutable std::vector<KeptSlot> keptSlots_;
    mutable size_t keptGapStart_ = 0;
    mutable size_t keptGapLength_ = 0;
    mutable int keptShift_ = 0;
    // Per kind and item, where its slot is in keptSlots_; per list, which
    // items a removal took.
    mutable std::array<std::vector<quint32>, KeptKinds> keptWhere_;
    mutable std::array<std::vector<bool>, 3> keptGone_;
    PositionList noteStarts_;
    std::vector<std::weak_ptr<LiveSpan>> live_;
    size_t liveAtLastPrune_ = 0;
    quint64 edits_ = 0;
    // Each change with where it happened, in order (unchangedSince): the
    // characters [from, to) as they stood became `inserted` characters; a
    // negative from stands for a change that may have touched anything.
    // Only the latest are kept: changes up to edit count keptChangesFrom_
    // are gone.
    struct Change {
        quint64 at;  // the edit count it made
        int from;
        int to;
        int inserted;
    };
    std::vector<Change> changes_;
    quint64 keptChangesFrom_ = 0;
    // The first change made after edit count `since` (the end when none
    // was), or nothing when `since` lies ahead or the kept changes do not
    // reach back to it.
    std::optional<std::vector<Change>::const_iterator> changesAfter(quint64 since) const;
    // Counts one change and keeps where it happened.
    void changed(int from, int to, int inserted);
    void changedAnywhere() { changed(-1, 0, 0); }
    quint64 structureEdits_ = 0;
    mutable StoryIndex index_;
    ReadBudget* budget_ = nullptr;
    mutable FieldList fields_;
    mutable quint64 fieldsAt_ = ~quint64(0);
    struct BookmarkOrder {
        quint64 at = ~quint64(0);
        size_t count = 0;
        std::vector<int> all, visible;
    };
    mutable BookmarkOrder bookmarkOrder_;
};

}  // namespace quillo::word::model

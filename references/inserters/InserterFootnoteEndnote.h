#pragma once
// InserterFootnoteEndnote: inserts the current reference as a footnote or an
// endnote at the selection. The first citation of a work is its full note,
// a later one its shortened note, and a note right after a note of the same
// work (ibid notes between them included) "Ibid." or "Ibid., <page>.". After
// the insertion the following notes are brought into line: the next note may
// become an ibid note or a shortened note, and later full citations of the
// inserted work become shortened notes.
//
//     auto notes = std::make_shared<InserterFootnoteEndnote>();
//     word::RangePtr none;
//     Insertion insertion;
//     notes->InsertReference(none, insertion);  // the note, then the cursor after its mark
//
// Which collection (Endnotes or Footnotes of the active document) a member
// works on is read at each call from the document's output type: endnotes
// exactly for "endnote", footnotes otherwise. An instance keeps no output
// type. The reference model is reached through INoteModel; the library's
// controller answers unless the inserter is made with another (a test's).
#include "common/errortrap/rirProtector.h"
#include "platform/word/om/KeptReadings.h"
#include "platform/word/om/Word.h"
#include "references/inserters/IReferenceImplementor.h"
#include "references/inserters/Insertion.h"
#include "references/inserters/ReadingKey.h"
#include "references/interfaces/IFormattedString.h"

#include <QHash>
#include <QString>

#include <memory>

namespace quillo::reference {

class FormattedString;

// What the note inserter asks of the current reference model.
class INoteModel {
public:
    virtual ~INoteModel() = default;
    virtual bool restartingFootnoteNumberingAtEachChapter() = 0;
    virtual qint32 ToFormattedString(IFormattedStringPtr& formattedStr, bool isFootnote, const QString& outputType) = 0;
    virtual bool toShortenedReferenceString(IFormattedStringPtr& str, const word::RangePtr& theRange,
                                            QString& possiblePage, bool ibid) = 0;
    virtual QString makeIbid(QString& possiblePage, const word::RangePtr& footnoteRange, bool useModelPage) = 0;
    virtual QString extractPageNumberFromFootnote(const word::RangePtr& Range) = 0;
    virtual bool rangeIsSameEntry(const word::RangePtr& theRange) = 0;
    // The same with the range's italic or underlined parts as
    // FindDecoratedComponent found them (found, foundSubTitle its out part).
    virtual bool rangeIsSameEntry(const word::RangePtr& theRange, const QString& found, const QString& foundSubTitle)
    {
        Q_UNUSED(found);
        Q_UNUSED(foundSubTitle);
        return rangeIsSameEntry(theRange);
    }
    // The same again with the range's text as the caller read it.
    virtual bool rangeIsSameEntry(const word::RangePtr& theRange, const QString& rangeText, const QString& found,
                                  const QString& foundSubTitle)
    {
        Q_UNUSED(rangeText);
        return rangeIsSameEntry(theRange, found, foundSubTitle);
    }
    // Keeps the current and unsaved entries (objects and values) and puts
    // them back when the answer is released: reading an earlier note back as
    // a reference goes through the model's entries.
    virtual std::shared_ptr<void> keepEntries() = 0;
    // What rangeIsSameEntry depends on besides the note's text and its
    // italic or underlined parts (the style, the model, the current entry's
    // values): answers are kept while it stays the same. Empty: nothing is
    // kept, every note is asked anew.
    virtual QString sameEntryScope() { return QString(); }
};
using INoteModelPtr = std::shared_ptr<INoteModel>;

// Turns the formatted text of an existing note back into a reference and
// answers that reference's shortened note form (no page), or null.
class INoteReferenceReader {
public:
    virtual ~INoteReferenceReader() = default;
    virtual IFormattedStringPtr RangeToShortenedString(const word::RangePtr& theRange) = 0;
};
using INoteReferenceReaderPtr = std::shared_ptr<INoteReferenceReader>;

class InserterFootnoteEndnote : public IReferenceImplementor, public ModuleVariables {
public:
    // model: what the inserter asks of the reference model (nullptr: the
    // current model of the insertion's controller); reader: what reads an
    // earlier note back (nullptr: none, and an ibid note's work is then not
    // recovered).
    explicit InserterFootnoteEndnote(INoteModelPtr model = nullptr, INoteReferenceReaderPtr reader = nullptr);

    // ---- The implementor members --------------------------------------

    // A new note of the current entry at the selection (both arguments are
    // ignored), the following notes brought into line, the cursor after the
    // new note's reference mark.
    void InsertReference(word::RangePtr& bibliographyRange, Insertion& insertion) override;
    // FindInsertionPoint with keys 0 (author) and 2 (title).
    bool isInsertionPointFirstEntry(word::RangePtr& workingRange, Insertion& insertion, bool& isSameEntry) override;
    // A note style's entry has no year: yearStr is emptied, the title (2)
    // follows the author.
    qint32 splitterToGetAuthor(const QString& Text, QString& yearStr) override;
    void insertBibliographicEntryFinalProcessing(FormattedString& formattedStr) override;

    // The reference mark before insertionRange becomes a full-size numeral
    // followed by ". "; each step's failure is skipped silently.
    void MakeFootnoteNumeralNonSuperscript(const word::RangePtr& insertionRange);
    void fullSizeNoteNumbers(const word::RangePtr& numeral);
    void levelNoteNumberStyle(const word::RangePtr& numeral);

    // ---- The steps of an insertion (public for the tests) ----------------

    word::RangePtr AddFootnoteEndnoteNumberToDocument(qint16& referenceIndex);
    IFormattedStringPtr generateReference(qint16 referenceIndex);
    QString FindFirstNonIbidReference(qint16& referenceIndex, word::RangePtr& Range);
    IFormattedStringPtr generateShortenedVersion(qint16& referenceIndex, QString& possiblePage);
    void InsertFootnoteEndnoteText(word::RangePtr& insertionRange, const IFormattedStringPtr& footnoteText);
    void UpdateFollowingReferences(qint16 referenceIndex, const QString& thisRangeText);
    IFormattedStringPtr generateShortenedEquivalentNoPage(qint16 referenceIndex);
    // The page that a bare "Ibid." right after the new note referenceIndex
    // repeated: the page stated nearest before the new note, without the
    // closing period an ibid note gives it; empty when none is stated.
    QString pageRepeatedAfter(qint16 referenceIndex);
    // The target keeps the page it states; one that states none (a bare
    // "Ibid.") takes pageWhenNone, the page of the note it repeated.
    void ConvertToShortenedReference(const word::RangePtr& targetRange, const IFormattedStringPtr& replacementReference,
                                     const QString& pageWhenNone = QString());
    void ConvertToIbid(const word::RangePtr& targetRange);
    void convertLaterReferencesToShortenedReference(qint16 referenceIndex);
    void MoveCursorToFootnoteReference(qint16 index);
    // Note `index`'s range after its separator (the blank, or the ". " of a
    // full-size numeral); strRepresentation gets its text. Null when there is
    // no such note; any failure ends it quietly.
    word::RangePtr FootnoteEndnoteRange(qint16 index, QString& strRepresentation);
    // The same note as a walk reads it: where that range is, its text and
    // formatting key (kept in mNoteReadings while nothing touches the note),
    // with the range made only when something asks for it (rangeOf).
    // What is kept of a note under its text and formatting, or with the
    // reading a walk kept of it: its italic or underlined parts (they depend
    // on nothing else), and the model's last answer with the scope it was
    // given in.
    struct NoteFacts {
        bool searched = false;  // decorated and subTitle are the note's
        QString decorated;
        QString subTitle;
        quint64 answeredIn = 0;  // a scopeGeneration; 0: never answered
        bool answer = false;
    };
    struct NoteReading {
        bool exists = false;
        word::FootnotesPtr notes;
        int start = 0;
        int end = 0;
        QString text;
        QString formatting;
        bool formatted = false;  // formatting is the range's formatting key
        word::RangePtr range;    // null until rangeOf makes it
        // Kept with the walk's reading of the note while no change touches
        // it; null where nothing is kept of it (citesCurrentEntry then keeps
        // its facts under its text and formatting).
        std::shared_ptr<NoteFacts> facts;
    };
    NoteReading readNote(qint16 index);
    static word::RangePtr rangeOf(NoteReading& note);
    // Case-sensitive "Ibid." at the very start.
    bool isIbid(const QString& str);
    // Empty, or begins with a reference mark (character 2).
    bool isStartOfText(const QString& str);
    // The model's rangeIsSameEntry, kept by the note's text and formatting
    // (the engine's formattingKey, else its italic or underlined parts)
    // while the model's sameEntryScope stays the same: a note that has not
    // changed is not read again for the same entry.
    bool citesCurrentEntry(const word::RangePtr& noteRange);
    // The same with the note's text as FootnoteEndnoteRange gave it.
    bool citesCurrentEntry(const word::RangePtr& noteRange, const QString& noteText);
    // The same for a note read by readNote: its range is made only where
    // the model is asked about it.
    bool citesCurrentEntry(NoteReading& note);
    // How many notes were read by the model, not answered from the kept ones.
    qint64 sameEntryReads() const { return mSameEntry.reads; }
    // How many notes readNote read from the document, not from what it kept.
    qint64 notesRead() const { return mSameEntry.notesRead; }

    void dumpModuleVariables(DumpVariables& d) const override;

private:
    INoteModel& model();
    bool endnotes();
    word::FootnotesPtr documentNotes();
    word::FootnotesPtr selectionNotes();

    struct SameEntryCache {
        QString scope;
        // Counts the scopes seen: an answer holds only in the generation it
        // was given in, so a new entry asks the model again but the note is
        // not searched for its decorated parts again.
        quint64 scopeGeneration = 0;
        QHash<ReadingKey, NoteFacts> byNote;
        // Counts the notes added to byNote and its clearings: an iterator
        // into it holds while the count stays.
        quint64 byNoteChanges = 0;
        // What readNote read of each note, kept while nothing touches it.
        word::KeptReadings readings;
        qint64 notesRead = 0;
        qint64 reads = 0;
        // The model's scope while a walk over the notes holds it: worked
        // out once per walk, and again after the model has rendered a note.
        QString heldScope;
        bool held = false;
        // The document's notes while a walk holds them: the output type is
        // read once per walk, not once per note.
        word::FootnotesPtr heldNotes;
    } mSameEntry;
    // Holds the model's sameEntryScope for citesCurrentEntry during a walk
    // over the notes; holds nest.
    class SameEntryScopeHold {
    public:
        explicit SameEntryScopeHold(InserterFootnoteEndnote& inserter);
        ~SameEntryScopeHold();
        SameEntryScopeHold(const SameEntryScopeHold&) = delete;
        SameEntryScopeHold& operator=(const SameEntryScopeHold&) = delete;
        // Works the scope out again (the model may have changed it).
        void refresh();

    private:
        InserterFootnoteEndnote& inserter_;
        bool outer_ = false;
    };
    INoteModelPtr mModel;  // never null
    INoteReferenceReaderPtr mDragDropHandler;
    IFormattedStringPtr longReference;
    IFormattedStringPtr shortenedReference;
    IFormattedStringPtr shortenedReferenceNoPage;
};

class KwRefModel;
// The note model of a given reference model (the controller's current model
// is used when the inserter is made with none).
INoteModelPtr noteModelOf(std::shared_ptr<KwRefModel> model);

}  // namespace quillo::reference

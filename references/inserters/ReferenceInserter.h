#pragma once
// ReferenceInserter: puts the current reference of the reference form into
// the active document, as an entry of the bibliography kept in sorted order
// and as an in-text citation, footnote, endnote or numbered reference at the
// insertion point (through the inserter of the output type).
//
//     ReferenceInserter::InsertReference(controller, inserters, QStringLiteral("Turabian ..."), 2, true);  // entry +
//     footnote ReferenceInserter::Terminate();                                             // the form unloads
//
// Each call makes one Insertion (Insertion.h) and hands it to the steps
// below; the output-type inserters read and move it through them:
//
//     qint32 first = 0, second = 2;
//     bool same = false;
//     bool isFirst = ReferenceInserter::FindInsertionPoint(insertion, insertion.workingRange, first, second, same);
//
// What the module keeps per library (variables()) outlives the insertions:
// the inserters of the output types and what is read back from entries.
//
// The bibliography is found by the bookmark "References", else by a heading
// reading "bibliography", "references" or "works cited" (stepping back
// through the headings), else it is the document's final paragraph mark. Its
// end is the bookmark "ReferencesEnd", else the end of the heading's section,
// else the next Heading 1 paragraph. Entries are compared by keys 0 author,
// 1 year, 2 title, case-insensitively in the user's locale.
#include "common/errortrap/rirProtector.h"
#include "platform/automation/Error.h"
#include "platform/word/om/KeptReadings.h"
#include "references/record/NameRole.h"
#include "platform/word/om/Word.h"
#include "references/interfaces/IFormattedString.h"
#include "references/inserters/IReferenceImplementor.h"
#include "references/inserters/InsertionCollaborators.h"
#include "references/inserters/Insertion.h"
#include "references/inserters/ReadingKey.h"

#include <QHash>
#include <QString>

#include <array>
#include <functional>
#include <memory>
#include <unordered_map>

namespace quillo::reference {

class FormattedString;
class IInserterController;
class KwRefModel;

// What the frame asks of the library's controller and its current model;
// the controller answers unless the insertion is handed another
// (InsertionCollaborators::bibliography).
class IBibliographySource {
public:
    virtual ~IBibliographySource() = default;
    // The current reference's sort phrases and same-author prefix, and its
    // rendering as a bibliography entry.
    virtual IFormattedStringPtr getBibliographySettings(QString& authorPhrase, QString& titlePhrase,
                                                        QString& yearPhrase, QString& sameAuthorStr) = 0;
    // The title of the bibliography entry in theRange.
    virtual QString FindTitleInBibliographyRange(const word::RangePtr& theRange) = 0;
    // The same from the entry's text and its italic or underlined parts as
    // FindDecoratedComponent found them (decorated, subTitle). A source that
    // gives a sortKeyScope answers it; the others fail with error 438.
    virtual QString FindTitleInBibliographyText(const QString& text, const QString& decorated, const QString& subTitle)
    {
        Q_UNUSED(text);
        Q_UNUSED(decorated);
        Q_UNUSED(subTitle);
        throw Error::notSupported(QStringLiteral("FindTitleInBibliographyText"), QStringLiteral("IBibliographySource"));
    }
    // str parsed and rendered as a bibliography author field.
    virtual QString formatAuthor(QString& str) = 0;
    // The page the current reference is cited at when its list entry does
    // not carry it (a whole book's page; a chapter's own range stays in its
    // entry); empty otherwise. A numbered citation writes it behind its
    // number.
    virtual QString citedPage() { return QString(); }
    // What the two answers above depend on besides the entry's text and its
    // italic or underlined parts (the style and the model that read them);
    // the keys read from an entry are kept while it stays the same. Empty:
    // the answers may change from call to call, and nothing is kept.
    virtual QString sortKeyScope() { return QString(); }
};
using IBibliographySourcePtr = std::shared_ptr<IBibliographySource>;

namespace ReferenceInserter {

// The module's variables, one object per library: nothing of one insertion.
struct Variables : public ModuleVariables {
    std::array<IReferenceImplementorPtr, 6> mImplementors;
    // The local names of Heading 1, filled on first use and kept for the
    // life of the library (SkipSectionsAfterReferences, StyleIsHeading1).
    QString Heading1Name;
    QString name;
    // The keys read back from bibliography entries (ComparisonWord), by the
    // entry's text and formatting (the engine's formattingKey, else its
    // italic or underlined parts), so that an entry that
    // has not changed is not parsed and rendered again at each insertion. An
    // entry that changes is another key; a change of the source's scope or
    // of the inserter's kind empties it.
    // What is kept of one entry: its keys with the scope they were read in,
    // and whether it can be a bibliography entry at all (which its text and
    // paragraph style decide, whatever the scope).
    // The title read from the entry depends on the source's scope alone,
    // not on the inserter's kind, and its italic or underlined parts on
    // nothing but the entry: a change of kind reads the author again, not
    // the title, and no scope searches the entry's formatting twice.
    struct EntryFacts {
        TargetPhrases keys;
        quint64 keysIn = 0;   // a scopeGeneration; 0: no keys kept
        qint8 possible = -1;  // -1: not asked yet
        QString title{};
        quint64 titleIn = 0;  // a titleGeneration; 0: no title kept
        QString decorated{};
        QString subTitle{};
        bool decoratedFound = false;
    };
    struct SortKeyCache {
        QString scope;
        // Counts the scopes seen: keys hold only in the generation they were
        // read in; the rest of what is kept of an entry holds in any.
        quint64 scopeGeneration = 0;
        // The source's scope without the inserter's kind, and the count of
        // those seen: a kept title holds in the generation it was read in.
        QString titleScope;
        quint64 titleGeneration = 0;
        // Nodes of their own: a long bibliography's first walk adds an entry
        // at a time without moving those added before.
        std::unordered_map<ReadingKey, EntryFacts, ReadingKey::Hash> byEntry;
        // The name of Heading 1 the kept answers of `possible` were given
        // under: another name drops them.
        QString possibleUnder;
        qint64 reads = 0;  // keys worked out, not taken from the cache
        // The source's scope while a walk over the entries holds it
        // (SortKeyScopeHold): worked out once per walk, not once per entry.
        QString heldScope;
        bool held = false;
        // While a walk holds the scope: whether each paragraph style met is
        // Heading 1, by style id (nothing in a walk renames a style).
        QHash<QString, bool> heldHeading1;
        // The style met last in such a walk and its answer (a null id: none).
        struct LastStyle {
            QString id;
            bool heading1 = false;
        } heldLastStyle;
        // The held scope with the inserter's kind, for the inserter it was
        // made for (null until a walk first needs it).
        QString heldWhole;
        const void* heldFor = nullptr;
        // What the walks over the entries read of each paragraph, kept while
        // nothing touches the paragraph.
        word::KeptReadings readings;
    } mSortKeys;

    void dumpModuleVariables(DumpVariables& d) const override;
};
Variables& variables();

// ---- What the insertion in progress was handed ---------------------------

// The controller handed to the insertion in progress (InsertReference's, or
// the innermost ControllerHold's) and its current model, read anew at each
// call; error 91 outside an insertion or without a current model. The
// inserters' default sources use them.
IInserterController& insertionController();
std::shared_ptr<KwRefModel> insertionModelPtr();
KwRefModel& insertionModel();
// The collaborators handed with that controller; the library's own outside
// an insertion.
const InsertionCollaborators& insertionCollaborators();

// Hands the inserters the controller they work for, and their collaborators,
// while it lives: the insertion's caller (InsertReference makes one for its
// call), or a caller that runs a step of the inserters on its own. Both are
// the caller's and must outlive the hold. Holds nest: the inner one is used
// until it ends, then the outer one again.
//
//     ReferenceInserter::ControllerHold hold(*controller, inserters);
//     ReferenceInserter::ComparisonWord(insertion, 0, entryRange);
class ControllerHold {
public:
    explicit ControllerHold(IInserterController& controller,
                            const InsertionCollaborators& collaborators = InsertionCollaborators::libraryOwn());
    ~ControllerHold();
    ControllerHold(const ControllerHold&) = delete;
    ControllerHold& operator=(const ControllerHold&) = delete;

private:
    IInserterController* previous_;
    const InsertionCollaborators* previousCollaborators_;
};

using ImplementorFactory = InsertionCollaborators::ImplementorFactory;

// ---- The frame -----------------------------------------------------------

// Inserts the current reference of `controller` (its current model), with
// the output-type inserters and sources of `collaborators`.
void InsertReference(IInserterController& controller, const InsertionCollaborators& collaborators,
                     const QString& format, qint32 citationCmd, bool enterBibliography);
// Fills the insertion: the current reference's sort phrases, the
// bibliography and the inserter that orders it.
IFormattedStringPtr Initialize(Insertion& insertion);
// What Initialize reads without changing the document: the sort phrases,
// the bibliography and its inserter (Initialize then makes the entry style).
IFormattedStringPtr readInsertion(Insertion& insertion);
// The in-text citation an insert of the current reference of `controller`
// would put at the caret now (InserterCitation::citationAtCaret, after the
// insertion's own reading of the bibliography), the document untouched:
// the reference form's citation preview. Empty when the text before the
// caret names all of it; null without a document, or when the citation slot
// holds another class than the library's citation inserter.
IFormattedStringPtr citationAtCaret(IInserterController& controller, const InsertionCollaborators& collaborators);
// The inserter of a slot, made on its first request from the collaborators
// of the insertion in progress and kept until Terminate. Slots 0 and 5 stay
// empty; outside 0 to 5 the subscript error 9.
IReferenceImplementorPtr implementor(qint32 citationCmd);
void InsertBibliographicEntry(Insertion& insertion, const IFormattedStringPtr& bibliographyStr);
void Terminate();

// ---- The bibliography range ---------------------------------------------

word::RangePtr FindBibliographyRange(bool& isBibliography);
bool FindBibliographyRangeImpl(word::RangePtr& theRange, bool& isBibliography, qint32 endIndex);
bool hasBibliographyHeading(const QString& str, bool& isBibliography);
void SkipSectionsAfterReferences(word::RangePtr& theRange);
word::RangePtr RangeEndOfDocument();
void SetWorkingRangeToEnd(word::RangePtr& workingRange);
void trimTrailingCarriageReturns(const word::RangePtr& workingRange);
// Whether the list's end ("ReferencesEnd") has nothing after it but empty
// paragraphs: the list ends the document.
bool listEndsDocument();
// A list that ends the document ends in its last entry: the empty paragraphs
// after that entry go, the entry's paragraph becomes the document's final
// one (in its own style), and "ReferencesEnd" stands after its text. No empty
// paragraph is left to spill onto a page of its own when the list fills its
// last page; the next entry still lands before the bookmark, which an entry
// put after the last one leaves behind, since it is set again here.
void endListWithItsLastEntry();
bool StyleIsHeading1(const word::StylePtr& Style);
bool isPossibleBibliographyEntry(const word::RangePtr& entry);
// What a walk over the entries reads of one paragraph, once, for both
// questions below: its text and the key under which its facts are kept.
struct EntryReading {
    QString text;
    ReadingKey key;          // empty: nothing is kept
    bool formatted = false;  // the key holds the engine's formatting key
    QString formatting;      // that formatting key, when formatted
    bool scoped = false;     // the source gives a scope: keys are kept
    QString decorated;       // the italic or underlined parts, once found
    QString subTitle;
    bool found = false;
};
// `kind` is the inserter whose keys are asked for (the insertion's
// implementor); without one, the reading keeps no keys.
EntryReading readEntry(const word::RangePtr& entry, const IReferenceImplementor* kind = nullptr);
// The same from an entry's text and formatting key (Range::formattingKey).
EntryReading readEntry(QString text, const QString& formatting, const IReferenceImplementor* kind = nullptr);
// The kept facts of an entry when every answer a walk asks of it (whether it
// can be an entry and, if so, its keys) holds as kept, else null: the walk
// then needs no range of it.
const Variables::EntryFacts* keptFacts(const EntryReading& reading);
bool isPossibleBibliographyEntry(const word::RangePtr& entry, const EntryReading& reading);
void SetRangeToEndOfBibliography(word::RangePtr& theRange);
void AddCRToEndOfTheDocument(word::RangePtr& theRange);
bool inLastSection(const word::RangePtr& theRange);

// ---- Sorted bibliography entries ----------------------------------------

bool NeedToInsertBibliographicEntry(Insertion& insertion, FormattedString& bibliographyStr);
void insertBibliographicEntryImpl(Insertion& insertion, FormattedString& formattedStr);
// Whether findStr is in workingRange; when it is, the range starts there.
bool strIsInWorkingRange(word::RangePtr& workingRange, const QString& findStr);
bool WholeEntryIsTheSame(word::RangePtr& workingRange, const QString& bibliographyText);
void replaceAuthorIfNecessary(Insertion& insertion, bool isFirstEntry, FormattedString& bibliographyStr);
// Takes authorPhrase out of the entry that starts workingRange; when it was
// there, workingRange becomes that entry. With roleFollows the entry's role
// ("ed.") comes after the names taken out, so no full stop is put back.
void RemoveAuthor(word::RangePtr& workingRange, const QString& authorPhrase, bool roleFollows = false);
void FindAuthorEntry(Insertion& insertion);
// Walks the entries of workingRange, comparing insertion.target with each
// entry's keys (left in insertion.compared).
bool FindInsertionPoint(Insertion& insertion, word::RangePtr& workingRange, qint32& firstKey, qint32& secondKey,
                        bool& bothStrsAreEqual);
// Whether an entry's author is the same-author prefix sameAuthorStr, with
// or without a full stop, and with or without a role after it
// ("________, ed.").
bool IsElidedAuthor(const QString& authorStr, const QString& sameAuthorStr);
// While one lives, ComparisonWord reads the source's sort-key scope once,
// not once per entry: a walk over the bibliography's entries holds one, as
// nothing it does changes the style, the model or its settings. Holds nest.
class SortKeyScopeHold {
public:
    SortKeyScopeHold();
    ~SortKeyScopeHold();
    SortKeyScopeHold(const SortKeyScopeHold&) = delete;
    SortKeyScopeHold& operator=(const SortKeyScopeHold&) = delete;

private:
    bool outer_ = false;
};
// The key compareCommand of the entry theRange, read with the insertion's
// implementor into insertion.compared; a null theRange answers the key of
// the entry read last.
QString ComparisonWord(Insertion& insertion, qint32 compareCommand, const word::RangePtr& theRange = nullptr);
QString ComparisonWord(Insertion& insertion, qint32 compareCommand, const word::RangePtr& theRange,
                       EntryReading& reading);
QString getAuthorStr(QString str, const QString& tokenizer);
// The text of an entry before its tokenizer (its title or year), cleaned as
// getAuthorStr cleans it before rendering it as an author.
QString authorPartOf(QString str, const QString& tokenizer);
// Whether an entry has no author: the text before its title is empty, or
// the text before its year is its title ("The Glass House. 1990. ...").
bool entryHasNoAuthor(const QString& text, const QString& tokenizer, const QString& title);
// The same question of an author part already cut (authorPartOf): it is
// empty, or it is the title with the full stops, commas and blanks after it.
bool partIsTheTitle(const QString& authorPart, const QString& title);
// An author part rendered as the source renders an author (getAuthorStr
// once the part is cut).
QString formatAuthorPart(QString authorPart);
void RemoveArticleFromTitle(QString& title);
// insertion.target against insertion.compared by key compareCommand (with
// theRange: its keys read first).
bool LessThan(Insertion& insertion, qint32 compareCommand, const word::RangePtr& theRange = nullptr);
bool GreaterThan(const Insertion& insertion, qint32 compareCommand);
bool Equals(const Insertion& insertion, qint32 compareCommand);
bool LessThanOrEqual(const QString& findStr, const QString& compare);
// The text comparison of the keys: case ignored, the user's locale; <0, 0, >0.
int compareText(QStringView a, QStringView b);

}  // namespace ReferenceInserter
}  // namespace quillo::reference

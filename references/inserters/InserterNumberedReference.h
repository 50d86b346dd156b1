#pragma once
// InserterNumberedReference: the inserter of numbered references. The
// bibliography is a Word numbered list ("Bibliographic Reference" paragraphs
// numbered "%1.") kept in the order of first citation; each citation is a
// superscript REF field to its entry's numbered paragraph, optionally
// followed by a page locator such as "(p12)" or "(pp12-15)", so the numbers
// in the text follow the list when it renumbers.
//
//     auto numbered = std::make_shared<InserterNumberedReference>();
//     word::RangePtr place = bibliographyRange;           // as the frame found it
//     if (numbered->NeedToInsertBibliographicEntry(entry, place))
//         ...;                                            // the frame writes the entry at place
//     numbered->InsertReference(place, insertion);        // "³" at the selection
//
// Entry texts and pages: an entry ends with its pages when a ":" follows its
// last ";" ("Smith J. Title. J Med. 2005;12(3):345-350." has the pages
// "345-350"); the ":" of an address ("http://") and a text without ";" have
// none. While every citation of a work cites the pages its entry carries,
// the pages stay in the entry; the first citation at other pages takes them
// off the entry and writes them behind the earlier citations instead.
#include "common/errortrap/rirProtector.h"
#include "platform/automation/Object.h"
#include "platform/automation/Variant.h"
#include "platform/word/om/Lists.h"
#include "platform/word/om/Word.h"
#include "references/inserters/IReferenceImplementor.h"
#include "references/inserters/Insertion.h"

#include <QString>

#include <array>
#include <functional>

class QMimeData;

namespace quillo::reference {

class InserterNumberedReference : public Object, public IReferenceImplementor, public ModuleVariables {
public:
    // A text split into the part in front of its pages (ending in ".") and
    // the pages.
    using PageSplit = std::array<QString, 2>;
    // Pastes a moved entry at its new place (richtext::paste unless a test
    // installs another).
    using EntryPaster = std::function<void(word::Range&, const QMimeData*)>;

    InserterNumberedReference();

    // ---- What the inserter frame calls ---------------------------------

    // Shared with the citation inserter; keeps nothing.
    void Initialize(const word::RangePtr& workingRange, const word::RangePtr& bibliographyRange,
                    const TargetPhrases& targetPhrase, const QString& sameAuthorStr);
    // An entry has no year; its author is what precedes the title (2).
    qint32 splitterToGetAuthor(const QString& Text, QString& yearStr) override;
    // True: the reference needs a new entry and workingRange is the collapsed
    // point where it goes. False: it is listed and workingRange is its entry
    // (moved in front of its later citations when the new citation comes
    // before all of them).
    bool NeedToInsertBibliographicEntry(FormattedString& bibliographyStr, word::RangePtr& workingRange) override;
    // Read-only: whether the reference is listed, with workingRange then its
    // entry's paragraph. Takes no pages off and leaves nothing pending.
    bool FindListedEntry(FormattedString& bibliographyStr, word::RangePtr& workingRange) override;
    // The citation of the entry at the start of bibliographyRange at the
    // selection; the REF fields updated. A pending locator no citation took
    // is dropped.
    void InsertReference(word::RangePtr& bibliographyRange, Insertion& insertion) override;

    // ---- The bibliography side -------------------------------------------

    bool DuplicateEntry(const QString& str, word::RangePtr& workingRange);
    // Whether the entry (its paragraph range, its number) is the reference;
    // takes its pages off when the new citation cites other pages.
    bool WholeEntryIsTheSame(const word::RangePtr& bibliography, qint16 index, const QString& insertingText);
    // workingRange becomes the end of the text of the highest-numbered entry
    // cited in front of the selection, else the end of the text of its own
    // first paragraph (the heading); collapsed.
    void SetInsertionPoint(word::RangePtr& workingRange);
    // True when no numbered citation in front of the selection names the bookmark.
    bool SelectionIsBeforeBookmark(const QString& bookmarkName);
    // Moves the entry (with the paragraph mark in front of it) behind the
    // entry SetInsertionPoint finds; workingRange becomes the moved entry's
    // paragraph. A failed paste puts the entry back where it was. The
    // system clipboard is not used.
    void moveEntryToEarlierInsertion(word::RangePtr& workingRange);
    // The last list whose first paragraph is in "Bibliographic Reference".
    word::ListPtr getBibliographyList();
    // The number of the entry at the start of workingRange and its text
    // (paragraph mark included); 1, text unchanged, without a list or behind it.
    qint16 indexOfRange(const word::RangePtr& workingRange, QString& referenceText);

    // ---- The citation side -----------------------------------------------

    void InsertReferenceImpl(qint16 referenceIndex, const QString& referenceText);
    // Moves the insertion point in front of the blanks (spaces, no-break
    // spaces) right before it when a word or punctuation precedes them, so
    // that the number follows that directly: at a paragraph's end the
    // blanks are deleted, before more text they stay behind the number.
    // Blanks that open a paragraph stay where they are.
    void placeBeforeBlanks(const std::shared_ptr<word::Selection>& selection);
    // Whether the character before position is part of a numbered citation.
    bool followsACitation(int position);
    void InsertCrossReference(qint16 referenceIndex, const QString& referenceText);
    // The global index of the entry among Word's numbered items; 0 for none.
    qint16 getGlobalCrossReferenceIndex(qint16 referenceIndex, const QString& referenceText);
    qint16 getGlobalCrossReferenceIndexImpl(qint16 referenceIndex, const QString& referenceText,
                                            const StringArray& words);
    void UpdateFieldsAfterInsertion();

    // ---- Page locators -----------------------------------------------------

    // words(0) the text without its pages, ending in "."; words(1) the pages
    // (left as it was when the text has none).
    void splitPageNumber(const QString& str, PageSplit& words);
    // "12" -> "(p12)", "12-15" or "12, 15" -> "(pp12-15)", "(pp12,15)"; blanks removed; "" -> "".
    QString convertPageNumber(const QString& str);
    // The locator behind every numbered citation showing the number index.
    void updateFootnotesWithPageNumber(qint16 index, const QString& pageNumber);

    // The page the next citation cites when its entry carries none: written
    // behind its number as a locator ("1(p112)"); taken by that citation.
    void setCitedPage(const QString& page);
    void setEntryPaster(EntryPaster paster);
    void dumpModuleVariables(DumpVariables& d) const override;

private:
    // Each numbered citation in front of the selection, nearest first, with
    // its bookmark name; visit answers false to stop the walk.
    void walkCitationsBeforeSelection(const std::function<bool(const QString& bookmark)>& visit);
    // Whether the entry's text and the new text are the same work.
    bool sameWork(const QString& entryText, const QString& newText, PageSplit& entry, PageSplit& inserting);

    // The pending locator: the raw pages the next citation carries.
    QString mAddPageNumberToFootnote;
    QString mCitedPage;
    EntryPaster mPaster;
};

}  // namespace quillo::reference

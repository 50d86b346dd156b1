#pragma once
// InserterCitation: the inserter of in-text citations (output type 1) of
// author-date styles. It serves the inserter frame in two roles:
//
// - as the bibliography implementor: entries of one author sort by year; a
//   new entry whose author and year the bibliography holds already takes a
//   letter (1999a, 1999b, ... in title order), the later entries of the
//   group are re-lettered, and the author's citations in the text before the
//   bibliography follow the changed years;
// - as the outputter: the citation of the current reference goes in at the
//   insertion point in its minimal form (what the text before it names
//   already is left out), covered by a bookmark named after the reference.
//
//     auto citation = std::make_shared<InserterCitation>(source);  // source: the controller's, or a test's
//     inserters.implementors[1] = [=] { return citation; };         // InsertionCollaborators
//     ReferenceInserter::InsertReference(controller, inserters, format, 1, true);  // entry + citation
//
// Positions in the text procedures (InterveningAuthorsIndex, isSameYear,
// ReplaceYearInSameSentence, ...) count from 1.
#include "common/errortrap/rirProtector.h"
#include "platform/automation/Object.h"
#include "platform/word/om/Word.h"
#include "references/Library.h"
#include "references/interfaces/IFormattedString.h"
#include "references/inserters/IReferenceImplementor.h"
#include "references/inserters/Insertion.h"
#include "references/model/SameAuthorCitation.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <array>
#include <utility>
#include <memory>

namespace quillo::reference {

class FormattedString;

// What the citation inserter asks of the controller, its current model and
// the model's author template; the controller answers unless the inserter
// is made with another source (a test's).
class ICitationSource {
public:
    virtual ~ICitationSource() = default;
    // The Word unit of the text block before a citation (4, a paragraph,
    // unless the style sets another).
    virtual qint32 rangeOfElidingCitations() = 0;
    // The current reference's citation without what str names already.
    virtual void ToMinimalFormattedString(IFormattedStringPtr& formattedStr, const QString& str) = 0;
    // The name of a new bookmark for the current reference.
    virtual QString bookmarkName() = 0;
    // The year the style's citation template uses for the current reference.
    virtual void setModelYear(const QString& year) = 0;
    // The author template: parse an author field as the bibliography writes
    // it; its two in-text forms; whether two texts name the same author.
    virtual void parseAuthor(const QString& str) = 0;
    virtual void toCitationFormat(QString& form1, QString& form2) = 0;
    virtual bool isSameAuthor(const QString& str1, const QString& str2) = 0;
    // Brings the citations of the paper's works in the text in line with
    // the current reference's entry among them: titles for a second work of
    // one author, given names for namesakes (ShortTitles). A style without
    // either has nothing to do.
    virtual void bringEarlierCitationsInLine() {}
    // Whether the style's citations add a given name to tell namesakes
    // apart (NamesakeRule); none by default.
    virtual bool tellsNamesakesApart() { return false; }
    // The year test of the controller's default year template, asked anew at
    // each use; null: none (the year steps then fail with error 91).
    virtual std::shared_ptr<IYearTest> yearTest() = 0;
};
using ICitationSourcePtr = std::shared_ptr<ICitationSource>;

class InserterCitation : public Object, public IReferenceImplementor, public ModuleVariables {
public:
    // source: what the inserter asks of the current reference; nullptr: the
    // controller of the insertion in progress.
    explicit InserterCitation(ICitationSourcePtr source = nullptr);

    // ---- The frame's interface ------------------------------------------
    bool isInsertionPointFirstEntry(word::RangePtr& workingRange, Insertion& insertion, bool& isSameEntry) override;
    // Always 1: the year follows the author. yearStr gets the entry's year,
    // without a same-year letter (a letter directly after four digits).
    qint32 splitterToGetAuthor(const QString& Text, QString& yearStr) override;
    void InsertReference(word::RangePtr& bibliographyRange, Insertion& insertion) override;
    // The citation InsertReference puts at the caret as the text stands: the
    // current reference's minimal citation after the text rangeLastTextBlock
    // gives, without a closing period; empty when that text names all of it
    // ("Piaget (1970) found ... Piaget also"). Changes nothing in the
    // document: the reference form's preview shows it. Null when a step
    // failed and the handler ended the procedure.
    std::shared_ptr<FormattedString> citationAtCaret(const word::RangePtr& list, const Insertion& insertion);
    void insertBibliographicEntryFinalProcessing(FormattedString& formattedStr) override;

    // ---- The citation and the bibliography's authors ----------------------
    // The other authors are those of `list`, the whole bibliography as the
    // frame found it, without the insertion's own author (its target and
    // same-author text), read as the insertion's implementor reads them.
    // Types one blank before the citation where the caret follows a word.
    void separateFromTheWordBefore();
    // The text before the insertion point that belongs to the new citation:
    // the unit `what` around it, up to it, after the last other author named.
    word::RangePtr rangeLastTextBlock(qint32 what, const Insertion& insertion, const word::RangePtr& list);
    // Once two works of one author stand in the paper, the citations of the
    // other works already in the text ("(Shelley 103)", under their
    // bookmarks) take the title their citation form gives them ("(Shelley,
    // Frankenstein 103)"); a citation that reads otherwise is left alone.
    void giveTitlesToEarlierCitations();
    // Authors who share a last name are not told apart: does nothing.
    void AddInitialsForAuthorWithSameLastName();
    // The in-text forms of the bibliography's other authors; read again when
    // the document, the bibliography's text or the new author has changed.
    void InitializeBibliographyAuthors(const Insertion& insertion, const word::RangePtr& list);
    // 0, or the position just after another bibliography author named as a
    // word in the endIndex - startIndex characters of str from startIndex.
    qint32 InterveningAuthorsIndex(const Insertion& insertion, const word::RangePtr& list, qint32 startIndex,
                                   qint32 endIndex, const QString& str, bool findLastOne);
    // Whether "and" stands at index + length + 1 of str.
    bool isSubsetAuthor(const QString& str, qint16 index, qint16 length);
    static qint32 max(qint32 val, qint32 val2);
    // The year written in a bibliography entry, or "".
    QString FindYearInBibliographyRange(const QString& Text);

    // ---- Same-author years and letters --------------------------------------
    // The entries are compared with the insertion's reference (its target
    // and the keys of the entry read last); an entry under the insertion's
    // same-author text is the new author's.
    bool FindYearInsertionPoint(Insertion& insertion);
    bool SetLetterForFirstEntry(Insertion& insertion);
    qint32 SkipGreaterThanTitles(Insertion& insertion, qint16& currentLetter);
    void IncrementRestOfLetters(Insertion& insertion, qint16& currentLetter);
    void SetLetter(const word::RangePtr& theRange, const QString& letter);
    // The new author's citations in mWorkingRange follow the changed years;
    // the other authors are those of list.
    void UpdateYearsInDocument(const Insertion& insertion, const word::RangePtr& list);
    // The two in-text forms of the new author in turn, across calls.
    QString citationAuthor();
    bool workingRangeContainsAuthor(const QString& theAuthor);
    void ReplaceYearInSameSentence(const Insertion& insertion, const word::RangePtr& list, const QString& oldYear,
                                   const QString& newYear);
    bool isSameYear(const QString& oldYear, const QString& containerString, qint32 index);
    void MoveStartIndexPassInterveningYears(qint32& startIndex, qint32 endIndex, const QString& str);
    void ReplaceYear(const QString& oldYear, const QString& newYear);

    void dumpModuleVariables(DumpVariables& d) const override;

    // ---- State (read by the tests) ----------------------------------------
    // The range the letter step walks; set only during it.
    word::RangePtr mWorkingRange;
    QString mTargetYear;
    // Old year text to new, in the order of the first changes; present only
    // during the letter step.
    std::shared_ptr<QList<QPair<QString, QString>>> mYearReplacementMap;
    std::array<QString, 2> mAuthorForm;
    // The other authors' in-text forms, in the order they were added.
    QStringList mBibliographyAuthors;
    // Kept by InsertReference and citationAuthor across calls.
    std::shared_ptr<FormattedString> formattedStr;
    qint16 currentIndex = 0;

private:
    ICitationSource& source();
    // The source's year test, asked anew at each use.
    YearTemplateSource years();
    // The source the inserter was made with (never null).
    ICitationSourcePtr mSource;
    // What one bibliography paragraph gives the author list.
    struct ParsedEntry {
        QString authorStr, form1, form2;
    };
    void addAuthorForm(const QString& form);

    // When and for what the author list was built: the list is kept across
    // insertions and read again only when one of these differs.
    bool mAuthorsBuilt = false;
    std::weak_ptr<word::Document> mAuthorsDocument;
    QString mAuthorsText, mAuthorsLeftOut, mAuthorsSameAuthorStr;
    quint64 mAuthorsEdits = 0;
    std::pair<int, int> mAuthorsEnds;
    // Parsed forms by paragraph text (of the document the list was built for).
    QHash<QString, ParsedEntry> mParsedEntries;
    QHash<QString, int> mAuthorIndex;
    int mLongestAuthor = 0;
};
using InserterCitationPtr = std::shared_ptr<InserterCitation>;

}  // namespace quillo::reference

#pragma once
// IReferenceImplementor: what every output-type inserter (in-text citation,
// footnote and endnote, numbered reference) offers to the inserter frame
// (ReferenceInserter.h). A class overrides the members it offers; a member it
// does not offer fails with error 438 ("Object doesn't support this property
// or method"), so a wrong call is reported, never answered by a default.
//
//     class InserterFootnoteEndnote : public Object, public IReferenceImplementor {
//         qint32 splitterToGetAuthor(const QString&, QString&) override { return 2; }
//         ...
//     };
#include "platform/automation/Error.h"
#include "platform/automation/Object.h"
#include "platform/word/om/Word.h"

#include <QString>

#include <memory>

namespace quillo::reference {

class FormattedString;
struct Insertion;

// The sort phrases of a reference or of a bibliography entry. The
// comparisons step through them by key number (ReferenceInserter's
// compareCommand): 0 the author, 1 the year, 2 the title.
//
//     TargetPhrases p{QStringLiteral("Baker, Bob"), QStringLiteral("1999"), QStringLiteral("Apes")};
//     p[2] == p.title;  // true
struct TargetPhrases {
    QString author;
    QString year;
    QString title;

    // The phrase of key 0 to 2; the subscript error 9 for any other key.
    QString& operator[](size_t key) { return key == 0 ? author : key == 1 ? year : key == 2 ? title : outOfRange(); }
    const QString& operator[](size_t key) const { return const_cast<TargetPhrases&>(*this)[key]; }
    bool operator==(const TargetPhrases&) const = default;

private:
    [[noreturn]] static QString& outOfRange() { throw Error::subscriptOutOfRange(QStringLiteral("TargetPhrases")); }
};

class IReferenceImplementor {
public:
    virtual ~IReferenceImplementor() = default;

    // Inserts the citation or note of the current reference at the user's
    // insertion point, after the bibliography entry has been handled.
    virtual void InsertReference(word::RangePtr& bibliographyRange, Insertion& insertion)
    {
        Q_UNUSED(bibliographyRange);
        Q_UNUSED(insertion);
        throw missing("InsertReference");
    }
    // Numbered-reference style only: whether the entry is to be written;
    // when true, workingRange is where it goes.
    virtual bool NeedToInsertBibliographicEntry(FormattedString& bibliographyStr, word::RangePtr& workingRange)
    {
        Q_UNUSED(bibliographyStr);
        Q_UNUSED(workingRange);
        throw missing("NeedToInsertBibliographicEntry");
    }
    // Numbered-reference style only, without changing the document: whether
    // the reference is listed already; when true, workingRange is its entry.
    virtual bool FindListedEntry(FormattedString& bibliographyStr, word::RangePtr& workingRange)
    {
        Q_UNUSED(bibliographyStr);
        Q_UNUSED(workingRange);
        throw missing("FindListedEntry");
    }
    // Moves workingRange to the entry before which the new one goes (or to
    // the end of the bibliography); true when the new entry becomes the first
    // of its author's entries. isSameEntry true: the entry is there already.
    // The insertion gives the new reference's phrases and same-author prefix.
    virtual bool isInsertionPointFirstEntry(word::RangePtr& workingRange, Insertion& insertion, bool& isSameEntry)
    {
        Q_UNUSED(workingRange);
        Q_UNUSED(insertion);
        Q_UNUSED(isSameEntry);
        throw missing("isInsertionPointFirstEntry");
    }
    // The index (0 to 2) of the comparison word that follows the author in
    // an entry of this kind; yearStr gets the entry's year or stays as it is.
    virtual qint32 splitterToGetAuthor(const QString& Text, QString& yearStr)
    {
        Q_UNUSED(Text);
        Q_UNUSED(yearStr);
        throw missing("splitterToGetAuthor");
    }
    // A last change to the rendered entry just before it is written.
    virtual void insertBibliographicEntryFinalProcessing(FormattedString& formattedStr)
    {
        Q_UNUSED(formattedStr);
        throw missing("insertBibliographicEntryFinalProcessing");
    }

protected:
    static Error missing(const char* member)
    {
        return Error::notSupported(QString::fromLatin1(member), QStringLiteral("ReferenceInserter"));
    }
};

using IReferenceImplementorPtr = std::shared_ptr<IReferenceImplementor>;

}  // namespace quillo::reference

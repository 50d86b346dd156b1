#pragma once
// Book: the APA reference class of kind 0 (books, chapters in edited books,
// translated, multi-volume and reprinted books). It lays out the book's
// whole-reference template, fills its fourteen items from the record it is
// given, answers the reference model's questions about a typed book entry
// (never a note; which text is its title; no page from a previous note),
// and reads such an entry into the record (BookEntryParser).
//
//     auto book = std::make_shared<apa::Book>();
//     book->getMetaData(settings);            // the template below
//     book->setDataSource(record);
//     settings->outputTemplate()->ToFormattedString(out, *book, *record, false, false);
//     // "Smith, J. (2005). A history of sleep. New York: Norton."
//
// Items of the whole-reference template (0 to 13, formatted ones marked *):
// 0 author (or, without one, the title and its edition)*, 1 year in
// parentheses, 2 chapter, 3 translators of the chapter, 4 editors with their
// label, 5 title*, 6 translators of the book, 7 title of a labelled volume*,
// 8 edition, 9 bare volume, 10 pages, 11 place and publisher, 12 retrieval
// statement, 13 reprint note*. Notes and reference-list entries share the
// separators; only the item texts that depend on the note flag differ.
#include "common/errortrap/rirProtector.h"
#include "platform/automation/Object.h"
#include "references/interfaces/IReferenceBuilder.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace quillo::apa {

class Book : public Object, public reference::IReferenceBuilder, public ModuleVariables {
public:
    // The year brackets: "(", the year of the last lookup, ")".
    Book();
    // Releases the record.
    ~Book() override;

    void setDataSource(const reference::IReferenceRecordPtr& superClass) override;
    // No access-date form, the book's template and the APA citation
    // template in the formatter settings (a reference::IFormatterSettings).
    void getMetaData(const ObjectPtr& formatterSettings) override;
    // False for any text: a typed book entry is never a note.
    bool IsFootnoteEntry(const QString& author, const QString& entry) override;
    // Without a known title (decoratedStr empty) the title guessed from the
    // entry's shape; with one, that title and a bracketed description right
    // after it. Either way cut at the last ": Vol."; decoratedStr receives
    // the answer. isFootnote and subTitle are not read.
    QString FindTitleImpl(const QString& str, bool isFootnote, QString& decoratedStr, QString& subTitle) override;
    // Always "": no page is taken over from a previous note.
    QString extractPageNumberFromFootnote(QString& prevFootnoteStr) override;
    // Fills the fourteen items, each step on its own; answers false, so the
    // engine assembles them. shortenedVersion changes nothing.
    bool ToFormattedStringImpl(bool isFootnote, QStringList& items,
                               QList<reference::IFormattedStringPtr>& formattedItems, bool shortenedVersion) override;
    // Reads a typed or pasted book entry, whose title the caller found in
    // it, into the record (BookEntryParser); the two texts stay as they are.
    void parseEntry(QString& str, QString& titleStr, bool isFootnote) override;

    // The item texts, public to be checked alone.
    // "(" year ")"; a bracketed year as it stands; "" without a year.
    QString getYear();
    // "Place: Publisher", or whichever of the two there is.
    QString getPublisherString();
    // The editors with their label ("(Ed.)", "(Eds.)", "(Comp.)", "(Comps.)",
    // "Series " before it for a multi-part work that is no reprint,
    // " & Trans." when the editors are the translators); a list with a
    // separate series or volume editor as the record renders it.
    QString getEditorString();
    // The translators, when they differ from the editors: for the chapter
    // (isSubWork true) when the record has one, else for the book.
    QString getTranslatorString(bool isSubWork);
    // Whether the multi-part text names a volume with its own title (read by
    // the record's multi-volume template, which keeps that parse).
    bool isLabelledVolume();
    // A labelled volume as one italic phrase.
    void getMultiPartString(reference::IFormattedString& formattedStr);
    // A bare volume designation; "" for a labelled one.
    QString getVolumeString();

    const reference::IReferenceRecordPtr& record() const { return mSuper; }
    const QStringList& bracketTemplate() const { return mBracketTemplate; }

    void dumpModuleVariables(DumpVariables& d) const override;

private:
    // The editors and translators as the record renders them, and whether
    // the record has a chapter: read once, shared by the items.
    struct BookNames {
        QString translator{};
        QString editor{};
        bool hasSeparateSeriesVolumeEditor = false;
        bool hasSubWork = false;
    };
    BookNames bookNames();
    // "A. Doe (Ed.)", as the editors of a chapter's book stand after "In".
    QString editorString(const BookNames& names);
    // "Ed.", "Eds.", "Comp.", "Comps.", with " & Trans." for editors who
    // translated.
    QString editorLabel(const BookNames& names);
    static QString translatorString(const BookNames& names, bool isSubWork);
    // Whether this multi-part text names a volume with its own title.
    bool labelledVolume(const QString& work);
    // The record's multi-part work as the entry writes it: empty for a
    // series, "Vol. 8" for a volume typed as its number alone.
    QString volumeWork();

    reference::IReferenceRecord& super() const;

    reference::IReferenceRecordPtr mSuper;
    QStringList mBracketTemplate;
};

}  // namespace quillo::apa

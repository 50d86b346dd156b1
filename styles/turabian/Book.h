#pragma once
// Book: the Turabian/Chicago reference class of kind 0 (books, chapters of
// books, multi-volume works and books in a series). It declares the book's
// whole-reference and shortened-note templates in the formatter settings,
// fills their items from the record it is given, and answers the reference
// model's questions about a typed book reference: note or bibliography
// entry, which text is the title, which page a previous note cited.
//
//     auto book = std::make_shared<turabian::Book>();
//     book->getMetaData(settings);            // the templates below
//     book->setDataSource(record);
//     settings->outputTemplate()->ToFormattedString(out, *book, *record, false, true);
//     // "Jane Doe, A History (New York: Harbor Press, 1999), 45."
//
// Items of the whole-reference template (0 to 9, formatted ones marked *):
// 0 author, 1 chapter*, 2 title*, 3 editor, 4 edition, 5 multi-part work*,
// 6 reprint, 7 publication facts, 8 page, 9 web address. Items 0 and 1
// switch to their quoted-chapter rows when the record's part kind is
// "Chapter title"; items 7 and 8 switch to their "under" rows when the
// record's locator is no page number (initChecking). The shortened note has
// 0 author, 1 title*, 2 page: a chapter's note names the chapter in
// quotation marks (its checked rows, initChecking), any other the book or
// the work within it in italics.
//
// Web addresses keep their scheme: no separator carries "http://"; the web
// item puts it in front of a site stored without one ("www.x.org" renders
// "http://www.x.org", "https://x.org" stays as it is).
#include "common/errortrap/rirProtector.h"
#include "platform/automation/Object.h"
#include "platform/automation/Variant.h"
#include "references/interfaces/IReferenceBuilder.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace quillo::turabian {

class Book : public Object, public reference::IReferenceBuilder, public ModuleVariables {
public:
    // Fills the edition keywords.
    Book();
    // Releases the record.
    ~Book() override;

    void setDataSource(const reference::IReferenceRecordPtr& superClass) override;
    // Sets the book's switches, its two templates and the citation template
    // in the formatter settings (a reference::IFormatterSettings).
    void getMetaData(const ObjectPtr& formatterSettings) override;
    // Elements 7 and 8: true when the record's locator is not a page number.
    void initChecking(QList<bool>& checkingArray) override;
    // A note when the author is written in normal order, or, written last
    // name first, when the entry's last parenthesis ends with a year.
    bool IsFootnoteEntry(const QString& author, const QString& entry) override;
    // A known title; else the book title after a chapter's closing quotation
    // mark and " In"; else the record's guess.
    QString FindTitleImpl(const QString& str, bool isFootnote, QString& decoratedStr, QString& subTitle) override;
    // The page at the end of a previous note; a web address at its end is
    // cut off the caller's text first, then its closing delimiter.
    QString extractPageNumberFromFootnote(QString& prevFootnoteStr) override;
    // Fills the items; gives no answer (false), so the engine assembles them.
    bool ToFormattedStringImpl(bool isFootnote, QStringList& items,
                               QList<reference::IFormattedStringPtr>& formattedItems, bool shortenedVersion) override;
    void parseEntry(QString& str, QString& titleStr, bool isFootnote) override;

    // "enl.", "rev.", "ed.": the words that mark an edition statement, for
    // the entry parser.
    const StringArray& editionKeyWords() const { return mEditionKeyWords; }
    // The record being rendered and parsed (null before setDataSource).
    const reference::IReferenceRecordPtr& record() const { return mSuper; }

    void dumpModuleVariables(DumpVariables& d) const override;

private:
    QString getAuthorString(bool isFootnote, bool shortenedVersion);
    bool editorsLeadEntry();
    QString getShortAuthorString();
    QString getShortPageString(reference::IFormattedString& scratch);
    QString getReprintString();
    void getSubworkString(bool isFootnote, reference::IFormattedString& formattedStr);
    void getTitleString(bool isFootnote, reference::IFormattedString& formattedStr);
    QString getEditorString(bool isFootnote);
    QString getEditionString(bool isFootnote);
    void getMultiPartString(bool isFootnote, reference::IFormattedString& formattedStr);
    QString getPublisherString(bool isFootnote);
    QString getPageString(bool isFootnote);
    // In the bibliography, a part of a book's editors and range run into
    // the book's title item (see the .cpp).
    void runChapterIntoItsBook(QStringList& items, QList<reference::IFormattedStringPtr>& formattedItems);
    QString getWebString();
    bool hasOriginalPublisher();

    reference::IReferenceRecord& super() const;

    // The volume the multi-part item of a note leaves for the page item.
    QString mVolPrefixForPage;
    StringArray mEditionKeyWords;
    reference::IReferenceRecordPtr mSuper;
};

}  // namespace quillo::turabian

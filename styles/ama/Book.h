#pragma once
// Book: the AMA reference class of kind 0 (whole books and chapters in
// edited books, translated, multi-volume and online books). It describes the
// book's whole-reference template in the formatter settings, fills its items
// from the record it is given, and answers the reference model's questions
// about a typed book entry (never a note; which text is its title; no page
// from an earlier note). AMA books are numbered references only: the note
// form is refused, and no citation template is used.
//
//     auto book = std::dynamic_pointer_cast<ama::Book>(style->ReferenceBuilder(0, settings));
//     book->setDataSource(record);
//     settings->outputTemplate()->ToFormattedString(out, *book, *record, false, false);
//     // "Smith J. Title. New York, NY: McGraw-Hill; 2005:123-145."
//     QString text = "Smith J. Chapter. In: Book Title. Place: Publisher; 2004.";
//     QString title = book->FindTitleImpl(text, false, decorated, sub);   // "Book Title"
//     book->parseEntry(text, title, false);                               // the record's fields are set
//
// Items of the whole-reference template (0 to 11, formatted ones marked *),
// in the order they are written:
//     Author. Chapter. In: Translators, trans. Editors, eds. Title*. Volume.
//     Edition. Place: Publisher*; Year:Page. Multi-part work*. Online phrase
// Every item is followed by ". ", by "; " before the year and by ":" before
// the page, and the last one by "."; the chapter by ". In: " before the
// translators, editors or title; the translators by ", trans." and the same
// separators. A whole book writes its translators after its title, before
// the volume ("Title. Translators, trans. Vol 2."); a chapter's book with
// both editors and translators writes them in the editors' item, the editors
// first ("In: Editors, eds; Translators, trans. Title"). The engine drops a
// separator's leading period after an item that ends in ".", "?" or "!"
// ("Jones K, ed. Title.").
//
// The record's one multi-part value is the volume item when it carries no
// title of its own ("Vol 2") and the multi-part item otherwise.
#include "common/errortrap/rirProtector.h"
#include "platform/automation/Object.h"
#include "references/interfaces/IReferenceBuilder.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace quillo::ama {

class Book : public Object, public reference::IReferenceBuilder, public ModuleVariables {
public:
    // Releases the record.
    ~Book() override;

    // Binds the record and forgets the series title of the last entry.
    void setDataSource(const reference::IReferenceRecordPtr& superClass) override;
    // Refuses the note form, sets the access-date format, the output type
    // "numbered reference", no citation template and the book's template in
    // the formatter settings (a reference::IFormatterSettings).
    void getMetaData(const ObjectPtr& formatterSettings) override;
    // False: a typed AMA book entry is never taken for a note.
    bool IsFootnoteEntry(const QString& author, const QString& entry) override;
    // Keeps the series title (the subtitle, unless the text goes on with
    // "and " after it) and answers a known (decorated) title, else the text
    // between "In:" and the next period, else the second of the text's
    // period-separated pieces ("" with fewer than two).
    QString FindTitleImpl(const QString& str, bool isFootnote, QString& decoratedStr, QString& subTitle) override;
    // "": AMA book entries give no page from an earlier note.
    QString extractPageNumberFromFootnote(QString& prevFootnoteStr) override;
    // Fills the twelve items, each step on its own; gives no answer (false),
    // so the engine joins them. The author is never shortened and the title
    // always in its reference-list form.
    bool ToFormattedStringImpl(bool isFootnote, QStringList& items,
                               QList<reference::IFormattedStringPtr>& formattedItems, bool shortenedVersion) override;
    // Reads a typed or pasted entry into the record with the series title
    // the last FindTitleImpl kept (BookEntryParser.h); note and
    // reference-list entries alike.
    void parseEntry(QString& str, QString& titleStr, bool isFootnote) override;

    void dumpModuleVariables(DumpVariables& d) const override;

private:
    // The subtitle, unless it is empty or the text after it begins "and ".
    QString ensureSeriesTitle(const QString& str, const QString& subTitle);
    // A chapter's title as typed, its first letter capitalised: in sentence
    // style as an article's title is, the word after a colon as typed too
    // ("Polishing TeX: from ready to use"), though the book's own title is
    // in headline style.
    QString getChapterString();
    // The translators, when there are any and they are not the editors.
    QString getTranslatorString();
    // The editors or compilers with their role: "Jones K, ed.", "Jones K,
    // Lee M, eds.", "Jones K, trans-ed." when they also translated; a list
    // that already names its role stays as it is.
    QString getEditorString();
    // The multi-part value when it has no title of its own.
    QString getVolumeString();
    // The edition, unless it begins "Original work" or is a reprint's note.
    QString getEditionString();
    // A reprint's note in parentheses, "(Originally published 1890)", from
    // an edition that is one; "" for any other.
    QString getReprintNote();
    // A chapter's own range ("126-138"); "" for a cited page, which the
    // citation writes.
    QString getPageString();
    // The place, ": " and the publisher as its template renders it.
    void getPublisherString(reference::IFormattedString& formattedStr);
    // The multi-part work as its template renders it, when it has a title.
    void getMultiPartString(reference::IFormattedString& formattedStr);
    // "ed" for editors, "comp" for compilers.
    QString editorTag();
    // Whether the multi-part value names a title of its own.
    bool isLabelledVolume();

    reference::IReferenceRecord& super() const;

    reference::IReferenceRecordPtr mSuper;
    // The series title the last FindTitleImpl kept for the entry parser.
    QString mSeriesTitle;
};

}  // namespace quillo::ama

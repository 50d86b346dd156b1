#pragma once
// Book: the MLA reference class of kind 0 (whole books, chapters and works
// printed within a book, edited, translated, multi-volume, reprinted and
// online books). It describes the book's whole-reference template, fills its
// items from the record it is given, and answers the reference model's
// questions about a typed book entry (never a note; which text is its title;
// which page a previous note cited).
//
//     auto book = std::make_shared<mla::Book>();
//     book->getMetaData(settings);            // the template below
//     book->setDataSource(record);
//     settings->outputTemplate()->ToFormattedString(out, *book, *record, false, false);
//     // "Doe, Jane. A Title. New York: Norton, 2000. Print."
//     QString text = "Doe, Jane. A Title. New York: Norton, 2000. Print.";
//     QString title = book->FindTitleImpl(text, false, decorated, sub);
//     book->parseEntry(text, title, false);   // the record's fields are set
//
// Items of the whole-reference template (0 to 11, formatted ones marked *):
// 0 author, 1 part of the book*, 2 translator of the part, 3 title*, 4 editor
// (and translator of the whole book), 5 edition, 6 multi-part work,
// 7 publication facts, 8 page, 9 access date, 10 web address, 11 reprint.
// Items 0 and 1 take their chapter rows while the record's part kind is
// "Chapter title": the chapter in quotation marks, opening with U+201C.
//
// Web addresses keep their scheme: no separator carries "http://"; the web
// item puts it in front of a site stored without one ("books.example.org/t"
// renders "<http://books.example.org/t>", "https://x.org" stays as it is).
#include "common/errortrap/rirProtector.h"
#include "platform/automation/Object.h"
#include "references/interfaces/IReferenceBuilder.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace quillo::mla {

class Book : public Object, public reference::IReferenceBuilder, public ModuleVariables {
public:
    // Releases the record.
    ~Book() override;

    void setDataSource(const reference::IReferenceRecordPtr& superClass) override;
    // Sets the access-date form, the book's template and the citation
    // template in the formatter settings (a reference::IFormatterSettings).
    void getMetaData(const ObjectPtr& formatterSettings) override;
    // The book has no checking callback.
    void initChecking(QList<bool>&) override {}
    // False: a typed book entry is never taken for a note.
    bool IsFootnoteEntry(const QString& author, const QString& entry) override;
    // A known (decorated) title, its subtitle kept for the parser; else the
    // title found between the entry's periods.
    QString FindTitleImpl(const QString& str, bool isFootnote, QString& decoratedStr, QString& subTitle) override;
    // The page after a previous note's closing parenthesis, less its final
    // period; the caller's text keeps what it held.
    QString extractPageNumberFromFootnote(QString& str) override;
    // Fills the items, each step on its own; gives no answer (false), so the
    // engine assembles them.
    bool ToFormattedStringImpl(bool isFootnote, QStringList& items,
                               QList<reference::IFormattedStringPtr>& formattedItems, bool shortenedVersion) override;
    // Reads a typed or pasted note or works-cited entry into the record, its
    // title as FindTitleImpl found it (and mSubTitle as it left it). Each
    // step below takes what it recognises off `str` and writes its fields;
    // a field no step writes keeps its value. `titleStr` may become the
    // subtitle (a title found after "Print."); mSubTitle is empty afterwards.
    // What is left of a note becomes its Notes.
    void parseEntry(QString& str, QString& titleStr, bool isFootnote) override;

    // The steps, in the order parseEntry runs them (the translator before
    // the title after a quoted chapter). They are public to be run alone.
    // EditionBook: "Print. " and the reprint statement after "Print.".
    void parseAndRemoveReprintEdition(QString& str, QString& titleStr);
    // The part of the book (mSubTitle, or a chapter in U+201C...U+201D) and
    // the author before it; true when there was one.
    bool parseAndRemoveChapter(QString& str);
    // The author before the title (unless it is a year); title = titleStr.
    void parseAndRemoveTitle(QString& str, QString& titleStr);
    // The translator after "Trans." or "trans.", also the editor or compiler
    // after an "Ed. and" or "Comp. and" before it.
    void parseAndRemoveTranslator(QString& str, QString& titleStr);
    // An editor, compiler or translator marker at the very front of `str`.
    void parseAndRemoveEditor(QString& str);
    // The edition before "ed.", else a reprint's original year.
    void parseAndRemoveEdition(QString& str);
    // A year sentence at the front with more after it: the original year of
    // a reprint, kept for keepOriginalYear (the first one found).
    void parseAndRemoveOriginalYear(QString& str);
    // Writes the original year found into Year before the reprint's year
    // ("1818/2003"), or into the edition's field where they make no pair.
    void keepOriginalYear();
    // After "By ...": the next sentence is an editor or a year.
    void parseAndRemoveByEditor(QString& str);
    void parseAndRemoveMultiVol(QString& str, bool isFootnote);
    void parseAndRemovePublisher(QString& str, bool isFootnote);
    void parseAndRemovePage(QString& str, bool isFootnote);
    // The access date before "<", the web address up to ">".
    void parseAndRemoveAccessDate(QString& str);
    void parseAndRemoveWebsite(QString& str);

    // The subtitle FindTitleImpl last received with a decorated title.
    const QString& subTitle() const { return mSubTitle; }
    void setSubTitle(const QString& value) { mSubTitle = value; }
    const reference::IReferenceRecordPtr& record() const { return mSuper; }

    void dumpModuleVariables(DumpVariables& d) const override;

private:
    QString getPageString(bool isFootnote);
    void getSubworkString(bool isFootnote, reference::IFormattedString& formattedStr);
    bool isInPublisherFormat(const QString& str);
    QString getPublisherString();
    QString getAccessDateString();
    QString getEditorString(bool isFootnote);
    QString getTranslatorString(bool isFootnote);
    // The editors or compilers of a whole book without an author, as they
    // lead its entry in the author's place ("Partington, Gill, and Adam
    // Smyth, eds."); empty where they do not lead it.
    QString leadingEditorsString(bool isFootnote);
    // What stands after the title of a book its editors lead: its
    // translators ("Trans. Edith Grossman"), or nothing.
    QString translatorAfterLeadingEditors(bool isFootnote);
    QString getWebString();
    // Names before the title that end in ", ed." or ", eds." (", comp.",
    // ", comps."): stored as the authors marked editors or compilers; true
    // when they were.
    bool leadingEditorsTaken(const QString& before);

    reference::IReferenceRecord& super() const;

    QString mSubTitle;
    reference::IReferenceRecordPtr mSuper;
    ObjectPtr mAuthorTemplate;
    // Whether the translator step of this parse also stored the translator
    // as the editor or compiler ("Ed. and trans."), which the editor step
    // then keeps.
    bool mTranslatorIsEditor = false;
    // An editor's sentence stood before the translator's ("Ed. A. Trans. B.").
    bool mEditorBeforeTranslator = false;
    // A reprint's year of first publication read after the title.
    QString mOriginalYear;
};

}  // namespace quillo::mla

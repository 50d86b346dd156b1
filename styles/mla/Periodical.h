#pragma once
// Periodical: the MLA reference class of kind 1 (articles in journals,
// magazines and newspapers). It describes the periodical's whole-reference
// template, fills its items from the record it is given, and answers the
// reference model's questions about a typed entry (is it a note, which text
// is the article's title, which page a previous note cited), and reads a
// typed entry back into the record.
//
//     auto article = std::make_shared<mla::Periodical>();
//     article->getMetaData(settings);
//     article->setDataSource(record);
//     // "Smith, John. “Hearts.” Review 12.3 (2005): 45-67. Print."
//     article->parseEntry(text, title, false);   // text: "Review"
//
// Items of the whole-reference template (0 to 10, the formatted one marked *):
// 0 author, 1 article title, 2 periodical name*, 3 series, 4 volume, 5 issue
// (3 to 5 for a journal only), 6 publication date, 7 edition (a
// newspaper's), 8 page, 9 access date and 10 web address (for an article
// read online; one read in print gives no DOI). Items 0 to 6 take their journal rows while the record's journal
// option is set: volume.issue, the year in parentheses.
//
// Web addresses keep their scheme: no separator carries "http://"; the web
// item puts it in front of a site stored without one.
#include "common/errortrap/rirProtector.h"
#include "platform/automation/Object.h"
#include "references/interfaces/IReferenceBuilder.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace quillo::mla {

class Periodical : public Object, public reference::IReferenceBuilder, public ModuleVariables {
public:
    // Releases the record.
    ~Periodical() override;

    void setDataSource(const reference::IReferenceRecordPtr& superClass) override;
    // Sets the date formats and the entry pane's switches, the periodical's
    // template and the citation template in the formatter settings.
    void getMetaData(const ObjectPtr& formatterSettings) override;
    // The periodical has no checking callback.
    void initChecking(QList<bool>&) override {}
    // A note when a comma closes the quoted title, or when the entry holds
    // more commas than periods (not when its last "+" follows a digit).
    bool IsFootnoteEntry(const QString& author, const QString& entry) override;
    // The text between the first U+201C and the last U+201D, less one
    // trailing period or comma.
    QString FindTitleImpl(const QString& str, bool isFootnote, QString& decoratedStr, QString& subTitle) override;
    // What follows the note's first colon, before its last comma; empty
    // without a colon. The caller's text holds the result too.
    QString extractPageNumberFromFootnote(QString& str) override;
    // Fills the items; gives no answer (false), so the engine assembles them.
    bool ToFormattedStringImpl(bool isFootnote, QStringList& items,
                               QList<reference::IFormattedStringPtr>& formattedItems, bool shortenedVersion) override;
    // Reads a typed note or works-cited entry into the record, part by part
    // from the outside in; what is left is the periodical's name. Decides on
    // the way whether it is a journal, a magazine or a newspaper; without a
    // sign of either the record keeps the type it had. titleStr is unused.
    void parseEntry(QString& str, QString& titleStr, bool isFootnote) override;

    // The parse steps, in the order parseEntry runs them. Each reads its part
    // at a fixed place of the working text, stores it and cuts it out.
    // The author before the first U+201C, the title up to the U+201D.
    void parseAndRemoveAuthorAndTitle(QString& str);
    // The address between "<" and ">" (less "http://"); a note's remark.
    void parseAndRemoveWebsiteAndNotes(QString& str, bool isFootnote);
    // The medium word that closes a printed entry (", Print." or ". Print.").
    void parseAndRemovePrintMedium(QString& str);
    // A date after the last separator ("," in a note, "." in an entry).
    void parseAndRemoveAccessDate(QString& str, const QString& separator);
    // The pages after the last colon; "A1" pages make a newspaper.
    void parseAndRemovePage(QString& str, bool isFootnote);
    // A letter followed by a digit ("A1", "C3+").
    bool isNewspaperPage(const QString& str);
    // A newspaper's edition: a last comma piece ending in "ed." or "ed".
    // A newspaper's section after its date and edition ("..., late ed., sec.
    // 2: 4"): the section to the page range, the page read before it to the
    // cited page, as the entry writes them.
    void parseAndRemoveSection(QString& str);
    void parseAndRemoveEdition(QString& str);
    // A newspaper's city in square brackets after its name goes, and marks a newspaper.
    void parseAndRemoveCity(QString& str);
    // A journal's date in parentheses, else a year as the last word with the
    // date words before it (a magazine's).
    void parseAndRemoveDate(QString& str);
    bool parseAndRemoveJournalDate(QString& str);
    // "12.3", "12.3-4" or a lone number as the last word.
    void parseandRemoveVolumeAndNumber(QString& str);
    // "ns", "os", "2nd ser." as the last word(s).
    void parseAndRemoveSeries(QString& str);

    const reference::IReferenceRecordPtr& record() const { return mSuper; }

    void dumpModuleVariables(DumpVariables& d) const override;

private:
    // Whether an article's entry says "n. pag.": it names its periodical
    // and neither its pages nor a cited page.
    bool isUnpaginated();
    QString getPageString(bool isFootnote);
    QString getEditionString();
    // Pages that do not run on ("45-67, 70") as the first page and "+".
    QString runOnPages(const QString& pages);
    // A newspaper's entry: its date, edition, section and page in the date item.
    void runNewspaperLocationIntoItsDate(QStringList& items);
    // Whether the article was read online: it has a date of access, or a
    // web address that is no DOI.
    bool readOnline();
    QString getAccessDate();
    QString getWebString();

    reference::IReferenceRecord& super() const;

    reference::IReferenceRecordPtr mSuper;
};

}  // namespace quillo::mla

#pragma once
// Reference: the MLA reference class of kind 2 (an article or entry in a
// reference work, in print or on the web). It describes the reference
// work's whole-reference template, fills its items from the record it is
// given, answers the reference model's questions about a typed entry and
// reads such an entry back into the record (parseEntry).
//
//     auto article = std::make_shared<mla::Reference>();
//     article->getMetaData(settings);
//     article->setDataSource(record);
//     // "Grant, Mary. “Glacier.” Concise Encyclopedia of Earth. 15th ed. 2008. Print."
//
// Items of the whole-reference template (0 to 7, the formatted one marked
// *): 0 author, 1 article title, 2 reference work*, 3 edition (a numbered
// one only), 4 publication date, 5 website owner and 6 access date (both
// with a web address only), 7 web address.
//
// Web addresses keep their scheme: the web item puts "http://" in front of
// a site stored without one only, and the parser takes off "http://" alone.
// The closing "Print." of a printed entry is read as the medium it names,
// never as a field.
#include "common/errortrap/rirProtector.h"
#include "platform/automation/Object.h"
#include "references/interfaces/IReferenceBuilder.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace quillo::mla {

class Reference : public Object, public reference::IReferenceBuilder, public ModuleVariables {
public:
    // Releases the record.
    ~Reference() override;

    void setDataSource(const reference::IReferenceRecordPtr& superClass) override;
    // Sets the access-date form and the entry pane's date and owner fields,
    // the reference work's template and the citation template (without
    // author, the title quoted).
    void getMetaData(const ObjectPtr& formatterSettings) override;
    void initChecking(QList<bool>&) override {}
    // A note when the entry holds more commas than periods.
    bool IsFootnoteEntry(const QString& author, const QString& entry) override;
    // The text between the first U+201C and the last U+201D, less one
    // trailing period or comma.
    QString FindTitleImpl(const QString& str, bool isFootnote, QString& decoratedStr, QString& subTitle) override;
    // A reference-work note cites no page: always empty.
    QString extractPageNumberFromFootnote(QString& prevFootnoteStr) override;
    // Fills the items; gives no answer (false), so the engine assembles them.
    bool ToFormattedStringImpl(bool isFootnote, QStringList& items,
                               QList<reference::IFormattedStringPtr>& formattedItems, bool shortenedVersion) override;
    // Reads a typed or pasted note (commas between the parts) or works-cited
    // entry (periods) into the record; `titleStr` is not used. Each step
    // below takes its part off `str` and writes its fields (emptying them
    // when the part is missing); what is left is the reference work's name.
    //
    //     "Grant, Mary. “Glacier.” Concise Encyclopedia of Earth. 15th ed. 2008. Print."
    //     // title "Glacier", work "Concise Encyclopedia of Earth", edition 15th, date 2008
    void parseEntry(QString& str, QString& titleStr, bool isFootnote) override;

    // The steps, in the order parseEntry runs them; public to be run alone.
    // The author before U+201C and the title up to U+201D; `str` keeps what
    // follows the title (unchanged, and both fields emptied, without one).
    void parseAndRemoveTitle(QString& str);
    // The address between "<" and ">" (less "http://") and, in a note, the
    // remark after it as Notes; `str` keeps what stands before "<".
    void parseAndRemoveWebsiteAndNotes(QString& str, bool isFootnote);
    // The medium word a printed entry ends with (". Print." or ", Print."),
    // which names no field: taken off with the separator before it.
    void parseAndRemovePrintMedium(QString& str);
    // The access date after the last separator; `str` keeps the separator.
    void parseAndRemoveAccessDate(QString& str, const QString& separator);
    // The first piece that is a year, the owner after it; `str` keeps the
    // pieces before the year, closed with a period.
    void parseAndRemoveYearAndOwner(QString& str, const QString& separator);
    // The last piece before a closing "ed." as a numbered edition.
    void parseAndRemoveEdition(QString& str, const QString& separator);

    void dumpModuleVariables(DumpVariables& d) const override;

private:
    QString getOwnerString();
    QString getAccessDateString();
    QString getWebString();
    QString getEditionString();

    reference::IReferenceRecord& super() const;

    reference::IReferenceRecordPtr mSuper;
};

}  // namespace quillo::mla

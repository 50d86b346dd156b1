#pragma once
// WebReference: the APA reference class of kind 3, web documents. It lays
// out the kind's whole-reference template, fills its six items from the
// record, finds the title of a typed entry and reads a typed entry (author,
// date in parentheses, title, retrieval statement) back into the record.
//
//     auto page = std::make_shared<apa::WebReference>();
//     page->getMetaData(settings);
//     page->setDataSource(record);
//     // "Author, A. (2005, May 3). *Page title*. Retrieved from http://www.example.org/page"
//
// Items (0 to 5, formatted ones marked *): 0 authors, or the italic title
// when there is no author*, 1 date ("n.d." when none), 2 italic title*,
// 3 access date (only with a web address), 4 site owner (never filled: the
// owner is kept in the record and read from older typed entries, but the
// entry names no site before its address), 5 web address. With no access-date form the record reads its access date as
// "", so a statement reads "Retrieved from".
//
// Web addresses keep their scheme: an "http://" address is stored without
// it and written with it; a secure one is stored and written with its own.
#include "common/errortrap/rirProtector.h"
#include "platform/automation/Object.h"
#include "references/interfaces/IReferenceBuilder.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace quillo::apa {

class WebReference : public Object, public reference::IReferenceBuilder, public ModuleVariables {
public:
    WebReference() = default;
    ~WebReference() override;

    void setDataSource(const reference::IReferenceRecordPtr& superClass) override;
    // No access-date form, the template above ("(n.d.)." is a blank entry)
    // and the citation template that uses the site for a record with
    // neither author nor date.
    void getMetaData(const ObjectPtr& formatterSettings) override;
    // Always "".
    QString extractPageNumberFromFootnote(QString& prevFootnoteStr) override;
    // Always false: a typed web entry is read in reference-list form.
    bool IsFootnoteEntry(const QString& author, const QString& entry) override;
    // A given decorated text as it stands; else the text between the first
    // ")." and the last "Retrieved", less a final ".", also written to
    // decoratedStr.
    QString FindTitleImpl(const QString& str, bool isFootnote, QString& decoratedStr, QString& subTitle) override;
    // Fills the items but the owner's; answers false.
    bool ToFormattedStringImpl(bool isFootnote, QStringList& items,
                               QList<reference::IFormattedStringPtr>& formattedItems, bool shortenedVersion) override;
    // Authors, date and retrieval statement; what is left, less a final
    // ".", is the title. The version is always cleared.
    void parseEntry(QString& str, QString& titleStr, bool isFootnote) override;

    // ---- Parsing steps (each takes its part off str) ----
    void parseAndRemoveDate(QString& str);
    // "Retrieved <access date>, from <owner> Web site: <address>" off the end.
    void parseAndRemoveWebPhrase(QString& str);

    // ---- Element builders: a failing read leaves its element empty ----
    QString getDateString();
    QString getAccessDateString();
    QString getOwnerString();
    QString getWebString();

    const reference::IReferenceRecordPtr& record() const { return super; }
    void dumpModuleVariables(DumpVariables& d) const override;

private:
    reference::IReferenceRecord& rec() const;

    reference::IReferenceRecordPtr super;
};

}  // namespace quillo::apa

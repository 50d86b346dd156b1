#pragma once
// Periodical: the MLA reference class of kind 1 (articles in journals,
// magazines and newspapers). It describes the periodical's whole-reference
// template, fills its items from the record it is given, and answers the
// reference model's questions about a typed entry (is it a note, which text
// is the article's title, which page a previous note cited).
//
//     auto article = std::make_shared<mla::Periodical>();
//     article->getMetaData(settings);
//     article->setDataSource(record);
//     // "Smith, John. “Hearts.” Review 12.3 (2005): 45-67. Print."
//
// Items of the whole-reference template (0 to 10, the formatted one marked *):
// 0 author, 1 article title, 2 periodical name*, 3 series, 4 volume, 5 issue
// (3 to 5 for a journal only), 6 publication date, 7 edition (a
// newspaper's), 8 page, 9 access date (with a web address only), 10 web
// address. Items 0 to 6 take their journal rows while the record's journal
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
    // The entry parser comes with the MLA periodical parser; until then an
    // entry changes nothing.
    void parseEntry(QString& str, QString& titleStr, bool isFootnote) override;

    const reference::IReferenceRecordPtr& record() const { return mSuper; }

    void dumpModuleVariables(DumpVariables& d) const override;

private:
    QString getPageString(bool isFootnote);
    QString getEditionString();
    QString getAccessDate();
    QString getWebString();

    reference::IReferenceRecord& super() const;

    reference::IReferenceRecordPtr mSuper;
};

}  // namespace quillo::mla

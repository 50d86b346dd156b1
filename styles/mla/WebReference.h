#pragma once
// WebReference: the MLA reference class of kind 3 (a web page). It
// describes the web page's whole-reference template and the advice written
// in place of its note, fills the items from the record it is given, and
// answers the reference model's questions about a typed entry.
//
//     auto page = std::make_shared<mla::WebReference>();
//     page->getMetaData(settings);
//     page->setDataSource(record);
//     // "Lee, Anna. "Garden Birds." *Bird Society*. Vers. 2.1. Bird Society, 12 Mar. 2003. Web. 15 Apr.
//     // 2004. <http://www.birds.org>."
//
// Items of the whole-reference template (0 to 7, the formatted one marked
// *): 0 author (reversed, as entries write it), 1 title (quoted), 2 the
// site's title* (the record's owner), 3 version, 4 publisher or sponsor
// (the owner, or "N.p."), 5 publication date (or "n.d."), 6 access date
// (with a web address only), 7 web address. Without an address the entry
// closes with ". Web.".
//
// Web addresses keep their scheme: the web item puts "http://" in front of
// a site stored without one only.
#include "common/errortrap/rirProtector.h"
#include "platform/automation/Object.h"
#include "references/interfaces/IReferenceBuilder.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace quillo::mla {

class WebReference : public Object, public reference::IReferenceBuilder, public ModuleVariables {
public:
    // Releases the record.
    ~WebReference() override;

    void setDataSource(const reference::IReferenceRecordPtr& superClass) override;
    // Sets the note pane's advice, the date forms, the version field, the
    // web page's template and the citation template (the author, or
    // without one the italic title).
    void getMetaData(const ObjectPtr& formatterSettings) override;
    void initChecking(QList<bool>&) override {}
    // A note when it holds ", ed." or "vers."; not when it holds ". Ed." or
    // "Vers."; else when it has more comma pieces than period pieces.
    bool IsFootnoteEntry(const QString& author, const QString& entry) override;
    // A known (decorated) title; else, past a leading author's names, the
    // text inside a quoted title's marks, or cut at
    // the last editor and version marks and the address, the parts before the first date (a note) or the
    // text before the first period (an entry).
    QString FindTitleImpl(const QString& str, bool isFootnote, QString& decoratedStr, QString& subTitle) override;
    // A web page has no cited page: always empty.
    QString extractPageNumberFromFootnote(QString& prevFootnoteStr) override;
    // Fills the items (the same in notes and entries); gives no answer
    // (false), so the engine assembles them.
    bool ToFormattedStringImpl(bool isFootnote, QStringList& items,
                               QList<reference::IFormattedStringPtr>& formattedItems, bool shortenedVersion) override;
    // Reads a typed entry into the record: a leading author's names (an
    // entry's "Last, First."), title (cut off by the first marker), editor
    // after "Ed." (older entries), version, publication date,
    // address with the access date before it and a note's remarks after it;
    // what remains, less one final ".", is the site's owner. A closing
    // "Web." is the medium, not part of any field. titleStr is not used.
    void parseEntry(QString& str, QString& titleStr, bool isFootnote) override;

    // A text of words whose last is a year and an earlier one a month.
    bool isDate(const QString& str);

    // An entry in the form the edition gives a page of a site: the author,
    // the page's title in quotation marks, the site, its publisher (none
    // for "N.p."), the date ("n.d.": none), "Web." and the access date.
    // False, and nothing read, for any other entry.
    bool parseQuotedPageEntry(QString& str);

    // The parse steps, in parseEntry's order; each takes its field off the
    // front of str and leaves the rest.
    void parseAndRemoveAuthor(QString& str, bool isFootnote);
    void parseAndRemoveVersion(QString& str, bool isFootnote);
    void parseAndRemoveDate(QString& str, bool isFootnote);
    void parseAndRemoveWebAndAccessDate(QString& str, bool isFootnote);
    // "address> remark": the site without "http://"; in a note the remark
    // becomes the notes.
    void parseAndRemoveWebAndNotes(const QString& str, bool isFootnote);
    // Finds token1 (else token2) where it begins the text or follows a
    // blank; the text before it becomes the title and str keeps the text
    // after it. False, str unchanged, when neither is found.
    bool parseAndRemoveTag(QString& str, const QString& token1, const QString& token2);
    // The title from a text less one final "." or ","; an empty text leaves
    // the title alone.
    void parseTitle(const QString& str);

    void dumpModuleVariables(DumpVariables& d) const override;

private:
    QString getWebString();
    QString getAccessDateString();

    reference::IReferenceRecord& super() const;

    reference::IReferenceRecordPtr mSuper;
};

}  // namespace quillo::mla

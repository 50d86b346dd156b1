#pragma once
// WebReference: the Turabian/Chicago reference class of kind 3, web pages.
// It declares the kind's whole-reference and shortened-note templates and
// its citation template, fills their items from the record it is given, and
// reads a typed note or bibliography entry back into the record.
//
//     auto page = std::make_shared<turabian::WebReference>();
//     page->getMetaData(settings);
//     page->setDataSource(record);
//     settings->outputTemplate()->ToFormattedString(out, *page, *record, false, true);
//     // "Jane Doe, “Bird Songs,” Bird Society, http://www.birds.org (accessed May 1, 2008)."
//
// Items of the whole-reference template (0 to 4): 0 author, 1 title,
// 2 owner, 3 article date, 4 web string (the address and its access clause);
// of the shortened note: 0 author, 1 title, 2 address. No item is formatted.
// Items 0 and 1 switch to their quoted-title rows when the record's
// "WebTitleOption" holds "True" (the title is the page author's own); the
// quotation marks come from the separators.
//
// Web addresses keep their scheme: "http://" is written only before a site
// stored without one ("www.x.org" renders "http://www.x.org", "https://x.org"
// stays as it is); a typed "https://" address is read with its scheme.
#include "common/errortrap/rirProtector.h"
#include "platform/automation/Object.h"
#include "references/interfaces/IReferenceBuilder.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace quillo::turabian {

class WebReference : public Object, public reference::IReferenceBuilder, public ModuleVariables {
public:
    WebReference() = default;
    // Releases the record.
    ~WebReference() override;

    void setDataSource(const reference::IReferenceRecordPtr& superClass) override;
    // Both date formats, the owner and discontinued switches of the entry
    // pane, and the three templates (a reference::IFormatterSettings).
    void getMetaData(const ObjectPtr& formatterSettings) override;
    // A note when it shows "(accessed", else when its author is not written
    // last name first.
    bool IsFootnoteEntry(const QString& author, const QString& entry) override;
    // The text inside the curly (else straight) quotation marks, or the whole
    // entry, less its trailing delimiters.
    QString FindTitleImpl(const QString& str, bool isFootnote, QString& decoratedStr, QString& subTitle) override;
    // A web-page note cites no page: always "".
    QString extractPageNumberFromFootnote(QString& prevFootnoteStr) override;
    // Fills the items; gives no answer (false), so the engine joins them.
    bool ToFormattedStringImpl(bool isFootnote, QStringList& items,
                               QList<reference::IFormattedStringPtr>& formattedItems, bool shortenedVersion) override;
    // Author and title, article date (before the owner, as older entries
    // write it, or after it), address with its access clause and notes;
    // what else stands before the address is the owner.
    void parseEntry(QString& str, QString& titleStr, bool isFootnote) override;

    const reference::IReferenceRecordPtr& record() const { return mSuper; }

    void dumpModuleVariables(DumpVariables& d) const override;

private:
    QString getWebString();
    QString siteWithScheme();
    void parseAndRemoveAuthorAndTitle(QString& str);
    void parseAndRemoveWebSite(QString& str, bool isFootnote, const QString& separator);

    reference::IReferenceRecord& super() const;

    reference::IReferenceRecordPtr mSuper;
};

}  // namespace quillo::turabian

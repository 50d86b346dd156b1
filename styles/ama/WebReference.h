#pragma once
// WebReference: the AMA reference class of kind 3 (a page or document of a
// website). It describes the kind's whole-reference template, fills its six
// items from the record it is given, finds the title in a typed entry and
// reads a typed entry back into the record.
//
//     auto page = std::dynamic_pointer_cast<ama::WebReference>(style->ReferenceBuilder(3, settings));
//     page->setDataSource(record);
//     // "Smith J. Site Title. Site. http://S/b. Published May 5, 2008. Accessed May 6, 2008."
//     QString text = "Smith J. Site Title. Site. http://S/b. Published May 5, 2008. Accessed May 6, 2008.";
//     page->parseEntry(text, title, false);   // author, title, WebOwner, WebSite, PublishDate, AccessDate
//
// Items of the whole-reference template (0 to 5), each a sentence of its
// own, the title in roman as an article's:
//     Author. Title. Site name. Address. Published Date. Accessed Access date.
// The title moves to item 0 when there is no author. The access
// date is written only with an address. An address stored without a scheme
// is an "http://" address; one with a scheme ("https://") is written as
// stored. The older form with "Available at:" before the address and the
// date before it is read as well.
#include "common/errortrap/rirProtector.h"
#include "platform/automation/Object.h"
#include "references/interfaces/IReferenceBuilder.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace quillo::ama {

class WebReference : public Object, public reference::IReferenceBuilder, public ModuleVariables {
public:
    // Releases the record.
    ~WebReference() override;

    void setDataSource(const reference::IReferenceRecordPtr& superClass) override;
    // The note pane refused with the style's reason whatever the output
    // type; both date formats, the output type "numbered reference", the
    // owner tied to the author, the template, no citation template.
    void getMetaData(const ObjectPtr& formatterSettings) override;
    // False.
    bool IsFootnoteEntry(const QString& author, const QString& entry) override;
    // A decorated (italic) text is the title; otherwise the text after the
    // first ")." and before the last "Retrieved", less a final period. The
    // answer is also left in `decoratedStr`.
    QString FindTitleImpl(const QString& str, bool isFootnote, QString& decoratedStr, QString& subTitle) override;
    // "".
    QString extractPageNumberFromFootnote(QString& prevFootnoteStr) override;
    // Fills the five items, each step on its own; gives no answer (false).
    bool ToFormattedStringImpl(bool isFootnote, QStringList& items,
                               QList<reference::IFormattedStringPtr>& formattedItems, bool shortenedVersion) override;
    // The online part, the authors at the front, a date as the last
    // period-separated piece, and the title as the rest; the version emptied.
    void parseEntry(QString& str, QString& titleStr, bool isFootnote) override;

    // PublishDate: the last period-separated piece of `str` when it reads as
    // a date, cut off with the others joined again by ". "; else empty.
    void parseAndRemoveArticleDate(QString& str);
    // The page's dates after its address ("Published ...", "Updated ..."),
    // cut off the stored address.
    void takeSiteDates();
    void takeSite(QString& str);
    QStringList entrySentences(const QString& str);
    // Whether the two sentences before a page's address are a body and the
    // page's title ("World Health Organization. Situation report 43.")
    // rather than the title and the site ("Privacy Policy. Google.").
    bool bodyBeforeTitle(const QStringList& sentences, const QString& markedTitle);
    // The site, "http://" before it when it names no scheme; "" without one.
    QString getWebString();
    // The access date, only with a site.
    QString getAccessDateString();

    void dumpModuleVariables(DumpVariables& d) const override;

private:
    reference::IReferenceRecord& super() const;

    reference::IReferenceRecordPtr mSuper;
};

}  // namespace quillo::ama

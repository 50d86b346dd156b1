#pragma once
// Email: the APA reference class of kind 4, e-mail messages: a message to
// one person or a message posted to a mailing list with an online archive.
// It lays out the kind's whole-reference template, installs the rule under
// which a personal communication or an unarchived message is cited in the
// text only, fills the six items from the record, finds the list's name in
// a typed entry and reads a typed entry back into the record.
//
//     auto mail = std::make_shared<apa::Email>();
//     mail->getMetaData(settings);
//     mail->setDataSource(record);
//     // "Smith, J. (2005, May 3). Re: Sleep. [Msg 12]. Message posted to
//     //  SleepList electronic mailing list, archived at http://lists.example.org/sleep"
//
// Items (0 to 5, all plain): 0 author, 1 date, 2 subject, 3 message
// number, 4 the list's name (the record's title), 5 the archive address.
//
// The reference library reaches the class only through IReferenceBuilder
// (createReferenceKind(4)); the parsing steps are public here so that the
// library's tests can run each one on its own.
#include "common/errortrap/rirProtector.h"
#include "platform/automation/Object.h"
#include "references/interfaces/IReferenceBuilder.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace quillo::apa {

class Email : public Object, public reference::IReferenceBuilder, public ModuleVariables {
public:
    Email() = default;
    ~Email() override;

    void setDataSource(const reference::IReferenceRecordPtr& superClass) override;
    // The date forms, the reference-list pane's rule ("Cite personal
    // communications in text only."), the e-mail pane's switches, the
    // template above and the citation template with the same rule as its
    // e-mail key; each step on its own.
    void getMetaData(const ObjectPtr& formatterSettings) override;
    // Always "": an e-mail has no cited page.
    QString extractPageNumberFromFootnote(QString& prevFootnoteStr) override;
    // Always false: a typed e-mail is read in reference-list form.
    bool IsFootnoteEntry(const QString& author, const QString& entry) override;
    // "Personal communication" for a text holding "(Personal communication";
    // else the list's name between "Message posted to" and the last
    // "electronic mailing"; else "". No argument but str is read.
    QString FindTitleImpl(const QString& str, bool isFootnote, QString& decoratedStr, QString& subTitle) override;
    // Fills the six items (notes and entries alike); answers false.
    bool ToFormattedStringImpl(bool isFootnote, QStringList& items,
                               QList<reference::IFormattedStringPtr>& formattedItems, bool shortenedVersion) override;
    // Authors, date, list and archive, message number; `str` ends as the
    // subject. titleStr and isFootnote are not read.
    void parseEntry(QString& str, QString& titleStr, bool isFootnote) override;

    // ---- Parsing steps (each takes its part off str) ----
    // "(date)" with an optional "." after it; no "(": the date is cleared.
    void parseAndRemoveDate(QString& str);
    // The recipient type (0 when nothing is left), then "Message posted to
    // <list> electronic mailing list, archived at <address>" off the end.
    // An address beginning "http://", "news://" or "ftp://" sets Protocol
    // and is stored without it; any other is stored whole.
    void parseAndRemoveListArchive(QString& str);
    // "[Msg n]." off the end.
    void parseAndRemoveMessageNumber(QString& str);

    // The archive address: "" without a site; a site with a scheme of its
    // own as it stands; else Protocol followed by the site.
    QString getWebString();

    const reference::IReferenceRecordPtr& record() const { return super; }
    void dumpModuleVariables(DumpVariables& d) const override;

private:
    reference::IReferenceRecord& rec() const;

    reference::IReferenceRecordPtr super;
};

}  // namespace quillo::apa

#pragma once
// Email: the AMA reference class of kind 4 (e-mail messages). An e-mail is a
// personal communication: it is cited in parentheses in the text and never
// listed, so the kind's output type is the citation, the reference-list
// preview always shows the style's reason, and so does the note preview in
// a numbered-reference paper. The record renders as one parenthetical
// citation of up to four parts and reads back from one.
//
//     auto mail = std::dynamic_pointer_cast<ama::Email>(style->ReferenceBuilder(4, settings));
//     mail->setDataSource(record);
//     // "(Sender, Recipient [address], e-mail, May 6, 2005)."
//     QString text = "(Sender, Recipient [address], e-mail, May 6, 2005).";
//     mail->parseEntry(text, title, false);   // author, title, Subject, PublishDate
//
// Items of the whole-reference template (0 to 3, all plain): the sender
// (the record's author), the recipient (its title), the address (its
// Subject) and the date. Sender and recipient are rendered in note form by
// the settings' spare author template (12).
#include "common/errortrap/rirProtector.h"
#include "platform/automation/Object.h"
#include "references/interfaces/IReferenceBuilder.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace quillo::ama {

class Email : public Object, public reference::IReferenceBuilder, public ModuleVariables {
public:
    // Releases the record.
    ~Email() override;

    void setDataSource(const reference::IReferenceRecordPtr& superClass) override;
    // The preview rules, the date format, the e-mail pane's switches, the
    // output type "citation", no citation template, the template and the
    // spare author template.
    void getMetaData(const ObjectPtr& formatterSettings) override;
    // False.
    bool IsFootnoteEntry(const QString& author, const QString& entry) override;
    // "": nothing in an e-mail entry is a title; no argument changes.
    QString FindTitleImpl(const QString& str, bool isFootnote, QString& decoratedStr, QString& subTitle) override;
    // "".
    QString extractPageNumberFromFootnote(QString& prevFootnoteStr) override;
    // Fills the four items, each step on its own; gives no answer (false).
    bool ToFormattedStringImpl(bool isFootnote, QStringList& items,
                               QList<reference::IFormattedStringPtr>& formattedItems, bool shortenedVersion) override;
    // From the end: the date, the address in brackets, the recipient after
    // the first comma, and the sender.
    void parseEntry(QString& str, QString& titleStr, bool isFootnote) override;

    // The parse steps, in the order parseEntry runs them; each cuts what it
    // read off `str`.
    // PublishDate: after the last "e-mail," (any case), else after the
    // comma before the last comma, else the whole text; empty when the text
    // ends with no year.
    void parseAndRemoveDate(QString& str);
    // Subject: between the first "[" and the last "]".
    void ParseAndRemoveAddress(QString& str);
    // title: after the first comma.
    void ParseAndRemoveRecipient(QString& str);
    // The sender, less a leading "(", read by the author template.
    void ParseAndRemoveAuthor(QString& str);

    void dumpModuleVariables(DumpVariables& d) const override;

private:
    void setupDisablePanes(const ObjectPtr& formatterSettings);

    reference::IReferenceRecord& super() const;

    reference::IReferenceRecordPtr mSuper;
};

}  // namespace quillo::ama

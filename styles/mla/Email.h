#pragma once
// Email: the MLA reference class of kind 4 (a message to a person, to the
// paper's author, or a posting to a mailing list or newsgroup). It
// describes the e-mail's whole-reference template, fills its items from the
// record it is given, answers the reference model's questions about a
// typed entry and reads one into the record.
//
//     auto message = std::make_shared<mla::Email>();
//     message->getMetaData(settings);
//     message->setDataSource(record);
//     // renders "Sender, Ann. “Re: Meeting.” E-mail to Ann Reader. 12 May 2008."
//     QString text = "Sender, Ann, “Re: Meeting,” e-mail to Ann Reader, 12 May 2008.";
//     message->parseEntry(text, title, true);   // sender, subject, recipient, date
//
// Items of the whole-reference template (0 to 6, none formatted): 0 sender,
// 1 subject, 2 recipient ("the author" for the paper's author), 3 date,
// 4 list name, 5 access date, 6 web address (4 to 6 for a posting only).
// Items 0 and 1 take their posting rows when initChecking finds a posting.
//
// Web addresses keep their scheme: a site stored with one is written
// without the record's protocol.
#include "common/errortrap/rirProtector.h"
#include "platform/automation/Object.h"
#include "references/interfaces/IReferenceBuilder.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace quillo::mla {

class Email : public Object, public reference::IReferenceBuilder, public ModuleVariables {
public:
    // Releases the record.
    ~Email() override;

    void setDataSource(const reference::IReferenceRecordPtr& superClass) override;
    // Sets the e-mail pane's switches and date forms, the e-mail's template
    // and the citation template.
    void getMetaData(const ObjectPtr& formatterSettings) override;
    // Checks 0 and 1: whether the message is a posting.
    void initChecking(QList<bool>& checkingArray) override;
    // A posting is no note; a message to someone is; else more commas than
    // periods make one.
    bool IsFootnoteEntry(const QString& author, const QString& entry) override;
    // The recipient of a message ("the author", or the name read without
    // touching the record), or the list named between "Message posted to"
    // and "electronic mailing".
    QString FindTitleImpl(const QString& str, bool isFootnote, QString& decoratedStr, QString& subTitle) override;
    // An e-mail note cites no page: always empty.
    QString extractPageNumberFromFootnote(QString& prevFootnoteStr) override;
    // Fills the items, each on its own (the same in notes and entries);
    // gives no answer (false), so the engine assembles them.
    bool ToFormattedStringImpl(bool isFootnote, QStringList& items,
                               QList<reference::IFormattedStringPtr>& formattedItems, bool shortenedVersion) override;
    // Reads a typed or pasted message or posting into the record: the
    // sender and the subject in U+201C...U+201D, "E-mail to" with the
    // recipient (or "the author") or "Online posting", the date, a posting's
    // list, access date and address in angle brackets. A note's parts are
    // separated by ",", a works-cited entry's by "."; what is left of a note,
    // less one final period, becomes its Notes. titleStr is not used.
    void parseEntry(QString& str, QString& titleStr, bool isFootnote) override;

    // The steps, in the order parseEntry runs them; each takes what it
    // recognises off the front of `str` and writes its fields. They are
    // public to be run alone.
    // The sender and the subject before and between the curly quotation
    // marks; without a subject the sender and the subject are emptied.
    void parseAndRemoveSubject(QString& str);
    // "E-mail"/"e-mail" (a message: the sender before it, the recipient up
    // to the last separator, or "the author") or "Online posting"/"online
    // posting" (a posting: the sender before it).
    void parseAndRemoveReceipientType(QString& str, const QString& separator);
    // A non-empty text is read as the sender.
    void parseAuthorIfExists(QString& str);
    // The date up to the first separator, else an empty date.
    void parseAndRemovePublishDate(QString& str, const QString& separator);
    // A posting's list up to the first separator (none when a date stands
    // there). A message keeps the recipient its recipient step found.
    void parseAndRemoveTitle(QString& str, const QString& separator);
    // The access date before "<" and the address up to ">", its scheme
    // "http://", "news:" or "ftp://" kept as the protocol; without an
    // address a lone date is the access date.
    void parseAndRemoveAccessDateAndWebsite(QString& str);

    void dumpModuleVariables(DumpVariables& d) const override;

private:
    QString getToString();
    QString getListString();
    QString getWebString();

    reference::IReferenceRecord& super() const;

    reference::IReferenceRecordPtr mSuper;
};

}  // namespace quillo::mla

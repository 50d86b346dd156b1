#pragma once
// Email: the Turabian/Chicago reference class of kind 4, e-mail messages (to
// a named person, to the paper's author, or posted to a mailing list). The
// style cites them in notes only: the bibliography pane is always disabled
// with its advice (Turabian 17.6.3).
//
//     auto mail = std::make_shared<turabian::Email>();
//     mail->getMetaData(settings);
//     mail->setDataSource(record);
//     settings->outputTemplate()->ToFormattedString(out, *mail, *record, false, true);
//     // "Sender, e-mail message to author, March 3, 2004."
//
// Items of the whole-reference and shortened-note templates (0 to 3, the
// same rows in both): 0 sender, 1 the recipient ("e-mail message to Jane
// Roe", "e-mail message to author", "e-mail to Birders mailing list"),
// 2 date, 3 the list's archive address (mailing lists only). No item is
// formatted, none has a checking key.
//
// Web addresses keep their scheme: an address typed with "https://" is
// stored with it and written as it stands; an "http://", "news://" or
// "ftp://" one keeps its scheme in the record's Protocol.
#include "common/errortrap/rirProtector.h"
#include "platform/automation/Object.h"
#include "references/interfaces/IOutputTemplateModel.h"
#include "references/interfaces/IReferenceBuilder.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace quillo::turabian {

class Email : public Object, public reference::IReferenceBuilder, public ModuleVariables {
public:
    Email() = default;
    // Releases the record.
    ~Email() override;

    void setDataSource(const reference::IReferenceRecordPtr& superClass) override;
    // The bibliography pane's advice, both date formats, the e-mail pane's
    // switches and the three templates (a reference::IFormatterSettings).
    void getMetaData(const ObjectPtr& formatterSettings) override;
    // Every e-mail entry is a note.
    bool IsFootnoteEntry(const QString& author, const QString& entry) override;
    // The recipient's name, the list's name or "author", after the first
    // lower-case "e-mail"; "" without one.
    QString FindTitleImpl(const QString& str, bool isFootnote, QString& decoratedStr, QString& subTitle) override;
    // An e-mail note cites no page: always "".
    QString extractPageNumberFromFootnote(QString& prevFootnoteStr) override;
    // Fills the four items; gives no answer (false), so the engine joins them.
    bool ToFormattedStringImpl(bool isFootnote, QStringList& items,
                               QList<reference::IFormattedStringPtr>& formattedItems, bool shortenedVersion) override;
    // Sender and recipient, date, address, notes; str ends empty.
    void parseEntry(QString& str, QString& titleStr, bool isFootnote) override;

    const reference::IReferenceRecordPtr& record() const { return mSuper; }

    void dumpModuleVariables(DumpVariables& d) const override;

private:
    void InitializeOutputTemplate(const std::shared_ptr<reference::IOutputTemplateModel>& outputTemplate);
    QString getTitleString();
    QString getWebString();
    void parseAndRemoveFromAndTo(QString& str, const QString& titleStr);
    void parseAndRemoveDate(QString& str);
    void parseAndRemoveWebSite(QString& str);
    void parseandRemoveNotes(QString& str);

    reference::IReferenceRecord& super() const;

    reference::IReferenceRecordPtr mSuper;
};

}  // namespace quillo::turabian

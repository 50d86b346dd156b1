#pragma once
// A reference record that only holds slot values, for tests of code that
// reads slots (templates, rules): every other member answers as a record
// without it would to a late-bound call, the error 438.
//
//     test::SlotRecord record;
//     record.values = QStringList(20);
//     record.values[16] = QStringLiteral("True");
#include "platform/automation/Error.h"
#include "references/interfaces/IReferenceRecord.h"

#include <QStringList>

namespace quillo::test {

class SlotRecord : public reference::IReferenceRecord {
public:
    QStringList values;

    QString value(qint16 slot) const override
    {
        if (slot < 0 || slot >= values.size())
            throw Error::subscriptOutOfRange(QStringLiteral("SlotRecord"));
        return values[slot];
    }
    void setValue(qint16 slot, const QString& newValue) override
    {
        if (slot < 0 || slot >= values.size())
            throw Error::subscriptOutOfRange(QStringLiteral("SlotRecord"));
        values[slot] = newValue;
    }
    reference::IReferenceRecordPtr clone() const override { throw missing("clone"); }
    bool isInPaper() const override { throw missing("isInPaper"); }
    reference::IFormattedStringPtr cachedString(bool) const override { throw missing("cachedString"); }
    void setCachedString(bool, const reference::IFormattedStringPtr&) override { throw missing("cachedString"); }
    void ClearCachedStrings() override { throw missing("ClearCachedStrings"); }
    QString authorStr(bool, bool) override { throw missing("authorStr"); }
    QString editorStr(bool, bool*) override { throw missing("editorStr"); }
    QString subWorkStr(bool) override { throw missing("subWorkStr"); }
    QString titleStr(bool, reference::IFormattedString*) override { throw missing("titleStr"); }
    QString pageFullStr(const QString&) override { throw missing("pageFullStr"); }
    QString parseCommon(qint16, QString&, QString*) override { throw missing("parseCommon"); }
    QString parseAuthorCommon(QString&, bool) override { throw missing("parseAuthorCommon"); }
    QString formatStr(qint16, QString&, bool) override { throw missing("formatStr"); }
    ObjectPtr outputTemplate(qint16) override { throw missing("outputTemplate"); }
    QString guessTitle(const QString&, bool) override { throw missing("guessTitle"); }
    bool isArticle(const QString&) const override { throw missing("isArticle"); }
    QString parseAndRemoveDate(QString&) override { throw missing("parseAndRemoveDate"); }
    QString AccessDate() override { throw missing("AccessDate"); }
    void setAccessDate(const QString&) override { throw missing("setAccessDate"); }
    QString author() const override { throw missing("author"); }
    void setAuthor(const QString&) override { throw missing("setAuthor"); }
    QString CompilerOrEditor() const override { throw missing("CompilerOrEditor"); }
    void setCompilerOrEditor(const QString&) override { throw missing("setCompilerOrEditor"); }
    QString CompilerOrEditorComboBox() const override { throw missing("CompilerOrEditorComboBox"); }
    void setCompilerOrEditorComboBox(const QString&) override { throw missing("setCompilerOrEditorComboBox"); }
    void ReprintFormatted(reference::IFormattedString&) override { throw missing("ReprintFormatted"); }
    QString Reprint() override { throw missing("Reprint"); }
    QString OriginalYear() override { throw missing("OriginalYear"); }
    QString EditionBook() override { throw missing("EditionBook"); }
    void setEditionBook(const QString&) override { throw missing("setEditionBook"); }
    QString EditionReference() override { throw missing("EditionReference"); }
    void setEditionReference(const QString&) override { throw missing("setEditionReference"); }
    bool isEditionType() const override { throw missing("isEditionType"); }
    void setIsEditionType(bool) override { throw missing("setIsEditionType"); }
    bool IncludeInFootnotes() const override { throw missing("IncludeInFootnotes"); }
    bool isChapter() const override { throw missing("isChapter"); }
    void setIsChapter(bool) override { throw missing("setIsChapter"); }
    bool isEditor() const override { throw missing("isEditor"); }
    void setIsEditor(bool) override { throw missing("setIsEditor"); }
    bool isJournal() const override { throw missing("isJournal"); }
    bool isNewspaper() const override { throw missing("isNewspaper"); }
    bool IsMultiVol() const override { throw missing("IsMultiVol"); }
    void setIsMultiVol(bool) override { throw missing("setIsMultiVol"); }
    QString keywords() const override { throw missing("keywords"); }
    void setKeywords(const QString&) override { throw missing("setKeywords"); }
    QString location() const override { throw missing("location"); }
    void setLocation(const QString&) override { throw missing("setLocation"); }
    QString MessageNumber() const override { throw missing("MessageNumber"); }
    void setMessageNumber(const QString&) override { throw missing("setMessageNumber"); }
    QString MultiPartComboBox() const override { throw missing("MultiPartComboBox"); }
    void setMultiPartComboBox(const QString&) override { throw missing("setMultiPartComboBox"); }
    QString MultiPartWork() override { throw missing("MultiPartWork"); }
    void setMultiPartWork(const QString&) override { throw missing("setMultiPartWork"); }
    QString Notes() const override { throw missing("Notes"); }
    void setNotes(const QString&) override { throw missing("setNotes"); }
    QString Number() const override { throw missing("Number"); }
    void setNumber(const QString&) override { throw missing("setNumber"); }
    QString ReferenceOwner() const override { throw missing("ReferenceOwner"); }
    void setReferenceOwner(const QString&) override { throw missing("setReferenceOwner"); }
    QString WebOwner() const override { throw missing("WebOwner"); }
    void setWebOwner(const QString&) override { throw missing("setWebOwner"); }
    bool isDOI(QString&) override { throw missing("isDOI"); }
    bool isPage(const QString&) override { throw missing("isPage"); }
    QString Page() override { throw missing("Page"); }
    QString PageCitation() override { throw missing("PageCitation"); }
    void setPage(const QString&) override { throw missing("setPage"); }
    void setPageRange(const QString&) override { throw missing("setPageRange"); }
    QString PageRange() override { throw missing("PageRange"); }
    QString PartPageRange(bool) override { throw missing("PartPageRange"); }
    QString Periodical() const override { throw missing("Periodical"); }
    void setPeriodical(const QString&) override { throw missing("setPeriodical"); }
    QString PeriodicalIsSupplemental() const override { throw missing("PeriodicalIsSupplemental"); }
    void setPeriodicalIsSupplemental(const QString&) override { throw missing("setPeriodicalIsSupplemental"); }
    void setPeriodicalType(const QString&) override { throw missing("setPeriodicalType"); }
    QString PeriodicalType() const override { throw missing("PeriodicalType"); }
    QString Place() override { throw missing("Place"); }
    void setPlace(const QString&) override { throw missing("setPlace"); }
    QString Protocol() const override { throw missing("Protocol"); }
    void setProtocol(const QString&) override { throw missing("setProtocol"); }
    QString PublishDate() override { throw missing("PublishDate"); }
    void setPublishDate(const QString&) override { throw missing("setPublishDate"); }
    QString Publisher() override { throw missing("Publisher"); }
    void setPublisher(const QString&) override { throw missing("setPublisher"); }
    qint16 RecipientType() const override { throw missing("RecipientType"); }
    void setRecipientType(qint16) override { throw missing("setRecipientType"); }
    QString ReferenceWork() const override { throw missing("ReferenceWork"); }
    void setReferenceWork(const QString&) override { throw missing("setReferenceWork"); }
    QString Series() override { throw missing("Series"); }
    void setSeries(const QString&) override { throw missing("setSeries"); }
    QString Subject() const override { throw missing("Subject"); }
    void setSubject(const QString&) override { throw missing("setSubject"); }
    QString SubWork() const override { throw missing("SubWork"); }
    void setSubWork(const QString&) override { throw missing("setSubWork"); }
    QString title() const override { throw missing("title"); }
    void setTitle(const QString&) override { throw missing("setTitle"); }
    QString Translator() const override { throw missing("Translator"); }
    void setTranslator(const QString&) override { throw missing("setTranslator"); }
    QString version() const override { throw missing("version"); }
    void setVersion(const QString&) override { throw missing("setVersion"); }
    QString Volume() const override { throw missing("Volume"); }
    void setVolume(const QString&) override { throw missing("setVolume"); }
    qint16 Votes() const override { throw missing("Votes"); }
    void setVotes(qint16) override { throw missing("setVotes"); }
    bool WebPageDiscontinued() const override { throw missing("WebPageDiscontinued"); }
    void setWebPageDiscontinued(bool) override { throw missing("setWebPageDiscontinued"); }
    QString WebSite() const override { throw missing("WebSite"); }
    void setWebSite(const QString&) override { throw missing("setWebSite"); }
    bool isYear(const QString&) override { throw missing("isYear"); }
    QString Year() override { throw missing("Year"); }
    void setYear(const QString&) override { throw missing("setYear"); }

private:
    static Error missing(const char* member)
    {
        return Error::notSupported(QString::fromLatin1(member), QStringLiteral("SlotRecord"));
    }
};

}  // namespace quillo::test

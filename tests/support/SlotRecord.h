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

private:
    static Error missing(const char* member)
    {
        return Error::notSupported(QString::fromLatin1(member), QStringLiteral("SlotRecord"));
    }
};

}  // namespace quillo::test

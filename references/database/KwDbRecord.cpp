#include "references/database/KwDbRecord.h"

#include <algorithm>

namespace quillo::reference {

namespace {

const QString kFieldSeparator = QStringLiteral("^^^");

}  // namespace

const QString KwDbRecord::kNotSynchronizable = QStringLiteral("-2");

KwDbRecord KwDbRecord::fromText(const QString& text) { return KwDbRecord(text.split(kFieldSeparator)); }

KwDbRecord KwDbRecord::stored(const QString& text)
{
    KwDbRecord record = fromText(text);
    while (record.mFields.size() < kFieldCount)
        record.mFields.append(QString());
    return record;
}

KwDbRecord KwDbRecord::make(const QString& key, const QString& kind, const QString& epoch, const QString& payload,
                            const QString& keywords, bool dirty, const QString& internalKey)
{
    return KwDbRecord(QStringList{key, kind, epoch, payload, keywords,
                                  dirty ? QStringLiteral("1") : QStringLiteral("0"), internalKey});
}

QString KwDbRecord::text() const { return join(mFields); }

QString KwDbRecord::join(const QStringList& fields) { return fields.join(kFieldSeparator); }

void KwDbRecord::resize(qsizetype n)
{
    if (mFields.size() > n)
        mFields.resize(n);
    while (mFields.size() < n)
        mFields.append(QString());
}

QString& KwDbRecord::field(Field field)
{
    if (mFields.size() <= field)
        resize(field + 1);
    return mFields[field];
}

bool KwDbRecord::isDeletion(const QStringList& fields) { return fields.size() < 2 || fields.at(Kind).isEmpty(); }

bool KwDbRecord::isDirty(const QStringList& fields)
{
    return isDeletion(fields) || (fields.size() > Dirty && fields.at(Dirty) == QStringLiteral("1"));
}

bool KwDbRecord::noBlankField() const
{
    return std::none_of(mFields.begin(), mFields.end(), [](const QString& w) { return w.isEmpty(); });
}

qint32 KwDbRecord::numericKey(bool* isNumber) const
{
    bool number = false;
    qint32 value = mFields.isEmpty() ? 0 : mFields.at(Key).trimmed().toInt(&number, 10);
    if (!number)
        value = 0;
    if (isNumber)
        *isNumber = number;
    return value;
}

QString KwDbRecord::toSyncValue(qint32& sortValue)
{
    bool isNumber = false;
    sortValue = numericKey(&isNumber);
    if (isDeletion()) {
        resize(3);
        mFields[Kind] = QStringLiteral("-1");
    } else if (isDirty()) {
        resize(5);
    } else {
        resize(3);
    }
    // A key that is no 32-bit decimal integer cannot be ordered or sent.
    if (!isNumber || !noBlankField())
        return {};
    return text();
}

bool KwDbRecord::isSynchronizable(const QString& text)
{
    if (text.isEmpty())
        return false;
    const qsizetype first = text.indexOf(kFieldSeparator);
    if (first < 0)
        return true;
    const qsizetype second = text.indexOf(kFieldSeparator, first + kFieldSeparator.size());
    if (second < 0)
        return true;
    const qsizetype from = second + kFieldSeparator.size();
    const qsizetype third = text.indexOf(kFieldSeparator, from);
    return QStringView(text).mid(from, third < 0 ? -1 : third - from) != kNotSynchronizable;
}

QString KwDbRecord::withEpoch(const QString& text, const QString& epoch)
{
    if (text.isEmpty())
        return {};
    KwDbRecord record = fromText(text);
    record.setEpoch(epoch);
    return record.text();
}

QString KwDbRecord::keyOf(const QString& text) { return text.section(kFieldSeparator, 0, 0); }

bool KwDbRecord::holdsSeparator(const QString& text)
{
    return text.contains(kFieldSeparator) || text.contains(kKwDbRecordSeparator);
}

}  // namespace quillo::reference

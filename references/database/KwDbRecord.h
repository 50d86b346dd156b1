#pragma once
// KwDbRecord: one record of the local reference database, its fields by
// name, and the one place that joins them on "^^^" and splits them again.
// The same type reads the records of the file, builds the sync values a
// request sends and reads the entries of the service's reply.
//
//     KwDbRecord r = KwDbRecord::stored(store.values()->Item(key).toString());
//     r.setPayload(payload);
//     r.setDirty(true);
//     store.values()->setItem(key, r.text());   // "12^^^0^^^5^^^P^^^kw^^^1^^^B_12"
//
// A record is seven fields: kwdbKey, referenceType (empty in a deletion
// entry), epoch ("-2" taken in while a document loaded, "0" new or changed,
// else the service's), payload, keywords, dirty ("1"/"0"), internalKey. The
// oldest file layout had six (no internalKey). A sync value is the first
// three fields of a record (a deletion's kind sent as "-1"), five when it is
// dirty. A reply entry has two fields (a removal), three (a new epoch) or
// four and more (a whole record). Fields are stored unescaped: a separator
// inside one would split the record, so none may hold one. Records are
// joined by kKwDbRecordSeparator in the file, in a request and in a reply.
#include <QString>
#include <QStringList>

namespace quillo::reference {

inline const QString kKwDbRecordSeparator = QStringLiteral("~~~");

class KwDbRecord {
public:
    enum Field : qsizetype { Key, Kind, Epoch, Payload, Keywords, Dirty, InternalKey };
    // The fields of a record of this store, and of the oldest layout.
    static constexpr qsizetype kFieldCount = 7;
    static constexpr qsizetype kOldLayoutFieldCount = 6;
    // The epoch of a record taken in while a document loaded: never sent.
    static const QString kNotSynchronizable;

    KwDbRecord() = default;
    explicit KwDbRecord(QStringList fields) : mFields(std::move(fields)) {}
    // The fields of a text as it has them (a reply entry, a sync value).
    static KwDbRecord fromText(const QString& text);
    // The fields of a held record, at least seven: a shorter or empty text
    // gets empty fields up to seven, so that it is handled as any other.
    static KwDbRecord stored(const QString& text);
    // A record of seven fields.
    static KwDbRecord make(const QString& key, const QString& kind, const QString& epoch, const QString& payload,
                           const QString& keywords, bool dirty, const QString& internalKey);

    // The fields joined on "^^^".
    QString text() const;
    static QString join(const QStringList& fields);

    const QStringList& fields() const { return mFields; }
    qsizetype fieldCount() const { return mFields.size(); }
    // Exactly `n` fields: the ones past it dropped, empty ones added.
    void resize(qsizetype n);

    // A field, "" when the record has too few.
    QString key() const { return mFields.value(Key); }
    QString kind() const { return mFields.value(Kind); }
    QString epoch() const { return mFields.value(Epoch); }
    QString payload() const { return mFields.value(Payload); }
    QString keywords() const { return mFields.value(Keywords); }
    QString internalKey() const { return mFields.value(InternalKey); }
    // The dirty field as it stands ("1", "0" or what the file held).
    QString dirtyField() const { return mFields.value(Dirty); }
    // A field to be handed on by reference (a listener of the users' stub
    // may change it), the record grown to it first.
    QString& field(Field field);
    // Setters grow the record to the field first.
    void setKind(const QString& kind) { set(Kind, kind); }
    void setEpoch(const QString& epoch) { set(Epoch, epoch); }
    void setPayload(const QString& payload) { set(Payload, payload); }
    void setKeywords(const QString& keywords) { set(Keywords, keywords); }
    void setDirty(bool dirty) { set(Dirty, dirty ? QStringLiteral("1") : QStringLiteral("0")); }
    void setInternalKey(const QString& internalKey) { set(InternalKey, internalKey); }

    // A deletion entry: fewer than two fields, or no kind.
    bool isDeletion() const { return isDeletion(mFields); }
    // Changed here and not yet acknowledged: a deletion, or dirty "1".
    bool isDirty() const { return isDirty(mFields); }
    // Acknowledged by the service: dirty "0".
    bool isClean() const { return dirtyField() == QStringLiteral("0"); }
    static bool isDeletion(const QStringList& fields);
    static bool isDirty(const QStringList& fields);
    // Whether no field is empty.
    bool noBlankField() const;
    // The key as a 32-bit decimal number (blanks around it allowed); 0 and
    // false when it is none.
    qint32 numericKey(bool* isNumber) const;

    // Cuts the record down to the fields a request sends it with and
    // answers their text, `sortValue` getting the key's number; "" when the
    // key is no number or a field sent is blank.
    QString toSyncValue(qint32& sortValue);

    // Whether a record text may go to the service (its epoch is not "-2"),
    // found without splitting the whole record: every record is asked at
    // each write of the file. An empty text is not.
    static bool isSynchronizable(const QString& text);
    // The record text with its epoch replaced ("" stays "").
    static QString withEpoch(const QString& text, const QString& epoch);
    // The first field of a record text.
    static QString keyOf(const QString& text);
    // Whether a text holds a field or a record separator.
    static bool holdsSeparator(const QString& text);

private:
    void set(Field field, const QString& value) { this->field(field) = value; }

    QStringList mFields;
};

}  // namespace quillo::reference

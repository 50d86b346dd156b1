#include "platform/automation/Dictionary.h"

#include "platform/automation/Error.h"

#include <QDate>
#include <QDateTime>

namespace quillo {

namespace {

enum KeyKind { EmptyKey, NullKey, NumberKey, TextKey, BooleanKey, DateKey, ObjectKey, OtherKey };

const QString kSource = QStringLiteral("Dictionary");

Error elementNotFound() { return Error(32811, QStringLiteral("Element not found"), kSource); }

}  // namespace

Dictionary::KeyId Dictionary::idOf(const QVariant& key) const
{
    KeyId id;
    if (!key.isValid()) {
        id.kind = EmptyKey;
        return id;
    }
    switch (key.metaType().id()) {
    case QMetaType::Nullptr:
        id.kind = NullKey;
        break;
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Float:
    case QMetaType::Double:
    case QMetaType::UChar:
    case QMetaType::SChar:
    case QMetaType::Char:
        id.kind = NumberKey;
        id.number = key.toDouble();
        if (id.number == 0)
            id.number = 0;  // -0.0 and 0.0 are one key
        break;
    case QMetaType::QString:
    case QMetaType::QChar:
        id.kind = TextKey;
        id.text = mode_ == BinaryCompare ? key.toString() : key.toString().toCaseFolded();
        break;
    case QMetaType::Bool:
        id.kind = BooleanKey;
        id.number = key.toBool() ? 1 : 0;
        break;
    case QMetaType::QDateTime:
        id.kind = DateKey;
        id.number = double(key.toDateTime().toMSecsSinceEpoch());
        break;
    case QMetaType::QDate:
        id.kind = DateKey;
        id.number = double(key.toDate().startOfDay(Qt::UTC).toMSecsSinceEpoch());
        break;
    case QMetaType::QVariantList:
    case QMetaType::QStringList:
        throw Error::typeMismatch(kSource);  // an array is never a key
    default:
        if (key.metaType() == QMetaType::fromType<ObjectPtr>()) {
            id.kind = ObjectKey;
            id.object = key.value<ObjectPtr>().get();
        } else {
            id.kind = OtherKey;
            id.text = QString::fromLatin1(key.metaType().name()) + QLatin1Char(':') + key.toString();
        }
    }
    return id;
}

void Dictionary::setCompareMode(CompareMethod mode)
{
    if (!entries_.empty())
        throw Error::invalidProcedureCall(kSource);
    mode_ = mode;
}

bool Dictionary::Exists(const QVariant& key) const
{
    return index_.contains(idOf(key));
}

void Dictionary::Add(const QVariant& key, const QVariant& item)
{
    KeyId id = idOf(key);
    if (index_.contains(id))
        throw Error::keyAlreadyExists(kSource);
    entries_.push_back(Entry{key, item});
    index_.insert(std::move(id), std::prev(entries_.end()));
}

QVariant Dictionary::Item(const QVariant& key) const
{
    auto it = index_.constFind(idOf(key));
    return it == index_.constEnd() ? QVariant() : it.value()->item;
}

void Dictionary::setItem(const QVariant& key, const QVariant& item)
{
    itemOrInsert(key) = item;
}

QVariant& Dictionary::itemOrInsert(const QVariant& key)
{
    KeyId id = idOf(key);
    auto it = index_.find(id);
    if (it != index_.end())
        return it.value()->item;
    entries_.push_back(Entry{key, QVariant()});
    index_.insert(std::move(id), std::prev(entries_.end()));
    return entries_.back().item;
}

void Dictionary::Remove(const QVariant& key)
{
    auto it = index_.find(idOf(key));
    if (it == index_.end())
        throw elementNotFound();
    entries_.erase(it.value());
    index_.erase(it);
}

void Dictionary::RemoveAll()
{
    index_.clear();
    entries_.clear();
}

QVariantList Dictionary::Keys() const
{
    QVariantList keys;
    keys.reserve(qsizetype(entries_.size()));
    for (const Entry& e : entries_)
        keys.append(e.key);
    return keys;
}

QVariantList Dictionary::Items() const
{
    QVariantList items;
    items.reserve(qsizetype(entries_.size()));
    for (const Entry& e : entries_)
        items.append(e.item);
    return items;
}

}  // namespace quillo

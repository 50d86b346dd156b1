#include "platform/automation/Dictionary.h"

#include "platform/automation/Error.h"

#include "platform/automation/VbConvert.h"

namespace quillo {

namespace {

enum KeyKind { EmptyKey, NullKey, NumberKey, TextKey, BooleanKey, DateKey, ErrorKey, ObjectKey };

const QString kSource = QStringLiteral("Dictionary");

Error elementNotFound() { return Error(32811, QStringLiteral("Element not found"), kSource); }

}  // namespace

Dictionary::KeyId Dictionary::idOf(const Variant& key) const
{
    KeyId id;
    switch (key.type()) {
    case VariantType::Empty:
        id.kind = EmptyKey;
        break;
    case VariantType::Null:
        id.kind = NullKey;
        break;
    case VariantType::Integer:
    case VariantType::Long:
    case VariantType::Single:
    case VariantType::Double:
    case VariantType::Currency:
    case VariantType::Byte:
        id.kind = NumberKey;
        id.number = vb::CDbl(key);
        if (id.number == 0)
            id.number = 0;  // -0.0 and 0.0 are one key
        break;
    case VariantType::String:
        id.kind = TextKey;
        id.text = mode_ == BinaryCompare ? *key.get<QString>() : key.get<QString>()->toCaseFolded();
        break;
    case VariantType::Boolean:
        id.kind = BooleanKey;
        id.number = *key.get<bool>() ? 1 : 0;
        break;
    case VariantType::Date:
        id.kind = DateKey;
        id.number = key.get<DateValue>()->serial;
        break;
    case VariantType::Error:
        id.kind = ErrorKey;
        id.number = key.get<ErrorValue>()->code;
        break;
    case VariantType::Object:
    case VariantType::DataObject:
        id.kind = ObjectKey;
        id.object = key.object().get();
        break;
    default:
        throw Error::typeMismatch(kSource);  // an array is never a key
    }
    return id;
}

void Dictionary::setCompareMode(CompareMethod mode)
{
    if (!entries_.empty())
        throw Error::invalidProcedureCall(kSource);
    mode_ = mode;
}

bool Dictionary::Exists(const Variant& key) const { return index_.contains(idOf(key)); }

void Dictionary::Add(const Variant& key, const Variant& item)
{
    KeyId id = idOf(key);
    if (index_.contains(id))
        throw Error::keyAlreadyExists(kSource);
    entries_.push_back(Entry{key, item});
    index_.insert(std::move(id), std::prev(entries_.end()));
}

Variant Dictionary::Item(const Variant& key) const
{
    auto it = index_.constFind(idOf(key));
    return it == index_.constEnd() ? Variant() : it.value()->item;
}

void Dictionary::setItem(const Variant& key, const Variant& item) { itemOrInsert(key) = item; }

Variant& Dictionary::itemOrInsert(const Variant& key)
{
    KeyId id = idOf(key);
    auto it = index_.find(id);
    if (it != index_.end())
        return it.value()->item;
    entries_.push_back(Entry{key, Variant()});
    index_.insert(std::move(id), std::prev(entries_.end()));
    return entries_.back().item;
}

void Dictionary::Remove(const Variant& key)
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

VariantArray Dictionary::Keys() const
{
    QList<Variant> keys;
    keys.reserve(qsizetype(entries_.size()));
    for (const Entry& e : entries_)
        keys.append(e.key);
    return VariantArray::fromList(std::move(keys));
}

VariantArray Dictionary::Items() const
{
    QList<Variant> items;
    items.reserve(qsizetype(entries_.size()));
    for (const Entry& e : entries_)
        items.append(e.item);
    return VariantArray::fromList(std::move(items));
}

}  // namespace quillo

#pragma once
// The scripting runtime's Dictionary: keys and items are VB values, kept in
// the order they were added.
//
// Keys: numbers are one key by value, whatever their type (Integer 1, Long 1
// and Double 1.0 are the same key), but a number and a text are never the
// same key (1 and "1" differ). Booleans, dates, Empty and objects (by
// identity) are keys of their own kinds. In TextCompare mode, text keys
// compare without regard to case; the key keeps the spelling it was added
// with.
//
// Reading a missing key gives Empty and leaves the dictionary as it was (the
// scripting runtime would add the key); `itemOrInsert` is the explicit way
// to add it on reading where a caller relies on that.
//
// Errors are VB's: Add of a key already there raises 457, Remove of a missing
// key 32811, changing CompareMode of a dictionary that holds items 5, and a
// list as a key 13. Lookups, additions and removals take constant time.
#include "platform/automation/Object.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>

#include <list>

namespace quillo {

class Dictionary : public Object {
public:
    enum CompareMethod { BinaryCompare = 0, TextCompare = 1, DatabaseCompare = 2 };

    Dictionary() = default;
    explicit Dictionary(CompareMethod mode) : mode_(mode) {}
    Dictionary(const Dictionary&) = delete;  // shared by reference, as an object is
    Dictionary& operator=(const Dictionary&) = delete;

    CompareMethod CompareMode() const { return mode_; }
    void setCompareMode(CompareMethod mode);

    int Count() const { return int(entries_.size()); }
    bool Exists(const QVariant& key) const;

    void Add(const QVariant& key, const QVariant& item);
    // The key's item; Empty (an invalid QVariant) when the key is missing.
    QVariant Item(const QVariant& key) const;
    // Sets the key's item, adding the key at the end when it is missing.
    void setItem(const QVariant& key, const QVariant& item);
    // The key's item, added as Empty first when the key is missing.
    QVariant& itemOrInsert(const QVariant& key);

    void Remove(const QVariant& key);
    void RemoveAll();

    // Keys and items in the order the keys were added.
    QVariantList Keys() const;
    QVariantList Items() const;

private:
    // A key reduced to what decides its identity.
    struct KeyId {
        int kind = 0;
        double number = 0;
        QString text;
        const void* object = nullptr;
        bool operator==(const KeyId& o) const
        {
            return kind == o.kind && number == o.number && text == o.text && object == o.object;
        }
        friend size_t qHash(const KeyId& k, size_t seed = 0)
        {
            return qHashMulti(seed, k.kind, k.number, k.text, quintptr(k.object));
        }
    };
    struct Entry {
        QVariant key;
        QVariant item;
    };
    using Entries = std::list<Entry>;

    KeyId idOf(const QVariant& key) const;

    CompareMethod mode_ = BinaryCompare;
    Entries entries_;
    QHash<KeyId, Entries::iterator> index_;
};

}  // namespace quillo

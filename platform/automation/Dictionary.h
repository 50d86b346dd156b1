#pragma once
// The scripting runtime's Dictionary: keys and items are VB values, kept in
// the order they were added.
//
// Keys: numbers are one key by value, whatever their type (Integer 1, Long 1,
// Double 1.0 and Currency 1 are the same key), but a number and a text are
// never the same key (1 and "1" differ). Booleans, dates, Empty, Null, error
// values and objects (by identity; Nothing is one key) are keys of their own
// kinds. In TextCompare mode, text keys compare without regard to case, as
// VB's text comparison does; the key keeps the spelling it was added with.
//
// Reading a missing key gives Empty and leaves the dictionary as it was (the
// scripting runtime would add the key); `itemOrInsert` is the explicit way
// to add it on reading where a caller relies on that.
//
// Errors are VB's: Add of a key already there raises 457, Remove of a missing
// key 32811, changing CompareMode of a dictionary that holds items 5, and an
// array as a key 13. Lookups, additions and removals take constant time.
#include "platform/automation/Variant.h"

#include <QHash>
#include <QString>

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
    bool Exists(const Variant& key) const;

    void Add(const Variant& key, const Variant& item);
    // The key's item; Empty when the key is missing.
    Variant Item(const Variant& key) const;
    // Sets the key's item, adding the key at the end when it is missing.
    void setItem(const Variant& key, const Variant& item);
    // The key's item, added as Empty first when the key is missing.
    Variant& itemOrInsert(const Variant& key);

    void Remove(const Variant& key);
    void RemoveAll();

    // Keys and items in the order the keys were added, as 0-based Variant()
    // arrays (0 To -1 when the dictionary is empty).
    VariantArray Keys() const;
    VariantArray Items() const;
    // Calls visit(key, item) for each entry in that order, without copying
    // the entries, until it answers false; the dictionary must not change
    // meanwhile.
    template <class Visit>
    void forEach(Visit&& visit) const
    {
        for (const Entry& e : entries_)
            if (!visit(e.key, e.item))
                return;
    }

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
        Variant key;
        Variant item;
    };
    using Entries = std::list<Entry>;

    KeyId idOf(const Variant& key) const;

    CompareMethod mode_ = BinaryCompare;
    Entries entries_;
    QHash<KeyId, Entries::iterator> index_;
};

}  // namespace quillo

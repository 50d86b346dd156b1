#pragma once
// IRevizeRodeziroAdapter: the adapter to the user's local reference database
// (SerializerRevizeRodeziro) as the reference controller holds it: besides
// what the document store hands it (ISerializerRevizeRodeziro), it is reset
// and loaded with each document, writes the database file, pairs internal
// keys with shared keys, synchronises with the service and keeps the updates
// deferred while the user edits.
//
//     adapter->Reset();          // fresh worker, keyword index and key map
//     ...models load the document's references...
//     adapter->LoadDatabase();   // then the local database's references
#include "references/store/ISerializerRevizeRodeziro.h"

#include <QString>

#include <memory>

namespace quillo::reference {

class IRevizeRodeziroAdapter : public ISerializerRevizeRodeziro {
public:
    virtual void Reset() = 0;
    virtual void LoadDatabase() = 0;
    virtual void writeToPermanentStorage() = 0;
    // Adds "<kind>^^^<key>" under kwdbKey unless kwdbKey has an entry.
    virtual void registerKwDbKey(const QString& key, const QString& kwdbKey, qint32 referenceType) = 0;
    // Whether the local database holds a record under the shared key.
    virtual bool exists(const QString& kwdbKey) = 0;
    virtual void synchronize(bool rebuild, bool isClosing) = 0;
    virtual bool hasDeferredRevizeRodeziroUpdates() = 0;
    virtual void RevizeRodeziroExecuteDeferredUpdates() = 0;
    // The database was read while an earlier session's synchroniser still
    // sent that session's changes; it is read again once that has ended.
    virtual bool waitsForSynchroniser() { return false; }
};

using IRevizeRodeziroAdapterPtr = std::shared_ptr<IRevizeRodeziroAdapter>;

}  // namespace quillo::reference

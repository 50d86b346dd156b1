#pragma once
// ISerializerRevizeRodeziro: what the document reference store asks of the
// adapter to the user's own shared-reference database (the class
// SerializerRevizeRodeziro). The store hands it every reference it stores,
// relocates or removes, so that the document and the local database hold the
// same payload (see Serializer.h for the payload layout).
//
//     adapter->add(key, kwdbKey, payload, oldLocation, newLocation, 0, keywords, {.firstLoad = true});
//     adapter->remove(kwdbKey);
//
// "No adapter" is a null pointer: a kind that does not take part in the
// shared database gets none, and the store then only works on the document.
#include "platform/automation/Object.h"

#include <QString>

#include <memory>

namespace quillo::reference {

// The three flags a store passes along with a reference, named at the call.
struct SerializeFlags {
    // The reference was just read from the document: nothing is written back.
    bool firstLoad = false;
    // The local database is being rebuilt from the service.
    bool rebuild = false;
    // An old document is being rewritten in the current layout.
    bool upgradingDatabase = false;
};

class ISerializerRevizeRodeziro : public Object {
public:
    // Stores or replaces the database record of `kwdbKey` with the payload,
    // the reference's new location and search keywords; `internalKey` is its
    // key in the document, `referenceType` its kind (0 to 4, -1 for a
    // reference that leaves the paper for the database).
    virtual void add(const QString& internalKey, const QString& kwdbKey, const QString& payload,
                     const QString& oldLocation, const QString& newLocation, qint32 referenceType,
                     const QString& newKeywords, SerializeFlags flags) = 0;
    // Replaces the payload of an existing record; nothing for a missing one.
    virtual void update(const QString& kwdbKey, const QString& payload) = 0;
    // Drops the record, or marks it deleted for the next synchronisation.
    virtual void remove(const QString& kwdbKey) = 0;
    // The database's record text for `kwdbKey` ("" when it has none);
    // `payloadWithUpdatedLocation` is the caller's current payload, which the
    // database may fill in when it is empty.
    virtual QString getPayload(const QString& kwdbKey, QString& payloadWithUpdatedLocation) = 0;
};

using ISerializerRevizeRodeziroPtr = std::shared_ptr<ISerializerRevizeRodeziro>;

}  // namespace quillo::reference

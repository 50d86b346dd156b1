#pragma once
// ISerializerKwDb: what the shared-database adapter asks of the local
// reference database worker, which keeps the database file's records under
// their shared keys, writes the file and synchronises it with the service.
// The worker reports back only through the callback stub it is initialised
// with, synchronously inside these calls.
//
//     worker->Initialize(prefix, stub, http);
//     worker->LoadDatabase(false, false);   // addToModel per live record
#include "platform/automation/Object.h"
#include "references/database/KwDbCallbackStub.h"

#include <QString>

#include <memory>

namespace quillo::reference {

class ISerializerKwDb {
public:
    virtual ~ISerializerKwDb() = default;
    // Starts a new, empty record store that reports to `callback` and posts
    // its requests through `http` under `httpPrefix`.
    virtual void Initialize(const QString& httpPrefix, const KwDbCallbackStubPtr& callback, const ObjectPtr& http) = 0;
    virtual void LoadDatabase(bool forceSynchronization, bool forceDirty) = 0;
    // Stores or replaces a record; returns the keywords it carried before
    // when they were replaced ("" for a new or kept record). `newKeywords`
    // comes back emptied when a held record was kept as it was.
    virtual QString add(const QString& internalKey, const QString& kwdbKey, const QString& payload,
                        qint32 referenceType, QString& newKeywords, bool firstLoad, bool rebuild,
                        bool upgradingDatabase) = 0;
    virtual void update(const QString& kwdbKey, const QString& payload) = 0;
    // True when it held a non-empty record and dropped or marked it.
    virtual bool remove(const QString& kwdbKey) = 0;
    virtual bool exists(const QString& kwdbKey) = 0;
    // "0^^^votes^^^kind^^^payload", or "" when it holds no record; an empty
    // `payloadWithUpdatedLocation` comes back holding the stored payload.
    virtual QString getPayload(const QString& kwdbKey, qint16 votes, QString& payloadWithUpdatedLocation) = 0;
    virtual bool hasDeferredRevizeRodeziroUpdates() = 0;
    virtual void RevizeRodeziroExecuteDeferredUpdates() = 0;
    virtual void synchronize(bool rebuild, bool isClosing) = 0;
    virtual void writeToPermanentStorage() = 0;
    // The load found an earlier session's synchroniser still at work: the
    // records are the file's as it stood, and the request waits for its end.
    virtual bool waitsForSynchroniser() const { return false; }
};

using ISerializerKwDbPtr = std::shared_ptr<ISerializerKwDb>;

}  // namespace quillo::reference

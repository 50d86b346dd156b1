#pragma once
// SerializerKwDb: the local store of the user's shared references and its
// encrypted file, in the reference library and in the synchroniser program.
//
//     SerializerKwDb store(context());                 // the cipher keyed with the pass phrase
//     store.Initialize(prefix, adapterStub, http);     // an empty record dictionary
//     store.LoadDatabase(false, false);                // the file's records, then the synchronisation
//     store.writeToPermanentStorage();                 // when dirty
//
// A record is seven fields joined by "^^^" (KwDbRecord.h reads and writes
// them): kwdbKey, referenceType (empty in a deletion entry), epoch ("-2"
// taken in while a document loaded, "0" new or changed, else the service's),
// payload, keywords, dirty ("1"/"0"), internalKey. The dictionary maps
// kwdbKey to the record text, in the order the records entered it, which is
// the order of the file.
//
// The file, databaseFolder + "database.qdb" (DatabaseSettings.h; its bytes,
// cipher and locks in KwDbFile.h), holds the cipher's framed form
// (CRijndael.h) of the UTF-16LE text "ver 1" followed by the synchronisable
// records (epoch not "-2"), all joined by "~~~"; files without that header
// hold six-field records and are converted when loaded.
// New folders are made 0700 (existing ones lose the others' access, the
// owner's bits stay) and the file is written 0600, through a temporary file
// renamed over the old one; the store never writes a zero-byte file (an
// empty store removes it), so one is damage.
//
// A read that does not take in the whole file fails, and nothing is sent
// (no request, no hand-off) until the users have chosen what to keep: the
// read leaves a hold beside the file (KwDbFile::hold) that the next sessions
// keep to, and their first load asks whether to keep the records read, to
// put the copy back, or to decide later (askAboutHeldRecords). The users
// hear of the failure once, in a message naming where the file as it was is
// kept, and in the status. A file whose length prefix or first block is
// damaged is read block by block: each block that deciphers to text is
// read, and each whole record in them kept. A file that does not decipher
// (a zero-byte one among them) is renamed aside
// ("database.qdb.unreadable", a number added when that is taken; a copy of
// the same bytes serves again) and the store starts empty. A file cut short
// keeps every record of its whole blocks but the one it ends in; a record of
// more or fewer than seven fields (a damaged block that joined two records,
// or cut one) is not taken in. Such a file is copied aside at the load and
// the store is dirty, so that its next write keeps what did read whole; when
// no copy can be made, no write replaces the file. A write that fails (a
// read-only file or folder) leaves the store dirty, so that the file keeps
// its changed records for the next run, and tells the users once until a
// write succeeds. A store that has not loaded writes nothing and stays dirty.
//
// A reply's status counts the entries it applied. It changes only what its
// request sent: entries with the store's own
// epochs ("-2", "0"), and records with a kind outside 0 to 4 or a key that is
// no number, are refused; a record the user changed since the request went
// out keeps the change for the next request (the request, the reply and the
// refusals are in KwDbSyncSession.h). The locks beside the file, and how a
// load waits for an earlier session's synchroniser, are in
// DatabaseSettings.h.
//
// The record operations (add, update, remove, getPayload) mark a changed
// record dirty ("1") and the store dirty; a record taken in while a document
// loads (add with firstLoad) stays in memory only until it changes. No field
// may hold a separator: add and update refuse a payload or keywords that
// hold "^^^" or "~~~" and store nothing.
#include "common/errortrap/rirProtector.h"
#include "platform/automation/Dictionary.h"
#include "platform/automation/LibraryContext.h"
#include "platform/automation/Object.h"
#include "references/database/ISerializerKwDb.h"
#include "references/database/KwDbCallbackStub.h"
#include "references/database/KwDbFile.h"
#include "references/database/KwDbRecord.h"
#include "references/database/KwDbSyncSession.h"

#include <QString>
#include <QStringList>

#include <QHash>

#include <array>
#include <memory>
#include <optional>

namespace quillo::reference {

class SerializerKwDb : public ISerializerKwDb, public IKwDbCallbackEvents, public ModuleVariables {
public:
    // The stub's delete and update events stay callable beside the store's
    // own helpers of the same names below.
    using IKwDbCallbackEvents::deleteEntry;
    using IKwDbCallbackEvents::updateEntry;

    explicit SerializerKwDb(LibraryContext& ctx);
    // Detaches from its own stub, cancels pending posts, then writes.
    ~SerializerKwDb() override;
    SerializerKwDb(const SerializerKwDb&) = delete;
    SerializerKwDb& operator=(const SerializerKwDb&) = delete;

    void Initialize(const QString& httpPrefix, const KwDbCallbackStubPtr& callbacktoSerializerRevizeRodeziro,
                    const ObjectPtr& http) override;
    void LoadDatabase(bool forceSynchronization, bool forceDirty) override;
    void writeToPermanentStorage() override;
    // Marks a synchronisation under way for other processes (the lock
    // "database.qdb.synchronising", DatabaseSettings.h), waiting with the
    // message loop for an earlier synchroniser to end, and holds it until the
    // store ends. The synchroniser program holds it for its whole run; the
    // database file's own lock is taken only around each read and write.
    // False when another process held it for the whole wait.
    bool holdSynchronisationLock();
    // Whether another process (an earlier run's synchroniser) holds the
    // synchronisation lock now.
    bool synchronisationElsewhere();
    // A load that found another process's synchronisation under way read the
    // file as it stood and waits, without a request of its own, until that
    // synchronisation has ended: then it reads the file again and sends.
    bool waitsForSynchroniser() const override { return mSession.waitsForSynchroniser(); }

    // ---- The record operations
    bool exists(const QString& kwdbKey) override;
    // Keeps a held record whose payload is unchanged (or any, while
    // upgrading), emptying `newKeywords`; otherwise replaces it or adds a new
    // one. Returns the previous keywords when they were replaced, else "".
    QString add(const QString& internalKey, const QString& kwdbKey, const QString& payload, qint32 referenceType,
                QString& newKeywords, bool firstLoad, bool rebuild, bool upgradingDatabase) override;
    // The payload of a held record only; nothing is marked.
    void update(const QString& key, const QString& payload) override;
    // Drops a record the service never had, else leaves a deletion entry;
    // the users' stub drops its keywords from the index.
    bool remove(const QString& key) override;
    QString getPayload(const QString& kwdbKey, qint16 Votes, QString& payloadWithUpdatedLocation) override;

    // ---- The synchronisation, passed on to the session (KwDbSyncSession.h)
    bool hasDeferredRevizeRodeziroUpdates() override { return mSession.hasDeferredRevizeRodeziroUpdates(); }
    void RevizeRodeziroExecuteDeferredUpdates() override { mSession.RevizeRodeziroExecuteDeferredUpdates(); }
    // The service's reply, read in the current state.
    void mCallbackToMe_PostComplete(QString& str) { mSession.handleReply(str, mSession.state()); }
    void PostCompleteImpl(const QStringList& entries, bool forceUpdate)
    {
        mSession.PostCompleteImpl(entries, forceUpdate);
    }
    void processDeletedEntry(const QString& key, const QString& entry, bool needToDeferUpdate, qint32& numDeferred,
                             bool& updatedModel)
    {
        mSession.processDeletedEntry(key, entry, needToDeferUpdate, numDeferred, updatedModel);
    }
    void processUpdatedEpoch(const QString& key, const QString& epoch, bool& updatedModel)
    {
        mSession.processUpdatedEpoch(key, epoch, updatedModel);
    }
    bool updateEpoch(const QString& key, const QString& epoch) { return mSession.updateEpoch(key, epoch); }
    void deleteEntry(const QString& key) { mSession.deleteEntry(key); }
    void updateEntry(const QString& kwdbKey, QStringList words) { mSession.updateEntry(kwdbKey, std::move(words)); }
    void deferUpdate(const QString& entry, qint32& j) { mSession.deferUpdate(entry, j); }
    QStringList deferredUpdates() const { return mSession.deferredUpdates(); }
    void synchronize(bool rebuild, bool isClosing) override { mSession.synchronize(rebuild, isClosing); }
    bool synchronizeImpl(bool isClosing) { return mSession.synchronizeImpl(isClosing); }
    void synchronizeWithServer(StringArray& sortedSyncValues, bool isClosing)
    {
        mSession.synchronizeWithServer(sortedSyncValues, isClosing);
    }
    QString httpPrefix() { return mSession.httpPrefix(); }
    void getAllRecordsFromServer() { mSession.getAllRecordsFromServer(); }
    void firePostCompleteEvent() { mSession.firePostCompleteEvent(); }
    qint32 state() const { return mSession.state(); }
    // Each reply handed to the reply handling, as "state|reply".
    const QStringList& handledReplies() const { return mSession.handledReplies(); }

    // ---- Inside the store, public for the tests
    QString openDatabase();
    qint16 parseHeader(const QString& header);
    bool convertDatabaseEntry(QStringList& words, qint16 version);
    void parseDatabase(const QString& str, QStringList& syncValues, bool forceDirty);
    // Orders positions intBottom to intTop by their sort values, ascending,
    // moving the payloads alike; equal values keep their order.
    static void quickSortPayload(QList<qint32>& lngArray, QStringList& payloadArray, qsizetype intBottom,
                                 qsizetype intTop);
    // The user's data folder (or, for programFiles, the install prefix),
    // followed by "/"; empty after "Could not get root path".
    QString rootPath(bool programFiles);

    // Record tests and sync values (KwDbRecord.h).
    static QString buildSyncValue(QStringList& words, qint32& sortValue);
    static QString replaceEpoch(const QString& str, const QString& epoch);
    static bool NonBlankElementsInArray(const QStringList& words);
    static bool isSynchronizable(const QString& str);
    static bool isDeletedEntry(const QStringList& words);
    static bool isDirtyEntry(const QStringList& words);

    // What the tests look at.
    const std::shared_ptr<Dictionary>& values() const { return mValues; }
    bool isDirty() const { return mIsDirty; }
    void setDirty(bool dirty) { mIsDirty = dirty; }
    const QString& filePath() const { return mFile.path(); }
    const QStringList& lastSyncValues() const { return mSession.lastSyncValues(); }
    const KwDbCallbackStubPtr& ownStub() const { return mCallbackToMe; }

    void dumpModuleVariables(DumpVariables& d) const override;

private:
    // The session reads and changes the records, the read state and the
    // file as the store's own code does.
    friend class KwDbSyncSession;

    // Whether add leaves a held record as it is instead of replacing it.
    bool forceAdd(bool rebuild, bool upgradingDatabase, const QString& oldPayload, const QString& newPayload);
    bool deleteReferenceThatNeverReachedTheServer(const QString& epoch);

    // The store's own stub: the service's reply to a request.
    void PostComplete(QString& str) override { mSession.handleReply(str, mSession.state()); }
    // Keeps the records as they are now as the ones the last read found.
    void rememberReadRecords();
    // The record text under the key, or nothing when none is held.
    std::optional<QString> storedRecord(const QString& key) const;
    // After a read that failed: the copy of the file kept, the users told,
    // nothing sent.
    void reportReadFailure();
    // Tells the users once that a write failed, and why.
    void tellUnstored(const QString& why);
    // The database file's path, also before a load has taken it as the
    // store's own; "" without a folder.
    QString databaseFile();
    // Moves a file that does not decipher aside; when it cannot be moved,
    // no write replaces it before a copy is kept.
    void putUnreadableAside();
    // Whether text read block by block holds a whole record of this store.
    static bool holdsWholeRecords(const QString& text);
    // Where an earlier damaged read holds the synchronisation back
    // (KwDbFile::hold), asks the users once a session whether to keep the
    // records read (true: synchronisation goes on), to put the copy back, or
    // to decide later; false while nothing may be sent.
    bool askAboutHeldRecords();
    QString databaseFolderPath();

    LibraryContext& ctx_;

    // The file, its cipher and its locks; the synchronisation lock is
    // released after the destructor's write.
    KwDbFile mFile;
    bool mIsDirty = false;
    std::array<QString, 4> mPayload{};
    std::shared_ptr<Dictionary> mValues;
    KwDbCallbackStubPtr mCallbackToSerializerRevizeRodeziro;
    KwDbCallbackStubPtr mCallbackToMe;

    // The records as the last read found them, by key.
    QHash<QString, QString> mReadRecords;
    // Non-empty elements a read could not take in (too few fields, a
    // failure) and of which no copy is kept yet: the next write keeps a
    // copy of the file first.
    qsizetype mUnreadElements = 0;
    // The last read: failed (not all of the file taken in), the file cut
    // short, the elements it could not take in, where an undecipherable
    // file was moved.
    bool mReadFailed = false;
    bool mReadCutShort = false;
    // Nothing is sent: a damaged read of this session or one whose hold an
    // earlier session left, not chosen about yet; the users were asked.
    bool mSendingHeld = false;
    bool mAskedAboutHeld = false;
    qsizetype mReadUnread = 0;
    QString mReadAside;
    // The copy the users were last told of.
    QString mToldCopy;
    // The last write failed; the users were told of a failed write and not
    // of a successful one since; the store is ending (no message then).
    bool mLastWriteFailed = false;
    bool mToldUnstored = false;
    bool mEnding = false;
    // The file read was of the oldest layout (no header).
    bool mLoadedOldLayout = false;

    // The request, the reply and the deferred list.
    KwDbSyncSession mSession;
};

}  // namespace quillo::reference

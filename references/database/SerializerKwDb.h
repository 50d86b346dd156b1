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
// renamed over the old one; a zero-byte file is an empty store.
//
// A read that does not take in the whole file fails, and until a load reads
// the file whole again nothing is sent: no request, no hand-off. The users
// hear it once, in a message naming where the file as it was is kept, and
// in the status. A non-empty file that does not decipher is renamed aside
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
// out keeps the change for the next request. The locks beside the file, and
// how a load waits for an earlier session's synchroniser, are in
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

#include <QString>
#include <QStringList>

#include <QHash>
#include <QTimer>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace quillo::reference {

// Starts the synchroniser program with the request prefix as its one
// argument: no shell, no window, not waited for; false when it could not
// be started. Kept in the holder context's state; QProcess::startDetached
// unless a test installs another.
using SynchroniserStarter = std::function<bool(const QString& program, const QString& prefix)>;
SynchroniserStarter& synchroniserStarter(LibraryContext& ctx);

// How long a synchronisation request has, counted from its posting, to be
// answered before a close that finds it still out hands over without it
// (the service on the same network answers in far less).
inline constexpr int kClosingGraceMs = 500;

class SyncRequestRelay;

// What one request sent: each key with its sync value as built (before "&"
// became "amp;"). A reply answers these states of the records; a record
// changed since waits for the next request, and the reply leaves it alone.
using SentValues = QHash<QString, QString>;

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
    bool waitsForSynchroniser() const override { return mWaitTimer != nullptr; }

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
    // True exactly when the last pass deferred entries that wait to be applied.
    bool hasDeferredRevizeRodeziroUpdates() override;
    // Applies the deferred entries as a forced pass over a copy of the list;
    // an entry whose stored record changed since it was deferred is dropped,
    // so that the local change goes out with the next request.
    void RevizeRodeziroExecuteDeferredUpdates() override;

    // ---- The service's reply
    // A reply is a count, then "~~~" and entries joined by "~~~": two fields
    // a removal, three a new epoch, four or more a whole record. The users'
    // stub is asked per entry whether changes of its kind wait (the deferred
    // list), and hears each change, the number deferred and one status text.
    // Without a users' stub (the synchroniser program) the store is changed
    // and written, and nothing is raised or deferred.
    void mCallbackToMe_PostComplete(QString& str);
    // The pass over the entries in the current state; with `forceUpdate`
    // nothing is deferred.
    void PostCompleteImpl(const QStringList& entries, bool forceUpdate);
    void processDeletedEntry(const QString& key, const QString& entry, bool needToDeferUpdate, qint32& numDeferred,
                             bool& updatedModel);
    void processUpdatedEpoch(const QString& key, const QString& epoch, bool& updatedModel);
    bool updateEpoch(const QString& key, const QString& epoch);
    void deleteEntry(const QString& key);
    void updateEntry(const QString& kwdbKey, QStringList words);
    void deferUpdate(const QString& entry, qint32& j);
    // The deferred entries' texts, in the order they were deferred.
    QStringList deferredUpdates() const;

    // ---- The synchronisation request
    // An ordinary synchronisation sends every record (clean ones with their
    // epochs); a rebuild (state 1) uploads, and after its reply downloads
    // everything (state 2); at close the changed records are left to the
    // synchroniser program, which is started after the pending requests are
    // abandoned (their replies are no longer read) and the file is written.
    void synchronize(bool rebuild, bool isClosing) override;
    bool synchronizeImpl(bool isClosing);
    // A list without storage posts the prefix alone (or, at close, starts
    // nothing); values that are all empty or "-2" hand "0" to the reply.
    void synchronizeWithServer(StringArray& sortedSyncValues, bool isClosing);
    // The users' stub's page address with "cmd=sync&payload=" added to its
    // query, taken afresh; without a users' stub the prefix Initialize got.
    QString httpPrefix();
    void getAllRecordsFromServer();
    // The post-complete step of a rebuild: the download after the upload,
    // then back to state 0.
    void firePostCompleteEvent();
    qint32 state() const { return mState; }
    // Each reply handed to the reply handling, as "state|reply".
    const QStringList& handledReplies() const { return mHandledReplies; }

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

    // Record tests and sync values.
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
    const QStringList& lastSyncValues() const { return mLastSyncValues; }
    const KwDbCallbackStubPtr& ownStub() const { return mCallbackToMe; }

    void dumpModuleVariables(DumpVariables& d) const override;

private:
    // Whether add leaves a held record as it is instead of replacing it.
    bool forceAdd(bool rebuild, bool upgradingDatabase, const QString& oldPayload, const QString& newPayload);
    bool deleteReferenceThatNeverReachedTheServer(const QString& epoch);

    // The store's own stub: the service's reply to a request.
    void PostComplete(QString& str) override;
    // The reply to a request posted in `state` that sent `sent` (null: not
    // known, every dirty record counts as sent).
    void handleReply(QString& str, qint32 state, const SentValues* sent = nullptr);
    // The reply's pass in a store without a users' stub (the synchroniser
    // program): the file is read again under its lock, so that what the
    // reference library wrote meanwhile is what the reply is applied to,
    // and the lock is held until the pass has written.
    void handleReplyUnderLock(QString& str, qint32 state, const SentValues* sent);
    // What the post-complete step does for a reply read in `state`.
    void postCompleteStep(qint32 state);
    // One pass; `kept` holds, for a forced pass over deferred entries, each
    // entry's stored record at the time it was deferred. Only a pass over
    // the reply to the download (`fullList`) treats unnamed records as
    // removed.
    // `sent` is what the answered request sent: a dirty record whose state
    // differs from it waits for the next request and is not changed.
    // Answers how many entries it applied: records removed, added or
    // changed, epochs taken.
    qint32 runPass(const QStringList& entries, const std::vector<std::optional<QString>>* kept, bool forceUpdate,
                   bool fullList, const SentValues* sent = nullptr);
    // Why an entry from outside is refused ("" when it is not): an epoch or
    // record entry with a reserved epoch ("-2", "0", none); a record entry
    // that would be stored with a kind outside 0 to 4 or a key that is no
    // 32-bit decimal number.
    static QString epochRefusal(const KwDbRecord& entry);
    static QString recordRefusal(const KwDbRecord& entry);
    // Whether a request still waiting for its reply sent this sync value.
    bool sentInPendingRequest(const QString& key, const QString& value) const;
    // At close, reads the answers already in, then, where a request of this
    // run still out carried a change the hand-off would leave to it, lets
    // the requests be answered until kClosingGraceMs after their posting,
    // delivering events meanwhile: a quick refusal is applied before the
    // hand-off decides what the synchroniser must send, and a silent
    // service holds the close no longer than that (not at all once the
    // requests have been out that long, as they have when a person closes a
    // form they looked at, nor when they carried no change, as a new
    // user's first load: their answer decides nothing the synchroniser
    // sends).
    void letPendingRequestsFinish();
    // Whether a request still out carried the present state of a record
    // the close would otherwise hand to the synchroniser.
    bool pendingRequestCarriesAChange() const;
    // A dirty record whose present state the answered request did not carry.
    bool waitsToBeSent(const QString& key, const SentValues* sent) const;
    // The sync values of the records as the load read them, the basis on
    // which a reply's protection judges what was sent.
    SentValues readValues() const;
    // The waiting load: polls the synchronisation lock, then reads again.
    void startWaitingForSynchroniser();
    // Keeps the records as they are now as the ones the last read found.
    void rememberReadRecords();
    void synchroniserEnded();
    // The record text under the key, or nothing when none is held.
    std::optional<QString> storedRecord(const QString& key) const;
    friend class SyncRequestRelay;
    void requestAnswered(const SyncRequestRelay* relay, QString& str, qint32 state);
    // After a read that failed: the copy of the file kept, the users told,
    // nothing sent.
    void reportReadFailure();
    // Tells the users once that a write failed, and why.
    void tellUnstored(const QString& why);
    // The database file's path, also before a load has taken it as the
    // store's own; "" without a folder.
    QString databaseFile();
    // Detaches every pending request, so that no reply of theirs reaches
    // the store, and cancels the client's posts.
    void abandonPendingRequests();
    // Moves a file that does not decipher aside; when it cannot be moved,
    // no write replaces it before a copy is kept.
    void putUnreadableAside();
    QString databaseFolderPath();

    LibraryContext& ctx_;

    // The file, its cipher and its locks; the synchronisation lock is
    // released after the destructor's write.
    KwDbFile mFile;
    // The deferred list: each entry with the record stored under its key
    // when it was deferred; no list when the last pass deferred nothing.
    struct DeferredEntry {
        QString entry{};
        std::optional<QString> stored{};
    };
    std::optional<std::vector<DeferredEntry>> mDeferredUpdates;
    QString mHttpPrefix;
    bool mIsDirty = false;
    qint32 mState = 0;
    std::array<QString, 4> mPayload{};
    std::shared_ptr<Dictionary> mValues;
    KwDbCallbackStubPtr mCallbackToSerializerRevizeRodeziro;
    KwDbCallbackStubPtr mCallbackToMe;
    ObjectPtr mHttp;

    // Polls, while the load waits for another process's synchronisation.
    std::unique_ptr<QTimer> mWaitTimer;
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
    qsizetype mReadUnread = 0;
    QString mReadAside;
    // The copy the users were last told of.
    QString mToldCopy;
    // The last write failed; the users were told of a failed write and not
    // of a successful one since; the store is ending (no message then).
    bool mLastWriteFailed = false;
    bool mToldUnstored = false;
    bool mEnding = false;
    // What the running pass applied.
    qint32 mAppliedInPass = 0;
    // The file read was of the oldest layout (no header).
    bool mLoadedOldLayout = false;

    // Each request waiting for its reply, with the state it was posted in
    // and what it sent.
    std::vector<std::shared_ptr<SyncRequestRelay>> mRequests;

    // Not part of the store's state: the values the last load handed on.
    QStringList mLastSyncValues;
    QStringList mHandledReplies;
};

}  // namespace quillo::reference

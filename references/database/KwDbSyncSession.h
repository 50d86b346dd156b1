#pragma once
// KwDbSyncSession: the local database's synchronisation with the service:
// the request it posts, the reply it applies to the store's records, the
// entries it refuses, the deferred list, the hand-off to the synchroniser
// program at close, and the load's wait for an earlier synchroniser.
// SerializerKwDb holds one and passes its synchronisation calls on to it; its
// frames are the store's, so that an error names SerializerKwDb and dumps the
// store's members.
//
//     KwDbSyncSession session(ctx, store);
//     session.start(prefix, http);
//     session.synchronize(false, false);     // the request; its reply comes to handleReply
//
// A request is the page address with "cmd=sync&payload=" and the sync
// values (KwDbRecord.h) joined by "~~~", "&" sent as "amp;". A reply is a
// count, then "~~~" and entries joined by "~~~": two fields a removal, three
// a new epoch, four or more a whole record. It changes only what its request
// sent: entries with the store's own epochs ("-2", "0"), and records with a
// kind outside 0 to 4 or a key that is no number, are refused; a record the
// user changed since the request went out keeps the change for the next
// request.
#include "platform/automation/Object.h"
#include "platform/automation/LibraryContext.h"
#include "platform/automation/Variant.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace quillo::reference {

class KwDbRecord;
class SerializerKwDb;
class SyncRequestRelay;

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

// What one request sent: each key with its sync value as built (before "&"
// became "amp;"). A reply answers these states of the records; a record
// changed since waits for the next request, and the reply leaves it alone.
using SentValues = QHash<QString, QString>;

class KwDbSyncSession {
public:
    KwDbSyncSession(LibraryContext& ctx, SerializerKwDb& store);
    ~KwDbSyncSession();
    KwDbSyncSession(const KwDbSyncSession&) = delete;
    KwDbSyncSession& operator=(const KwDbSyncSession&) = delete;

    // A new session under `httpPrefix` through `http`, in state 0; a load
    // still waiting for a synchroniser waits no more.
    void start(const QString& httpPrefix, const ObjectPtr& http);

    // ---- The request
    // An ordinary synchronisation sends every record (clean ones with their
    // epochs); a rebuild (state 1) uploads, and after its reply downloads
    // everything (state 2); at close the changed records are left to the
    // synchroniser program, which is started after the pending requests are
    // abandoned (their replies are no longer read) and the file is written.
    void synchronize(bool rebuild, bool isClosing);
    bool synchronizeImpl(bool isClosing);
    // A list without storage posts the prefix alone (or, at close, starts
    // nothing); values that are all empty or "-2" hand "0" to the reply.
    void synchronizeWithServer(StringArray& sortedSyncValues, bool isClosing);
    // The users' stub's page address with "cmd=sync&payload=" added to its
    // query, taken afresh; without a users' stub the prefix start got.
    QString httpPrefix();
    void getAllRecordsFromServer();
    // The post-complete step of a rebuild: the download after the upload,
    // then back to state 0.
    void firePostCompleteEvent();
    // Detaches every pending request, so that no reply of theirs reaches
    // the store, and cancels the client's posts.
    void abandonPendingRequests();

    // ---- The wait for an earlier session's synchroniser
    // The waiting load: polls the synchronisation lock, then reads again.
    void startWaitingForSynchroniser();
    bool waitsForSynchroniser() const { return mWaitTimer != nullptr; }
    void stopWaiting() { mWaitTimer.reset(); }

    // ---- The reply
    // The reply to a request posted in `state` that sent `sent` (null: not
    // known, every dirty record counts as sent). The users' stub is asked
    // per entry whether changes of its kind wait (the deferred list), and
    // hears each change, the number deferred and one status text. Without a
    // users' stub (the synchroniser program) the store is changed and
    // written, and nothing is raised or deferred.
    void handleReply(QString& str, qint32 state, const SentValues* sent = nullptr);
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
    // True exactly when the last pass deferred entries that wait to be applied.
    bool hasDeferredRevizeRodeziroUpdates();
    // Applies the deferred entries as a forced pass over a copy of the list;
    // an entry whose stored record changed since it was deferred is dropped,
    // so that the local change goes out with the next request.
    void RevizeRodeziroExecuteDeferredUpdates();
    // The deferred entries' texts, in the order they were deferred.
    QStringList deferredUpdates() const;

    // ---- What the store's dump and the tests look at
    qint32 state() const { return mState; }
    const QString& prefix() const { return mHttpPrefix; }
    const ObjectPtr& http() const { return mHttp; }
    const QStringList& lastSyncValues() const { return mLastSyncValues; }
    const QStringList& handledReplies() const { return mHandledReplies; }

private:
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
    void synchroniserEnded();
    friend class SyncRequestRelay;
    void requestAnswered(const SyncRequestRelay* relay, QString& str, qint32 state);

    LibraryContext& ctx_;
    SerializerKwDb& store_;

    QString mHttpPrefix;
    ObjectPtr mHttp;
    qint32 mState = 0;
    // The deferred list: each entry with the record stored under its key
    // when it was deferred; no list when the last pass deferred nothing.
    struct DeferredEntry {
        QString entry{};
        std::optional<QString> stored{};
    };
    std::optional<std::vector<DeferredEntry>> mDeferredUpdates;
    // Polls, while the load waits for another process's synchronisation.
    std::unique_ptr<QTimer> mWaitTimer;
    // What the running pass applied.
    qint32 mAppliedInPass = 0;
    // Each request waiting for its reply, with the state it was posted in
    // and what it sent.
    std::vector<std::shared_ptr<SyncRequestRelay>> mRequests;

    // Not part of the session's state: the values the last load handed on,
    // and each reply handed to the reply handling, as "state|reply".
    QStringList mLastSyncValues;
    QStringList mHandledReplies;
};

}  // namespace quillo::reference

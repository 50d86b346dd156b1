#include "references/database/KwDbSyncSession.h"

#include "common/runtime/CommonLogger.h"
#include "common/runtime/LanguageExtensions.h"
#include "platform/automation/Ansi.h"
#include "platform/automation/Error.h"
#include "platform/automation/VbConvert.h"
#include "references/database/DatabaseSettings.h"
#include "references/database/KwDbRecord.h"
#include "references/database/SerializerKwDb.h"
#include "services/http/IHttp.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QProcess>
#include <QSet>

#include <algorithm>
#include <limits>

namespace quillo::reference {

namespace {

// The session's frames are the store's: its errors and dumps name
// SerializerKwDb and show the store's members.
const Module kSessionModule("SerializerKwDb");

struct StarterState {
    SynchroniserStarter start = [](const QString& program, const QString& prefix) {
        return QProcess::startDetached(program, {prefix});
    };
};

}  // namespace

SynchroniserStarter& synchroniserStarter(LibraryContext& ctx) { return ctx.state<StarterState>().start; }

// The callback of one request: its own stub, whose reply goes to the session
// with the state the request was posted in, so that a second request (a
// second click on Rebuild) cannot change how the first one's reply is read.
class SyncRequestRelay : public IKwDbCallbackEvents {
public:
    SyncRequestRelay(LibraryContext& ctx, KwDbSyncSession* session, qint32 state, SentValues sentValues)
        : stub(std::make_shared<KwDbCallbackStub>(ctx)), sent(std::move(sentValues)), answerDue(kClosingGraceMs),
          session_(session), state_(state)
    {
        stub->connect(this);
    }
    void PostComplete(QString& str) override
    {
        if (session_)
            session_->requestAnswered(this, str, state_);
    }
    void detach()
    {
        stub->connect(nullptr);
        session_ = nullptr;
    }
    const KwDbCallbackStubPtr stub;
    const SentValues sent;
    // Until when a close waits for this request's answer: the relay is made
    // as the request is posted.
    const QDeadlineTimer answerDue;

private:
    KwDbSyncSession* session_;
    qint32 state_;
};

KwDbSyncSession::KwDbSyncSession(LibraryContext& ctx, SerializerKwDb& store) : ctx_(ctx), store_(store) {}

KwDbSyncSession::~KwDbSyncSession() = default;

void KwDbSyncSession::start(const QString& httpPrefix, const ObjectPtr& http)
{
    mHttpPrefix = httpPrefix;
    mHttp = http;
    mState = 0;
    // A load still waiting for an earlier synchroniser waited for the
    // records dropped here.
    mWaitTimer.reset();
}

void KwDbSyncSession::abandonPendingRequests()
{
    for (const auto& relay : mRequests)
        relay->detach();
    mRequests.clear();
    if (const auto http = std::dynamic_pointer_cast<http::IHttp>(mHttp))
        http->CancelPost();
}

// ---- The synchronisation request --------------------------------------------

void KwDbSyncSession::synchronize(bool rebuild, bool isClosing)
{
    Frame f(ctx_, kSessionModule, "synchronize", {{"rebuild", rebuild}, {"isClosing", isClosing}}, &store_);
    bool needToWaitForReply = false;
    f.run([&] { Log(ctx_, QStringLiteral("SerializerKwDb Synchronize")); }) &&
        f.run([&] { RevizeRodeziroExecuteDeferredUpdates(); }) && f.run([&] { mState = rebuild ? 1 : 0; }) &&
        f.run([&] { needToWaitForReply = synchronizeImpl(isClosing); }) && f.run([&] {
            if (!rebuild)
                mState = 0;
            else if (!needToWaitForReply)
                firePostCompleteEvent();
        });
}

bool KwDbSyncSession::synchronizeImpl(bool isClosing)
{
    return trap(ctx_, kSessionModule, "synchronizeImpl", {{"isClosing", isClosing}}, &store_, [&] {
        if (!store_.mValues)
            return false;
        const VariantArray items = store_.mValues->Items();
        const qsizetype n = items.values().size();
        StringArray syncValues;
        QList<qint32> sortValues;
        qsizetype j = 0;
        if (isClosing)
            letPendingRequestsFinish();
        std::optional<SentValues> waiting;
        if (isClosing && mWaitTimer)
            waiting = readValues();
        if (n > 0) {
            syncValues.reDim(0, qint32(n - 1));
            sortValues.resize(n);
            for (qsizetype i = 0; i < n; ++i) {
                const QString record = items.values().at(i).toString();
                KwDbRecord fields = KwDbRecord::fromText(record);
                // At close only what the service has not received counts:
                // a record taken in from a document (-2) never goes out.
                if (isClosing && !(fields.isDirty() && KwDbRecord::isSynchronizable(record)))
                    continue;
                qint32 sortValue = 0;
                const QString key = fields.key();
                const QString value = fields.toSyncValue(sortValue);
                // Nor does a change that a request of this run still waiting
                // for its reply carried, or, while an earlier session's
                // synchroniser still sends, one as that read it: the service
                // has it or will, and the record stays dirty in the file for
                // the next synchronisation.
                if (isClosing && (sentInPendingRequest(key, value) || (waiting && waiting->value(key) == value)))
                    continue;
                syncValues(qint32(j)) = value;
                sortValues[j] = sortValue;
                if (!value.isEmpty())
                    ++j;
            }
        }
        if (j == 0 && isClosing) {
            mWaitTimer.reset();
            return false;
        }
        if (j > 0) {
            QStringList values = syncValues.values().mid(0, j);
            sortValues.resize(j);
            store_.quickSortPayload(sortValues, values, 0, j - 1);
            syncValues = StringArray::fromList(values);
        }
        synchronizeWithServer(syncValues, isClosing);
        return true;
    });
}

QString KwDbSyncSession::httpPrefix()
{
    return trap(ctx_, kSessionModule, "httpPrefix[Get]", {}, &store_, [&] {
        if (store_.mCallbackToSerializerRevizeRodeziro)
            mHttpPrefix = http::appendQuery(store_.mCallbackToSerializerRevizeRodeziro->httpPrefix(),
                                            QStringLiteral("cmd=sync&payload="));
        return mHttpPrefix;
    });
}

void KwDbSyncSession::synchronizeWithServer(StringArray& sortedSyncValues, bool isClosing)
{
    Frame f(ctx_, kSessionModule, "synchronizeWithServer", {{"isClosing", isClosing}}, &store_);
    f.run([&] {
        Log(ctx_, QStringLiteral("SerializerKwDb synchronizeWithServer"));
        mLastSyncValues = sortedSyncValues.values();
    });
    if (f.left())
        return;
    if (store_.mReadFailed || store_.mSendingHeld) {
        // Until the file reads whole again, or the users chose to keep what
        // a damaged read left, nothing goes out, neither a request nor the
        // hand-off: what the store holds is not all the file held.
        f.run([&] {
            Log(ctx_, QStringLiteral("SerializerKwDb synchronizeWithServer: the last read of the file failed, "
                                     "nothing is sent"));
            if (isClosing)
                return;
            mState = 0;
            if (store_.mCallbackToSerializerRevizeRodeziro) {
                QString status = QString::fromLatin1(kNotSynchronisedText);
                store_.mCallbackToSerializerRevizeRodeziro->RevizeRodeziroPostComplete(status);
            }
        });
        return;
    }
    if (isClosing) {
        // The hand-off: the synchroniser program reads the file, so it is
        // written first; the values themselves are not handed over.
        if (isEmptyArrayString(ctx_, sortedSyncValues))
            return;
        // From here on the file is the synchroniser's: a reply to an earlier
        // request that came in now would change the store and be written
        // over the synchroniser's result, and a request still on its way
        // would reach the service beside the synchroniser's. A load still
        // waiting for an earlier synchroniser sends nothing now.
        f.run([&] { mWaitTimer.reset(); });
        f.run([&] { abandonPendingRequests(); });
        QString program;
        QString prefix;
        f.run([&] {
            program = store_.rootPath(true) + QLatin1String(kDatabaseVendorFolder) +
                      QLatin1String(kDatabaseProductFolder) + QStringLiteral("QuilloPaperSynchronizer");
            prefix = httpPrefix();
        });
        f.run([&] { store_.writeToPermanentStorage(); });
        f.run([&] { Log(ctx_, QStringLiteral("Shelling: \"") + program + QStringLiteral("\" ") + prefix); });
        f.run([&] {
            // A missing program leaves the changes for the next synchronisation.
            const SynchroniserStarter& start = synchroniserStarter(ctx_);
            if (!start || !start(program, prefix))
                Log(ctx_, QStringLiteral("SerializerKwDb synchronizeWithServer: the synchroniser did not start"));
        });
        return;
    }
    QString str;
    bool nothingToSend = false;
    SentValues sent;
    f.run([&] {
        str = httpPrefix();
        if (!sortedSyncValues.hasStorage())
            return;
        QStringList values;
        for (const QString& value : sortedSyncValues) {
            if (!KwDbRecord::isSynchronizable(value))
                continue;
            sent.insert(KwDbRecord::keyOf(value), value);
            values.append(QString(value).replace(QLatin1Char('&'), QStringLiteral("amp;")));
        }
        sortedSyncValues = StringArray::fromList(values);
        if (values.isEmpty()) {
            nothingToSend = true;
            return;
        }
        str += values.join(kKwDbRecordSeparator);
    });
    if (f.left())
        return;
    if (nothingToSend) {
        QString none = QStringLiteral("0");
        handleReply(none, mState);
        return;
    }
    f.run([&] { Log(ctx_, QStringLiteral("SynchronizeWithServerStep2: ") + str); });
    QString retValue;
    f.run([&] {
        const auto client = std::dynamic_pointer_cast<http::IHttp>(mHttp);
        if (!client)
            return;  // no client: handled as a failed connection
        std::shared_ptr<SyncRequestRelay> relay;
        if (store_.mCallbackToMe) {
            relay = std::make_shared<SyncRequestRelay>(ctx_, this, mState, sent);
            mRequests.push_back(relay);
        }
        retValue = client->post(str, relay ? ObjectPtr(relay->stub) : ObjectPtr());
        if (relay && retValue != http::kReplyPending)
            std::erase(mRequests, relay);
    });
    f.run([&] { Log(ctx_, QStringLiteral("retValue: ") + retValue); });
    f.run([&] {
        if (retValue == http::kReplyPending)
            return;
        if (store_.mCallbackToMe)
            handleReply(retValue, mState, &sent);
        else
            handleReplyUnderLock(retValue, mState, &sent);
    });
}

void KwDbSyncSession::letPendingRequestsFinish()
{
    if (mRequests.empty())
        return;
    // An answer that came in while the program was busy waits in the event
    // queue: it is read whatever the time (a bounded number of rounds, as
    // a timer may fire again and again).
    constexpr int kDeliveryRounds = 100;
    QCoreApplication::sendPostedEvents();
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    for (int round = 0; dispatcher && round < kDeliveryRounds && !mRequests.empty(); ++round)
        if (!dispatcher->processEvents(QEventLoop::AllEvents))
            break;
    const auto lastDue = [this] {
        QDeadlineTimer last;  // expired
        for (const auto& relay : mRequests)
            last = std::max(last, relay->answerDue);
        return last;
    };
    if (mRequests.empty() || lastDue().hasExpired() || !pendingRequestCarriesAChange())
        return;
    // A timer wakes the wait below when nothing else comes.
    QTimer wake;
    wake.start(10);
    while (!mRequests.empty() && !lastDue().hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

bool KwDbSyncSession::pendingRequestCarriesAChange() const
{
    if (!store_.mValues)
        return false;
    const VariantArray items = store_.mValues->Items();
    for (const auto& item : items.values()) {
        const QString record = item.toString();
        KwDbRecord fields = KwDbRecord::fromText(record);
        if (!(fields.isDirty() && KwDbRecord::isSynchronizable(record)))
            continue;
        qint32 sortValue = 0;
        const QString key = fields.key();
        if (sentInPendingRequest(key, fields.toSyncValue(sortValue)))
            return true;
    }
    return false;
}

bool KwDbSyncSession::sentInPendingRequest(const QString& key, const QString& value) const
{
    return std::any_of(mRequests.begin(), mRequests.end(), [&](const std::shared_ptr<SyncRequestRelay>& relay) {
        const auto at = relay->sent.constFind(key);
        return at != relay->sent.constEnd() && at.value() == value;
    });
}

void KwDbSyncSession::startWaitingForSynchroniser()
{
    Log(ctx_, QStringLiteral("SerializerKwDb LoadDatabase: an earlier synchronisation is still going on, waiting"));
    if (store_.mCallbackToSerializerRevizeRodeziro) {
        QString message = QString::fromLatin1(kSynchroniserStillRunningText);
        store_.mCallbackToSerializerRevizeRodeziro->RevizeRodeziroPostComplete(message);
    }
    mWaitTimer = std::make_unique<QTimer>();
    mWaitTimer->setInterval(synchroniserPollMs(ctx_));
    QObject::connect(mWaitTimer.get(), &QTimer::timeout, mWaitTimer.get(), [this] {
        if (!store_.synchronisationElsewhere())
            synchroniserEnded();
    });
    mWaitTimer->start();
}

void KwDbSyncSession::synchroniserEnded()
{
    // The timer is inside its own signal: it goes once that has returned.
    if (mWaitTimer) {
        mWaitTimer->stop();
        mWaitTimer.release()->deleteLater();
    }
    Frame f(ctx_, kSessionModule, "synchroniserEnded", {}, &store_);
    const QHash<QString, QString> before = store_.mReadRecords;
    const SentValues basis = readValues();
    QString str;
    QStringList entries;
    f.run([&] {
        Log(ctx_, QStringLiteral("SerializerKwDb synchroniserEnded: reading the file again"));
        str = store_.openDatabase();
    }) &&
        f.run([&] {
            if (store_.mReadFailed) {
                // Nothing of a file that did not read whole is applied.
                store_.reportReadFailure();
                return;
            }
            // What the synchroniser wrote: the records it made clean or replaced,
            // and the ones it removed, as the entries of a reply. Records this
            // run changed meanwhile are protected as waiting to be sent.
            QStringList elements = str.split(kKwDbRecordSeparator);
            if (elements.isEmpty() || elements.first() != kKwDbFileHeader)
                elements.clear();
            QSet<QString> inFile;
            for (qsizetype e = 1; e < elements.size(); ++e) {
                const KwDbRecord record = KwDbRecord::fromText(elements.at(e));
                if (record.fieldCount() < KwDbRecord::kFieldCount)
                    continue;
                inFile.insert(record.key());
                if (!record.isDeletion() && record.isClean() && before.value(record.key()) != elements.at(e))
                    entries.append(elements.at(e));
            }
            // A record the synchroniser removed: a removal entry, key and kind.
            for (auto it = before.constBegin(); it != before.constEnd(); ++it)
                if (!inFile.contains(it.key()))
                    entries.append(KwDbRecord::join({it.key(), KwDbRecord::stored(it.value()).kind()}));
            if (!entries.isEmpty())
                runPass(entries, nullptr, true, false, &basis);
            store_.rememberReadRecords();
        });
    // The synchronisation that follows the load.
    f.run([&] {
        if (store_.mCallbackToSerializerRevizeRodeziro) {
            QString message = QStringLiteral("Synchronizing with server...");
            store_.mCallbackToSerializerRevizeRodeziro->RevizeRodeziroPostComplete(message);
        }
    });
    f.run([&] { synchronizeImpl(false); });
}

void KwDbSyncSession::getAllRecordsFromServer()
{
    trap(ctx_, kSessionModule, "getAllRecordsFromServer", {}, &store_, [&] {
        mState = 2;
        StringArray emptyArray;
        synchronizeWithServer(emptyArray, false);
    });
}

void KwDbSyncSession::firePostCompleteEvent()
{
    trap(ctx_, kSessionModule, "firePostCompleteEvent", {}, &store_, [&] { postCompleteStep(mState); });
}

void KwDbSyncSession::postCompleteStep(qint32 state)
{
    if (state == 1)
        getAllRecordsFromServer();
    else if (state == 2)
        mState = 0;
}

void KwDbSyncSession::requestAnswered(const SyncRequestRelay* relay, QString& str, qint32 state)
{
    // The relay stays alive for the length of this call.
    std::shared_ptr<SyncRequestRelay> kept;
    for (const auto& r : mRequests)
        if (r.get() == relay)
            kept = r;
    std::erase(mRequests, kept);
    handleReply(str, state, kept ? &kept->sent : nullptr);
}

// ---- The service's reply ---------------------------------------------------

void KwDbSyncSession::handleReplyUnderLock(QString& str, qint32 state, const SentValues* sent)
{
    if (str.isEmpty() || store_.mFile.path().isEmpty()) {
        handleReply(str, state, sent);
        return;
    }
    Frame f(ctx_, kSessionModule, "handleReplyUnderLock", {}, &store_);
    f.run([&] {
        if (!store_.mFile.holdLock()) {
            // The file stays as it is, its records dirty for the next
            // synchronisation.
            Log(ctx_, QStringLiteral("SerializerKwDb PostComplete: the file stayed locked, the reply is not applied"));
            return;
        }
        if (store_.mFile.changedSinceRead()) {
            // Written since this store read it: the reply is applied to the
            // file as it is now.
            Log(ctx_, QStringLiteral("SerializerKwDb PostComplete: the file changed since it was read, read again"));
            store_.mValues = std::make_shared<Dictionary>();
            store_.mUnreadElements = 0;
            store_.mLoadedOldLayout = false;
            QStringList ignored;
            store_.parseDatabase(store_.openDatabase(), ignored, false);
            if (store_.mReadFailed) {
                store_.reportReadFailure();
                Log(ctx_, QStringLiteral("SerializerKwDb PostComplete: the file did not read whole, the reply is "
                                         "not applied"));
                return;
            }
        }
        handleReply(str, state, sent);
    });
    store_.mFile.releaseLock();
}

void KwDbSyncSession::handleReply(QString& str, qint32 state, const SentValues* sent)
{
    trap(ctx_, kSessionModule, "mCallbackToMe_PostComplete", {{"str", str}}, &store_, [&] {
        Log(ctx_, QStringLiteral("SerializerKwDb PostComplete: ") + str);
        mHandledReplies.append(QString::number(state) + QLatin1Char('|') + str);
        const auto report = [&](QString message) {
            if (store_.mCallbackToSerializerRevizeRodeziro)
                store_.mCallbackToSerializerRevizeRodeziro->RevizeRodeziroPostComplete(message);
        };
        if (str.isEmpty()) {
            mState = 0;
            report(QStringLiteral("Could not connect to server"));
            return;
        }
        const qsizetype split = str.indexOf(kKwDbRecordSeparator);
        const QString countField = split < 0 ? str : str.left(split);
        if (!vb::IsNumeric(Variant(countField))) {
            // A status of the service ("no_email", "account_disabled") in
            // place of a count: the users decide what it means.
            mState = 0;
            report(countField);
            return;
        }
        const auto fail = [&] {
            mState = 0;
            report(QStringLiteral("Failed: Please contact support"));
        };
        qint32 numRecsUpdated = 0;
        try {
            numRecsUpdated = vb::CLng(Variant(countField));
        } catch (const Error&) {
            Log(ctx_, QStringLiteral("SerializerKwDb PostComplete: the count is out of range"));
            fail();
            return;
        }
        // What the message counts: the entries the pass applied, not the
        // count the service wrote, which also covers entries refused or
        // left for the user's own change.
        qint32 applied = 0;
        bool stored = true;
        if (numRecsUpdated > 0) {
            const QString entriesPart = split < 0 ? QString() : str.mid(split + kKwDbRecordSeparator.size());
            if (entriesPart.isEmpty()) {
                Log(ctx_, QStringLiteral("SerializerKwDb PostComplete: a count without entries"));
                fail();
                return;
            }
            store_.mLastWriteFailed = false;
            applied = runPass(entriesPart.split(kKwDbRecordSeparator), nullptr, false, state == 2, sent);
            stored = !store_.mLastWriteFailed;
        }
        if (!store_.mCallbackToSerializerRevizeRodeziro)
            return;
        QString postFix =
            QString::number(applied) + (applied == 1 ? QStringLiteral(" record") : QStringLiteral(" records"));
        if (!stored)
            postFix = QString::fromLatin1(kNotStoredStatusText);
        else if (state == 1)
            postFix += QStringLiteral(" uploaded.  Now rebuilding database...");
        else
            postFix = QStringLiteral("Complete: ") + postFix + QStringLiteral(" updated");
        report(postFix);
        postCompleteStep(state);
    });
}

QString KwDbSyncSession::epochRefusal(const KwDbRecord& entry)
{
    if (entry.fieldCount() < 3)
        return {};
    const QString epoch = entry.epoch();
    if (epoch.isEmpty() || epoch == KwDbRecord::kNotSynchronizable || epoch == QStringLiteral("0"))
        return QStringLiteral("the epoch \"%1\" is the store's own").arg(epoch);
    return {};
}

QString KwDbSyncSession::recordRefusal(const KwDbRecord& entry)
{
    static const QStringList kKinds{QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                                    QStringLiteral("4")};
    if (!kKinds.contains(entry.kind()))
        return QStringLiteral("the kind \"%1\" is none of 0 to 4").arg(entry.kind());
    const QString key = entry.key();
    bool number = !key.isEmpty();
    for (qsizetype i = 0; number && i < key.size(); ++i) {
        const char16_t c = key.at(i).unicode();
        number = (c >= u'0' && c <= u'9') || (i == 0 && c == u'-');
    }
    if (number)
        key.toInt(&number, 10);
    if (!number)
        return QStringLiteral("the key is no number");
    return {};
}

bool KwDbSyncSession::waitsToBeSent(const QString& key, const SentValues* sent) const
{
    if (!sent)
        return false;
    const std::optional<QString> stored = store_.storedRecord(key);
    if (!stored || stored->isEmpty() || !KwDbRecord::isSynchronizable(*stored))
        return false;
    KwDbRecord record = KwDbRecord::stored(*stored);
    if (!record.isDirty())
        return false;
    qint32 sortValue = 0;
    const QString now = record.toSyncValue(sortValue);
    const auto at = sent->constFind(key);
    return at == sent->constEnd() || at.value() != now;
}

SentValues KwDbSyncSession::readValues() const
{
    SentValues values;
    values.reserve(store_.mReadRecords.size());
    for (auto it = store_.mReadRecords.constBegin(); it != store_.mReadRecords.constEnd(); ++it) {
        KwDbRecord record = KwDbRecord::stored(it.value());
        qint32 sortValue = 0;
        values.insert(it.key(), record.toSyncValue(sortValue));
    }
    return values;
}

void KwDbSyncSession::PostCompleteImpl(const QStringList& entries, bool forceUpdate)
{
    runPass(entries, nullptr, forceUpdate, !forceUpdate && mState == 2);
}

namespace {

// The payload as the service received it: a character outside Windows-1252
// (a surrogate pair counts as one) went out as "?".
QString asServiceReceived(const QString& payload)
{
    QString out;
    out.reserve(payload.size());
    for (qsizetype i = 0; i < payload.size(); ++i) {
        const QChar c = payload[i];
        if (c.isHighSurrogate() && i + 1 < payload.size() && payload[i + 1].isLowSurrogate())
            ++i;
        out.append(ansiCode(c) < 0 ? QLatin1Char('?') : c);
    }
    return out;
}

// Whether a record entry's payload is the stored one: first the lengths, then
// the text, case counting; a stored payload the service could only receive
// with "?" in it is the same as that echo.
bool samePayload(const QString& stored, const QString& received)
{
    if (stored.size() == received.size() && stored.compare(received, Qt::CaseSensitive) == 0)
        return true;
    if (stored.size() < received.size() || !received.contains(QLatin1Char('?')))
        return false;
    return asServiceReceived(stored) == received;
}

}  // namespace

qint32 KwDbSyncSession::runPass(const QStringList& entries, const std::vector<std::optional<QString>>* kept,
                                bool forceUpdate, bool fullList, const SentValues* sent)
{
    Frame f(ctx_, kSessionModule, "PostCompleteImpl", {{"forceUpdate", forceUpdate}}, &store_);
    mAppliedInPass = 0;
    qint32 numDeferred = 0;
    bool updatedModel = false;
    bool needToDeferUpdate = false;
    // The records of the store when the service's full list came: whatever
    // it does not name is treated as removed there.
    std::vector<std::pair<QString, QString>> keysToDelete;
    QHash<QString, qsizetype> snapshotIndex;
    std::vector<bool> named;
    const KwDbCallbackStubPtr& stub = store_.mCallbackToSerializerRevizeRodeziro;
    const auto ask = [&](const QString& referenceType) {
        if (!stub)
            return;
        QString kind = referenceType;
        const bool answer = stub->needToDeferUpdate(kind);
        needToDeferUpdate = forceUpdate ? false : answer;
    };
    f.run([&] {
        Log(ctx_, QStringLiteral("SerializerKwDb PostCompleteImpl"));
        mDeferredUpdates.emplace(std::vector<DeferredEntry>(size_t(entries.size())));
        if (fullList && store_.mValues) {
            keysToDelete.reserve(size_t(store_.mValues->Count()));
            snapshotIndex.reserve(store_.mValues->Count());
            store_.mValues->forEach([&](const Variant& key, const Variant& item) {
                snapshotIndex.insert(key.toString(), qsizetype(keysToDelete.size()));
                keysToDelete.emplace_back(key.toString(), item.toString());
                return true;
            });
            named.assign(keysToDelete.size(), false);
        }
    });
    if (f.left())
        return 0;
    f.run([&] {
        for (qsizetype i = 0; i < entries.size(); ++i) {
            const QString& entry = entries.at(i);
            if (entry.isEmpty())
                continue;
            const KwDbRecord received = KwDbRecord::fromText(entry);
            const QString key = received.key();
            if (fullList) {
                const auto at = snapshotIndex.constFind(key);
                if (at != snapshotIndex.constEnd())
                    named[size_t(at.value())] = true;
            }
            if (kept) {
                // A deferred entry waits for the record as it was then; a
                // record the user changed since goes out with the next
                // request instead.
                if (store_.storedRecord(key) != kept->at(size_t(i))) {
                    Log(ctx_, QStringLiteral("SerializerKwDb PostCompleteImpl: the deferred entry for \"%1\" is "
                                             "dropped, the record changed since")
                                  .arg(key));
                    continue;
                }
            }
            if (received.fieldCount() == 1) {
                Log(ctx_, QStringLiteral("SerializerKwDb PostCompleteImpl: an entry of one field, \"%1\", changes "
                                         "nothing")
                              .arg(key));
                continue;
            }
            if (const QString why = epochRefusal(received); !why.isEmpty()) {
                Log(ctx_, QStringLiteral("SerializerKwDb PostCompleteImpl: the entry for \"%1\" is refused, %2")
                              .arg(key, why));
                continue;
            }
            // A change of the user's that this reply does not answer goes
            // out with the next request; the reply leaves it as it is.
            if (received.fieldCount() > 2 && waitsToBeSent(key, sent)) {
                Log(ctx_,
                    QStringLiteral("SerializerKwDb PostCompleteImpl: \"%1\" changed since it was sent, kept").arg(key));
                continue;
            }
            ask(received.kind());
            if (received.fieldCount() == 2) {
                processDeletedEntry(key, entry, needToDeferUpdate, numDeferred, updatedModel);
            } else if (received.fieldCount() == 3) {
                processUpdatedEpoch(key, received.epoch(), updatedModel);
            } else {
                const std::optional<QString> stored = store_.storedRecord(key);
                bool same = false;
                if (stored && !stored->isEmpty())
                    same = samePayload(KwDbRecord::stored(*stored).payload(), received.payload());
                const QString why = same ? QString() : recordRefusal(received);
                if (!why.isEmpty()) {
                    Log(ctx_, QStringLiteral("SerializerKwDb PostCompleteImpl: the record \"%1\" is refused, %2")
                                  .arg(key, why));
                } else if (same) {
                    processUpdatedEpoch(key, received.epoch(), updatedModel);
                } else if (needToDeferUpdate) {
                    deferUpdate(entry, numDeferred);
                } else {
                    updateEntry(key, received.fields());
                    updatedModel = true;
                }
            }
        }
    });
    f.run([&] {
        for (size_t k = 0; k < keysToDelete.size(); ++k) {
            if (named[k])
                continue;
            ask(KwDbRecord::fromText(keysToDelete[k].second).kind());
            processDeletedEntry(keysToDelete[k].first, keysToDelete[k].second, needToDeferUpdate, numDeferred,
                                updatedModel);
        }
    });
    f.run([&] {
        if (updatedModel)
            store_.writeToPermanentStorage();
    });
    f.run([&] {
        if (numDeferred > 0)
            mDeferredUpdates->resize(size_t(numDeferred));
        else
            mDeferredUpdates.reset();
    });
    f.run([&] {
        if (!stub)
            return;
        // The event carries a 16-bit number; the list itself has no limit.
        qint16 reported = qint16(std::min<qint32>(numDeferred, std::numeric_limits<qint16>::max()));
        stub->endPostCompleteProcessing(reported);
    });
    return mAppliedInPass;
}

void KwDbSyncSession::processDeletedEntry(const QString& key, const QString& entry, bool needToDeferUpdate,
                                          qint32& numDeferred, bool& updatedModel)
{
    trap(ctx_, kSessionModule, "processDeletedEntry", {{"key", key}, {"needToDeferUpdate", needToDeferUpdate}}, &store_,
         [&] {
             Log(ctx_, QStringLiteral("processDeletedEntry"));
             if (needToDeferUpdate && store_.mCallbackToSerializerRevizeRodeziro) {
                 QString asked = key;
                 if (store_.mCallbackToSerializerRevizeRodeziro->hasPayload(asked)) {
                     deferUpdate(entry, numDeferred);
                     return;
                 }
             }
             deleteEntry(key);
             updatedModel = true;
         });
}

void KwDbSyncSession::deleteEntry(const QString& key)
{
    trap(ctx_, kSessionModule, "deleteEntry", {{"key", key}}, &store_, [&] {
        const std::optional<QString> stored = store_.storedRecord(key);
        if (!stored || stored->isEmpty())
            return;
        const KwDbRecord record = KwDbRecord::stored(*stored);
        // A record changed here and not yet acknowledged stays, and goes
        // to the service again with the next request.
        if (!record.isClean())
            return;
        if (store_.mCallbackToSerializerRevizeRodeziro) {
            QString kwdbKey = key;
            QString keywords = record.keywords();
            QString payload = record.payload();
            store_.mCallbackToSerializerRevizeRodeziro->deleteEntry(kwdbKey, keywords, payload);
        }
        store_.mValues->Remove(key);
        store_.mIsDirty = true;
        ++mAppliedInPass;
    });
}

void KwDbSyncSession::processUpdatedEpoch(const QString& key, const QString& epoch, bool& updatedModel)
{
    trap(ctx_, kSessionModule, "processUpdatedEpoch", {{"key", key}, {"epoch", epoch}}, &store_, [&] {
        Log(ctx_, QStringLiteral("processUpdatedEpoch"));
        if (updateEpoch(key, epoch))
            updatedModel = true;
    });
}

bool KwDbSyncSession::updateEpoch(const QString& key, const QString& epoch)
{
    return trap(ctx_, kSessionModule, "updateEpoch", {{"key", key}, {"epoch", epoch}}, &store_, [&] {
        const std::optional<QString> stored = store_.storedRecord(key);
        if (!stored)
            return false;
        KwDbRecord record = KwDbRecord::stored(*stored);
        bool changed = false;
        if (record.epoch() != epoch) {
            record.setEpoch(epoch);
            changed = true;
        }
        if (!record.isClean()) {
            record.setDirty(false);
            changed = true;
        }
        if (!changed)
            return false;
        store_.mValues->setItem(key, record.text());
        store_.mIsDirty = true;
        ++mAppliedInPass;
        return true;
    });
}

void KwDbSyncSession::updateEntry(const QString& kwdbKey, QStringList words)
{
    trap(ctx_, kSessionModule, "updateEntry", {{"kwdbKey", kwdbKey}}, &store_, [&] {
        Log(ctx_, QStringLiteral("updateEntry"));
        KwDbRecord received(std::move(words));
        received.resize(KwDbRecord::kFieldCount);
        received.setDirty(false);
        const QString record = received.text();
        if (!store_.mValues)
            store_.mValues = std::make_shared<Dictionary>();
        if (const std::optional<QString> stored = store_.storedRecord(kwdbKey)) {
            if (stored->compare(record, Qt::CaseSensitive) != 0) {
                store_.mValues->setItem(kwdbKey, record);
                store_.mIsDirty = true;
                ++mAppliedInPass;
            }
        } else {
            store_.mValues->Add(kwdbKey, record);
            store_.mIsDirty = true;
            ++mAppliedInPass;
        }
        if (store_.mCallbackToSerializerRevizeRodeziro) {
            QString key = kwdbKey;
            QString newKeywords = received.keywords();
            QString payload = received.payload();
            store_.mCallbackToSerializerRevizeRodeziro->updateEntry(key, newKeywords, payload);
        }
    });
}

void KwDbSyncSession::deferUpdate(const QString& entry, qint32& j)
{
    trap(ctx_, kSessionModule, "deferUpdate", {{"entry", entry}, {"j", j}}, &store_, [&] {
        Log(ctx_, QStringLiteral("deferUpdate"));
        if (!mDeferredUpdates)
            mDeferredUpdates.emplace();
        if (size_t(j) >= mDeferredUpdates->size())
            mDeferredUpdates->resize(size_t(j) + 1);
        DeferredEntry& slot = (*mDeferredUpdates)[size_t(j)];
        slot.entry = entry;
        slot.stored = store_.storedRecord(KwDbRecord::keyOf(entry));
        ++j;
    });
}

bool KwDbSyncSession::hasDeferredRevizeRodeziroUpdates()
{
    return trap(ctx_, kSessionModule, "hasDeferredRevizeRodeziroUpdates", {}, &store_,
                [&] { return mDeferredUpdates.has_value(); });
}

void KwDbSyncSession::RevizeRodeziroExecuteDeferredUpdates()
{
    trap(ctx_, kSessionModule, "RevizeRodeziroExecuteDeferredUpdates", {}, &store_, [&] {
        if (!mDeferredUpdates)
            return;
        // A copy: the pass starts a list of its own.
        QStringList copyOfDeferredUpdates;
        std::vector<std::optional<QString>> kept;
        copyOfDeferredUpdates.reserve(qsizetype(mDeferredUpdates->size()));
        kept.reserve(mDeferredUpdates->size());
        for (const DeferredEntry& d : *mDeferredUpdates) {
            copyOfDeferredUpdates.append(d.entry);
            kept.push_back(d.stored);
        }
        runPass(copyOfDeferredUpdates, &kept, true, false);
    });
}

QStringList KwDbSyncSession::deferredUpdates() const
{
    QStringList texts;
    if (mDeferredUpdates)
        for (const DeferredEntry& d : *mDeferredUpdates)
            texts.append(d.entry);
    return texts;
}

}  // namespace quillo::reference

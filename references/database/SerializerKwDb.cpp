#include "references/database/SerializerKwDb.h"

#include "common/runtime/CommonLogger.h"
#include "common/runtime/GetSpecialFolder.h"
#include "common/runtime/LanguageExtensions.h"
#include "platform/automation/Ansi.h"
#include "platform/automation/Error.h"
#include "platform/automation/VbConvert.h"
#include "references/database/DatabaseSettings.h"
#include "references/database/KwDbRecord.h"
#include "services/http/IHttp.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QProcess>
#include <QSet>
#include <QTimer>

#include <algorithm>
#include <limits>
#include <numeric>

namespace quillo::reference {

namespace {

const Module kStoreModule("SerializerKwDb");

const QString kHeader = QStringLiteral("ver 1");

struct StarterState {
    SynchroniserStarter start = [](const QString& program, const QString& prefix) {
        return QProcess::startDetached(program, {prefix});
    };
};

}  // namespace

SynchroniserStarter& synchroniserStarter(LibraryContext& ctx) { return ctx.state<StarterState>().start; }

// The callback of one request: its own stub, whose reply goes to the store
// with the state the request was posted in, so that a second request (a
// second click on Rebuild) cannot change how the first one's reply is read.
class SyncRequestRelay : public IKwDbCallbackEvents {
public:
    SyncRequestRelay(LibraryContext& ctx, SerializerKwDb* store, qint32 state, SentValues sentValues)
        : stub(std::make_shared<KwDbCallbackStub>(ctx)), sent(std::move(sentValues)), answerDue(kClosingGraceMs),
          store_(store), state_(state)
    {
        stub->connect(this);
    }
    void PostComplete(QString& str) override
    {
        if (store_)
            store_->requestAnswered(this, str, state_);
    }
    void detach()
    {
        stub->connect(nullptr);
        store_ = nullptr;
    }
    const KwDbCallbackStubPtr stub;
    const SentValues sent;
    // Until when a close waits for this request's answer: the relay is made
    // as the request is posted.
    const QDeadlineTimer answerDue;

private:
    SerializerKwDb* store_;
    qint32 state_;
};

SerializerKwDb::SerializerKwDb(LibraryContext& ctx) : ctx_(ctx), mFile(ctx)
{
    trap(ctx_, kStoreModule, "Class_Initialize", {}, this, [&] { mFile.Initialize(databasePassPhrase(ctx_)); });
}

SerializerKwDb::~SerializerKwDb()
{
    Frame f(ctx_, kStoreModule, "Class_Terminate", {}, this);
    // The own stub may outlive the store inside a pending request.
    f.run([&] {
        if (mCallbackToMe)
            mCallbackToMe->connect(nullptr);
    });
    f.run([&] { abandonPendingRequests(); });
    f.run([&] { mWaitTimer.reset(); });
    if (!mHttp)
        return;
    mEnding = true;
    f.run([&] { writeToPermanentStorage(); });
}

void SerializerKwDb::abandonPendingRequests()
{
    for (const auto& relay : mRequests)
        relay->detach();
    mRequests.clear();
    if (const auto http = std::dynamic_pointer_cast<http::IHttp>(mHttp))
        http->CancelPost();
}

void SerializerKwDb::Initialize(const QString& httpPrefix,
                                const KwDbCallbackStubPtr& callbacktoSerializerRevizeRodeziro, const ObjectPtr& http)
{
    trap(ctx_, kStoreModule, "Initialize", {{"httpPrefix", httpPrefix}}, this, [&] {
        Log(ctx_, QStringLiteral("SerializerKwDb Initialize"));
        mHttpPrefix = httpPrefix;
        mCallbackToSerializerRevizeRodeziro = callbacktoSerializerRevizeRodeziro;
        mHttp = http;
        if (mCallbackToMe)
            mCallbackToMe->connect(nullptr);
        mCallbackToMe.reset();
        if (callbacktoSerializerRevizeRodeziro) {
            mCallbackToMe = std::make_shared<KwDbCallbackStub>(ctx_);
            mCallbackToMe->connect(this);
        }
        mPayload[0] = QStringLiteral("0");
        mState = 0;
        mValues = std::make_shared<Dictionary>();
        // A load still waiting for an earlier synchroniser waited for the
        // records dropped here.
        mWaitTimer.reset();
        mReadRecords.clear();
    });
}

void SerializerKwDb::LoadDatabase(bool forceSynchronization, bool forceDirty)
{
    Frame f(ctx_, kStoreModule, "LoadDatabase",
            {{"forceSynchronization", forceSynchronization}, {"forceDirty", forceDirty}}, this);
    QString str;
    QStringList syncValues;
    f.run([&] { str = openDatabase(); }) && f.run([&] { parseDatabase(str, syncValues, forceDirty); }) && f.run([&] {
        // What did not read whole is not sent as if it were all: a service
        // could take the records missing from the request for removed.
        if (mReadFailed) {
            reportReadFailure();
            return;
        }
        // An earlier run's synchroniser is still sending what that run left:
        // the same changes are not sent twice, and its reply is read first.
        if (mCallbackToSerializerRevizeRodeziro && synchronisationElsewhere()) {
            startWaitingForSynchroniser();
            return;
        }
        // No record: a list without storage, which posts the prefix alone.
        StringArray values;
        if (!syncValues.isEmpty())
            values = StringArray::fromList(syncValues);
        synchronizeWithServer(values, false);
    });
}

void SerializerKwDb::reportReadFailure()
{
    Frame f(ctx_, kStoreModule, "reportReadFailure", {}, this);
    QString copy = mReadAside;
    f.run([&] {
        // The file in place: a copy of it as it was, before anything
        // replaces it; the next write then keeps what did read whole, and
        // the next load reads the file whole again.
        if (copy.isEmpty() && mUnreadElements > 0 && mFile.keepCopyAside(&copy)) {
            mUnreadElements = 0;
            mIsDirty = true;
        }
    });
    f.run([&] {
        const QString file = QDir::toNativeSeparators(mFile.path());
        QString message;
        if (!mReadAside.isEmpty()) {
            message = QString::fromLatin1(kUnreadableFileText).arg(file, QDir::toNativeSeparators(copy));
        } else {
            QStringList what;
            if (mReadCutShort)
                what << QStringLiteral("the file ends early");
            if (mReadUnread > 0)
                what << (mReadUnread == 1 ? QStringLiteral("1 part of the file is damaged")
                                          : QStringLiteral("%1 parts of the file are damaged").arg(mReadUnread));
            const QString whatFailed = what.join(QStringLiteral(" and "));
            message = copy.isEmpty()
                          ? QString::fromLatin1(kPartlyReadUncopiedText).arg(file, whatFailed)
                          : QString::fromLatin1(kPartlyReadText).arg(file, whatFailed, QDir::toNativeSeparators(copy));
        }
        Log(ctx_, QStringLiteral("SerializerKwDb LoadDatabase: ") + message);
        if (!mCallbackToSerializerRevizeRodeziro)
            return;  // the synchroniser program has no one to tell
        // Once for each copy: a second load of the same damaged file in
        // this run says nothing new.
        if (copy.isEmpty() || copy != mToldCopy)
            showDatabaseMessage(ctx_, message);
        mToldCopy = copy;
        QString status = QString::fromLatin1(kNotSynchronisedText);
        mCallbackToSerializerRevizeRodeziro->RevizeRodeziroPostComplete(status);
    });
}

// ---- The folder and the file ------------------------------------------------

QString SerializerKwDb::rootPath(bool programFiles)
{
    return trap(ctx_, kStoreModule, "rootPath", {{"programFiles", programFiles}}, this, [&] {
        const QString folder = fGetSpecialFolder(ctx_, programFiles ? CSIDL_PROGRAM_FILES : CSIDL_APPDATA);
        if (folder.isEmpty())
            showDatabaseMessage(ctx_, QStringLiteral("Could not get root path"));
        return folder;
    });
}

QString SerializerKwDb::databaseFolderPath()
{
    const QString root = rootPath(false);
    if (root.isEmpty())
        return {};
    return KwDbFile::folderUnder(root);
}

QString SerializerKwDb::openDatabase()
{
    Frame f(ctx_, kStoreModule, "openDatabase", {}, this);
    QString text;
    mReadFailed = false;
    mReadCutShort = false;
    mReadUnread = 0;
    mReadAside.clear();
    f.run([&] {
        Log(ctx_, QStringLiteral("SerializerKwDb openDatabase"));
        const QString folder = databaseFolderPath();
        if (folder.isEmpty())
            return;  // no folder: the store starts empty and writes nothing
        mFile.setPath(folder + QLatin1String(kDatabaseFileName));
        mFile.forgetRead();
        if (!mFile.exists())
            return;
        // Failed until the file's bytes are in and read.
        mReadFailed = true;
        const auto lock = mFile.lock();
        if (!lock)
            Log(ctx_, QStringLiteral("SerializerKwDb openDatabase: the file is locked, read anyway"));
        const QByteArray bytes = mFile.read();
        if (bytes.isEmpty()) {
            mReadFailed = false;
            return;  // a zero-byte file is an empty database
        }
        bool cut = false;
        text = mFile.decipher(bytes, cut);
        // What a cut file still holds is taken only when it begins as this
        // store writes a file: under another key its prefix is noise.
        if (text.isEmpty() || (cut && !text.startsWith(kHeader + kKwDbRecordSeparator))) {
            text.clear();
            putUnreadableAside();
            return;
        }
        mReadCutShort = cut;
        mReadFailed = cut;
    });
    return text;
}

void SerializerKwDb::putUnreadableAside()
{
    mReadAside = mFile.putAside();
    // Left in place: no write replaces it before a copy is kept.
    if (mReadAside.isEmpty())
        mUnreadElements = std::max<qsizetype>(mUnreadElements, 1);
}

void SerializerKwDb::writeToPermanentStorage()
{
    Frame f(ctx_, kStoreModule, "writeToPermanentStorage", {}, this);
    QString failure;
    f.run([&] {
        if (!mIsDirty)
            return;
        if (mFile.path().isEmpty()) {
            // Nothing was read yet: a write now would replace records never loaded.
            Log(ctx_, QStringLiteral("SerializerKwDb writeToPermanentStorage: no load yet, nothing written"));
            return;
        }
        if (mLoadedOldLayout && !mCallbackToSerializerRevizeRodeziro) {
            // Without a users' stub the oldest layout's records were skipped:
            // a write would drop them. The reference library converts the
            // file at its next load.
            Log(ctx_, QStringLiteral("SerializerKwDb writeToPermanentStorage: a file of the oldest layout is left "
                                     "for the reference library to convert"));
            return;
        }
        QByteArray bytes;
        if (mValues && mValues->Count() > 0) {
            QStringList elements{kHeader};
            const VariantArray items = mValues->Items();
            for (const Variant& item : items.values()) {
                const QString record = item.toString();
                if (KwDbRecord::isSynchronizable(record))
                    elements.append(record);
            }
            if (elements.size() == 1) {
                mIsDirty = false;
                return;
            }
            bytes = mFile.encipher(elements.join(kKwDbRecordSeparator));
        }
        QLockFile::LockError lockError = QLockFile::NoError;
        const auto lock = mFile.lock(&lockError);
        if (!lock) {
            if (lockError != QLockFile::LockFailedError) {
                failure = QStringLiteral("the folder cannot be written");
                return;
            }
            Log(ctx_, QStringLiteral("SerializerKwDb writeToPermanentStorage: the file is locked, left for later"));
            return;
        }
        if (mUnreadElements > 0) {
            if (!mFile.keepCopyAside()) {
                failure = QStringLiteral("no copy of the file as it was could be kept");
                return;
            }
            mUnreadElements = 0;
        }
        if (bytes.isEmpty()) {
            if (!mFile.remove()) {
                failure = QStringLiteral("the file cannot be removed");
                return;
            }
            mIsDirty = false;
        } else {
            failure = mFile.replace(bytes);
            if (failure.isEmpty())
                mIsDirty = false;
        }
    });
    f.run([&] {
        mLastWriteFailed = !failure.isEmpty();
        if (failure.isEmpty()) {
            if (!mIsDirty)
                mToldUnstored = false;
            return;
        }
        Log(ctx_, QStringLiteral("SerializerKwDb writeToPermanentStorage: not stored, ") + failure);
        tellUnstored(failure);
    });
}

void SerializerKwDb::tellUnstored(const QString& why)
{
    // Once until a write succeeds again; the synchroniser program has no
    // one to tell, and a store that is ending does not hold the close.
    if (mToldUnstored || !mCallbackToSerializerRevizeRodeziro || mEnding)
        return;
    mToldUnstored = true;
    showDatabaseMessage(ctx_, QString::fromLatin1(kNotStoredText).arg(QDir::toNativeSeparators(mFile.path()), why));
}

QString SerializerKwDb::databaseFile()
{
    if (!mFile.path().isEmpty())
        return mFile.path();
    const QString folder = databaseFolderPath();
    return folder.isEmpty() ? QString() : folder + QLatin1String(kDatabaseFileName);
}

bool SerializerKwDb::holdSynchronisationLock()
{
    return trap(ctx_, kStoreModule, "holdSynchronisationLock", {}, this, [&] {
        if (mFile.holdsSynchronisationLock())
            return true;
        // The file's path is not taken as the store's own yet: a store that
        // has not loaded still writes nothing.
        const QString file = databaseFile();
        if (file.isEmpty())
            return false;
        const bool held = mFile.holdSynchronisationLock(file);
        if (!held)
            Log(ctx_, QStringLiteral("SerializerKwDb holdSynchronisationLock: another synchronisation went on"));
        return held;
    });
}

bool SerializerKwDb::synchronisationElsewhere()
{
    return trap(ctx_, kStoreModule, "synchronisationElsewhere", {}, this, [&] {
        if (mFile.holdsSynchronisationLock())
            return false;
        const QString file = databaseFile();
        if (file.isEmpty())
            return false;
        return KwDbFile::synchronisationLockedElsewhere(file);
    });
}

// ---- Parsing ----------------------------------------------------------------

qint16 SerializerKwDb::parseHeader(const QString& header)
{
    return trap(ctx_, kStoreModule, "parseHeader", {{"header", header}}, this,
                [&] { return qint16(header == kHeader ? 1 : 0); });
}

bool SerializerKwDb::convertDatabaseEntry(QStringList& words, qint16 version)
{
    return trap(ctx_, kStoreModule, "convertDatabaseEntry", {{"version", version}}, this, [&] {
        if (version == 1)
            return true;
        if (!mCallbackToSerializerRevizeRodeziro)
            return false;
        KwDbRecord record(std::move(words));
        record.resize(KwDbRecord::kFieldCount);
        record.setInternalKey(mCallbackToSerializerRevizeRodeziro->getInternalKeyForPayload(
            record.field(KwDbRecord::Kind), record.field(KwDbRecord::Payload)));
        words = record.fields();
        return true;
    });
}

void SerializerKwDb::parseDatabase(const QString& str, QStringList& syncValues, bool forceDirty)
{
    Frame f(ctx_, kStoreModule, "parseDatabase", {{"str", str}, {"forceDirty", forceDirty}}, this);
    f.run([&] { Log(ctx_, QStringLiteral("SerializerKwDb parseDatabase")); });
    if (str.isEmpty())
        return;
    QStringList elements;
    qint16 version = 0;
    f.run([&] {
        elements = str.split(kKwDbRecordSeparator);
        version = parseHeader(elements.at(0));
        mLoadedOldLayout = version == 0;
    });
    if (f.left())
        return;
    const qsizetype first = version == 1 ? 1 : 0;
    const qsizetype needed = version == 1 ? KwDbRecord::kFieldCount : KwDbRecord::kOldLayoutFieldCount;
    QStringList values;
    QList<qint32> sortValues;
    values.reserve(elements.size());
    sortValues.reserve(elements.size());

    // The element a file cut short ends in is not whole, however many
    // fields it shows.
    const qsizetype cutElement = mReadCutShort ? elements.size() - 1 : -1;
    // In the oldest layout nothing marks where a record ends (its first
    // element may be any text): a short element is only skipped, and kept
    // in a copy before a write drops it.
    const auto unread = [&] {
        ++mUnreadElements;
        if (version != 1)
            return;
        ++mReadUnread;
        mReadFailed = true;
    };
    for (qsizetype e = first; e < elements.size() && !f.left(); ++e) {
        // One element's failure skips that element only.
        const bool taken = f.run([&] {
            KwDbRecord record = KwDbRecord::fromText(elements.at(e));
            const qsizetype fields = record.fieldCount();
            // A record of this store has exactly its seven fields: more are
            // two records whose separator was damaged, fewer one cut short.
            if (fields < needed || (version == 1 && fields > needed) || e == cutElement) {
                if (!elements.at(e).isEmpty())
                    unread();
                return;
            }
            QString text = elements.at(e);
            const QString kwdbKey = record.key();
            if (!record.isDeletion()) {
                if (mValues->Exists(kwdbKey)) {
                    mValues->setItem(kwdbKey, KwDbRecord::withEpoch(mValues->Item(kwdbKey).toString(), record.epoch()));
                } else {
                    if (version == 0) {
                        QStringList words = record.fields();
                        if (!convertDatabaseEntry(words, version))
                            return;
                        record = KwDbRecord(std::move(words));
                        text = record.text();
                    }
                    mValues->Add(kwdbKey, text);
                    if (mCallbackToSerializerRevizeRodeziro)
                        mCallbackToSerializerRevizeRodeziro->addToModel(
                            record.field(KwDbRecord::InternalKey), record.field(KwDbRecord::Key),
                            record.field(KwDbRecord::Keywords), record.field(KwDbRecord::Kind),
                            record.field(KwDbRecord::Payload));
                }
            } else if (!mValues->Exists(kwdbKey)) {
                // A deletion entry stays until the service's reply removes it.
                if (version == 0) {
                    KwDbRecord kept = record;
                    kept.resize(KwDbRecord::kFieldCount);
                    text = kept.text();
                }
                mValues->Add(kwdbKey, text);
            }
            if (forceDirty)
                record.setDirty(true);
            qint32 sortValue = 0;
            bool numericKey = false;
            record.numericKey(&numericKey);
            const QString value = record.toSyncValue(sortValue);
            if (!numericKey)
                Log(ctx_, QStringLiteral("SerializerKwDb parseDatabase: key \"%1\" is no number, not sent")
                              .arg(record.key()));
            if (!value.isEmpty()) {
                values.append(value);
                sortValues.append(sortValue);
            }
        });
        if (!taken)
            unread();
    }
    f.run([&] {
        if (!values.isEmpty())
            quickSortPayload(sortValues, values, 0, values.size() - 1);
        syncValues = values;
    });
    f.run([&] { rememberReadRecords(); });
}

void SerializerKwDb::rememberReadRecords()
{
    mReadRecords.clear();
    mReadRecords.reserve(mValues->Count());
    mValues->forEach([&](const Variant& key, const Variant& item) {
        mReadRecords.insert(key.toString(), item.toString());
        return true;
    });
}

void SerializerKwDb::quickSortPayload(QList<qint32>& lngArray, QStringList& payloadArray, qsizetype intBottom,
                                      qsizetype intTop)
{
    if (intBottom >= intTop)
        return;
    QList<qsizetype> order(intTop - intBottom + 1);
    std::iota(order.begin(), order.end(), intBottom);
    std::stable_sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) { return lngArray[a] < lngArray[b]; });
    QList<qint32> sorted;
    QStringList payloads;
    sorted.reserve(order.size());
    payloads.reserve(order.size());
    for (qsizetype i : order) {
        sorted.append(lngArray[i]);
        payloads.append(payloadArray[i]);
    }
    for (qsizetype i = 0; i < order.size(); ++i) {
        lngArray[intBottom + i] = sorted[i];
        payloadArray[intBottom + i] = payloads[i];
    }
}

// ---- Records and sync values ------------------------------------------------

QString SerializerKwDb::buildSyncValue(QStringList& words, qint32& sortValue)
{
    KwDbRecord record(std::move(words));
    const QString value = record.toSyncValue(sortValue);
    words = record.fields();
    return value;
}

QString SerializerKwDb::replaceEpoch(const QString& str, const QString& epoch)
{
    return KwDbRecord::withEpoch(str, epoch);
}

bool SerializerKwDb::NonBlankElementsInArray(const QStringList& words) { return KwDbRecord(words).noBlankField(); }

bool SerializerKwDb::isSynchronizable(const QString& str) { return KwDbRecord::isSynchronizable(str); }

bool SerializerKwDb::isDeletedEntry(const QStringList& words) { return KwDbRecord::isDeletion(words); }

bool SerializerKwDb::isDirtyEntry(const QStringList& words) { return KwDbRecord::isDirty(words); }

// ---- The record operations ----------------------------------------------------

bool SerializerKwDb::exists(const QString& kwdbKey)
{
    return trap(ctx_, kStoreModule, "exists", {{"kwdbKey", kwdbKey}}, this,
                [&] { return mValues && mValues->Exists(kwdbKey); });
}

QString SerializerKwDb::add(const QString& internalKey, const QString& kwdbKey, const QString& payload,
                            qint32 referenceType, QString& newKeywords, bool firstLoad, bool rebuild,
                            bool upgradingDatabase)
{
    return trap(ctx_, kStoreModule, "add",
                {{"internalKey", internalKey},
                 {"kwdbKey", kwdbKey},
                 {"payload", payload},
                 {"referenceType", referenceType},
                 {"newKeywords", newKeywords},
                 {"firstLoad", firstLoad},
                 {"rebuild", rebuild},
                 {"upgradingDatabase", upgradingDatabase}},
                this, [&]() -> QString {
                    if (KwDbRecord::holdsSeparator(payload) || KwDbRecord::holdsSeparator(newKeywords)) {
                        Log(ctx_, QStringLiteral("SerializerKwDb add: \"%1\" not stored, its payload or keywords "
                                                 "hold a separator (^^^ or ~~~)")
                                      .arg(kwdbKey));
                        return {};
                    }
                    if (!mValues)
                        mValues = std::make_shared<Dictionary>();
                    const QString kind = QString::number(referenceType);
                    if (exists(kwdbKey)) {
                        KwDbRecord record = KwDbRecord::stored(mValues->Item(kwdbKey).toString());
                        if (referenceType != -1)
                            record.setKind(kind);
                        if (forceAdd(rebuild, upgradingDatabase, record.payload(), payload)) {
                            if (upgradingDatabase)
                                record.setEpoch(KwDbRecord::kNotSynchronizable);
                            mValues->setItem(kwdbKey, record.text());
                            newKeywords.clear();
                            return {};
                        }
                        QString previous;
                        if (!newKeywords.isEmpty()) {
                            previous = record.keywords();
                            record.setKeywords(newKeywords);
                        }
                        record.setPayload(payload);
                        record.setDirty(true);
                        if (record.epoch() == KwDbRecord::kNotSynchronizable)
                            record.setEpoch(QStringLiteral("0"));
                        mValues->setItem(kwdbKey, record.text());
                        mIsDirty = true;
                        return previous;
                    }
                    // Taken in while a document loads, a record is not sent
                    // until it changes.
                    const QString epoch = firstLoad ? KwDbRecord::kNotSynchronizable : QStringLiteral("0");
                    if (!firstLoad)
                        mIsDirty = true;
                    const KwDbRecord record = KwDbRecord::make(kwdbKey, referenceType != -1 ? kind : QString(), epoch,
                                                               payload, newKeywords, true, internalKey);
                    mValues->Add(kwdbKey, record.text());
                    return {};
                });
}

bool SerializerKwDb::forceAdd(bool rebuild, bool upgradingDatabase, const QString& oldPayload,
                              const QString& newPayload)
{
    return trap(ctx_, kStoreModule, "forceAdd", {{"rebuild", rebuild}, {"upgradingDatabase", upgradingDatabase}}, this,
                [&] {
                    if (upgradingDatabase)
                        return true;
                    if (rebuild)
                        return false;
                    if (oldPayload.size() != newPayload.size())
                        return false;
                    return oldPayload.compare(newPayload, Qt::CaseSensitive) == 0;
                });
}

void SerializerKwDb::update(const QString& key, const QString& payload)
{
    trap(ctx_, kStoreModule, "update", {{"key", key}, {"payload", payload}}, this, [&] {
        if (!exists(key))
            return;
        const QString record = mValues->Item(key).toString();
        if (record.isEmpty())
            return;
        if (KwDbRecord::holdsSeparator(payload)) {
            Log(ctx_, QStringLiteral("SerializerKwDb update: \"%1\" not changed, its payload holds a separator "
                                     "(^^^ or ~~~)")
                          .arg(key));
            return;
        }
        KwDbRecord changed = KwDbRecord::stored(record);
        changed.setPayload(payload);
        mValues->setItem(key, changed.text());
    });
}

bool SerializerKwDb::remove(const QString& key)
{
    return trap(ctx_, kStoreModule, "remove", {{"key", key}}, this, [&] {
        if (!exists(key))
            return false;
        const QString record = mValues->Item(key).toString();
        if (record.isEmpty())
            return false;
        KwDbRecord removed = KwDbRecord::stored(record);
        if (deleteReferenceThatNeverReachedTheServer(removed.epoch())) {
            mValues->Remove(key);
        } else {
            // A deletion entry: no kind, until the service's reply removes it.
            removed.setDirty(false);
            removed.setKind(QString());
            if (!KwDbRecord::isSynchronizable(record))
                removed.setEpoch(QStringLiteral("0"));
            mValues->setItem(key, removed.text());
        }
        if (mCallbackToSerializerRevizeRodeziro) {
            // The adapter drops the keywords from its index before this goes on.
            QString kwdbKey = key;
            QString none;
            QString keywords = removed.keywords();
            mCallbackToSerializerRevizeRodeziro->updateSearchIndex(kwdbKey, none, keywords);
        }
        mIsDirty = true;
        return true;
    });
}

bool SerializerKwDb::deleteReferenceThatNeverReachedTheServer(const QString& epoch)
{
    return trap(ctx_, kStoreModule, "deleteReferenceThatNeverReachedTheServer", {{"epoch", epoch}}, this,
                [&] { return epoch == QStringLiteral("0"); });
}

QString SerializerKwDb::getPayload(const QString& kwdbKey, qint16 Votes, QString& payloadWithUpdatedLocation)
{
    return trap(ctx_, kStoreModule, "getPayload",
                {{"kwdbKey", kwdbKey}, {"Votes", Votes}, {"payloadWithUpdatedLocation", payloadWithUpdatedLocation}},
                this, [&]() -> QString {
                    if (!exists(kwdbKey))
                        return {};
                    const QString record = mValues->Item(kwdbKey).toString();
                    if (record.isEmpty())
                        return {};
                    const KwDbRecord held = KwDbRecord::stored(record);
                    if (payloadWithUpdatedLocation.isEmpty())
                        payloadWithUpdatedLocation = held.payload();
                    mPayload[1] = QString::number(Votes);
                    mPayload[2] = held.kind();
                    mPayload[3] = payloadWithUpdatedLocation;
                    // A search hit: source "0" (this store), votes, kind, payload.
                    return KwDbRecord::join(QStringList(mPayload.begin(), mPayload.end()));
                });
}

// ---- The synchronisation request --------------------------------------------

void SerializerKwDb::synchronize(bool rebuild, bool isClosing)
{
    Frame f(ctx_, kStoreModule, "synchronize", {{"rebuild", rebuild}, {"isClosing", isClosing}}, this);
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

bool SerializerKwDb::synchronizeImpl(bool isClosing)
{
    return trap(ctx_, kStoreModule, "synchronizeImpl", {{"isClosing", isClosing}}, this, [&] {
        if (!mValues)
            return false;
        const VariantArray items = mValues->Items();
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
            quickSortPayload(sortValues, values, 0, j - 1);
            syncValues = StringArray::fromList(values);
        }
        synchronizeWithServer(syncValues, isClosing);
        return true;
    });
}

QString SerializerKwDb::httpPrefix()
{
    return trap(ctx_, kStoreModule, "httpPrefix[Get]", {}, this, [&] {
        if (mCallbackToSerializerRevizeRodeziro)
            mHttpPrefix = http::appendQuery(mCallbackToSerializerRevizeRodeziro->httpPrefix(),
                                            QStringLiteral("cmd=sync&payload="));
        return mHttpPrefix;
    });
}

void SerializerKwDb::synchronizeWithServer(StringArray& sortedSyncValues, bool isClosing)
{
    Frame f(ctx_, kStoreModule, "synchronizeWithServer", {{"isClosing", isClosing}}, this);
    f.run([&] {
        Log(ctx_, QStringLiteral("SerializerKwDb synchronizeWithServer"));
        mLastSyncValues = sortedSyncValues.values();
    });
    if (f.left())
        return;
    if (mReadFailed) {
        // Until the file reads whole again nothing goes out, neither a
        // request nor the hand-off: what the store holds is not all the
        // file held.
        f.run([&] {
            Log(ctx_, QStringLiteral("SerializerKwDb synchronizeWithServer: the last read of the file failed, "
                                     "nothing is sent"));
            if (isClosing)
                return;
            mState = 0;
            if (mCallbackToSerializerRevizeRodeziro) {
                QString status = QString::fromLatin1(kNotSynchronisedText);
                mCallbackToSerializerRevizeRodeziro->RevizeRodeziroPostComplete(status);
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
            program = rootPath(true) + QLatin1String(kDatabaseVendorFolder) + QLatin1String(kDatabaseProductFolder) +
                      QStringLiteral("QuilloPaperSynchronizer");
            prefix = httpPrefix();
        });
        f.run([&] { writeToPermanentStorage(); });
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
        if (mCallbackToMe) {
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
        if (mCallbackToMe)
            handleReply(retValue, mState, &sent);
        else
            handleReplyUnderLock(retValue, mState, &sent);
    });
}

void SerializerKwDb::letPendingRequestsFinish()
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

bool SerializerKwDb::pendingRequestCarriesAChange() const
{
    if (!mValues)
        return false;
    const VariantArray items = mValues->Items();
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

bool SerializerKwDb::sentInPendingRequest(const QString& key, const QString& value) const
{
    return std::any_of(mRequests.begin(), mRequests.end(), [&](const std::shared_ptr<SyncRequestRelay>& relay) {
        const auto at = relay->sent.constFind(key);
        return at != relay->sent.constEnd() && at.value() == value;
    });
}

void SerializerKwDb::startWaitingForSynchroniser()
{
    Log(ctx_, QStringLiteral("SerializerKwDb LoadDatabase: an earlier synchronisation is still going on, waiting"));
    if (mCallbackToSerializerRevizeRodeziro) {
        QString message = QString::fromLatin1(kSynchroniserStillRunningText);
        mCallbackToSerializerRevizeRodeziro->RevizeRodeziroPostComplete(message);
    }
    mWaitTimer = std::make_unique<QTimer>();
    mWaitTimer->setInterval(synchroniserPollMs(ctx_));
    QObject::connect(mWaitTimer.get(), &QTimer::timeout, mWaitTimer.get(), [this] {
        if (!synchronisationElsewhere())
            synchroniserEnded();
    });
    mWaitTimer->start();
}

void SerializerKwDb::synchroniserEnded()
{
    // The timer is inside its own signal: it goes once that has returned.
    if (mWaitTimer) {
        mWaitTimer->stop();
        mWaitTimer.release()->deleteLater();
    }
    Frame f(ctx_, kStoreModule, "synchroniserEnded", {}, this);
    const QHash<QString, QString> before = mReadRecords;
    const SentValues basis = readValues();
    QString str;
    QStringList entries;
    f.run([&] {
        Log(ctx_, QStringLiteral("SerializerKwDb synchroniserEnded: reading the file again"));
        str = openDatabase();
    }) && f.run([&] {
        if (mReadFailed) {
            // Nothing of a file that did not read whole is applied.
            reportReadFailure();
            return;
        }
        // What the synchroniser wrote: the records it made clean or replaced,
        // and the ones it removed, as the entries of a reply. Records this
        // run changed meanwhile are protected as waiting to be sent.
        QStringList elements = str.split(kKwDbRecordSeparator);
        if (elements.isEmpty() || elements.first() != kHeader)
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
        rememberReadRecords();
    });
    // The synchronisation that follows the load.
    f.run([&] {
        if (mCallbackToSerializerRevizeRodeziro) {
            QString message = QStringLiteral("Synchronizing with server...");
            mCallbackToSerializerRevizeRodeziro->RevizeRodeziroPostComplete(message);
        }
    });
    f.run([&] { synchronizeImpl(false); });
}

void SerializerKwDb::getAllRecordsFromServer()
{
    trap(ctx_, kStoreModule, "getAllRecordsFromServer", {}, this, [&] {
        mState = 2;
        StringArray emptyArray;
        synchronizeWithServer(emptyArray, false);
    });
}

void SerializerKwDb::firePostCompleteEvent()
{
    trap(ctx_, kStoreModule, "firePostCompleteEvent", {}, this, [&] { postCompleteStep(mState); });
}

void SerializerKwDb::postCompleteStep(qint32 state)
{
    if (state == 1)
        getAllRecordsFromServer();
    else if (state == 2)
        mState = 0;
}

void SerializerKwDb::requestAnswered(const SyncRequestRelay* relay, QString& str, qint32 state)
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

void SerializerKwDb::PostComplete(QString& str) { handleReply(str, mState); }

void SerializerKwDb::mCallbackToMe_PostComplete(QString& str) { handleReply(str, mState); }

void SerializerKwDb::handleReplyUnderLock(QString& str, qint32 state, const SentValues* sent)
{
    if (str.isEmpty() || mFile.path().isEmpty()) {
        handleReply(str, state, sent);
        return;
    }
    Frame f(ctx_, kStoreModule, "handleReplyUnderLock", {}, this);
    f.run([&] {
        if (!mFile.holdLock()) {
            // The file stays as it is, its records dirty for the next
            // synchronisation.
            Log(ctx_, QStringLiteral("SerializerKwDb PostComplete: the file stayed locked, the reply is not applied"));
            return;
        }
        if (mFile.changedSinceRead()) {
            // Written since this store read it: the reply is applied to the
            // file as it is now.
            Log(ctx_, QStringLiteral("SerializerKwDb PostComplete: the file changed since it was read, read again"));
            mValues = std::make_shared<Dictionary>();
            mUnreadElements = 0;
            mLoadedOldLayout = false;
            QStringList ignored;
            parseDatabase(openDatabase(), ignored, false);
            if (mReadFailed) {
                reportReadFailure();
                Log(ctx_, QStringLiteral("SerializerKwDb PostComplete: the file did not read whole, the reply is "
                                         "not applied"));
                return;
            }
        }
        handleReply(str, state, sent);
    });
    mFile.releaseLock();
}

void SerializerKwDb::handleReply(QString& str, qint32 state, const SentValues* sent)
{
    trap(ctx_, kStoreModule, "mCallbackToMe_PostComplete", {{"str", str}}, this, [&] {
        Log(ctx_, QStringLiteral("SerializerKwDb PostComplete: ") + str);
        mHandledReplies.append(QString::number(state) + QLatin1Char('|') + str);
        const auto report = [&](QString message) {
            if (mCallbackToSerializerRevizeRodeziro)
                mCallbackToSerializerRevizeRodeziro->RevizeRodeziroPostComplete(message);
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
            mLastWriteFailed = false;
            applied = runPass(entriesPart.split(kKwDbRecordSeparator), nullptr, false, state == 2, sent);
            stored = !mLastWriteFailed;
        }
        if (!mCallbackToSerializerRevizeRodeziro)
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

QString SerializerKwDb::epochRefusal(const KwDbRecord& entry)
{
    if (entry.fieldCount() < 3)
        return {};
    const QString epoch = entry.epoch();
    if (epoch.isEmpty() || epoch == KwDbRecord::kNotSynchronizable || epoch == QStringLiteral("0"))
        return QStringLiteral("the epoch \"%1\" is the store's own").arg(epoch);
    return {};
}

QString SerializerKwDb::recordRefusal(const KwDbRecord& entry)
{
    static const QStringList kKinds{QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"),
                                    QStringLiteral("3"), QStringLiteral("4")};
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

bool SerializerKwDb::waitsToBeSent(const QString& key, const SentValues* sent) const
{
    if (!sent)
        return false;
    const std::optional<QString> stored = storedRecord(key);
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

SentValues SerializerKwDb::readValues() const
{
    SentValues values;
    values.reserve(mReadRecords.size());
    for (auto it = mReadRecords.constBegin(); it != mReadRecords.constEnd(); ++it) {
        KwDbRecord record = KwDbRecord::stored(it.value());
        qint32 sortValue = 0;
        values.insert(it.key(), record.toSyncValue(sortValue));
    }
    return values;
}

void SerializerKwDb::PostCompleteImpl(const QStringList& entries, bool forceUpdate)
{
    runPass(entries, nullptr, forceUpdate, !forceUpdate && mState == 2);
}

std::optional<QString> SerializerKwDb::storedRecord(const QString& key) const
{
    if (!mValues || !mValues->Exists(key))
        return std::nullopt;
    return mValues->Item(key).toString();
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

qint32 SerializerKwDb::runPass(const QStringList& entries, const std::vector<std::optional<QString>>* kept,
                               bool forceUpdate, bool fullList, const SentValues* sent)
{
    Frame f(ctx_, kStoreModule, "PostCompleteImpl", {{"forceUpdate", forceUpdate}}, this);
    mAppliedInPass = 0;
    qint32 numDeferred = 0;
    bool updatedModel = false;
    bool needToDeferUpdate = false;
    // The records of the store when the service's full list came: whatever
    // it does not name is treated as removed there.
    std::vector<std::pair<QString, QString>> keysToDelete;
    QHash<QString, qsizetype> snapshotIndex;
    std::vector<bool> named;
    const KwDbCallbackStubPtr& stub = mCallbackToSerializerRevizeRodeziro;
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
        if (fullList && mValues) {
            keysToDelete.reserve(size_t(mValues->Count()));
            snapshotIndex.reserve(mValues->Count());
            mValues->forEach([&](const Variant& key, const Variant& item) {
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
                if (storedRecord(key) != kept->at(size_t(i))) {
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
                Log(ctx_, QStringLiteral("SerializerKwDb PostCompleteImpl: \"%1\" changed since it was sent, kept")
                              .arg(key));
                continue;
            }
            ask(received.kind());
            if (received.fieldCount() == 2) {
                processDeletedEntry(key, entry, needToDeferUpdate, numDeferred, updatedModel);
            } else if (received.fieldCount() == 3) {
                processUpdatedEpoch(key, received.epoch(), updatedModel);
            } else {
                const std::optional<QString> stored = storedRecord(key);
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
            writeToPermanentStorage();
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

void SerializerKwDb::processDeletedEntry(const QString& key, const QString& entry, bool needToDeferUpdate,
                                         qint32& numDeferred, bool& updatedModel)
{
    trap(ctx_, kStoreModule, "processDeletedEntry", {{"key", key}, {"needToDeferUpdate", needToDeferUpdate}}, this,
         [&] {
             Log(ctx_, QStringLiteral("processDeletedEntry"));
             if (needToDeferUpdate && mCallbackToSerializerRevizeRodeziro) {
                 QString asked = key;
                 if (mCallbackToSerializerRevizeRodeziro->hasPayload(asked)) {
                     deferUpdate(entry, numDeferred);
                     return;
                 }
             }
             deleteEntry(key);
             updatedModel = true;
         });
}

void SerializerKwDb::deleteEntry(const QString& key)
{
    trap(ctx_, kStoreModule, "deleteEntry", {{"key", key}}, this, [&] {
        const std::optional<QString> stored = storedRecord(key);
        if (!stored || stored->isEmpty())
            return;
        const KwDbRecord record = KwDbRecord::stored(*stored);
        // A record changed here and not yet acknowledged stays, and goes
        // to the service again with the next request.
        if (!record.isClean())
            return;
        if (mCallbackToSerializerRevizeRodeziro) {
            QString kwdbKey = key;
            QString keywords = record.keywords();
            QString payload = record.payload();
            mCallbackToSerializerRevizeRodeziro->deleteEntry(kwdbKey, keywords, payload);
        }
        mValues->Remove(key);
        mIsDirty = true;
        ++mAppliedInPass;
    });
}

void SerializerKwDb::processUpdatedEpoch(const QString& key, const QString& epoch, bool& updatedModel)
{
    trap(ctx_, kStoreModule, "processUpdatedEpoch", {{"key", key}, {"epoch", epoch}}, this, [&] {
        Log(ctx_, QStringLiteral("processUpdatedEpoch"));
        if (updateEpoch(key, epoch))
            updatedModel = true;
    });
}

bool SerializerKwDb::updateEpoch(const QString& key, const QString& epoch)
{
    return trap(ctx_, kStoreModule, "updateEpoch", {{"key", key}, {"epoch", epoch}}, this, [&] {
        const std::optional<QString> stored = storedRecord(key);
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
        mValues->setItem(key, record.text());
        mIsDirty = true;
        ++mAppliedInPass;
        return true;
    });
}

void SerializerKwDb::updateEntry(const QString& kwdbKey, QStringList words)
{
    trap(ctx_, kStoreModule, "updateEntry", {{"kwdbKey", kwdbKey}}, this, [&] {
        Log(ctx_, QStringLiteral("updateEntry"));
        KwDbRecord received(std::move(words));
        received.resize(KwDbRecord::kFieldCount);
        received.setDirty(false);
        const QString record = received.text();
        if (!mValues)
            mValues = std::make_shared<Dictionary>();
        if (const std::optional<QString> stored = storedRecord(kwdbKey)) {
            if (stored->compare(record, Qt::CaseSensitive) != 0) {
                mValues->setItem(kwdbKey, record);
                mIsDirty = true;
                ++mAppliedInPass;
            }
        } else {
            mValues->Add(kwdbKey, record);
            mIsDirty = true;
            ++mAppliedInPass;
        }
        if (mCallbackToSerializerRevizeRodeziro) {
            QString key = kwdbKey;
            QString newKeywords = received.keywords();
            QString payload = received.payload();
            mCallbackToSerializerRevizeRodeziro->updateEntry(key, newKeywords, payload);
        }
    });
}

void SerializerKwDb::deferUpdate(const QString& entry, qint32& j)
{
    trap(ctx_, kStoreModule, "deferUpdate", {{"entry", entry}, {"j", j}}, this, [&] {
        Log(ctx_, QStringLiteral("deferUpdate"));
        if (!mDeferredUpdates)
            mDeferredUpdates.emplace();
        if (size_t(j) >= mDeferredUpdates->size())
            mDeferredUpdates->resize(size_t(j) + 1);
        DeferredEntry& slot = (*mDeferredUpdates)[size_t(j)];
        slot.entry = entry;
        slot.stored = storedRecord(KwDbRecord::keyOf(entry));
        ++j;
    });
}

bool SerializerKwDb::hasDeferredRevizeRodeziroUpdates()
{
    return trap(ctx_, kStoreModule, "hasDeferredRevizeRodeziroUpdates", {}, this,
                [&] { return mDeferredUpdates.has_value(); });
}

void SerializerKwDb::RevizeRodeziroExecuteDeferredUpdates()
{
    trap(ctx_, kStoreModule, "RevizeRodeziroExecuteDeferredUpdates", {}, this, [&] {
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

QStringList SerializerKwDb::deferredUpdates() const
{
    QStringList texts;
    if (mDeferredUpdates)
        for (const DeferredEntry& d : *mDeferredUpdates)
            texts.append(d.entry);
    return texts;
}

void SerializerKwDb::dumpModuleVariables(DumpVariables& d) const
{
    d("mFilePath", mFile.path())("mDeferredUpdates",
                              deferredUpdates())("mHttpPrefix", mHttpPrefix)("mIsDirty", mIsDirty)("mState", mState);
    for (int i = 0; i < 4; ++i)
        d(QStringLiteral("mPayload(%1)").arg(i), mPayload[size_t(i)]);
    d("mValues", mValues)("mCallbackToSerializerRevizeRodeziro", mCallbackToSerializerRevizeRodeziro)("mCallbackToMe",
                                                                                                      mCallbackToMe);
    // The cipher's own dump: its sizes, no key.
    DumpVariables cipher;
    mFile.cipher().dumpModuleVariables(cipher);
    for (const auto& e : cipher.entries())
        d.add(QStringLiteral("mEncrypter.") + e.name, e.value, e.indent);
    d("mHttp", mHttp);
}

}  // namespace quillo::reference

#include "references/database/SerializerKwDb.h"

#include "common/runtime/CommonLogger.h"
#include "common/runtime/GetSpecialFolder.h"
#include "platform/dialogs/Dialogs.h"
#include "references/database/DatabaseSettings.h"
#include "references/database/KwDbRecord.h"

#include <QDir>

#include <algorithm>
#include <numeric>

namespace quillo::reference {

namespace {

const Module kStoreModule("SerializerKwDb");

}  // namespace

SerializerKwDb::SerializerKwDb(LibraryContext& ctx) : ctx_(ctx), mFile(ctx), mSession(ctx, *this)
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
    f.run([&] { mSession.abandonPendingRequests(); });
    f.run([&] { mSession.stopWaiting(); });
    if (!mSession.http())
        return;
    mEnding = true;
    f.run([&] { writeToPermanentStorage(); });
}

void SerializerKwDb::Initialize(const QString& httpPrefix,
                                const KwDbCallbackStubPtr& callbacktoSerializerRevizeRodeziro, const ObjectPtr& http)
{
    trap(ctx_, kStoreModule, "Initialize", {{"httpPrefix", httpPrefix}}, this, [&] {
        Log(ctx_, QStringLiteral("SerializerKwDb Initialize"));
        mCallbackToSerializerRevizeRodeziro = callbacktoSerializerRevizeRodeziro;
        if (mCallbackToMe)
            mCallbackToMe->connect(nullptr);
        mCallbackToMe.reset();
        if (callbacktoSerializerRevizeRodeziro) {
            mCallbackToMe = std::make_shared<KwDbCallbackStub>(ctx_);
            mCallbackToMe->connect(this);
        }
        mPayload[0] = QStringLiteral("0");
        mSession.start(httpPrefix, http);
        mValues = std::make_shared<Dictionary>();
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
        // Nor what an earlier session kept of a damaged read, until the
        // users have chosen what to keep.
        if (!askAboutHeldRecords())
            return;
        // An earlier run's synchroniser is still sending what that run left:
        // the same changes are not sent twice, and its reply is read first.
        if (mCallbackToSerializerRevizeRodeziro && synchronisationElsewhere()) {
            mSession.startWaitingForSynchroniser();
            return;
        }
        // No record: a list without storage, which posts the prefix alone.
        StringArray values;
        if (!syncValues.isEmpty())
            values = StringArray::fromList(syncValues);
        mSession.synchronizeWithServer(values, false);
    });
}

void SerializerKwDb::reportReadFailure()
{
    Frame f(ctx_, kStoreModule, "reportReadFailure", {}, this);
    QString copy = mReadAside;
    f.run([&] {
        // The file in place: a copy of it as it was, before anything
        // replaces it; the next write then keeps what did read whole.
        if (copy.isEmpty() && mUnreadElements > 0 && mFile.keepCopyAside(&copy)) {
            mUnreadElements = 0;
            mIsDirty = true;
        }
    });
    f.run([&] {
        // What the file holds from now on is not all the user's records:
        // nothing is sent, in this session or the next ones, until the users
        // have chosen to keep it or to put the copy back.
        mSendingHeld = true;
        if (!copy.isEmpty() && !mFile.hold(copy))
            Log(ctx_, QStringLiteral("SerializerKwDb: the hold on synchronisation could not be written"));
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

bool SerializerKwDb::askAboutHeldRecords()
{
    return trap(ctx_, kStoreModule, "askAboutHeldRecords", {}, this, [&] {
        QString copy;
        if (!mFile.held(&copy)) {
            mSendingHeld = false;
            return true;
        }
        mSendingHeld = true;
        const QString file = QDir::toNativeSeparators(mFile.path());
        auto notSent = [&] {
            if (!mCallbackToSerializerRevizeRodeziro)
                return;
            QString status = QString::fromLatin1(kNotSynchronisedText);
            mCallbackToSerializerRevizeRodeziro->RevizeRodeziroPostComplete(status);
        };
        // The synchroniser program has no one to ask; a second load of this
        // session asks no more.
        if (!mCallbackToSerializerRevizeRodeziro || mAskedAboutHeld) {
            Log(ctx_, QStringLiteral("SerializerKwDb: a damaged read waits for the users' choice, nothing is sent"));
            notSent();
            return false;
        }
        mAskedAboutHeld = true;
        const int answer =
            askDatabaseQuestion(ctx_, QString::fromLatin1(kHeldRecordsText).arg(file, QDir::toNativeSeparators(copy)));
        if (answer == host::vbYes) {
            // The records read are the user's set from now on.
            Log(ctx_, QStringLiteral("SerializerKwDb: the records read are kept, synchronisation goes on"));
            if (!mFile.releaseHold())
                Log(ctx_, QStringLiteral("SerializerKwDb: the hold on synchronisation could not be removed"));
            mSendingHeld = false;
            return true;
        }
        if (answer == host::vbNo) {
            // The file as it was comes back; this session neither writes nor
            // sends, and the next one reads it again.
            const QString why = mFile.restore(copy);
            if (!why.isEmpty()) {
                showDatabaseMessage(ctx_,
                                    QString::fromLatin1(kNotRestoredText).arg(QDir::toNativeSeparators(copy), why));
            } else {
                Log(ctx_, QStringLiteral("SerializerKwDb: the copy was put back in place of the file"));
                mFile.releaseHold();
                mValues->RemoveAll();
                mReadRecords.clear();
                mIsDirty = false;
                mFile.setPath(QString());
            }
        }
        notSent();
        return false;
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
        // The store never writes a file of no bytes (an empty store removes
        // it): one is damage, kept aside and told.
        if (bytes.isEmpty()) {
            putUnreadableAside();
            return;
        }
        bool cut = false;
        text = mFile.decipher(bytes, cut);
        if (!text.startsWith(kKwDbFileHeader + kKwDbRecordSeparator)) {
            // A damaged length prefix or first block spoils the read of the
            // whole file, not its other blocks: each block that deciphers to
            // text is read, and each whole record in them kept.
            qsizetype damaged = 0;
            const QString blocks = mFile.decipherBlockByBlock(bytes, damaged);
            if (damaged > 0 && holdsWholeRecords(blocks)) {
                text = blocks;
                if (!text.startsWith(kKwDbFileHeader + kKwDbRecordSeparator))
                    text.prepend(kKwDbFileHeader + kKwDbRecordSeparator);
                mReadCutShort = bytes.size() % 32 != 0;
                return;  // failed: parseDatabase counts the damaged records
            }
        }
        // What a cut file still holds is taken only when it begins as this
        // store writes a file: under another key its prefix is noise.
        if (text.isEmpty() || (cut && !text.startsWith(kKwDbFileHeader + kKwDbRecordSeparator))) {
            text.clear();
            putUnreadableAside();
            return;
        }
        mReadCutShort = cut;
        mReadFailed = cut;
    });
    return text;
}

bool SerializerKwDb::holdsWholeRecords(const QString& text)
{
    // Records of this store's layout, seven fields, none of a damaged block.
    for (const QString& element : text.split(kKwDbRecordSeparator))
        if (!element.contains(QChar(kDamagedText)) &&
            KwDbRecord::fromText(element).fieldCount() == KwDbRecord::kFieldCount)
            return true;
    return false;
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
            QStringList elements{kKwDbFileHeader};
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
                [&] { return qint16(header == kKwDbFileHeader ? 1 : 0); });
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
            // two records whose separator was damaged, fewer one cut short;
            // one that holds a block that did not decipher is not whole.
            if (fields < needed || (version == 1 && fields > needed) || e == cutElement ||
                elements.at(e).contains(QChar(kDamagedText))) {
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

// ---- The records the session reads ---------------------------------------

std::optional<QString> SerializerKwDb::storedRecord(const QString& key) const
{
    if (!mValues || !mValues->Exists(key))
        return std::nullopt;
    return mValues->Item(key).toString();
}

void SerializerKwDb::dumpModuleVariables(DumpVariables& d) const
{
    d("mFilePath", mFile.path())("mDeferredUpdates", mSession.deferredUpdates())("mHttpPrefix", mSession.prefix())(
        "mIsDirty", mIsDirty)("mState", mSession.state());
    for (int i = 0; i < 4; ++i)
        d(QStringLiteral("mPayload(%1)").arg(i), mPayload[size_t(i)]);
    d("mValues", mValues)("mCallbackToSerializerRevizeRodeziro", mCallbackToSerializerRevizeRodeziro)("mCallbackToMe",
                                                                                                      mCallbackToMe);
    // The cipher's own dump: its sizes, no key.
    DumpVariables cipher;
    mFile.cipher().dumpModuleVariables(cipher);
    for (const auto& e : cipher.entries())
        d.add(QStringLiteral("mEncrypter.") + e.name, e.value, e.indent);
    d("mHttp", mSession.http());
}

}  // namespace quillo::reference

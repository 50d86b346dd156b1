#include "references/database/SerializerKwDb.h"

#include "common/runtime/CommonLogger.h"
#include "common/runtime/GetSpecialFolder.h"
#include "common/runtime/MessageLoop.h"
#include "platform/automation/Error.h"
#include "references/database/DatabaseSettings.h"
#include "services/http/IHttp.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <numeric>

namespace quillo::reference {

namespace {

const Module kStoreModule("SerializerKwDb");

const QString kFieldSeparator = QStringLiteral("^^^");
const QString kRecordSeparator = QStringLiteral("~~~");
const QString kHeader = QStringLiteral("ver 1");
const QString kNotSynchronizable = QStringLiteral("-2");
constexpr qsizetype kVersion1Fields = 7;
constexpr qsizetype kVersion0Fields = 6;

constexpr QFileDevice::Permissions kOwnerOnlyFile = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
constexpr QFileDevice::Permissions kOwnerOnlyFolder =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;

QByteArray toUtf16le(const QString& text)
{
    QByteArray bytes(text.size() * 2, '\0');
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t unit = text.at(i).unicode();
        bytes[2 * i] = char(unit & 0xFF);
        bytes[2 * i + 1] = char(unit >> 8);
    }
    return bytes;
}

// An odd last byte has no code unit and is dropped.
QString fromUtf16le(const QByteArray& bytes)
{
    QString text(bytes.size() / 2, Qt::Uninitialized);
    const auto* b = reinterpret_cast<const quint8*>(bytes.constData());
    for (qsizetype i = 0; i < text.size(); ++i)
        text[i] = QChar(char16_t(b[2 * i] | (b[2 * i + 1] << 8)));
    return text;
}

void resizeWords(QStringList& words, qsizetype n)
{
    if (words.size() > n)
        words.resize(n);
    while (words.size() < n)
        words.append(QString());
}

}  // namespace

SerializerKwDb::SerializerKwDb(LibraryContext& ctx) : ctx_(ctx), mEncrypter(ctx)
{
    trap(ctx_, kStoreModule, "Class_Initialize", {}, this, [&] { mEncrypter.Initialize(databasePassPhrase(ctx_)); });
}

SerializerKwDb::~SerializerKwDb()
{
    Frame f(ctx_, kStoreModule, "Class_Terminate", {}, this);
    // The own stub may outlive the store inside a pending request.
    f.run([&] {
        if (mCallbackToMe)
            mCallbackToMe->connect(nullptr);
    });
    if (!mHttp)
        return;
    f.run([&] {
        if (const auto http = std::dynamic_pointer_cast<http::IHttp>(mHttp))
            http->CancelPost();
    });
    f.run([&] { writeToPermanentStorage(); });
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
    });
}

void SerializerKwDb::LoadDatabase(bool forceSynchronization, bool forceDirty)
{
    Frame f(ctx_, kStoreModule, "LoadDatabase",
            {{"forceSynchronization", forceSynchronization}, {"forceDirty", forceDirty}}, this);
    QString str;
    QStringList syncValues;
    f.run([&] { str = openDatabase(); }) && f.run([&] { parseDatabase(str, syncValues, forceDirty); }) &&
        f.run([&] { synchronizeWithServer(syncValues, false); });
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
    QString path = root;
    for (const char* part : {kDatabaseVendorFolder, kDatabaseProductFolder}) {
        path += QLatin1String(part);
        if (!QDir(path).exists() && !QDir().mkpath(path))
            throw Error(76, QStringLiteral("Path not found"), kStoreModule.name());
        QFile::setPermissions(path, kOwnerOnlyFolder);
    }
    return path;
}

QString SerializerKwDb::openDatabase()
{
    Frame f(ctx_, kStoreModule, "openDatabase", {}, this);
    QString text;
    f.run([&] {
        Log(ctx_, QStringLiteral("SerializerKwDb openDatabase"));
        const QString folder = databaseFolderPath();
        if (folder.isEmpty())
            return;  // no folder: the store starts empty and writes nothing
        mFilePath = folder + QLatin1String(kDatabaseFileName);
        QFile file(mFilePath);
        if (!file.exists())
            return;
        const auto lock = lockDatabase();
        if (!lock)
            Log(ctx_, QStringLiteral("SerializerKwDb openDatabase: the file is locked, read anyway"));
        if (!file.open(QIODevice::ReadOnly))
            throw Error(75, QStringLiteral("Path/File access error"), kStoreModule.name());
        const QByteArray bytes = file.readAll();
        file.close();
        if (bytes.isEmpty())
            return;  // a zero-byte file is an empty database
        const QByteArray plain = mEncrypter.DecryptData(bytes);
        if (plain.isEmpty()) {
            putUnreadableAside(mFilePath);
            return;
        }
        text = fromUtf16le(plain);
    });
    return text;
}

// A file that does not decipher (damaged, or written under another pass
// phrase) is kept aside instead of being replaced by the next write.
void SerializerKwDb::putUnreadableAside(const QString& path)
{
    QString aside = path + QStringLiteral(".unreadable");
    for (int n = 2; QFileInfo::exists(aside); ++n)
        aside = path + QStringLiteral(".unreadable") + QString::number(n);
    if (QFile::rename(path, aside))
        Log(ctx_, QStringLiteral("SerializerKwDb openDatabase: unreadable file kept as ") + aside);
    else
        Log(ctx_, QStringLiteral("SerializerKwDb openDatabase: unreadable file could not be moved aside"));
}

void SerializerKwDb::writeToPermanentStorage()
{
    Frame f(ctx_, kStoreModule, "writeToPermanentStorage", {}, this);
    f.run([&] {
        if (!mIsDirty)
            return;
        if (mFilePath.isEmpty()) {
            // Nothing was read yet: a write now would replace records never loaded.
            Log(ctx_, QStringLiteral("SerializerKwDb writeToPermanentStorage: no load yet, nothing written"));
            return;
        }
        if (!mValues || mValues->Count() == 0) {
            const auto lock = lockDatabase();
            if (!lock) {
                Log(ctx_, QStringLiteral("SerializerKwDb writeToPermanentStorage: the file is locked, left for later"));
                return;
            }
            QFile::remove(mFilePath);  // a failure is ignored
            mIsDirty = false;
            return;
        }
        QStringList elements{kHeader};
        const VariantArray items = mValues->Items();
        for (const Variant& item : items.values()) {
            const QString record = item.toString();
            if (isSynchronizable(record))
                elements.append(record);
        }
        if (elements.size() == 1) {
            mIsDirty = false;
            return;
        }
        const QByteArray bytes = mEncrypter.EncryptData(toUtf16le(elements.join(kRecordSeparator)));
        const auto lock = lockDatabase();
        if (!lock) {
            Log(ctx_, QStringLiteral("SerializerKwDb writeToPermanentStorage: the file is locked, left for later"));
            return;
        }
        if (writeFile(bytes))
            mIsDirty = false;
    });
}

std::unique_ptr<QLockFile> SerializerKwDb::lockDatabase()
{
    auto lock = std::make_unique<QLockFile>(mFilePath + QStringLiteral(".lock"));
    // A holder that died leaves a lock that is taken over; a live one may
    // hold it as long as its post lasts.
    lock->setStaleLockTime(0);
    const QDeadlineTimer deadline(databaseLockWaitMs(ctx_));
    constexpr qint32 kPollMs = 50;
    while (!lock->tryLock(0)) {
        if (lock->error() == QLockFile::PermissionError || deadline.hasExpired())
            return nullptr;
        Wait(ctx_, kPollMs);
    }
    return lock;
}

// Writes a temporary file beside the database and renames it over the old
// one, so that a crash or a full disk leaves the old file whole; one more
// try after pending events.
bool SerializerKwDb::writeFile(const QByteArray& bytes)
{
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (attempt > 0)
            QCoreApplication::processEvents();
        QSaveFile file(mFilePath);
        if (!file.open(QIODevice::WriteOnly))
            continue;
        file.setPermissions(kOwnerOnlyFile);
        if (file.write(bytes) != bytes.size()) {
            file.cancelWriting();
            continue;
        }
        if (file.commit()) {
            QFile::setPermissions(mFilePath, kOwnerOnlyFile);
            return true;
        }
    }
    Log(ctx_, QStringLiteral("SerializerKwDb writeToPermanentStorage: the file could not be replaced"));
    return false;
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
        resizeWords(words, kVersion1Fields);
        words[6] = mCallbackToSerializerRevizeRodeziro->getInternalKeyForPayload(words[1], words[3]);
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
        elements = str.split(kRecordSeparator);
        version = parseHeader(elements.at(0));
    });
    if (f.left())
        return;
    const qsizetype first = version == 1 ? 1 : 0;
    const qsizetype needed = version == 1 ? kVersion1Fields : kVersion0Fields;
    QStringList values;
    QList<qint32> sortValues;
    values.reserve(elements.size());
    sortValues.reserve(elements.size());

    for (qsizetype e = first; e < elements.size() && !f.left(); ++e) {
        // One element's failure skips that element only.
        f.run([&] {
            QStringList words = elements.at(e).split(kFieldSeparator);
            if (words.size() < needed)
                return;
            QString text = elements.at(e);
            const QString& kwdbKey = words.at(0);
            if (!isDeletedEntry(words)) {
                if (mValues->Exists(kwdbKey)) {
                    mValues->setItem(kwdbKey, replaceEpoch(mValues->Item(kwdbKey).toString(), words.at(2)));
                } else {
                    if (version == 0) {
                        if (!convertDatabaseEntry(words, version))
                            return;
                        text = words.join(kFieldSeparator);
                    }
                    mValues->Add(kwdbKey, text);
                    if (mCallbackToSerializerRevizeRodeziro)
                        mCallbackToSerializerRevizeRodeziro->addToModel(words[6], words[0], words[4], words[1],
                                                                        words[3]);
                }
            } else if (!mValues->Exists(kwdbKey)) {
                // A deletion entry stays until the service's reply removes it.
                if (version == 0) {
                    QStringList kept = words;
                    resizeWords(kept, kVersion1Fields);
                    text = kept.join(kFieldSeparator);
                }
                mValues->Add(kwdbKey, text);
            }
            if (forceDirty)
                words[5] = QStringLiteral("1");
            qint32 sortValue = 0;
            bool numericKey = false;
            words.at(0).trimmed().toInt(&numericKey, 10);
            const QString value = buildSyncValue(words, sortValue);
            if (!numericKey)
                Log(ctx_,
                    QStringLiteral("SerializerKwDb parseDatabase: key \"%1\" is no number, not sent").arg(words.at(0)));
            if (!value.isEmpty()) {
                values.append(value);
                sortValues.append(sortValue);
            }
        });
    }
    f.run([&] {
        if (!values.isEmpty())
            quickSortPayload(sortValues, values, 0, values.size() - 1);
        syncValues = values;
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
    bool isNumber = false;
    sortValue = words.isEmpty() ? 0 : words.at(0).trimmed().toInt(&isNumber, 10);
    if (!isNumber)
        sortValue = 0;
    if (isDeletedEntry(words)) {
        resizeWords(words, 3);
        words[1] = QStringLiteral("-1");
    } else if (isDirtyEntry(words)) {
        resizeWords(words, 5);
    } else {
        resizeWords(words, 3);
    }
    // A key that is no 32-bit decimal integer cannot be ordered or sent.
    if (!isNumber || !NonBlankElementsInArray(words))
        return {};
    return words.join(kFieldSeparator);
}

QString SerializerKwDb::replaceEpoch(const QString& str, const QString& epoch)
{
    if (str.isEmpty())
        return {};
    QStringList words = str.split(kFieldSeparator);
    resizeWords(words, std::max<qsizetype>(words.size(), 3));
    words[2] = epoch;
    return words.join(kFieldSeparator);
}

bool SerializerKwDb::NonBlankElementsInArray(const QStringList& words)
{
    return std::none_of(words.begin(), words.end(), [](const QString& w) { return w.isEmpty(); });
}

bool SerializerKwDb::isSynchronizable(const QString& str)
{
    if (str.isEmpty())
        return false;
    const QStringList words = str.split(kFieldSeparator);
    return words.size() < 3 || words.at(2) != kNotSynchronizable;
}

bool SerializerKwDb::isDeletedEntry(const QStringList& words) { return words.size() < 2 || words.at(1).isEmpty(); }

bool SerializerKwDb::isDirtyEntry(const QStringList& words)
{
    return isDeletedEntry(words) || (words.size() > 5 && words.at(5) == QStringLiteral("1"));
}

void SerializerKwDb::synchronizeWithServer(QStringList& sortedSyncValues, bool isClosing)
{
    trap(ctx_, kStoreModule, "synchronizeWithServer", {{"isClosing", isClosing}}, this, [&] {
        Log(ctx_, QStringLiteral("SerializerKwDb synchronizeWithServer"));
        // The request to the service is built on these values; until it is,
        // they are kept and nothing is posted.
        mLastSyncValues = sortedSyncValues;
    });
}

void SerializerKwDb::PostComplete(QString& str)
{
    trap(ctx_, kStoreModule, "mCallbackToMe_PostComplete", {{"str", str}}, this,
         [&] { Log(ctx_, QStringLiteral("SerializerKwDb PostComplete: reply not applied")); });
}

void SerializerKwDb::dumpModuleVariables(DumpVariables& d) const
{
    d("mFilePath", mFilePath)("mDeferredUpdates",
                              mDeferredUpdates)("mHttpPrefix", mHttpPrefix)("mIsDirty", mIsDirty)("mState", mState);
    for (int i = 0; i < 4; ++i)
        d(QStringLiteral("mPayload(%1)").arg(i), mPayload[size_t(i)]);
    d("mValues", mValues)("mCallbackToSerializerRevizeRodeziro", mCallbackToSerializerRevizeRodeziro)("mCallbackToMe",
                                                                                                      mCallbackToMe);
    // The cipher's own dump: its sizes, no key.
    DumpVariables cipher;
    mEncrypter.dumpModuleVariables(cipher);
    for (const auto& e : cipher.entries())
        d.add(QStringLiteral("mEncrypter.") + e.name, e.value, e.indent);
    d("mHttp", mHttp);
}

}  // namespace quillo::reference

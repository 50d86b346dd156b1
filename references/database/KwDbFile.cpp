#include "references/database/KwDbFile.h"

#include "common/runtime/CommonLogger.h"
#include "common/runtime/MessageLoop.h"
#include "platform/automation/Error.h"
#include "references/database/DatabaseSettings.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace quillo::reference {

namespace {

// The errors name the store, the class whose name the users' reports know.
const QString kErrorSource = QStringLiteral("SerializerKwDb");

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

QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

KwDbFile::KwDbFile(LibraryContext& ctx) : ctx_(ctx), mEncrypter(ctx) {}

void KwDbFile::Initialize(const QString& passPhrase) { mEncrypter.Initialize(passPhrase); }

QString KwDbFile::folderUnder(const QString& root)
{
    QString path = root;
    for (const char* part : {kDatabaseVendorFolder, kDatabaseProductFolder}) {
        path += QLatin1String(part);
        if (!QDir(path).exists()) {
            if (!QDir().mkpath(path))
                throw Error(76, QStringLiteral("Path not found"), kErrorSource);
            QFile::setPermissions(path, kOwnerOnlyFolder);
        } else {
            // Others lose their access; the owner's own bits stay as the
            // owner set them, so a folder made read-only is not written.
            QFile::setPermissions(path, QFile::permissions(path) & kOwnerOnlyFolder);
        }
    }
    return path;
}

// ---- Reading ------------------------------------------------------------------

bool KwDbFile::exists() const { return QFile::exists(mPath); }

QByteArray KwDbFile::read()
{
    QFile file(mPath);
    if (!file.open(QIODevice::ReadOnly))
        throw Error(75, QStringLiteral("Path/File access error"), kErrorSource);
    mReadBytes = file.readAll();
    return mReadBytes;
}

bool KwDbFile::changedSinceRead() const { return bytesOf(mPath) != mReadBytes; }

QString KwDbFile::decipher(const QByteArray& bytes, bool& cut)
{
    return fromUtf16le(mEncrypter.DecryptAvailable(bytes, cut));
}

QString KwDbFile::decipherBlockByBlock(const QByteArray& bytes, qsizetype& damaged)
{
    damaged = 0;
    const QString units = fromUtf16le(mEncrypter.DecryptBlocks(bytes));
    constexpr qsizetype kUnitsPerBlock = 16;
    constexpr qsizetype kPrefixUnits = 2;  // the length prefix's four bytes
    QString text;
    text.reserve(units.size());
    for (qsizetype at = 0; at < units.size(); at += kUnitsPerBlock) {
        const qsizetype from = at == 0 ? kPrefixUnits : at;
        const QStringView block = QStringView(units).mid(from, at + kUnitsPerBlock - from);
        if (readsAsText(block, at + kUnitsPerBlock >= units.size())) {
            text += block;
        } else {
            text += QString(block.size(), QChar(kDamagedText));
            ++damaged;
        }
    }
    while (text.endsWith(QChar(u'\0')))
        text.chop(1);
    return text;
}

bool KwDbFile::readsAsText(QStringView units, bool last)
{
    qsizetype ascii = 0;
    QChar::Script script = QChar::Script_Unknown;
    bool oneScript = true;
    for (qsizetype i = 0; i < units.size(); ++i) {
        const QChar c = units[i];
        const char16_t u = c.unicode();
        if (u == 0) {
            // The fill runs to the end of the last block.
            if (!last)
                return false;
            for (qsizetype k = i; k < units.size(); ++k)
                if (units[k].unicode() != 0)
                    return false;
            break;
        }
        if (u == u'\t' || u == u'\n' || u == u'\r' || (u >= 0x20 && u < 0x7F)) {
            ++ascii;
            continue;
        }
        // A surrogate pairs with its neighbour; a pair may be split by the
        // block's edge.
        if (c.isHighSurrogate()) {
            if (i + 1 < units.size() && !units[i + 1].isLowSurrogate())
                return false;
            continue;
        }
        if (c.isLowSurrogate()) {
            if (i > 0 && !units[i - 1].isHighSurrogate())
                return false;
            continue;
        }
        if (c.isNonCharacter() || c.category() == QChar::Other_NotAssigned || c.category() == QChar::Other_Control)
            return false;
        const QChar::Script s = c.script();
        if (s == QChar::Script_Common || s == QChar::Script_Inherited)
            continue;
        if (script == QChar::Script_Unknown)
            script = s;
        else if (s != script)
            oneScript = false;
    }
    return ascii >= 2 || oneScript;
}

// ---- Writing ------------------------------------------------------------------

QByteArray KwDbFile::encipher(const QString& text) { return mEncrypter.EncryptData(toUtf16le(text)); }

QString KwDbFile::replace(const QByteArray& bytes)
{
    // A file its owner made read-only is not replaced, whoever runs the
    // program (a rename would replace it all the same).
    if (QFileInfo::exists(mPath) && !(QFile::permissions(mPath) & QFileDevice::WriteOwner))
        return QStringLiteral("the file is read-only");
    QString failure;
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (attempt > 0)
            QCoreApplication::processEvents();
        QSaveFile file(mPath);
        if (!file.open(QIODevice::WriteOnly)) {
            failure = file.errorString();
            continue;
        }
        file.setPermissions(kOwnerOnlyFile);
        if (file.write(bytes) != bytes.size()) {
            failure = file.errorString();
            file.cancelWriting();
            continue;
        }
        if (file.commit()) {
            QFile::setPermissions(mPath, kOwnerOnlyFile);
            return {};
        }
        failure = file.errorString();
    }
    Log(ctx_, QStringLiteral("SerializerKwDb writeToPermanentStorage: the file could not be replaced"));
    return failure.isEmpty() ? QStringLiteral("the file could not be replaced") : failure;
}

bool KwDbFile::remove() { return !QFile::exists(mPath) || QFile::remove(mPath); }

// ---- Copies kept aside --------------------------------------------------------

// A file that does not decipher (damaged, or written under another pass
// phrase) is kept aside instead of being replaced by the next write.
QString KwDbFile::asideName() const
{
    QString aside = mPath + QStringLiteral(".unreadable");
    for (int n = 2; QFileInfo::exists(aside); ++n)
        aside = mPath + QStringLiteral(".unreadable") + QString::number(n);
    return aside;
}

QString KwDbFile::asideCopyOf(const QByteArray& bytes) const
{
    QString aside = mPath + QStringLiteral(".unreadable");
    for (int n = 2; QFileInfo::exists(aside); ++n) {
        if (QFileInfo(aside).size() == bytes.size()) {
            QFile kept(aside);
            if (kept.open(QIODevice::ReadOnly) && kept.readAll() == bytes)
                return aside;
        }
        aside = mPath + QStringLiteral(".unreadable") + QString::number(n);
    }
    return {};
}

QString KwDbFile::putAside()
{
    // A copy of the same bytes kept before (a copy put back, damaged again)
    // serves again.
    if (const QString kept = asideCopyOf(bytesOf(mPath)); !kept.isEmpty() && QFile::remove(mPath)) {
        Log(ctx_, QStringLiteral("SerializerKwDb openDatabase: unreadable file kept as ") + kept);
        return kept;
    }
    const QString aside = asideName();
    if (QFile::rename(mPath, aside)) {
        Log(ctx_, QStringLiteral("SerializerKwDb openDatabase: unreadable file kept as ") + aside);
        return aside;
    }
    Log(ctx_, QStringLiteral("SerializerKwDb openDatabase: unreadable file could not be moved aside"));
    return {};
}

// A file whose last read skipped records is copied aside before a write
// replaces it without them; a copy of the same bytes made before (by an
// earlier run or the other program) serves again.
bool KwDbFile::keepCopyAside(QString* copy)
{
    if (!QFileInfo::exists(mPath))
        return true;
    QString aside = asideCopyOf(bytesOf(mPath));
    if (aside.isEmpty()) {
        aside = asideName();
        if (!QFile::copy(mPath, aside)) {
            Log(ctx_, QStringLiteral("SerializerKwDb: the file could not be copied aside"));
            return false;
        }
        QFile::setPermissions(aside, kOwnerOnlyFile);
    }
    if (copy)
        *copy = aside;
    Log(ctx_, QStringLiteral("SerializerKwDb: records the last read could not take in are kept in ") + aside);
    return true;
}

QString KwDbFile::restore(const QString& copy)
{
    QFile kept(copy);
    if (!kept.open(QIODevice::ReadOnly))
        return kept.errorString();
    return replace(kept.readAll());
}

bool KwDbFile::hold(const QString& copy)
{
    QSaveFile file(mPath + QLatin1String(kHeldSuffix));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.setPermissions(kOwnerOnlyFile);
    file.write(copy.toUtf8());
    return file.commit();
}

bool KwDbFile::held(QString* copy) const
{
    if (mPath.isEmpty())
        return false;
    QFile file(mPath + QLatin1String(kHeldSuffix));
    if (!file.exists())
        return false;
    if (copy)
        *copy = file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    return true;
}

bool KwDbFile::releaseHold()
{
    const QString path = mPath + QLatin1String(kHeldSuffix);
    return !QFile::exists(path) || QFile::remove(path);
}

// ---- Locks --------------------------------------------------------------------

std::shared_ptr<QLockFile> KwDbFile::lock(QLockFile::LockError* error)
{
    if (mHeldLock)
        return mHeldLock;
    return takeLock(mPath + QLatin1String(kDatabaseLockSuffix), databaseLockWaitMs(ctx_), error);
}

bool KwDbFile::holdLock()
{
    mHeldLock = lock();
    return bool(mHeldLock);
}

bool KwDbFile::holdSynchronisationLock(const QString& databasePath)
{
    if (!mSyncLock)
        mSyncLock = takeLock(databasePath + QLatin1String(kSynchronisationLockSuffix), synchronisationLockWaitMs(ctx_));
    return bool(mSyncLock);
}

bool KwDbFile::synchronisationLockedElsewhere(const QString& databasePath)
{
    QLockFile probe(databasePath + QLatin1String(kSynchronisationLockSuffix));
    probe.setStaleLockTime(0);
    if (probe.tryLock(0)) {
        probe.unlock();
        return false;
    }
    return probe.error() == QLockFile::LockFailedError;
}

std::shared_ptr<QLockFile> KwDbFile::takeLock(const QString& lockPath, qint32 waitMs, QLockFile::LockError* error)
{
    auto lock = std::make_shared<QLockFile>(lockPath);
    // A holder that died leaves a lock that is taken over; a live one is
    // waited for.
    lock->setStaleLockTime(0);
    const QDeadlineTimer deadline(waitMs);
    constexpr qint32 kPollMs = 50;
    while (!lock->tryLock(0)) {
        // Only a lock another process holds goes away by waiting.
        if (lock->error() != QLockFile::LockFailedError || deadline.hasExpired()) {
            if (error)
                *error = lock->error();
            return nullptr;
        }
        Wait(ctx_, kPollMs);
    }
    return lock;
}

}  // namespace quillo::reference

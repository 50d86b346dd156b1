#pragma once
// KwDbFile: the local database's file on disk: its folder, the cipher that
// frames its text, the read, the write through a temporary file renamed over
// the old one, the copies kept aside, and the two lock files beside it. It
// knows bytes and text, never records: SerializerKwDb reads and writes the
// records through it.
//
//     KwDbFile file(ctx);
//     file.Initialize(databasePassPhrase(ctx));
//     file.setPath(KwDbFile::folderUnder(root) + QLatin1String(kDatabaseFileName));
//     QString text = file.decipher(file.read(), cut);   // under file.lock()
//     QString why = file.replace(file.encipher(text));  // "" when written
//
// The text is UTF-16LE inside the cipher's framed form (CRijndael.h). New
// folders are made 0700 (existing ones lose the others' access, the owner's
// bits stay) and the file is written 0600. A file kept aside is named
// "database.qdb.unreadable", a number added when that is taken; a copy of
// the same bytes kept before serves again. The locks and their waits are in
// DatabaseSettings.h.
#include "platform/automation/LibraryContext.h"
#include "references/database/CRijndael.h"

#include <QByteArray>
#include <QLockFile>
#include <QString>

#include <memory>

namespace quillo::reference {

// The text of a file of this store's layout begins with this header, then
// the records, all joined by "~~~"; the oldest layout had no header.
inline const QString kKwDbFileHeader = QStringLiteral("ver 1");

// What stands for the text of a block that did not decipher to text (a
// noncharacter, which no record holds): a record that holds it is not whole.
inline constexpr char16_t kDamagedText = u'\uFFFF';

// The file beside the database that says a read of it was damaged and the
// users have not chosen yet what to keep: it holds the path of the copy of
// the file as it was. While it lies there nothing is sent to the service.
inline constexpr const char* kHeldSuffix = ".damaged";

class KwDbFile {
public:
    explicit KwDbFile(LibraryContext& ctx);

    // Keys the cipher.
    void Initialize(const QString& passPhrase);
    const CRijndael& cipher() const { return mEncrypter; }

    // The database file's path; "" until a load has found its folder.
    const QString& path() const { return mPath; }
    void setPath(const QString& path) { mPath = path; }

    // The vendor and product folders under `root` made (or their access
    // narrowed), the product folder's path followed by "/"; throws error 76
    // when one cannot be made.
    static QString folderUnder(const QString& root);

    // ---- Reading
    bool exists() const;
    // The file's bytes, kept as the ones the last read found; throws error
    // 75 when the file cannot be opened.
    QByteArray read();
    // Forgets the bytes the last read found.
    void forgetRead() { mReadBytes.clear(); }
    // Whether the file now holds other bytes than the last read found.
    bool changedSinceRead() const;
    // The text of enciphered bytes; `cut` says the bytes ended inside a
    // block, the text then being what the whole blocks held.
    QString decipher(const QByteArray& bytes, bool& cut);
    // The text of every whole block that deciphers to text, block by block,
    // where the length prefix or a block was damaged: a block that does not
    // read as text (textOfBlock) gives kDamagedText for each of its code
    // units, and the fill after the text goes. `damaged` counts those blocks.
    QString decipherBlockByBlock(const QByteArray& bytes, qsizetype& damaged);
    // Whether the code units of one deciphered block read as text a record
    // holds. A block deciphered from damaged bytes is random code units: one
    // of them is nearly always a control character, a surrogate out of its
    // pair, a noncharacter or unassigned, and where none is, the units still
    // belong to many scripts, while a record's text mixes ASCII in (at least
    // two units of a block) or keeps to one script. Zero units are the fill,
    // at the end of the last block only (`last`).
    static bool readsAsText(QStringView units, bool last);

    // ---- Writing
    QByteArray encipher(const QString& text);
    // Writes a temporary file beside the database and renames it over the
    // old one, so that a crash or a full disk leaves the old file whole; one
    // more try after pending events. Why it failed, or "".
    QString replace(const QByteArray& bytes);
    // Removes the file; false when it is there and stays.
    bool remove();

    // ---- Copies kept aside
    // Moves an unreadable file aside: the name it now has, or "" when it
    // could not be moved (and is left in place).
    QString putAside();
    // Copies the file as it is aside, or finds a copy of the same bytes kept
    // before; false when no copy could be made. `copy` gets its path.
    bool keepCopyAside(QString* copy = nullptr);
    // Puts a copy kept aside back in place of the file (the copy stays);
    // why it failed, or "".
    QString restore(const QString& copy);

    // ---- The hold on synchronisation after a damaged read (kHeldSuffix)
    // Writes the hold naming the copy; false when it cannot be written.
    bool hold(const QString& copy);
    // Whether a hold lies beside the file, and the copy it names.
    bool held(QString* copy = nullptr) const;
    // Removes the hold; false when it is there and stays.
    bool releaseHold();

    // ---- Locks
    // The file's lock, taken (the held one while the file holds it); null
    // when another process held it for the whole wait, or the folder does
    // not let it be made (`error` says which).
    std::shared_ptr<QLockFile> lock(QLockFile::LockError* error = nullptr);
    // Takes the file's lock and holds it until releaseLock, so that a read
    // and the write after it are one; false when it could not be taken.
    bool holdLock();
    void releaseLock() { mHeldLock.reset(); }
    // Takes the synchronisation lock of the database file at `databasePath`
    // (the store may not have taken the path as its own yet) and holds it
    // until the file ends; false when another process held it for the whole
    // wait.
    bool holdSynchronisationLock(const QString& databasePath);
    bool holdsSynchronisationLock() const { return bool(mSyncLock); }
    // Whether another process holds the synchronisation lock of the file at
    // `databasePath` now.
    static bool synchronisationLockedElsewhere(const QString& databasePath);

private:
    // A lock file taken within `waitMs`, the message loop running; null when
    // another process held it for the whole wait, or at once when it cannot
    // be made.
    std::shared_ptr<QLockFile> takeLock(const QString& lockPath, qint32 waitMs, QLockFile::LockError* error = nullptr);
    // The name under which the file is kept aside.
    QString asideName() const;
    // A copy kept aside that holds these bytes, or "".
    QString asideCopyOf(const QByteArray& bytes) const;

    LibraryContext& ctx_;
    CRijndael mEncrypter;
    QString mPath;
    QByteArray mReadBytes;
    // The file's lock while a read and its write are held together.
    std::shared_ptr<QLockFile> mHeldLock;
    // The synchronisation lock, held until the file ends.
    std::shared_ptr<QLockFile> mSyncLock;
};

}  // namespace quillo::reference

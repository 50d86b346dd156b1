#pragma once
// Where the local reference database lives and how it is keyed: one answer
// for the reference library and the synchroniser program, which read and
// write the same file.
//
//     QString file = databaseFolder(ctx) + kDatabaseFileName;  // ~/.local/share/Vendrake/QuilloPaper/database.qdb
//     cipher.Initialize(databasePassPhrase(ctx));
//
// The folder is the user's data folder (CSIDL_APPDATA, $XDG_DATA_HOME) with
// "Vendrake/QuilloPaper/" after it. The pass phrase is the machine setting
// "DatabasePassPhrase" under Software\QuilloPaper, written at installation;
// without it, the default below.
#include "platform/automation/LibraryContext.h"

#include <QString>

#include <functional>

namespace quillo::reference {

inline constexpr const char* kDefaultDatabasePassPhrase = "Tq7vRm2xPk9w";
inline constexpr const char* kDatabaseFileName = "database.qdb";

// The two folders below the user's data folder, each followed by "/".
inline constexpr const char* kDatabaseVendorFolder = "Vendrake/";
inline constexpr const char* kDatabaseProductFolder = "QuilloPaper/";

QString databasePassPhrase(LibraryContext& ctx);

// Two lock files lie beside the database. "database.qdb.lock" is taken
// around each read and each write of the file, by both deliverables, and is
// held only that long: a load that cannot get it within a few seconds reads
// the file anyway (a write replaces the file by a rename, so no half file is
// ever seen); a write that cannot get it leaves the store dirty for the next
// write. "database.qdb.synchronising" is held by the synchroniser program for
// its whole run (at most one post, the HTTP client's time limit, and a
// margin): a second copy waits for it, and the reference library, finding it
// held when it loads, reads the file as it stands and sends its own request
// only once the synchroniser has ended and the file has been read again.
inline constexpr const char* kDatabaseLockSuffix = ".lock";
inline constexpr const char* kSynchronisationLockSuffix = ".synchronising";
struct DatabaseLockConfig {
    qint32 waitMs = 0;         // the file's lock; 0: kDatabaseLockWaitMs
    qint32 synchroniseMs = 0;  // the synchronisation lock; 0: the HTTP client's time limit and ten seconds
    qint32 pollMs = 0;         // how often a waiting load looks again; 0: kSynchroniserPollMs
};
inline constexpr qint32 kDatabaseLockWaitMs = 3000;
inline constexpr qint32 kSynchroniserPollMs = 250;
qint32 databaseLockWaitMs(LibraryContext& ctx);
qint32 synchronisationLockWaitMs(LibraryContext& ctx);
qint32 synchroniserPollMs(LibraryContext& ctx);

// The status a waiting load reports to the users (the reference form's
// database link shows it) until the synchroniser has ended.
inline constexpr const char* kSynchroniserStillRunningText = "last session still synchronizing...";

// What the users hear when the file did not read whole (a message, once, and
// the status while nothing is sent) and when a write failed (a message, once
// until a write succeeds, and the status of the reply whose changes were not
// stored). %1 is the file, %2 what failed, %3 (or %2) the copy's place:
//   "Some of your shared references could not be read from
//    /home/ann/.local/share/Vendrake/QuilloPaper/database.qdb: the file ends
//    early and 1 record is damaged. ... kept in .../database.qdb.unreadable. ..."
inline constexpr const char* kPartlyReadText =
    "Some of your shared references could not be read from %1: %2. The references that read whole are kept, and a "
    "copy of the file as it was is kept in %3. Nothing is synchronized with the server in this session.";
inline constexpr const char* kPartlyReadUncopiedText =
    "Some of your shared references could not be read from %1: %2, and no copy of the file could be kept. The file "
    "is left as it is, and nothing is synchronized with the server in this session.";
inline constexpr const char* kUnreadableFileText =
    "Your shared references could not be read from %1: the file is damaged or was written under another pass "
    "phrase. It was moved to %2, and the database starts empty. Nothing is synchronized with the server in this "
    "session.";
inline constexpr const char* kNotSynchronisedText = "Not synchronized: the database file could not be read whole";
inline constexpr const char* kNotStoredText =
    "Your shared references could not be stored in %1 (%2). The changes stay pending and are synchronized again the "
    "next time the program starts.";
inline constexpr const char* kNotStoredStatusText = "Not stored: the database file cannot be written";

// The question a load asks while an earlier damaged read holds the
// synchronisation back (%1 the file, %2 the copy): Yes keeps the records
// read, No puts the copy back, Cancel (the default) decides later.
inline constexpr const char* kHeldRecordsText =
    "Some of your shared references could not be read from %1 earlier, and since then nothing has been synchronized "
    "with the server, so that it does not take the references that are missing for removed. A copy of the file as it "
    "was is kept in %2.\n\nYes: keep the references that were read, and synchronize them from now on.\nNo: put the "
    "copy back in place of the file; it is read again the next time the program starts.\nCancel: decide later; "
    "nothing is synchronized until then.";
inline constexpr const char* kNotRestoredText =
    "The copy %1 could not be put back (%2). Nothing is synchronized with the server until your references are "
    "chosen.";

// How the database shows a message (a message box with OK, answered as every
// other one is under --answer-dialogs, unless replaced, e.g. by tests) and
// asks a question (Yes, No and Cancel, Cancel the default; the answer is
// host::vbYes, vbNo or vbCancel), kept in the holder's context.
struct DatabaseMessages {
    std::function<void(const QString&)> messageBox;
    std::function<int(const QString&)> question;
};
void showDatabaseMessage(LibraryContext& ctx, const QString& text);
int askDatabaseQuestion(LibraryContext& ctx, const QString& text);

}  // namespace quillo::reference

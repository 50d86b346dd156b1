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

// The lock file beside the database ("database.qdb.lock") is taken for each
// load and each write; the synchroniser program holds it for its whole run,
// which lasts at most one post (the HTTP client's time limit) and a margin.
// A load that cannot get it in that time reads the file anyway (a write
// replaces the file by a rename, so no half file is ever seen); a write that
// cannot get it leaves the store dirty for the next write.
struct DatabaseLockConfig {
    qint32 waitMs = 0;  // 0: the HTTP client's time limit and ten seconds
};
qint32 databaseLockWaitMs(LibraryContext& ctx);

// How the database shows a message (a modal box with OK unless replaced, e.g.
// by tests), kept in the holder's context.
struct DatabaseMessages {
    std::function<void(const QString&)> messageBox;
};
void showDatabaseMessage(LibraryContext& ctx, const QString& text);

}  // namespace quillo::reference

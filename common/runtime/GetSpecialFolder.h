#pragma once
// Special folders and the file test (module `GetSpecialFolder`).
//
// The shell folder identifiers the system passes map to this platform's
// folders of the current user (XDG) or to the install prefix:
//   CSIDL_APPDATA               the user's data folder ($XDG_DATA_HOME)
//   CSIDL_COMMON_APPDATA        <prefix>/share/
//   CSIDL_SYSTEM                <prefix>/lib/
//   CSIDL_PROGRAM_FILES         <prefix>/
//   CSIDL_PROGRAM_FILES_COMMON  <prefix>/share/
// The prefix is the build folder when the program runs from the build tree,
// else the install prefix. Every path comes back with a closing "/".
#include "platform/automation/LibraryContext.h"

#include <QString>

#include <functional>

namespace quillo {

enum : qint32 {
    CSIDL_APPDATA = 0x1A,
    CSIDL_COMMON_APPDATA = 0x23,
    CSIDL_SYSTEM = 0x25,
    CSIDL_PROGRAM_FILES = 0x26,
    CSIDL_PROGRAM_FILES_COMMON = 0x2B,
};

// The folder of the identifier followed by "/". An identifier this platform
// does not know shows "Could not get special folder" and gives the empty
// text.
QString fGetSpecialFolder(LibraryContext& ctx, qint32 CSIDL);

// True when a normal file (not hidden, not a folder) matches `path`, whose
// last part may hold the wildcards * and ?; a path ending in "/" matches any
// normal file of that folder.
bool fileExists(LibraryContext& ctx, const QString& path);

// The build or install prefix, without a closing "/".
QString installPrefix();

// How the module shows its message (a modal message box unless replaced,
// e.g. by tests).
struct SpecialFolderConfig {
    std::function<void(const QString&)> messageBox;
};

}  // namespace quillo

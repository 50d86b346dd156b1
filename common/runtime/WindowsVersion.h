#pragma once
// Windows version tests (module `WindowsVersion`).
//
// The version is named from a version record by a fixed table, and the four
// tests compare that name with lists of older names. This platform reports
// the NT family version 6.2, which the table names "Windows Vista", so every
// test for a version or higher is true and the modern paths run.
#include "common/errortrap/StateDump.h"
#include "platform/automation/LibraryContext.h"

#include <QString>

namespace quillo {

// The platform's version record, as the version query fills it.
struct OSVERSIONINFO {
    quint32 dwOSVersionInfoSize = 0;
    quint32 dwMajorVersion = 0;
    quint32 dwMinorVersion = 0;
    quint32 dwBuildNumber = 0;
    quint32 dwPlatformId = 0;
    QString szCSDVersion;
};
void rirReport(DumpVariables& d, const QString& prefix, const OSVERSIONINFO& r, qint32 indent);

// The record this platform reports.
OSVERSIONINFO platformVersionInfo();

// The table: "Windows 95" ... "Windows Vista", "Windows Unknown", or empty.
QString windowsVersionName(quint32 platformId, quint32 major, quint32 minor);
// The tests on a version name.
bool isWindows2000OrHigher(const QString& name);
bool isWindowsXPOrHigher(const QString& name);
bool isWindowsVistaOrHigher(const QString& name);
bool isWindows98OrMe(const QString& name);

// The running version's name and the tests on it.
QString WindowsVersion(LibraryContext& ctx);
bool IsWindows2000OrHigher(LibraryContext& ctx);
bool IsWindowsXPOrHigher(LibraryContext& ctx);
bool IsWindowsVistaOrHigher(LibraryContext& ctx);
bool IsWindows98OrMe(LibraryContext& ctx);

}  // namespace quillo

#pragma once
// Crash capture: a fatal signal (a write through a null pointer, a division
// by zero, an illegal instruction, a bus error) cannot be turned into an
// ordinary trapped error and survived here. Instead the handler writes the
// failure (error 65535 and the exception's name) into a crash file prepared
// in advance in the user's crash folder, using write(2) only, and lets the
// signal end the process. At the next start the program offers each crash
// left behind to the user as an error report.
#include <QString>
#include <QStringList>

namespace quillo::errors {

inline constexpr qint32 kCrashErrorNumber = 65535;

// The per-user crash folder (ends with "/"), mode 0700.
QString crashFolderPath();

// Installs the handler for SIGSEGV, SIGFPE, SIGILL and SIGBUS, once per
// process; true when it is in place.
bool installCrashHandler();

// The crash files of earlier runs that hold a crash; empty files of runs
// that ended otherwise are removed on the way.
QStringList pendingCrashReports();

// The description ("Exception: Access Violation") a crash file records.
QString crashDescription(const QString& crashText);

// Offers every pending crash to the user through a new error-report object
// (question, and on "Report Error" the report with the crash text); each
// crash file is removed once offered. Returns how many were offered.
int offerPendingCrashReports();

}  // namespace quillo::errors

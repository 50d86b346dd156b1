#pragma once
// What an error report says about the system: the exception names, the
// Word and Windows version names and service packs, the installed add-ins
// and the seven-line system description.
#include <QString>

namespace quillo::errors {

// The name of a system exception code ("Exception: Access Violation"), or
// "Unknown Exception".
QString ExceptionName(quint32 code);
// The same as a static text, for the fatal-signal handler, which may not
// allocate.
const char* exceptionNameText(quint32 code);

// The exception code a fatal signal stands for, from the signal and its
// si_code (SIGSEGV an access violation, SIGFPE by its kind, ...); 0 for a
// signal that is none of SIGSEGV, SIGFPE, SIGILL and SIGBUS.
quint32 exceptionCodeForSignal(int signal, int code);

// Word's service pack from its build text ("11.0.6568" gives "SP2"):
// "SP0" to "SP3", "SPUnknown " and the build, or "SPUnknownBuild".
QString wordServicePackForBuild(const QString& build);
// The major version in a Word version text ("12,0" gives 12); 0 when none.
short wordMajorVersionOf(const QString& versionText);
// "Word97" ... "Word2007", or "Other".
QString wordVersionNameFor(short majorVersion);

// The same, for the library's Word application (the "WordVersion" user
// setting stands in for a missing Word's version).
short WordMajorVersion();
QString WordServicePack();
QString WordVersionName(bool withDetails);

// Names of Word's installed add-ins joined by ", ", empty when none;
// "{Cannot load Word}: " and the reason without Word.
QString InstalledAddins();

// The system's version name as the version table names it, its service-pack
// text (here: the operating system's own name), and the version tests.
QString windowsVersionName();
QString windowsServicePack();
bool IsWindows2000OrLower();
bool IsWindowsVistaOrHigher();

// The seven lines, joined by CR LF, no line break after the last.
QString SystemDescription();

}  // namespace quillo::errors

namespace quillo::errors {

// Saves a picture of the whole screen as a BMP file; false when there is no
// screen to take or the file cannot be written.
bool CaptureScreen(const QString& path);

}  // namespace quillo::errors

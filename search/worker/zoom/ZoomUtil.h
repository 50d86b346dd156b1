#pragma once
// The Z39.50 binding's own errors and the copies of the toolkit's byte
// strings into the program's texts.
//
// Every error the binding raises is a `quillo::Error` whose number is
// 0x80040064 plus the message number (VB's signed 32-bit form: message 101 is
// 0x800400C9), whose source is "QuilloHuntWorker." and the class name of the
// object it is raised for ("QuilloHuntWorker.Nothing" without one), and whose
// description is the message text with each "%s" filled, in order, by the
// next argument.
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace quillo::huntworker {

enum ZoomMessage : int {
    kZoomInvalidQueryType = 101,  // "Invalid query type '%s'"
    kZoomToolkitError = 102,      // "ZOOM Error %s: %s (%s)"
    kZoomInvalidQuery = 103,      // "Invalid query '%s'"
    kZoomNoRecord = 104,          // "No record at position %s"
    kZoomInvalidOption = 105,     // "'%s' not a valid option name"
    kZoomInvalidRawKind = 111,    // "'%s' is not a supported raw data type"
    kZoomCopyFailed = 180,        // "WIN32 API Error: %s" (copying cannot fail here; kept for its number)
};

// The class name given for errors raised without an object.
inline constexpr const char* kZoomNoObject = "Nothing";

// The error number of one message: 0x80040064 + number, as a signed 32-bit value.
long zoomErrorNumber(int message);
// The message's text with "%s" filled by the arguments; "Unknown error code: N"
// for a number without a text.
QString zoomErrorDescription(int message, const QStringList& arguments);

// Raises message `message` for an object of class `className`.
[[noreturn]] void RaiseZoomError(const QString& className, int message, const QStringList& arguments = {});

// Raises 105 when `name` is not one of the toolkit's connection option names
// (compared exactly, letter case included).
void ValidateOptionName(const QString& className, const QString& name);

// The toolkit's bytes at `address` read as Windows-1252 text: `length` bytes,
// or up to the terminating zero when length is -1; empty for address 0.
QString CopyAnsiString(const char* address, qint64 length);
// The toolkit's bytes at `address` with one zero byte more at the end: `length`
// bytes and the zero, or the zero-terminated string with its terminator when
// length is -1; no bytes for address 0.
QByteArray CopyAnsiBytes(const char* address, qint64 length);

}  // namespace quillo::huntworker

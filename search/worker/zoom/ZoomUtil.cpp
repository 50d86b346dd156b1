#include "search/worker/zoom/ZoomUtil.h"

#include "platform/automation/Ansi.h"
#include "platform/automation/Error.h"
#include "search/worker/Library.h"

#include <cstring>

namespace quillo::huntworker {

namespace {

struct ZoomMessageText {
    int number;
    const char* text;
};

constexpr ZoomMessageText kZoomMessages[] = {
    {kZoomInvalidQueryType, "Invalid query type '%s'"},
    {kZoomToolkitError, "ZOOM Error %s: %s (%s)"},
    {kZoomInvalidQuery, "Invalid query '%s'"},
    {kZoomNoRecord, "No record at position %s"},
    {kZoomInvalidOption, "'%s' not a valid option name"},
    {kZoomInvalidRawKind, "'%s' is not a supported raw data type"},
    {kZoomCopyFailed, "WIN32 API Error: %s"},
};

constexpr const char* kZoomOptionNames[] = {
    "implementationName",
    "user",
    "group",
    "pass",
    "host",
    "proxy",
    "async",
    "maximumRecordSize",
    "preferredMessageSize",
    "lang",
    "charset",
    "targetImplementationId",
    "targetImplementationName",
    "targetImplementationVersion",
    "piggyback",
    "start",
    "count",
    "elementSetName",
    "preferredRecordSyntax",
    "schema",
    "smallSetUpperBound",
    "largeSetLowerBound",
    "mediumSetPresentNumber",
    "smallSetElementSetName",
    "mediumSetElementSetName",
    "databaseName",
    "setname",
    "number",
    "position",
    "stepSize",
    "scanStatus",
    "timeout",
};

}  // namespace

long zoomErrorNumber(int message) { return long(qint32(quint32(0x80040064u + quint32(message)))); }

QString zoomErrorDescription(int message, const QStringList& arguments)
{
    QString text;
    for (const ZoomMessageText& m : kZoomMessages)
        if (m.number == message)
            text = QString::fromLatin1(m.text);
    if (text.isEmpty())
        text = QStringLiteral("Unknown error code: ") + QString::number(message);
    // Each argument fills the first "%s" of the text as it then stands.
    for (const QString& argument : arguments) {
        const qsizetype at = text.indexOf(QLatin1String("%s"));
        if (at < 0)
            break;
        text.replace(at, 2, argument);
    }
    return text;
}

void RaiseZoomError(const QString& className, int message, const QStringList& arguments)
{
    throw Error(zoomErrorNumber(message), zoomErrorDescription(message, arguments),
                QString::fromLatin1(kLibraryName) + QLatin1Char('.') + className);
}

void ValidateOptionName(const QString& className, const QString& name)
{
    for (const char* option : kZoomOptionNames)
        if (name == QLatin1String(option))
            return;
    RaiseZoomError(className, kZoomInvalidOption, {name});
}

QString CopyAnsiString(const char* address, qint64 length)
{
    if (!address)
        return {};
    const qsizetype size = length == -1 ? qsizetype(std::strlen(address)) : qsizetype(length);
    return fromAnsi(QByteArray(address, size));
}

QByteArray CopyAnsiBytes(const char* address, qint64 length)
{
    if (!address)
        return {};
    const qsizetype size = length == -1 ? qsizetype(std::strlen(address)) : qsizetype(length);
    QByteArray bytes(size + 1, '\0');
    std::memcpy(bytes.data(), address, size_t(size));
    return bytes;
}

}  // namespace quillo::huntworker

#include "errors/Submission.h"

#include "errors/Settings.h"
#include "errors/SystemInfo.h"

#include <QLocale>

#include <cmath>

namespace quillo::errors {

namespace {

QString machine(const char* name)
{
    return readSetting(SettingsRoot::LocalMachine, QString::fromLatin1(name));
}

QString addressSetting(const char* name, const char* fallback)
{
    QString value = machine(name).trimmed();
    return value.isEmpty() ? QString::fromLatin1(fallback) : value;
}

bool parseNumber(const QString& text, double* out)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return false;
    bool ok = false;
    double v = QLocale().toDouble(t, &ok);
    if (!ok)
        v = QLocale::c().toDouble(t, &ok);
    if (ok && out)
        *out = v;
    return ok;
}

}  // namespace

bool isNumericText(const QString& text)
{
    return parseNumber(text, nullptr);
}

QString baseAddress()
{
    const QString internal = machine("internal");
    double number = 0;
    if (!parseNumber(internal, &number))
        return addressSetting("ServiceAddress", kDefaultServiceAddress);
    // CInt: round half to even; outside 16 bits there is no address.
    const double rounded = std::nearbyint(number);
    if (rounded < -32768 || rounded > 32767)
        return {};
    switch (int(rounded)) {
    case 0:
        return addressSetting("ServiceAddress", kDefaultServiceAddress);
    case 1:
        return addressSetting("StagingAddress", kDefaultStagingAddress);
    case 2:
        return addressSetting("InternalStagingAddress", kDefaultInternalStagingAddress);
    default:
        return {};
    }
}

QString supportAddress()
{
    return baseAddress() + QStringLiteral("support.cfm?backend=1");
}

QString installerName()
{
    const QString name = machine("InstallerName");
    if (name.count(QLatin1Char('.')) == 1)
        return name.left(name.indexOf(QLatin1Char('.')));
    return name;
}

QString downloadAddress()
{
    return baseAddress() + installerName() + QStringLiteral(".exe");
}

FormFields postFields(const QString& name, const QString& email, const QString& subject,
                            const QString& message, bool isEditing)
{
    FormFields fields = {
        {QStringLiteral("name"), name},
        {QStringLiteral("emailAddress"), email},
        {QStringLiteral("subject"), subject},
        {QStringLiteral("body"), message},
        {QStringLiteral("OS"), windowsVersionName()},
        {QStringLiteral("wordProcessor"), WordVersionName(false)},
        {QStringLiteral("programVersion"), machine("version")},
    };
    if (isEditing)
        fields.append({QStringLiteral("editing"), QStringLiteral("1")});
    return fields;
}

ReplyKind classifyReply(const QString& reply)
{
    if (reply == QLatin1String("ok"))
        return ReplyKind::Received;
    if (reply.isEmpty())
        return ReplyKind::NoConnection;
    if (isNumericText(reply))
        return ReplyKind::NewVersion;
    return ReplyKind::Refused;
}

QString replyStatus(const QString& reply)
{
    switch (classifyReply(reply)) {
    case ReplyKind::Received:
    case ReplyKind::NewVersion:
        return QStringLiteral("Report sent - thank you.\nChoose an option below.");
    case ReplyKind::NoConnection:
        return QStringLiteral("Could not connect to server.\nIs your Internet connection down?");
    case ReplyKind::Refused:
        break;
    }
    return reply + QStringLiteral("\nWait a minute and try again.");
}

bool canSendAgain(const QString& reply)
{
    const ReplyKind kind = classifyReply(reply);
    return kind == ReplyKind::NoConnection || kind == ReplyKind::Refused;
}

QString newVersionTitle()
{
    return QStringLiteral("There is a new version of ") + installerName() + QStringLiteral(" available");
}

QString newVersionText(const QString& newVersion)
{
    const QStringList lines = {
        QStringLiteral("New version available: ") + newVersion,
        QStringLiteral("You have version: ") + machine("version"),
        QString(),
        QStringLiteral("Download the new version at: ") + downloadAddress(),
        QString(),
        QStringLiteral("If you don't get an email from us within 2 business days, it probably means"),
        QStringLiteral("that the latest version already fixes your error."),
        QString(),
        QStringLiteral("Do you want download the latest version?"),
    };
    return lines.join(QStringLiteral("\r\n"));
}

}  // namespace quillo::errors

#include "errors/Submission.h"

#include "errors/Settings.h"
#include "errors/SystemInfo.h"

#include "platform/automation/Error.h"
#include "platform/automation/VbConvert.h"

namespace quillo::errors {

namespace {

QString machine(const char* name) { return readSetting(SettingsRoot::LocalMachine, QString::fromLatin1(name)); }

QString addressSetting(const char* name, const char* fallback)
{
    QString value = machine(name).trimmed();
    return value.isEmpty() ? QString::fromLatin1(fallback) : value;
}

}  // namespace

bool isNumericText(const QString& text) { return vb::IsNumeric(Variant(text)); }

QString baseAddress()
{
    const QString internal = machine("internal");
    if (!isNumericText(internal))
        return addressSetting("ServiceAddress", kDefaultServiceAddress);
    qint16 number = 0;
    try {
        number = vb::CInt(Variant(internal));
    } catch (const Error&) {
        return {};  // beyond 16 bits: no address
    }
    switch (number) {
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

QString supportAddress() { return baseAddress() + QStringLiteral("support.cfm?backend=1"); }

QString installerName()
{
    const QString name = machine("InstallerName");
    if (name.count(QLatin1Char('.')) == 1)
        return name.left(name.indexOf(QLatin1Char('.')));
    return name;
}

QString downloadAddress() { return baseAddress() + installerName() + QStringLiteral(".exe"); }

FormFields postFields(const QString& name, const QString& email, const QString& subject, const QString& message,
                      bool isEditing)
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

#include "errors/Settings.h"

#include "errors/Library.h"
#include "platform/registry/RegistryStore.h"

namespace quillo::errors {

namespace {

struct SettingsSource {
    std::function<QString(SettingsRoot, const QString&)> reader;
};

// A value as text: a string as it is, a DWORD in decimal with at least
// three digits, binary data as upper-case hexadecimal.
QString readFromRegistry(SettingsRoot root, const QString& name)
{
    const auto hive = root == SettingsRoot::CurrentUser ? registry::Hive::CurrentUser : registry::Hive::LocalMachine;
    const auto value = registry::RegistryStore::shared().value(hive, QString::fromLatin1(kProductKey), name);
    if (!value)
        return {};
    if (auto text = value->toString())
        return *text;
    if (auto number = value->toDWord())
        return QStringLiteral("%1").arg(*number, 3, 10, QLatin1Char('0'));
    if (value->type == registry::ValueType::Binary)
        return QString::fromLatin1(value->data.toHex().toUpper());
    return {};
}

}  // namespace

QString readSetting(SettingsRoot root, const QString& name)
{
    auto& source = context().state<SettingsSource>();
    try {
        return source.reader ? source.reader(root, name) : readFromRegistry(root, name);
    } catch (...) {
        return {};
    }
}

void setSettingsReader(std::function<QString(SettingsRoot, const QString&)> reader)
{
    context().state<SettingsSource>().reader = std::move(reader);
}

}  // namespace quillo::errors

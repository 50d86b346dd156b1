#include "errors/Settings.h"

#include "errors/Library.h"

namespace quillo::errors {

namespace {

struct SettingsSource {
    std::function<QString(SettingsRoot, const QString&)> reader;
};

QString readFromRegistry(SettingsRoot, const QString&)
{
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

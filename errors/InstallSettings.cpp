#include "errors/InstallSettings.h"

#include "errors/Settings.h"
#include "platform/registry/RegistryStore.h"

namespace quillo::errors {

bool writeMachineSettings(const QString& machineDirectory, const QList<QPair<QString, QString>>& values)
{
    registry::RegistryStore::Options options;
    options.userDirectory = machineDirectory;
    options.machineDirectory = machineDirectory;
    options.writableMachineHive = true;
    registry::RegistryStore store(options);
    bool ok = true;
    for (const auto& [name, value] : values) {
        ok = store.setValue(registry::Hive::LocalMachine, QString::fromLatin1(kProductKey), name,
                            registry::Value::fromString(value)) == registry::Status::Ok &&
             ok;
    }
    return ok;
}

}  // namespace quillo::errors

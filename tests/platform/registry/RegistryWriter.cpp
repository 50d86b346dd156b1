// Writes <count> values named <prefix>-<n> into HKEY_CURRENT_USER\Shared of
// the hives in <dir>, one change at a time.
#include "platform/registry/RegistryStore.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

using namespace quillo::registry;

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 4) {
        std::fprintf(stderr, "usage: RegistryWriter DIR PREFIX COUNT\n");
        return 2;
    }
    RegistryStore store(RegistryStore::Options{args[1], args[1], false});
    const int count = args[3].toInt();
    for (int n = 0; n < count; ++n) {
        const QString name = args[2] + QLatin1Char('-') + QString::number(n);
        if (store.setValue(Hive::CurrentUser, QStringLiteral("Shared"), name, Value::fromDWord(n)) != Status::Ok)
            return 1;
        // A key of its own too, so that subkey lists interleave as well.
        if (n % 10 == 0 && store.createKey(Hive::CurrentUser, QStringLiteral("Shared\\") + name) != Status::Ok)
            return 1;
    }
    return 0;
}

// quillo-machine-settings: writes product settings into the machine hive at
// installation, e.g.
//
//     quillo-machine-settings --dir /usr/local/etc/QuilloPaper version=0.1.0 timestamp=2026-12-17T09:00:00Z
#include "errors/InstallSettings.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    QString directory;
    QList<QPair<QString, QString>> values;
    for (int i = 0; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--dir") && i + 1 < args.size()) {
            directory = args[++i];
        } else if (args[i].contains(QLatin1Char('='))) {
            const int eq = args[i].indexOf(QLatin1Char('='));
            values.append({args[i].left(eq), args[i].mid(eq + 1)});
        } else {
            std::fprintf(stderr, "quillo-machine-settings: unknown argument %s\n", qPrintable(args[i]));
            return 2;
        }
    }
    if (directory.isEmpty() || values.isEmpty()) {
        std::fprintf(stderr, "usage: quillo-machine-settings --dir <machine settings folder> name=value...\n");
        return 2;
    }
    if (!quillo::errors::writeMachineSettings(directory, values)) {
        std::fprintf(stderr, "quillo-machine-settings: cannot write the settings in %s\n", qPrintable(directory));
        return 1;
    }
    return 0;
}

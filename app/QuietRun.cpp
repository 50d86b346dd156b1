#include "app/QuietRun.h"

#include <QDir>
#include <QtGlobal>

#include <cstdlib>
#include <cstring>
#include <string>

#include <unistd.h>

namespace quillo::app {

namespace {

// The platform the run will use: "-platform NAME" on the command line wins
// over QT_QPA_PLATFORM, as in Qt.
QByteArray chosenPlatform(int argc, char** argv)
{
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "-platform") == 0)
            return QByteArray(argv[i + 1]);
    return qgetenv("QT_QPA_PLATFORM");
}

QtMessageHandler previousHandler = nullptr;

void filterMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg && isPlatformCapabilityNotice(message))
        return;
    if (previousHandler)
        previousHandler(type, context, message);
}

}  // namespace

PrivateRuntimeFolder::PrivateRuntimeFolder(int argc, char** argv)
{
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        return;
    if (!chosenPlatform(argc, argv).startsWith("offscreen"))
        return;
    // mkdtemp makes the folder with mode 0700 under a name nobody else can
    // have taken.
    std::string pattern = QDir::tempPath().toStdString() + "/quillo-runtime-XXXXXX";
    if (!::mkdtemp(pattern.data()))
        return;
    path_ = QString::fromStdString(pattern);
    qputenv("XDG_RUNTIME_DIR", pattern.c_str());
}

PrivateRuntimeFolder::~PrivateRuntimeFolder()
{
    if (path_.isEmpty())
        return;
    QDir(path_).removeRecursively();
    qunsetenv("XDG_RUNTIME_DIR");
}

bool isPlatformCapabilityNotice(const QString& message)
{
    return message.startsWith(QLatin1String("This plugin does not support"));
}

void installMessageFilter() { previousHandler = qInstallMessageHandler(filterMessage); }

}  // namespace quillo::app

#include "app/QuietRun.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QtGlobal>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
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

// The folders' names: the prefix, the process id, "-" and mkdtemp's six
// characters.
constexpr char kRuntimePrefix[] = "quillo-runtime-";

// The folder opened and locked (`how`: LOCK_SH or LOCK_EX) for as long as
// the descriptor stays open; closed at exec, so that a program started from
// this one holds no lock of it. -1 when it could not be.
int openLocked(const QByteArray& path, int how)
{
    const int fd = ::open(path.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return -1;
    if (::flock(fd, how | LOCK_NB) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

bool processIsGone(qint64 pid)
{
    // A process of another user answers EPERM: it runs.
    return pid > 0 && pid <= std::numeric_limits<pid_t>::max() && ::kill(pid_t(pid), 0) != 0 && errno == ESRCH;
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

int removeStaleRuntimeFolders(const QString& temporaryFolder)
{
    static const QRegularExpression name(QStringLiteral("^quillo-runtime-(\\d{1,10})-[A-Za-z0-9]{6}$"));
    int removed = 0;
    const QDir folder(temporaryFolder);
    const QStringList candidates = folder.entryList({QString::fromLatin1(kRuntimePrefix) + QLatin1Char('*')},
                                                    QDir::Dirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& candidate : candidates) {
        const QRegularExpressionMatch match = name.match(candidate);
        if (!match.hasMatch() || !processIsGone(match.captured(1).toLongLong()))
            continue;
        const QString path = folder.filePath(candidate);
        const QByteArray encoded = QFile::encodeName(path);
        struct stat info {};
        if (::lstat(encoded.constData(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::geteuid())
            continue;
        // Held while the folder goes: nobody holds it, so no run uses it.
        const int lock = openLocked(encoded, LOCK_EX);
        if (lock < 0)
            continue;
        if (QDir(path).removeRecursively())
            ++removed;
        ::close(lock);
    }
    return removed;
}

PrivateRuntimeFolder::PrivateRuntimeFolder(int argc, char** argv)
{
    removeStaleRuntimeFolders(QDir::tempPath());
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        return;
    if (!chosenPlatform(argc, argv).startsWith("offscreen"))
        return;
    // mkdtemp makes the folder with mode 0700 under a name nobody else can
    // have taken.
    std::string pattern =
        QDir::tempPath().toStdString() + "/" + kRuntimePrefix + std::to_string(::getpid()) + "-XXXXXX";
    if (!::mkdtemp(pattern.data()))
        return;
    path_ = QString::fromStdString(pattern);
    // The lock tells every other start that the folder is in use, also one
    // in another process namespace, where this process id means nothing.
    lock_ = openLocked(QByteArray::fromStdString(pattern), LOCK_EX);
    qputenv("XDG_RUNTIME_DIR", pattern.c_str());
}

PrivateRuntimeFolder::~PrivateRuntimeFolder()
{
    if (path_.isEmpty())
        return;
    QDir(path_).removeRecursively();
    if (lock_ >= 0)
        ::close(lock_);
    qunsetenv("XDG_RUNTIME_DIR");
}

bool isPlatformCapabilityNotice(const QString& message)
{
    return message.startsWith(QLatin1String("This plugin does not support"));
}

void installMessageFilter() { previousHandler = qInstallMessageHandler(filterMessage); }

}  // namespace quillo::app

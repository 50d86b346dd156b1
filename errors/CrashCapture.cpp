#include "errors/CrashCapture.h"

#include "errors/Main2.h"
#include "errors/SystemInfo.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <atomic>
#include <csignal>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quillo::errors {

namespace {

const int kSignals[] = {SIGSEGV, SIGFPE, SIGILL, SIGBUS};

// Everything the handler touches is prepared in advance.
std::atomic<bool> installed{false};
int crashFd = -1;
char crashPath[4096];
char altStack[64 * 1024];  // room to run the handler after a stack overflow

void writeText(const char* text)
{
    if (crashFd < 0 || !text)
        return;
    size_t left = std::strlen(text);
    while (left > 0) {
        const ssize_t n = ::write(crashFd, text, left);
        if (n <= 0)
            return;
        text += n;
        left -= size_t(n);
    }
}

void writeNumber(unsigned long value)
{
    char digits[24];
    int i = int(sizeof digits) - 1;
    digits[i] = '\0';
    do {
        digits[--i] = char('0' + value % 10);
        value /= 10;
    } while (value > 0 && i > 0);
    writeText(digits + i);
}

void onFatalSignal(int signal, siginfo_t* info, void*)
{
    const quint32 code = exceptionCodeForSignal(signal, info ? info->si_code : 0);
    writeText("Error ");
    writeNumber(kCrashErrorNumber);
    writeText("\nDescription: ");
    writeText(exceptionNameText(code));
    writeText("\nSignal: ");
    writeNumber(unsigned(signal));
    writeText("\n");
    // The handler was installed to run once: the signal now takes its
    // default course and ends the process.
    ::raise(signal);
}

// A normal end leaves no crash behind.
void removeUnusedCrashFile()
{
    if (crashFd < 0)
        return;
    struct stat st {};
    if (::fstat(crashFd, &st) == 0 && st.st_size == 0)
        ::unlink(crashPath);
    ::close(crashFd);
    crashFd = -1;
}

}  // namespace

QString crashFolderPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) +
           QStringLiteral("/QuilloPaper/Crash/");
}

bool installCrashHandler()
{
    if (installed.exchange(true))
        return true;
    const QString folder = crashFolderPath();
    QDir().mkpath(folder);
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    const QByteArray path =
        QFile::encodeName(folder + QStringLiteral("crash-%1.txt").arg(QCoreApplication::applicationPid()));
    if (size_t(path.size()) >= sizeof crashPath) {
        installed = false;
        return false;
    }
    std::memcpy(crashPath, path.constData(), size_t(path.size()) + 1);
    crashFd = ::open(crashPath, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (crashFd < 0) {
        installed = false;
        return false;
    }
    std::atexit(removeUnusedCrashFile);

    stack_t stack{};
    stack.ss_sp = altStack;
    stack.ss_size = sizeof altStack;
    ::sigaltstack(&stack, nullptr);

    struct sigaction action {};
    action.sa_sigaction = onFatalSignal;
    action.sa_flags = SA_SIGINFO | SA_RESETHAND | SA_NODEFER | SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    for (int signal : kSignals)
        ::sigaction(signal, &action, nullptr);
    return true;
}

QStringList pendingCrashReports()
{
    QStringList pending;
    const QDir folder(crashFolderPath());
    for (const QFileInfo& info : folder.entryInfoList({QStringLiteral("crash-*.txt")}, QDir::Files, QDir::Name)) {
        const qint64 pid = info.completeBaseName().mid(6).toLongLong();
        if (pid == QCoreApplication::applicationPid())
            continue;  // this run's own file
        const bool running = pid > 0 && ::kill(pid_t(pid), 0) == 0;
        if (info.size() > 0)
            pending.append(info.absoluteFilePath());
        else if (!running)
            QFile::remove(info.absoluteFilePath());
    }
    return pending;
}

QString crashDescription(const QString& crashText)
{
    for (const QString& line : crashText.split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String("Description: ")))
            return line.mid(13).trimmed();
    }
    return ExceptionName(0);
}

int offerPendingCrashReports()
{
    int offered = 0;
    for (const QString& path : pendingCrashReports()) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QString text = QString::fromUtf8(file.readAll());
        file.close();
        QFile::remove(path);  // offered once
        ++offered;

        Main2 reporter;
        reporter.rirInitializeProtector(false, false, true, true, true, true);
        try {
            const QString description = crashDescription(text);
            const qint16 answer = reporter.rirErrorHandler(
                kCrashErrorNumber, description, QStringLiteral("QuilloPaper"), QString(), QString(), 0, 0, {});
            if (answer == rirDoDumpVariable) {
                reporter.rirReportToFile(QStringLiteral("*** Crash of an earlier run ***"));
                for (const QString& line : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
                    reporter.rirReportToFile(line);
                reporter.rirCloseDumpFile();
                reporter.rirErrorHandler(-1, description, QStringLiteral("QuilloPaper"), QString(), QString(), 0, 0,
                                         {});
            }
        } catch (...) {
            // a report that cannot be written is simply not made
        }
    }
    return offered;
}

}  // namespace quillo::errors

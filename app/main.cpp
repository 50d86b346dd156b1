// The quillo program: opens a document in its window, runs template macros
// on it, saves and prints; with --exit it does so without a person.
#include "platform/dialogs/Dialogs.h"
#include "platform/host/HostApplication.h"
#include "platform/host/Program.h"
#include "app/QuietRun.h"
#include "app/Startup.h"

#include <QApplication>
#include <QDir>

#include <cstdio>
#include <cstdlib>
#include <memory>

int main(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    const quillo::host::ProgramOptions options = quillo::host::parseCommandLine(arguments);
    if (!options.error.isEmpty()) {
        std::fprintf(stderr, "quillo: %s\nTry 'quillo --help'.\n", qPrintable(options.error));
        return 2;
    }
    // --help and --version answer without a display.
    if (options.help) {
        std::fputs(qPrintable(quillo::host::helpText()), stdout);
        return 0;
    }
    if (options.version) {
        std::printf("quillo %s\n", QUILLO_VERSION);
        return 0;
    }

    const quillo::app::PrivateRuntimeFolder runtime(argc, argv);
    quillo::app::installMessageFilter();
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("quillo"));
    QCoreApplication::setApplicationVersion(QStringLiteral(QUILLO_VERSION));
    // Closing the last document leaves the program running, as Word does.
    QApplication::setQuitOnLastWindowClosed(false);

    quillo::host::HostApplication host;
    QObject::connect(&host, &quillo::host::HostApplication::QuitEvent, &app, &QCoreApplication::quit,
                     Qt::QueuedConnection);
    // Every library registered, the running application announced, crashes
    // of earlier runs offered; answered like every dialog under --answer-dialogs.
    quillo::host::setAnswerDialogsWithDefaults(options.answerDefaults);
    // A run that ends by itself never waits for a person: a dialog that
    // would wait ends it at once, saying which.
    if (options.exitAfter && !options.answerDefaults)
        quillo::host::setNobodyToAnswer([&runtime](const QString& what) {
            std::fprintf(stderr,
                         "quillo: %s waits for an answer, and --exit runs without a person; "
                         "--answer-dialogs=default answers it.\n",
                         qPrintable(what));
            std::fflush(stderr);
            if (!runtime.path().isEmpty())
                QDir(runtime.path()).removeRecursively();
            std::quick_exit(1);
        });
    quillo::host::StartupOptions startup;
    startup.withoutPerson = options.exitAfter || options.answerDefaults;
    quillo::host::startUp(host, startup);
    int status = quillo::host::runProgram(options, host);
    if (status < 0) {
        status = app.exec();
    } else if (status == 0 && quillo::host::failedSinceStartUp()) {
        // A run without a person says that something went wrong, even when
        // the failure was answered and the run went on.
        std::fputs("quillo: a failure was reported during the run; see the error report.\n", stderr);
        status = 1;
    }
    quillo::host::shutDown(host);
    return status;
}

#pragma once
// Runs the `quillo` program as a user would from a shell, without a display
// and with its registry, configuration, data and cache (error reports) kept
// inside a test's temporary folder, and its service address on 127.0.0.1,
// where nothing answers, unless the test wrote its own "ServiceAddress".
#include "tests/support/TempDir.h"

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QProcess;

namespace quillo::test {

struct ProgramRun {
    bool finished = false;  // false when it ran past the time limit
    int exitCode = -1;
    QString standardOutput;
    QString standardError;
    // The lines of standard error that report a dialog answered by the
    // program's answering service.
    QStringList answers() const;
};

// An http address on 127.0.0.1 at which nothing listens: its port is held,
// never listening, for the whole test process, so it stays unreachable.
QString unreachableServiceAddress();
// Writes that address as the machine setting "ServiceAddress" into the
// registry folder, unless the folder holds one already.
void keepServiceLocal(const QString& registryDirectory);
// Writes `address` (a stand-in service's "http://127.0.0.1:<port>") as the
// machine setting "ServiceAddress" into the registry folder.
void setServiceAddress(const QString& registryDirectory, const QString& address);

// Writes Word's version (the user setting Word\Version, "11.0" for Word
// 2003) into the registry folder, for a run as that Word.
void setWordVersion(const QString& registryDirectory, const QString& version);

// `adjust`, when given, changes the environment the program starts with
// after the test's own folders are set in it.
ProgramRun runProgram(const QString& program, const TempDir& dir, const QStringList& arguments, int timeoutMs = 90000,
                      const std::function<void(QProcessEnvironment&)>& adjust = {});

// The program started as runProgram starts it, and left running while the
// test drives it (keys through xdotool under Xvfb, a signal); killed when
// the object goes while it still runs.
//
//     StartedProgram quillo(QStringLiteral(QUILLO_PROGRAM), dir, {paper}, onTheTestsDisplay);
//     ... drive it; quillo.processId() names its windows ...
//     ASSERT_TRUE(quillo.waitForEnd(5000));
//     EXPECT_EQ(quillo.result().exitCode, 0);
class StartedProgram {
public:
    StartedProgram(const QString& program, const TempDir& dir, const QStringList& arguments,
                   const std::function<void(QProcessEnvironment&)>& adjust = {});
    ~StartedProgram();
    StartedProgram(const StartedProgram&) = delete;
    StartedProgram& operator=(const StartedProgram&) = delete;

    bool started() const;
    // Its process id while it runs, and the one it had after it ended.
    qint64 processId() const { return pid_; }
    bool isRunning() const;
    // Waits until it has ended; false after `timeoutMs`.
    bool waitForEnd(int timeoutMs);
    // Ends it with SIGKILL, as a crash or `kill -9` would, and waits for that.
    void kill();
    // How it ended (finished false while it runs), with all it printed.
    ProgramRun result();

private:
    std::unique_ptr<QProcess> process_;
    qint64 pid_ = 0;
};

// Keeps the platform of the test's own environment (the X server of
// tests/support/under-xvfb) for the program, where runProgram chooses
// the offscreen one: an `adjust` for runProgram and StartedProgram.
void onTheTestsDisplay(QProcessEnvironment& env);

}  // namespace quillo::test

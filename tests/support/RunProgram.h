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

}  // namespace quillo::test

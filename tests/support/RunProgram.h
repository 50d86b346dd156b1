#pragma once
// Runs the `quillo` program as a user would from a shell, without a display
// and with its registry, configuration, data and cache (error reports) kept
// inside a test's temporary folder.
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

// `adjust`, when given, changes the environment the program starts with
// after the test's own folders are set in it.
ProgramRun runProgram(const QString& program, const TempDir& dir, const QStringList& arguments, int timeoutMs = 90000,
                      const std::function<void(QProcessEnvironment&)>& adjust = {});

}  // namespace quillo::test

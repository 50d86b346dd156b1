#pragma once
// Runs the `quillo` program as a user would from a shell, without a display
// and with its registry, configuration, data and cache (error reports) kept
// inside a test's temporary folder.
#include "tests/support/TempDir.h"

#include <QString>
#include <QStringList>

namespace quillo::test {

struct ProgramRun {
    bool finished = false;  // false when it ran past the time limit
    int exitCode = -1;
    QString standardError;
    // The lines of standard error that report a dialog answered by the
    // program's answering service.
    QStringList answers() const;
};

ProgramRun runProgram(const QString& program, const TempDir& dir, const QStringList& arguments, int timeoutMs = 90000);

}  // namespace quillo::test

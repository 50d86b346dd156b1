#include "tests/support/RunProgram.h"

#include <QProcess>
#include <QProcessEnvironment>

namespace quillo::test {

QStringList ProgramRun::answers() const
{
    QStringList lines;
    for (const QString& line : standardError.split(QLatin1Char('\n')))
        if (line.contains(QStringLiteral("answered")))
            lines << line;
    return lines;
}

ProgramRun runProgram(const QString& program, const TempDir& dir, const QStringList& arguments, int timeoutMs,
                      const std::function<void(QProcessEnvironment&)>& adjust)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("QUILLO_REGISTRY_DIR"), dir.file(QStringLiteral("registry")));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.file(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_DATA_HOME"), dir.file(QStringLiteral("data")));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), dir.file(QStringLiteral("cache")));
    if (adjust)
        adjust(env);
    process.setProcessEnvironment(env);
    process.start(program, arguments);
    ProgramRun run;
    run.finished = process.waitForFinished(timeoutMs);
    if (!run.finished) {
        process.kill();
        process.waitForFinished(5000);
    }
    run.exitCode = process.exitCode();
    run.standardOutput = QString::fromLocal8Bit(process.readAllStandardOutput());
    run.standardError = QString::fromLocal8Bit(process.readAllStandardError());
    return run;
}

}  // namespace quillo::test

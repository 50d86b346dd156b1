#include "tests/support/RunProgram.h"

#include "platform/registry/VbSettings.h"

#include "platform/registry/RegistryStore.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QTcpServer>

namespace quillo::test {

QString unreachableServiceAddress()
{
    // A port that was free a moment ago: nothing listens there, so a post
    // fails at once.
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const quint16 port = probe.serverPort();
    probe.close();
    return QStringLiteral("http://127.0.0.1:%1/").arg(port);
}

void keepServiceLocal(const QString& registryDirectory)
{
    registry::RegistryStore::Options options;
    options.userDirectory = registryDirectory;
    options.machineDirectory = registryDirectory;
    options.writableMachineHive = true;
    registry::RegistryStore machine(options);
    const QString key = QStringLiteral("Software\\QuilloPaper");
    if (machine.value(registry::Hive::LocalMachine, key, QStringLiteral("ServiceAddress")))
        return;  // the test chose its own
    machine.setValue(registry::Hive::LocalMachine, key, QStringLiteral("ServiceAddress"),
                     registry::Value::fromString(unreachableServiceAddress()));
}

void setWordVersion(const QString& registryDirectory, const QString& version)
{
    registry::RegistryStore::Options options;
    options.userDirectory = registryDirectory;
    options.machineDirectory = registryDirectory;
    registry::RegistryStore user(options);
    registry::saveSetting(user, QStringLiteral("Quillo Paper"), QStringLiteral("Word"), QStringLiteral("Version"),
                          version);
}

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
    keepServiceLocal(dir.file(QStringLiteral("registry")));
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

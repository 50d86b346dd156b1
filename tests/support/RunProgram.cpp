#include "tests/support/RunProgram.h"

#include "platform/registry/VbSettings.h"

#include "platform/registry/RegistryStore.h"

#include <QProcess>
#include <QProcessEnvironment>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace quillo::test {

namespace {

// A loopback port held by a socket that is bound but never listens: a
// connection there is refused at once, and no other server (of this test or
// of another running beside it) can take the port while this process runs.
// A port that was only free a moment ago could be handed to the next server
// that listens, and a post meant to fail would reach it.
quint16 reservedUnreachablePort()
{
    static const quint16 port = [] {
        const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd < 0)
            throw std::runtime_error("unreachableServiceAddress: no socket");
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = 0;
        socklen_t length = sizeof address;
        if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
            ::close(fd);
            throw std::runtime_error("unreachableServiceAddress: cannot bind 127.0.0.1");
        }
        // The socket stays open until the process ends.
        return ntohs(address.sin_port);
    }();
    return port;
}

}  // namespace

QString unreachableServiceAddress() { return QStringLiteral("http://127.0.0.1:%1/").arg(reservedUnreachablePort()); }

namespace {

registry::RegistryStore::Options machineHiveIn(const QString& registryDirectory)
{
    registry::RegistryStore::Options options;
    options.userDirectory = registryDirectory;
    options.machineDirectory = registryDirectory;
    options.writableMachineHive = true;
    return options;
}

const QString kMachineKey = QStringLiteral("Software\\QuilloPaper");

}  // namespace

void keepServiceLocal(const QString& registryDirectory)
{
    registry::RegistryStore machine(machineHiveIn(registryDirectory));
    if (machine.value(registry::Hive::LocalMachine, kMachineKey, QStringLiteral("ServiceAddress")))
        return;  // the test chose its own
    machine.setValue(registry::Hive::LocalMachine, kMachineKey, QStringLiteral("ServiceAddress"),
                     registry::Value::fromString(unreachableServiceAddress()));
}

void setServiceAddress(const QString& registryDirectory, const QString& address)
{
    registry::RegistryStore machine(machineHiveIn(registryDirectory));
    machine.setValue(registry::Hive::LocalMachine, kMachineKey, QStringLiteral("ServiceAddress"),
                     registry::Value::fromString(address));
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

namespace {

// The environment of a run: the test's folders, the offscreen platform, the
// service kept local, then what the test adjusts.
QProcessEnvironment programEnvironment(const TempDir& dir, const std::function<void(QProcessEnvironment&)>& adjust)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("QUILLO_REGISTRY_DIR"), dir.file(QStringLiteral("registry")));
    keepServiceLocal(dir.file(QStringLiteral("registry")));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.file(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_DATA_HOME"), dir.file(QStringLiteral("data")));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), dir.file(QStringLiteral("cache")));
    if (adjust)
        adjust(env);
    return env;
}

ProgramRun outcomeOf(QProcess& process, bool finished)
{
    ProgramRun run;
    run.finished = finished;
    run.exitCode = process.exitCode();
    run.standardOutput = QString::fromLocal8Bit(process.readAllStandardOutput());
    run.standardError = QString::fromLocal8Bit(process.readAllStandardError());
    return run;
}

}  // namespace

ProgramRun runProgram(const QString& program, const TempDir& dir, const QStringList& arguments, int timeoutMs,
                      const std::function<void(QProcessEnvironment&)>& adjust)
{
    QProcess process;
    process.setProcessEnvironment(programEnvironment(dir, adjust));
    process.start(program, arguments);
    const bool finished = process.waitForFinished(timeoutMs);
    if (!finished) {
        process.kill();
        process.waitForFinished(5000);
    }
    return outcomeOf(process, finished);
}

StartedProgram::StartedProgram(const QString& program, const TempDir& dir, const QStringList& arguments,
                               const std::function<void(QProcessEnvironment&)>& adjust)
    : process_(std::make_unique<QProcess>())
{
    process_->setProcessEnvironment(programEnvironment(dir, adjust));
    process_->start(program, arguments);
    if (process_->waitForStarted(30000))
        pid_ = process_->processId();
}

StartedProgram::~StartedProgram()
{
    if (isRunning())
        kill();
}

bool StartedProgram::started() const { return pid_ != 0; }

bool StartedProgram::isRunning() const { return process_->state() != QProcess::NotRunning; }

bool StartedProgram::waitForEnd(int timeoutMs) { return !isRunning() || process_->waitForFinished(timeoutMs); }

void StartedProgram::kill()
{
    process_->kill();
    process_->waitForFinished(5000);
}

ProgramRun StartedProgram::result() { return outcomeOf(*process_, !isRunning()); }

void onTheTestsDisplay(QProcessEnvironment& env)
{
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), qEnvironmentVariable("QT_QPA_PLATFORM"));
}

}  // namespace quillo::test

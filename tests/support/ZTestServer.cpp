#include "tests/support/ZTestServer.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTcpServer>
#include <QThread>

#include <unistd.h>

namespace quillo::test {

namespace {

// Whether process `pid` holds a socket that listens on `port`, as the
// kernel's tables say: a LISTEN line (state 0A) of /proc/net/tcp names the
// socket's inode, and the process's descriptors link to "socket:[inode]".
// The server logs its listener line just before it listens, so a client that
// connected on the line alone could find the port still closed on a busy
// machine, and a connection made to find out would count as one of the
// server's sessions. The owner matters too: another test's server may have
// taken the port between the probe's asking and this server's binding, and
// then this one exits while the port still answers, until the other stops.
bool listening(quint16 port, qint64 pid)
{
    const QByteArray wanted = QByteArray::number(port, 16).toUpper().rightJustified(4, '0');
    QList<QByteArray> inodes;
    for (const char* table : {"/proc/net/tcp", "/proc/net/tcp6"}) {
        QFile file(QString::fromLatin1(table));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        for (const QByteArray& line : file.readAll().split('\n')) {
            const QList<QByteArray> fields = line.simplified().split(' ');
            if (fields.size() > 9 && fields[1].endsWith(":" + wanted) && fields[3] == "0A")
                inodes.append("socket:[" + fields[9] + "]");
        }
    }
    if (inodes.isEmpty())
        return false;
    const QDir descriptors(QStringLiteral("/proc/%1/fd").arg(pid));
    for (const QString& name : descriptors.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
        char target[64] = {};
        const ssize_t length =
            ::readlink(QFile::encodeName(descriptors.filePath(name)).constData(), target, sizeof target - 1);
        if (length > 0 && inodes.contains(QByteArray(target, int(length))))
            return true;
    }
    return false;
}

}  // namespace

quint16 ZTestServer::freePort()
{
    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHost, 0))
        return 0;
    return probe.serverPort();
}

ZTestServer::ZTestServer(quint16 port, QString host)
    : host_(std::move(host)), port_(port ? port : freePort()), process_(std::make_unique<QProcess>())
{
    // A free port can be taken by another test's server before this one binds
    // it; then this one exits, and a new free port is tried.
    // A given port is tried once; the last attempt's log tells why it failed.
    const int attempts = port ? 1 : 5;
    for (int attempt = 1;; ++attempt) {
        start();
        if (!started_ || isRunning() || attempt == attempts)
            return;
        stop();
        QFile::remove(logPath_);
        port_ = freePort();
    }
}

void ZTestServer::start()
{
    logPath_ = QDir::temp().filePath(
        QStringLiteral("quillo-ztest-%1-%2.log").arg(QCoreApplication::applicationPid()).arg(port_));
    QFile::remove(logPath_);
    process_->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process_->start(QStringLiteral("yaz-ztest"), {QStringLiteral("-S"), QStringLiteral("-l"), logPath_,
                                                  QStringLiteral("tcp:%1:%2").arg(host_).arg(port_)});
    started_ = process_->waitForStarted(5000);
    if (!started_)
        return;
    // The server writes its listener line as it binds the port, then listens.
    const QDeadlineTimer deadline(5000);
    while (!deadline.hasExpired() && process_->state() == QProcess::Running &&
           !(log().contains("Adding static listener") && listening(port_, process_->processId())))
        QThread::msleep(20);
}

ZTestServer::~ZTestServer()
{
    stop();
    QFile::remove(logPath_);
}

bool ZTestServer::isRunning() const
{
    return process_->state() == QProcess::Running && log().contains("Adding static listener") &&
           listening(port_, process_->processId());
}

QString ZTestServer::startFailure() const
{
    if (isRunning())
        return {};
    if (!started_)
        return QStringLiteral("yaz-ztest could not be started (%1): run scripts/setup-deps, which installs it")
            .arg(process_->errorString());
    return QStringLiteral("yaz-ztest did not listen on %1:%2; its log: %3")
        .arg(host_)
        .arg(port_)
        .arg(QString::fromLocal8Bit(log()));
}

QString ZTestServer::serverEntry() const { return QStringLiteral("%1:%2/Default").arg(host_).arg(port_); }

void ZTestServer::stop()
{
    if (process_->state() == QProcess::NotRunning)
        return;
    process_->kill();
    process_->waitForFinished(5000);
}

QByteArray ZTestServer::log() const
{
    QFile file(logPath_);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

int ZTestServer::sessions() const { return int(log().count("[session] Session - OK")); }

}  // namespace quillo::test

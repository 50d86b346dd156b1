#include "tests/support/ZTestServer.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTcpServer>
#include <QThread>

namespace quillo::test {

namespace {

// Whether a socket of this machine listens on `port`, as the kernel's table
// of TCP sockets says (state 0A is LISTEN). The server logs its listener
// line just before it listens, so a client that connected on the line alone
// could find the port still closed on a busy machine; a connection made to
// find out would count as one of the server's sessions.
bool listening(quint16 port)
{
    const QByteArray wanted = QByteArray::number(port, 16).toUpper().rightJustified(4, '0');
    for (const char* table : {"/proc/net/tcp", "/proc/net/tcp6"}) {
        QFile file(QString::fromLatin1(table));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        for (const QByteArray& line : file.readAll().split('\n')) {
            const QList<QByteArray> fields = line.simplified().split(' ');
            if (fields.size() > 3 && fields[1].endsWith(":" + wanted) && fields[3] == "0A")
                return true;
        }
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
           !(log().contains("Adding static listener") && listening(port_)))
        QThread::msleep(20);
}

ZTestServer::~ZTestServer()
{
    stop();
    QFile::remove(logPath_);
}

bool ZTestServer::isRunning() const
{
    return process_->state() == QProcess::Running && log().contains("Adding static listener") && listening(port_);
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

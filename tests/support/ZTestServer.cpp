#include "tests/support/ZTestServer.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTcpServer>
#include <QThread>

namespace quillo::test {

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
    logPath_ = QDir::temp().filePath(QStringLiteral("quillo-ztest-%1-%2.log")
                                         .arg(QCoreApplication::applicationPid())
                                         .arg(port_));
    QFile::remove(logPath_);
    process_->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process_->start(QStringLiteral("yaz-ztest"),
                    {QStringLiteral("-S"), QStringLiteral("-l"), logPath_,
                     QStringLiteral("tcp:%1:%2").arg(host_).arg(port_)});
    started_ = process_->waitForStarted(5000);
    if (!started_)
        return;
    // The server writes its listener line once the port is bound.
    const QDeadlineTimer deadline(5000);
    while (!deadline.hasExpired() && process_->state() == QProcess::Running
           && !log().contains("Adding static listener"))
        QThread::msleep(20);
}

ZTestServer::~ZTestServer()
{
    stop();
    QFile::remove(logPath_);
}

bool ZTestServer::isRunning() const
{
    return process_->state() == QProcess::Running && log().contains("Adding static listener");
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

int ZTestServer::sessions() const
{
    return int(log().count("[session] Session - OK"));
}

}  // namespace quillo::test

// Browsing and download: the entry class's members that do not go through
// the foremen.
#include "common/runtime/RegistryFunctions.h"
#include "platform/automation/Error.h"
#include "services/http/HTTPConnected.h"
#include "services/http/HttpLog.h"
#include "services/http/Main2.h"
#include "services/http/URLEncoder.h"

#include <QCryptographicHash>
#include <QDesktopServices>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>

#include <exception>

namespace quillo::http {

namespace {

const Module kModule("Main2");

bool isLocalPath(const QString& path)
{
    return path.startsWith(QLatin1String("c:\\")) || path.startsWith(QLatin1String("C:\\")) ||
           QDir::isAbsolutePath(path);
}

}  // namespace

void Main2::Browse(QString& path)
{
    Frame f(context(), kModule, "Browse", {{"path", path}}, this);
    f.run([&] { openInBrowser(path); });
}

void Main2::openInBrowser(QString& path)
{
    if (!path.startsWith(QLatin1String("http://")) && !path.startsWith(QLatin1String("https://")) &&
        !path.startsWith(QLatin1String("file://")) && !isLocalPath(path))
        path = QStringLiteral("http://") + path;

    // The address goes to the desktop as a URL, never through a command
    // line, so nothing in it can run as a command.
    QUrl url;
    if (path.startsWith(QLatin1String("http://")) || path.startsWith(QLatin1String("https://")))
        url = QUrl(mURLEncoder->encode(path));
    else if (path.startsWith(QLatin1String("file://")))
        url = QUrl(path);
    else
        url = QUrl::fromLocalFile(path);
    Log(QStringLiteral("Browse ") + url.toString());
    if (!url.isValid() || !QDesktopServices::openUrl(url))
        throw Error(53, QStringLiteral("Cannot open \"%1\" in the browser").arg(path), QStringLiteral("HTTP.Main2"));
}

namespace {

// Fetches `url` into its own folder under the cache's downloads folder and
// returns the local file's path, or an empty text when that fails. The
// folder is named after the whole address, so two addresses that end in the
// same file name never overwrite each other, while the same address always
// comes back to the same file; the file keeps its own name.
QString downloadToCache(const QUrl& url, const QString& myUrl)
{
    // A manager and an event loop of this call's own, so the download works
    // on any thread.
    QNetworkAccessManager manager;
    QNetworkRequest request(url);
    request.setTransferTimeout(HttpComponent::kDefaultTimeLimit * 1000);
    QNetworkReply* reply = manager.get(request);
    QEventLoop loop;
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, reply, &QNetworkReply::abort);
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    limit.start(HttpComponent::kDefaultTimeLimit * 1000);
    if (!reply->isFinished())
        loop.exec();
    limit.stop();

    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const bool ok = reply->error() == QNetworkReply::NoError && status >= 200 && status < 300;
    const QByteArray content = ok ? reply->readAll() : QByteArray();
    const QString error = reply->errorString();
    reply->deleteLater();
    if (!ok) {
        qCWarning(lcHttp).noquote() << "DownloadFile failed:" << myUrl << error << status;
        return {};
    }

    const QString addressKey =
        QString::fromLatin1(QCryptographicHash::hash(url.toEncoded(), QCryptographicHash::Sha256).toHex().left(16));
    const QString folder =
        QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/downloads/") + addressKey;
    QString name = QFileInfo(url.path()).fileName();
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        name = QStringLiteral("download");
    if (!QDir().mkpath(folder)) {
        qCWarning(lcHttp).noquote() << "DownloadFile: cannot create" << folder;
        return {};
    }
    const QString target = QDir(folder).filePath(name);
    QSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() || !file.commit()) {
        qCWarning(lcHttp).noquote() << "DownloadFile: cannot write" << target << file.errorString();
        return {};
    }
    return target;
}

}  // namespace

QString Main2::DownloadFile(QString& myUrl)
{
    const auto self = keepAlive();  // the download waits in the event loop
    // Any failure, of the address's encoding too, ends the download quietly
    // with an empty result; nothing reaches the error handler.
    try {
        const QUrl url(mURLEncoder->encode(myUrl));
        const QString scheme = url.scheme().toLower();
        if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
            qCWarning(lcHttp).noquote() << "DownloadFile: not an http or https address:" << myUrl;
            return {};
        }
        return downloadToCache(url, myUrl);
    } catch (const std::exception& e) {
        qCWarning(lcHttp).noquote() << "DownloadFile failed:" << myUrl << e.what();
        return {};
    }
}

QString Main2::defaultProbeAddress()
{
    const QString setting = ReadRegistryString(context(), HKEY_CURRENT_USER, QStringLiteral("SOFTWARE\\QuilloPaper"),
                                               QStringLiteral("ConnectivityProbeUrl"));
    return setting.isEmpty() ? QStringLiteral("http://www.example.com/") : setting;
}

bool Main2::ConnectedToInternet()
{
    const auto self = keepAlive();  // the test waits in the event loop
    return trap(context(), kModule, "ConnectedToInternet", {}, [&] {
        HTTPConnected test(components_, probeAddress_);
        return test.ConnectedToInternet();
    });
}

}  // namespace quillo::http

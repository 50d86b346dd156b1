#include "toolbar/download/DownloadWorker.h"

#include "common/runtime/CommonLogger.h"
#include "common/runtime/MessageLoop.h"
#include "platform/automation/Error.h"
#include "platform/automation/ObjectFactory.h"
#include "platform/automation/VbConvert.h"
#include "platform/automation/VbDate.h"
#include "platform/resources/ResourceLibrary.h"
#include "platform/threads/AsyncCall.h"
#include "services/http/IHttp.h"
#include "toolbar/download/DLLFunctions.h"
#include "toolbar/download/DSAVerify.h"
#include "toolbar/download/Library.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>

#include <atomic>
#include <cmath>
#include <limits>
#include <mutex>

namespace quillo::toolbar::download {

namespace {

const Module kModule("DownloadWorker");
const QString kSource = QStringLiteral("DownloadWorker");
constexpr qint32 kStepMs = 50;
constexpr qint32 kPauseMs = 5000;
constexpr qint32 kOfflineWaitMs = 30000;
constexpr qint32 kRetryWaitMs = 2000;

void messageLoopStep() { Wait(context(), kStepMs, 0); }

std::atomic<DownloadWorker::WaitStep> waitStep{nullptr};

struct InstallHook {
    std::mutex mutex;
    std::function<void(const QString&)> hook;
};

InstallHook& installHook()
{
    static InstallHook h;
    return h;
}

// The package as it was downloaded, read once, and what its check found.
struct Download {
    QByteArray bytes;
    QString signature;
};

Download readAndVerify(const QString& localFileName)
{
    Download d;
    QFile file(localFileName);
    if (!file.open(QIODevice::ReadOnly))
        return d;
    d.bytes = file.readAll();
    file.close();
    const resources::Handle h = resources::LoadLibraryFromBytes(d.bytes);
    if (h == 0)
        return d;
    DSAVerify verifier;
    QString signature;
    verifier.verifyModule(h, signature);
    resources::FreeLibrary(h);
    d.signature = signature;
    return d;
}

}  // namespace

bool DownloadWorker::CheckForNewAdvertisements(const QString& downloadUrl, const QString& destFileName,
                                               qint32 cancelHandle, bool& abortAfterFiveSecs)
{
    Frame f(context(), kModule, "CheckForNewAdvertisements",
            {{"downloadUrl", downloadUrl},
             {"destFileName", destFileName},
             {"cancelHandle", cancelHandle},
             {"abortAfterFiveSecs", abortAfterFiveSecs}},
            this);
    bool result = false;
    bool forceFireEvent = false;
    QString localFileName;
    f.locals({{"forceFireEvent", forceFireEvent}, {"localFileName", localFileName}});

    if (!f.run([&] {
            OpenLog(context(), 0, QStringLiteral("QuilloPaper"), QStringLiteral("QuilloToolbarDownload"),
                    QStringLiteral("Vendrake"));
        }))
        return result;
    forceFireEvent = abortAfterFiveSecs;
    abortAfterFiveSecs = false;
    if (!f.run([&] {
            mCancel = threads::CancelFlag();
            mCancel.bind(cancelHandle);
        }))
        return result;

    bool due = true;
    if (!f.run([&] { due = needToCheckForNewDownload(destFileName); }))
        return result;
    if (!due) {
        f.run([&] { Log(context(), QStringLiteral("No need for new download")); });
        return true;
    }

    // Made on this thread and let go of when the check returns.
    std::shared_ptr<http::IHttp> http;
    if (!f.run([&] {
            http = ObjectFactory::instance().require<http::IHttp>(QString::fromLatin1(http::kProgId),
                                                                  QStringLiteral("HTTP"), kSource);
        }))
        return result;
    if (!f.run([&] { CancelWait(kPauseMs); }))
        return result;
    if (!f.run([&] { localFileName = DownloadFile(*http, downloadUrl); }))
        return result;
    if (localFileName.isEmpty()) {
        f.run([&] {
            Log(context(), QStringLiteral("Not connected to the Internet, forceFireEvent = ") +
                               (forceFireEvent ? QStringLiteral("True") : QStringLiteral("False")));
        });
        if (!forceFireEvent && !f.run([&] { CancelWait(kOfflineWaitMs); }))
            return result;
        abortAfterFiveSecs = true;
        return true;
    }

    // The download is read once; the bytes checked are the bytes installed.
    Download download;
    if (!f.run([&] { download = readAndVerify(localFileName); }))
        return result;
    if (!download.signature.isEmpty()) {
        QString installed;
        if (!f.run([&] { installed = signature(destFileName); }))
            return result;
        if (download.signature != installed) {
            f.run([&] { Log(context(), QStringLiteral("Signatures have changed")); });
            {
                std::function<void(const QString&)> hook;
                {
                    std::lock_guard lock(installHook().mutex);
                    hook = installHook().hook;
                }
                if (hook)
                    hook(localFileName);
            }
            for (int attempt = 1;; ++attempt) {
                bool copied = false;
                if (!f.run([&] { copied = install(download.bytes, destFileName); }))
                    return result;
                if (copied) {
                    f.run([&] { Log(context(), QStringLiteral("Downloaded new ads - now use them!")); });
                    return true;
                }
                bool cancelled = attempt >= kInstallAttempts;
                if (!cancelled && !f.run([&] { cancelled = CancelWait(kRetryWaitMs); }))
                    return result;
                if (cancelled) {
                    f.run([&] { Log(context(), QStringLiteral("Could not copy file")); });
                    return false;
                }
            }
        }
    }
    f.run([&] { CloseLog(context()); });
    return forceFireEvent;
}

bool DownloadWorker::install(const QByteArray& bytes, const QString& destFileName)
{
    // QSaveFile writes a temporary file beside the destination and renames it
    // over the destination on commit; an uncommitted file is removed.
    QSaveFile file(destFileName);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

bool DownloadWorker::needToCheckForNewDownload(const QString& fileName)
{
    return trap(context(), kModule, "needToCheckForNewDownload", {{"fileName", fileName}}, this, [&] {
        Log(context(), QStringLiteral("NeedToCheckForNewDownload"));
        QStringList words;
        if (!parseHeader(fileName, words))
            return true;
        // "yyyy/mm/dd": a four-digit first number is read as the year.
        const DateValue nextDownloadDate = vb::CDate(Variant(words.at(1)));
        return std::floor(nextDownloadDate.serial) <= vb::Date().serial;
    });
}

QString DownloadWorker::signature(const QString& fileName)
{
    return trap(context(), kModule, "signature", {{"fileName", fileName}}, this, [&] {
        QStringList words;
        return parseHeader(fileName, words) ? words.at(0) : QString();
    });
}

bool DownloadWorker::parseHeader(const QString& fileName, QStringList& words)
{
    return trap(context(), kModule, "parseHeader", {{"fileName", fileName}}, this, [&] {
        const resources::Handle h = resources::LoadLibraryAsDataFile(fileName);
        if (h == 0)
            return false;
        const QString header = DLLFunctions::getString(h, 0);
        bool result = false;
        if (!header.isEmpty()) {
            words = header.split(QLatin1Char('$'));
            result = words.size() == 2;
        }
        resources::FreeLibrary(h);
        return result;
    });
}

QString DownloadWorker::DownloadFile(http::IHttp& http, const QString& myUrl)
{
    return trap(context(), kModule, "DownloadFile", {{"myUrl", myUrl}}, this, [&] {
        Log(context(), QStringLiteral("DownloadFile for ") + myUrl);
        QString result;
        if (http.ConnectedToInternet()) {
            Log(context(), QStringLiteral("Downloading file"));
            QString url = myUrl;
            result = http.DownloadFile(url);
            Log(context(), QStringLiteral("Downloaded file ") + result);
        }
        return result;
    });
}

bool DownloadWorker::CancelWait(qint32 timeMs)
{
    return trap(context(), kModule, "CancelWait", {{"timeMs", timeMs}}, this, [&] {
        // Division rounds to the nearest whole number, a half to the even one.
        const double steps = std::nearbyint(double(timeMs) / kStepMs);
        if (steps > std::numeric_limits<qint16>::max() || steps < std::numeric_limits<qint16>::min())
            throw Error::overflow(kSource);
        const qint16 iterations = qint16(steps);
        const WaitStep step = waitStep.load();
        for (qint16 i = 1; i <= iterations; ++i) {
            if (step)
                step();
            else
                messageLoopStep();
            if (mCancel.cancelRequested()) {
                mCancel.acknowledge();
                return true;
            }
            QCoreApplication::processEvents();
        }
        return false;
    });
}

void DownloadWorker::dumpModuleVariables(DumpVariables& d) const { d("mCancel", mCancel.cancelRequested()); }

void DownloadWorker::setWaitStep(WaitStep step) { waitStep.store(step); }

void DownloadWorker::setBeforeInstallHook(std::function<void(const QString&)> hook)
{
    std::lock_guard lock(installHook().mutex);
    installHook().hook = std::move(hook);
}

void DownloadWorker::registerClass(ObjectFactory& factory)
{
    factory.registerClass(kDownloadWorkerProgId, {}, [] { return std::make_shared<DownloadWorker>(); });
    // The job's arguments: the address, the installed file, the cancel
    // handle and abortAfterFiveSecs (in/out).
    threads::registerJobs(kDownloadWorkerProgId, {{kCheckJob, [](Object& object, QList<Variant>& args) {
                                                       auto& worker = dynamic_cast<DownloadWorker&>(object);
                                                       bool abort = vb::CBool(args.value(3));
                                                       const bool result = worker.CheckForNewAdvertisements(
                                                           vb::CStr(args.value(0)), vb::CStr(args.value(1)),
                                                           vb::CLng(args.value(2)), abort);
                                                       if (args.size() < 4)
                                                           args.resize(4);
                                                       args[3] = abort;
                                                       return Variant(result);
                                                   }}});
}

}  // namespace quillo::toolbar::download

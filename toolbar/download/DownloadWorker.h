#pragma once
// DownloadWorker ("QuilloToolbarDownload.DownloadWorker"): one check for a
// newer advertisement package, run by the worker-thread library on a thread
// of its own (the downloader, Main2, starts it).
//
//     bool abortAfterFiveSecs = false;          // True: tell the client even when nothing changed
//     const bool tell = worker.CheckForNewAdvertisements(url, installedPath, cancelHandle, abortAfterFiveSecs);
//
// A check is due when the installed package has no header or its next-check
// date ("yyyy/mm/dd") is today or earlier. It pauses five seconds, downloads
// the package through the HTTP client, verifies it, and installs it when its
// signature text differs from the installed one's:
//
//     outcome                                     result            abortAfterFiveSecs
//     no check due                                True              False
//     nothing downloaded (offline, failed)        True              True   (30 s wait unless forced)
//     not installed (same signature, bad check)   the entry flag    False
//     installed                                   True              False
//     copy given up (cancel, 15 failed tries)     False             False
//
// The download is read once: those bytes are verified and the same bytes are
// written to a temporary file in the destination's folder and renamed over
// the installed package, so a reader sees the old or the new package whole.
// Waits go in steps of 50 ms and end early on a cancel request.
#include "common/errortrap/rirProtector.h"
#include "platform/automation/Object.h"
#include "platform/threads/CancelFlag.h"

#include <QByteArray>
#include <QLatin1StringView>
#include <QString>
#include <QStringList>

#include <functional>

namespace quillo {
class ObjectFactory;
}

namespace quillo::http {
class IHttp;
}

namespace quillo::toolbar::download {

inline constexpr QLatin1StringView kDownloadWorkerProgId{"QuilloToolbarDownload.DownloadWorker"};
// The one job the worker-thread library may start on it.
inline constexpr QLatin1StringView kCheckJob{"CheckForNewAdvertisements"};
// How often an installation that fails is tried before the check gives up.
constexpr int kInstallAttempts = 15;

class DownloadWorker : public Object, public ModuleVariables {
public:
    bool CheckForNewAdvertisements(const QString& downloadUrl, const QString& destFileName, qint32 cancelHandle,
                                   bool& abortAfterFiveSecs);

    // The check's helpers.
    bool needToCheckForNewDownload(const QString& fileName);
    QString signature(const QString& fileName);
    bool parseHeader(const QString& fileName, QStringList& words);
    QString DownloadFile(http::IHttp& http, const QString& myUrl);
    // Waits timeMs in steps of 50 ms (timeMs / 50, a half to the even
    // neighbour); True when a cancel request ended the wait.
    bool CancelWait(qint32 timeMs);

    void dumpModuleVariables(DumpVariables& d) const override;

    // The 50 ms step of every wait: the message-pumping wait unless a test
    // puts in its own (nullptr restores it).
    using WaitStep = void (*)();
    static void setWaitStep(WaitStep step);
    // Called with the downloaded file's path once the download has been
    // read and checked, before it is installed; for tests.
    static void setBeforeInstallHook(std::function<void(const QString& localFileName)> hook);

    // Registers the class and its job.
    static void registerClass(ObjectFactory& factory);

private:
    // Writes `bytes` over destFileName through a renamed temporary file.
    static bool install(const QByteArray& bytes, const QString& destFileName);

    threads::CancelFlag mCancel;
};

}  // namespace quillo::toolbar::download

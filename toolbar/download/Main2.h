#pragma once
// The advertisement-download library's entry class, "QuilloToolbarDownload.Main2":
// it makes package verifiers, and it runs a check for a newer advertisement
// package on a worker thread (DownloadWorker) and tells its client the end.
//
//     registerQuilloToolbarDownload(ObjectFactory::instance());
//     auto download = std::make_shared<Main2>();
//     download->CheckForNewAdvertisements(client, url, installedPath, force);   // returns at once
//     ... later, on this thread: client->NewAdvertisementsEvent(abortedAfterFiveSeconds)
//
// The client is told when the worker answered True: with True when nothing
// could be downloaded, else False. It is not told when the worker answered
// False, nor after a cancelled or a failed check. A new check replaces a
// running one, whose end then reaches nobody. Letting go of the object
// asks a running check to cancel; its end reaches nobody and nothing waits
// for its thread.
#include "common/errortrap/rirProtector.h"
#include "platform/automation/Object.h"
#include "toolbar/download/IDSAVerify.h"
#include "toolbar/download/INewAdvertisementsClient.h"

#include <QString>

#include <memory>

namespace quillo {
class ObjectFactory;
}

namespace quillo::threads {
class AsyncCall;
}

namespace quillo::toolbar::download {

class Main2 : public Object,
              public IToolbarDownload,
              public ModuleVariables,
              public std::enable_shared_from_this<Main2> {
public:
    ~Main2() override;  // Class_Terminate

    std::shared_ptr<IDSAVerify> CreateDSAVerify() override;
    // Starts a check; abortAfterFiveSecs True asks to be told even when
    // nothing changed. The arguments are not changed.
    void CheckForNewAdvertisements(std::shared_ptr<INewAdvertisementsClient>& callback, QString& downloadUrl,
                                   QString& destFileName, bool& abortAfterFiveSecs);

    bool isRunning() const { return mIsRunning; }
    bool hasCallback() const { return bool(mCallback); }
    void dumpModuleVariables(DumpVariables& d) const override;

private:
    void m_oAsyncObject_OnFinish(const QString& sName);
    void m_oAsyncObject_OnCancel(const QString& sName);
    void m_oAsyncObject_OnError(const QString& sName, qint32 lErrCode, const QString& sErrSource,
                                const QString& sErrDescription);

    bool mIsRunning = false;
    std::shared_ptr<threads::AsyncCall> m_oAsyncObject;
    std::shared_ptr<INewAdvertisementsClient> mCallback;
};

}  // namespace quillo::toolbar::download

namespace quillo {

// Registers Main2 and DownloadWorker with the factory under their ProgIDs.
void registerQuilloToolbarDownload(ObjectFactory& factory);

}  // namespace quillo

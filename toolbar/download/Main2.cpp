#include "toolbar/download/Main2.h"

#include "common/errortrap/rirProtector.h"
#include "platform/automation/ObjectFactory.h"
#include "platform/automation/VbConvert.h"
#include "platform/threads/AsyncCall.h"
#include "toolbar/download/DSAVerify.h"
#include "toolbar/download/DownloadWorker.h"
#include "toolbar/download/Library.h"

namespace quillo::toolbar::download {

namespace {

const Module kModule("Main2");
constexpr qsizetype kAbortArgument = 3;

// "Finish_CheckForNewAdvertisements": the job's result, and its final
// abortAfterFiveSecs into `flag`.
bool finishCheck(const threads::AsyncCall& call, bool& flag)
{
    QList<Variant> arguments;
    const Variant result = call.finish(arguments);
    const bool finalFlag = vb::CBool(arguments.value(kAbortArgument, Variant(false)));
    const bool answer = vb::CBool(result);
    // Nothing is handed back when the finish fails.
    flag = finalFlag;
    return answer;
}

}  // namespace

Main2::~Main2()
{
    Frame f(context(), kModule, "Class_Terminate", {}, this);
    f.run([&] { threads::letGoOfCall(m_oAsyncObject, mIsRunning); });
    f.run([&] {
        mCallback.reset();
        m_oAsyncObject.reset();
    });
}

std::shared_ptr<IDSAVerify> Main2::CreateDSAVerify()
{
    return trap(context(), kModule, "CreateDSAVerify", {}, this,
                [] { return std::static_pointer_cast<IDSAVerify>(std::make_shared<DSAVerify>()); });
}

void Main2::CheckForNewAdvertisements(std::shared_ptr<INewAdvertisementsClient>& callback, QString& downloadUrl,
                                      QString& destFileName, bool& abortAfterFiveSecs)
{
    trap(context(), kModule, "CheckForNewAdvertisements",
         {{"downloadUrl", downloadUrl}, {"destFileName", destFileName}, {"abortAfterFiveSecs", abortAfterFiveSecs}},
         this, [&] {
             // The replaced check's end, should it still come, reaches nobody;
             // the handlers hold this object while they run: the client may
             // let go of the last reference to it.
             auto call = threads::replaceCall(
                 m_oAsyncObject, weak_from_this(),
                 {&Main2::m_oAsyncObject_OnFinish, &Main2::m_oAsyncObject_OnCancel, &Main2::m_oAsyncObject_OnError});
             call->createObject(kDownloadWorkerProgId);
             mCallback = callback;
             mIsRunning = true;
             call->begin(kCheckJob, {downloadUrl, destFileName, call->cancelHandle(), abortAfterFiveSecs});
         });
}

void Main2::m_oAsyncObject_OnFinish(const QString& sName)
{
    // A failing step is skipped and the next one runs.
    Frame f(context(), kModule, "m_oAsyncObject_OnFinish", {{"sName", sName}}, this);
    mIsRunning = false;
    if (sName != kCheckJob)
        return;
    bool flag = false;
    // A failing finish counts as True: the client is told.
    bool tell = true;
    resumeNext([&] { tell = finishCheck(*m_oAsyncObject, flag); });
    if (!tell)
        return;
    resumeNext([&] {
        if (mCallback)
            mCallback->NewAdvertisementsEvent(flag);
    });
    mCallback.reset();
}

void Main2::m_oAsyncObject_OnCancel(const QString& sName)
{
    trap(context(), kModule, "m_oAsyncObject_OnCancel", {{"sName", sName}}, this, [&] {
        mIsRunning = false;
        if (sName == kCheckJob) {
            bool flag = false;
            finishCheck(*m_oAsyncObject, flag);
        }
    });
}

void Main2::m_oAsyncObject_OnError(const QString& sName, qint32 lErrCode, const QString& sErrSource,
                                   const QString& sErrDescription)
{
    Frame f(
        context(), kModule, "m_oAsyncObject_OnError",
        {{"sName", sName}, {"lErrCode", lErrCode}, {"sErrSource", sErrSource}, {"sErrDescription", sErrDescription}},
        this);
    mIsRunning = false;
    if (sName != kCheckJob)
        return;
    resumeNext([&] {
        bool flag = false;
        finishCheck(*m_oAsyncObject, flag);
    });
    mCallback.reset();
}

void Main2::dumpModuleVariables(DumpVariables& d) const
{
    d("mIsRunning", mIsRunning);
    d("mCallback", bool(mCallback));
    d("m_oAsyncObject", bool(m_oAsyncObject));
}

}  // namespace quillo::toolbar::download

namespace quillo {

void registerQuilloToolbarDownload(ObjectFactory& factory)
{
    factory.registerClass(
        QString::fromLatin1(toolbar::download::kProgId), QString::fromLatin1(toolbar::download::kClassId),
        [] { return std::static_pointer_cast<Object>(std::make_shared<toolbar::download::Main2>()); });
    toolbar::download::DownloadWorker::registerClass(factory);
}

}  // namespace quillo

#include "services/http/HTTPForeman.h"

#include "common/errortrap/rirProtector.h"
#include "platform/automation/Error.h"
#include "platform/automation/RequiredAs.h"
#include "services/http/Main2.h"
#include "services/http/HttpLog.h"
#include "services/http/IHttp.h"
#include "services/http/URLEncoder.h"

#include <QTimer>

#include <exception>

namespace quillo::http {

namespace {
const Module kForemanModule("HTTPForeman");
}

void HTTPCallback::PostComplete(QString& str)
{
    if (const auto foreman = foreman_.lock())
        foreman->mCallbackToMe_PostComplete(str);
}

HTTPForeman::HTTPForeman(ComponentFactory factory) : factory_(std::move(factory)) {}

HTTPForeman::~HTTPForeman() = default;

void HTTPForeman::initialize(const QString& site, const std::optional<FormFields>& keyValues, const QString& fileName,
                             std::shared_ptr<const URLEncoder> encoder, const ObjectPtr& callback)
{
    mSite = site;
    mKeyValues = keyValues;
    mFileName = fileName;
    mResult = kReplyPending;
    mCallbacks.clear();
    addCaller(callback);
    mURLEncoder = std::move(encoder);
    mCallbackToMe = std::make_shared<HTTPCallback>(weak_from_this());
}

void HTTPForeman::addCaller(const ObjectPtr& callback)
{
    // Once the reply is here a caller gets it as the result of its post.
    if (mResult != kReplyPending)
        return;
    if (callback && !mCallbacks.contains(callback))
        mCallbacks.append(callback);
}

QString HTTPForeman::post(bool& finishedPosting, bool inReserve)
{
    Log(QStringLiteral("Post (inReserve=%1): %2")
            .arg(inReserve ? QStringLiteral("True") : QStringLiteral("False"), mSite));
    if (mResult == kReplyPending) {
        if (inReserve) {
            mHasReserveWorker = true;
            return kReplyPending;
        }
        const auto self = shared_from_this();
        const std::shared_ptr<HTTPWorker> worker = RecruitNewWorker();
        QString ignored;
        worker->post(ignored, mSite, mKeyValues, mFileName, mCallbackToMe);
        return kReplyPending;
    }
    mReported = true;
    finishedPosting = true;
    return mResult;
}

void HTTPForeman::postReserveWorker(bool& finishedPosting)
{
    if (!mHasReserveWorker)
        return;
    Log(QStringLiteral("postReserveWorker"));
    mHasReserveWorker = false;
    post(finishedPosting, false);
}

std::shared_ptr<HTTPWorker> HTTPForeman::RecruitNewWorker()
{
    Log(QStringLiteral("RecruitNewWorker"));
    if (!mWorkerList) {
        mWorkerList = std::make_shared<HTTPWorker>(factory_);
        return mWorkerList;
    }
    return mWorkerList->addWorker();
}

int HTTPForeman::workerCount() const
{
    int n = 0;
    for (auto w = mWorkerList; w; w = w->next())
        ++n;
    return n;
}

void HTTPForeman::mCallbackToMe_PostComplete(QString& str)
{
    const auto self = shared_from_this();  // a callback may drop this foreman
    Frame f(context(), kForemanModule, "mCallbackToMe_PostComplete", {{"str", str}}, this);
    f.run([&] { handleReport(str); });
}

void HTTPForeman::dumpModuleVariables(DumpVariables& d) const
{
    d("mSite", mSite)("mResult", mResult)("mIsCancelling", mIsCancelling)("mHasReserveWorker", mHasReserveWorker)(
        "mReported", mReported)("mFileName", mFileName)("mWorkerList", workerCount())("mCallback",
                                                                                      qint32(mCallbacks.size()))(
        "mMessageLoop", mMessageLoop)("mKeyValues", qint32(mKeyValues ? mKeyValues->size() : -1));
}

void HTTPForeman::handleReport(QString& str)
{
    Log(QStringLiteral("PostComplete: ") + (mURLEncoder ? mURLEncoder->decode(str) : str));
    // A report during the cancel, or one that was already on its way when
    // the cancel returned (an aborted worker tells of its end later, from
    // the event loop), is dropped.
    if (mIsCancelling || mCancelled) {
        Log(QStringLiteral("PostComplete cancelled"));
        // A worker that was still busy after its abort has ended: a waiting
        // CancelPost looks at its chain again.
        if (const auto loop = mMessageLoop) {
            mMessageLoop.reset();
            loop->ExitBlockingLoop();
        }
        return;
    }
    CancelWorkerPosts();
    if (mResult != kReplyPending)
        return;  // a later reply: the callers have had theirs
    mReported = true;
    mResult = mURLEncoder ? mURLEncoder->decode(str) : str;
    mFailed = mResult.isEmpty();
    // Every caller is called back once; one failing caller does not keep
    // the others from their reply.
    std::exception_ptr firstFailure;
    const QList<ObjectPtr> callers = mCallbacks;
    for (const ObjectPtr& caller : callers) {
        try {
            const auto target = requiredAs<IPostComplete>(
                caller, CastErrors::alike(CastError::NotSupported, "HTTP.HTTPForeman", "PostComplete"));
            QString reply = mResult;
            target->PostComplete(reply);
        } catch (...) {
            if (!firstFailure)
                firstFailure = std::current_exception();
        }
    }
    if (firstFailure)
        std::rethrow_exception(firstFailure);
}

void HTTPForeman::CancelWorkerPosts()
{
    Log(QStringLiteral("CancelWorkerPosts"));
    if (const auto loop = mMessageLoop) {
        Log(QStringLiteral("CancelPost peer has exited"));
        mMessageLoop.reset();
        loop->ExitBlockingLoop();
    }
    if (mWorkerList)
        mWorkerList = mWorkerList->CancelPost();
}

void HTTPForeman::CancelPost()
{
    const auto self = shared_from_this();
    Frame f(context(), kForemanModule, "CancelPost", {}, this);
    f.run([&] { cancelAll(); });
}

void HTTPForeman::cancelAll()
{
    Log(QStringLiteral("CancelPost"));
    mCancelled = true;
    if (mMessageLoop) {
        // Another CancelPost is waiting for this foreman's workers: abort
        // again and leave the waiting to it.
        if (mWorkerList)
            mWorkerList = mWorkerList->CancelPost();
        return;
    }
    while (mWorkerList) {
        mIsCancelling = true;
        mWorkerList = mWorkerList->CancelPost();
        if (!mWorkerList)
            break;
        Log(QStringLiteral("Terminate waiting for peers to exit"));
        const auto loop = std::make_shared<MessageLoop>(context());
        mMessageLoop = loop;
        // Look at the chain again now and then, so that a worker which
        // ends without reporting cannot keep the cancel waiting.
        QTimer poll;
        poll.setInterval(100);
        QObject::connect(&poll, &QTimer::timeout, &poll, [this, loop] {
            if (mMessageLoop == loop)
                mMessageLoop.reset();
            loop->ExitBlockingLoop();
        });
        poll.start();
        loop->EnterBlockingLoop();
    }
    mIsCancelling = false;
}

}  // namespace quillo::http

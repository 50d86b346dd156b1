#pragma once
// A foreman carries one asynchronous request: an encoded site with its form
// fields and upload file, and the callers waiting for its reply. It keeps a
// chain of request workers that send that same request; the first worker to
// report wins: the foreman aborts the others, decodes the reply, keeps it
// and passes it once to each of its callers' `PostComplete`.
//
// A request can be held back ("in reserve") until the entry class releases
// it with `postReserveWorker`, and all workers can be cancelled. The foreman
// knows nothing of the entry class's map: `post` tells its caller through
// `finishedPosting` that it has handed out a reply it already held.
//
// An empty reply is how a failed request shows: the foreman passes it on,
// but does not keep it as an answer for later callers (`hasFailed`).
#include "platform/automation/Object.h"
#include "common/runtime/MessageLoop.h"
#include "services/http/HTTPWorker.h"

#include <QList>
#include <QString>

#include <memory>
#include <optional>

namespace quillo::http {

class HTTPForeman;
class URLEncoder;

// What a foreman's workers report to: it hands each report on to its
// foreman while the foreman exists.
class HTTPCallback {
public:
    explicit HTTPCallback(std::weak_ptr<HTTPForeman> foreman) : foreman_(std::move(foreman)) {}
    void PostComplete(QString& str);

private:
    std::weak_ptr<HTTPForeman> foreman_;
};

class HTTPForeman : public quillo::Object, public std::enable_shared_from_this<HTTPForeman>, public ModuleVariables {
public:
    explicit HTTPForeman(ComponentFactory factory);
    ~HTTPForeman() override;

    void initialize(const QString& site, const std::optional<FormFields>& keyValues, const QString& fileName,
                    std::shared_ptr<const URLEncoder> encoder, const ObjectPtr& callback);
    // One more caller waiting for the same request; it is called back once
    // with the reply, like the first one.
    void addCaller(const ObjectPtr& callback);

    // With no reply yet: holds the request back (`inReserve`) or starts a
    // further worker, and returns the reply-pending marker. With a reply:
    // returns it and sets `finishedPosting`.
    QString post(bool& finishedPosting, bool inReserve);
    // Starts a held request, or sets `finishedPosting` when a reply has come
    // meanwhile. Does nothing when no request is held.
    void postReserveWorker(bool& finishedPosting);
    std::shared_ptr<HTTPWorker> RecruitNewWorker();
    // A worker's report.
    void mCallbackToMe_PostComplete(QString& str);
    void CancelWorkerPosts();
    // Aborts every worker and returns once none is busy any more.
    void CancelPost();

    const QString& site() const { return mSite; }
    const QString& result() const { return mResult; }
    bool hasReserveWorker() const { return mHasReserveWorker; }
    // The request failed (its reply was empty): the reply is not kept for
    // later callers.
    bool hasFailed() const { return mFailed; }
    // CancelPost has been called: no caller is called back any more, also
    // by workers whose end is reported after the cancel has returned.
    bool isCancelled() const { return mCancelled; }
    int workerCount() const;
    std::shared_ptr<HTTPWorker> firstWorker() const { return mWorkerList; }
    void dumpModuleVariables(DumpVariables& d) const override;

private:
    void handleReport(QString& str);
    void cancelAll();

    QString mSite;
    QString mResult;
    bool mIsCancelling = false;
    bool mHasReserveWorker = false;
    bool mReported = false;
    bool mFailed = false;
    bool mCancelled = false;
    QString mFileName;
    std::shared_ptr<HTTPWorker> mWorkerList;
    QList<ObjectPtr> mCallbacks;
    std::shared_ptr<MessageLoop> mMessageLoop;
    std::shared_ptr<const URLEncoder> mURLEncoder;
    std::shared_ptr<HTTPCallback> mCallbackToMe;
    std::optional<FormFields> mKeyValues;
    ComponentFactory factory_;
};

}  // namespace quillo::http

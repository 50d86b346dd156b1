#pragma once
// AsyncCall: one call of a named job of a worker object on a thread of its
// own. The call is made on the caller's thread; the worker object is created
// on the call's new thread by its ProgID through the object factory, runs the
// job there and goes with the thread. Exactly one of the signals finished,
// cancelled or failed reaches the thread that made the call, queued, after
// the job has returned.
//
//     threads::registerJobs("Lib.Worker", {{"Count", [](Object& w, QList<Variant>& args) {
//         return Variant(static_cast<Worker&>(w).count(args[0].toString(), args[1]));  // args[1] by reference
//     }}});
//     auto call = AsyncCall::create();
//     call->createObject("Lib.Worker");                 // error 429 when the factory knows no such class
//     QObject::connect(call.get(), &AsyncCall::finished, ...);
//     call->begin("count", {term, QString(), call->cancelHandle()});   // returns at once
//     ... finished("Count") arrives on this thread ...
//     QList<Variant> out;
//     Variant result = call->finish(out);             // out: the final values of the arguments
//
// Jobs are named through the explicit table their worker class registers,
// compared without regard to case; no other member of the worker can be
// started. Arguments travel by value; what the job writes into them are the
// by-reference out-values that `finish` gives back.
//
// Ends: a job that acknowledged a cancel (CancelFlag.h) ends as cancelled
// whatever it returned or raised; a quillo::Error leaving the job is failed
// with its number, source and description; any other exception is failed with
// 440 and its text; otherwise finished. Each signal names the job.
//
// Release: `setCancelRequested(true)` asks the running job to cancel;
// `setDetached(true)` means its end reaches nobody (no signal at all); and
// `release(true)` frees what an idle call holds at once. A running call keeps
// itself alive until its thread has ended, whoever lets go of it; the
// caller's thread never waits for a worker thread. When the application
// quits, every running call is asked to cancel and their threads are waited
// for while the event loop keeps running (a job may wait on the main thread).
#include "platform/automation/Object.h"
#include "platform/automation/Variant.h"
#include "platform/threads/CancelFlag.h"

#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class QThread;

namespace quillo::threads {

// One job of a worker class: runs on the worker object with the call's
// arguments, which it may change (the out-values), and answers the result.
using Job = std::function<Variant(Object& worker, QList<Variant>& arguments)>;

// Registers the jobs of the worker class under `progId`, replacing any
// registered before: exactly the members a call may start.
void registerJobs(const QString& progId, const QList<std::pair<QString, Job>>& jobs);

class AsyncCall : public QObject, public std::enable_shared_from_this<AsyncCall> {
    Q_OBJECT
public:
    // A new call on the calling thread (its signals arrive there).
    static std::shared_ptr<AsyncCall> create();
    ~AsyncCall() override;

    // Names the worker class the call creates on its thread: error 429 when
    // the object factory knows no such class.
    void createObject(const QString& progId);
    // The handle of this call's cancel flag.
    qint32 cancelHandle() const { return cancelHandle_; }
    // Starts the job on a new thread and returns at once. Error 438 when the
    // worker class registered no job of that name, 5 when no worker class
    // was named or the call runs already.
    void begin(const QString& job, QList<Variant> arguments);
    // The ended job's result; `arguments` receives the arguments' final
    // values. Nothing while the call runs or when the job failed.
    Variant finish(QList<Variant>& arguments) const;

    bool isRunning() const { return running_; }
    // The two switches set on release, and the release operation.
    void setCancelRequested(bool cancel);
    void setDetached(bool detached);
    void release(bool freeNow);

    // Calls that exist (running or held), for tests of their lifetime.
    static int liveCalls();
    // Asks every running call to cancel and runs the event loop until their
    // threads have ended. The application's quit runs it.
    static void cancelAllAndWait();

signals:
    void finished(const QString& name);
    void cancelled(const QString& name);
    void failed(const QString& name, qint32 number, const QString& source, const QString& description);

private:
    AsyncCall();
    void threadEnded();

    struct Run;  // what the thread and the caller share for one job
    std::shared_ptr<Run> run_;
    std::shared_ptr<CancelState> cancel_;
    qint32 cancelHandle_ = 0;
    QString progId_{};
    bool running_ = false;
    bool detached_ = false;
};

// The three ends of a call as members of the object that made it.
template <class Owner>
struct CallEnds {
    void (Owner::*finished)(const QString& name);
    void (Owner::*cancelled)(const QString& name);
    void (Owner::*failed)(const QString& name, qint32 number, const QString& source, const QString& description);
};

// A new call in the place of `current`, for an owner that runs one call at a
// time: the call it replaces is detached and released, so that its end,
// should it still come, reaches nobody; the new call's ends reach the
// owner's members while the owner lives. Each handler holds the owner while
// it runs: a member may let go of the last reference to it.
//
//     auto call = threads::replaceCall(mCall, weak_from_this(), {&Main2::onFinish, &Main2::onCancel, &Main2::onError});
//     call->createObject(kWorkerProgId);
//     call->begin(kJob, {...});
template <class Owner>
std::shared_ptr<AsyncCall> replaceCall(std::shared_ptr<AsyncCall>& current, const std::weak_ptr<Owner>& owner,
                                       const CallEnds<Owner>& ends)
{
    auto call = AsyncCall::create();
    if (current) {
        current->setDetached(true);
        current->release(true);
    }
    current = call;
    auto* context = call.get();
    QObject::connect(context, &AsyncCall::finished, context, [owner, ends](const QString& name) {
        if (auto me = owner.lock())
            ((*me).*ends.finished)(name);
    });
    QObject::connect(context, &AsyncCall::cancelled, context, [owner, ends](const QString& name) {
        if (auto me = owner.lock())
            ((*me).*ends.cancelled)(name);
    });
    QObject::connect(
        context, &AsyncCall::failed, context,
        [owner, ends](const QString& name, qint32 number, const QString& source, const QString& description) {
            if (auto me = owner.lock())
                ((*me).*ends.failed)(name, number, source, description);
        });
    return call;
}

// The owner's call as the owner goes: a call is asked to cancel and its end
// reaches nobody; one that is not `running` frees what it holds at once.
// Nothing when there is no call.
void letGoOfCall(const std::shared_ptr<AsyncCall>& call, bool running);

}  // namespace quillo::threads

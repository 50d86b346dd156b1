#include "services/defer/QuilloDefer.h"

#include "common/errortrap/rirProtector.h"
#include "platform/automation/Error.h"
#include "platform/automation/LibraryContext.h"
#include "platform/automation/ObjectFactory.h"
#include "platform/automation/PendingWork.h"

#include <QTimerEvent>

namespace quillo::defer {

namespace {
const Module kMain2Module("Main2");
const Module kCallbackModule("Callback");
const Module kCallbackProxyModule("CallbackProxy");
const Module kDelayPostModule("DelayPost");
}  // namespace

LibraryContext& context()
{
    static LibraryContext ctx(QStringLiteral("QuilloDefer"));
    return ctx;
}

// The relay between the posts of one Main2 and that Main2. It knows its
// Main2 only weakly, so pending posts never keep their poster alive.
class CallbackProxy {
public:
    explicit CallbackProxy(std::weak_ptr<Main2> owner) : owner_(std::move(owner)) {}

    void signalFinishedWaiting(quintptr callbackId, const ObjectPtr& param)
    {
        trap(context(), kCallbackProxyModule, "signalFinishedWaiting", {}, [&] {
            // The strong reference keeps the poster alive until the event has
            // been raised, even when a receiver drops its own last reference.
            if (std::shared_ptr<Main2> owner = owner_.lock())
                owner->mCallbackProxy_PostReturned(callbackId, param);
        });
    }

private:
    std::weak_ptr<Main2> owner_;
};

// One post: the object to hand back, and the relay of the Main2 that made it.
// The post counts as the program's pending work until its event has been
// raised (or the post is dropped).
class Callback {
public:
    void Initialize(std::shared_ptr<CallbackProxy> proxy, ObjectPtr param)
    {
        mCallbackProxy = std::move(proxy);
        mParam = std::move(param);
    }

    // Hands the object over, once.
    void signalFinishedWaiting()
    {
        trap(context(), kCallbackModule, "signalFinishedWaiting", {}, [&] {
            ObjectPtr param = std::move(mParam);
            mParam.reset();
            if (mCallbackProxy)
                mCallbackProxy->signalFinishedWaiting(reinterpret_cast<quintptr>(this), param);
        });
        mPending.finish();
    }

private:
    ObjectPtr mParam;
    std::shared_ptr<CallbackProxy> mCallbackProxy;
    PendingWork mPending;
};

namespace {

// The timers of the posts pending on one thread. The table exists only while
// a post is pending; the timer host is the thread's windowless timer owner.
class TimerHost : public QObject {
protected:
    void timerEvent(QTimerEvent* event) override;
};

struct DelayPostState {
    std::unique_ptr<QHash<QString, std::shared_ptr<Callback>>> mCallbacks;
    std::unique_ptr<TimerHost> host;
};

DelayPostState& delayPost() { return context().threadState<DelayPostState>(); }

// Ends a fired timer and takes its post out of the table.
std::shared_ptr<Callback> unmarshallCallback(int nEventId)
{
    DelayPostState& st = delayPost();
    if (st.host)
        st.host->killTimer(nEventId);  // every post fires once
    if (!st.mCallbacks)
        return {};
    std::shared_ptr<Callback> callback = st.mCallbacks->take(QString::number(nEventId));
    if (st.mCallbacks->isEmpty())
        st.mCallbacks.reset();
    return callback;
}

// The timer procedure. No failure leaves it: the event loop that runs it
// must go on whatever a receiver does, so a failing statement is skipped;
// the signalling procedures report their own failures.
void ExecuteImpl(int nEventId)
{
    std::shared_ptr<Callback> callback;
    resumeNext([&] { callback = unmarshallCallback(nEventId); });
    if (callback)
        resumeNext([&] { callback->signalFinishedWaiting(); });
}

void TimerHost::timerEvent(QTimerEvent* event) { ExecuteImpl(event->timerId()); }

// Starts the timer of a post.
void Execute(const std::shared_ptr<Callback>& callback, long whenInUsec)
{
    DelayPostState& st = delayPost();
    if (!st.host)
        st.host = std::make_unique<TimerHost>();
    const int id = whenInUsec < 0 || whenInUsec > INT_MAX ? 0 : st.host->startTimer(int(whenInUsec), Qt::PreciseTimer);
    if (id == 0)
        throw Error(5, QStringLiteral("Cannot start a timer of %1 milliseconds").arg(whenInUsec),
                    QString::fromLatin1(kProgId));
    if (!st.mCallbacks)
        st.mCallbacks = std::make_unique<QHash<QString, std::shared_ptr<Callback>>>();
    st.mCallbacks->insert(QString::number(id), callback);
}

}  // namespace

std::shared_ptr<Main2> Main2::create()
{
    std::shared_ptr<Main2> object(new Main2);
    object->mCallbackProxy = std::make_shared<CallbackProxy>(object);
    return object;
}

Main2::Main2() = default;
Main2::~Main2() = default;

void Main2::Post(const ObjectPtr& param, long whenInUsec)
{
    const qint32 delay = qint32(whenInUsec);
    Frame f(context(), kMain2Module, "Post", {{"whenInUsec", delay}});
    f.run([&] {
        auto callback = std::make_shared<Callback>();
        callback->Initialize(mCallbackProxy, param);
        const auto id = reinterpret_cast<quintptr>(callback.get());
        mCallbacks.insert(id, callback);
        try {
            Execute(callback, whenInUsec);
        } catch (...) {
            mCallbacks.remove(id);  // a post that can never fire is not kept
            throw;
        }
    });
}

void Main2::mCallbackProxy_PostReturned(quintptr callbackId, const ObjectPtr& param)
{
    trap(context(), kMain2Module, "mCallbackProxy_PostReturned", {}, [&] {
        mCallbacks.remove(callbackId);
        emit PostReturned(param);
    });
}

}  // namespace quillo::defer

namespace quillo {

void registerQuilloDefer(ObjectFactory& factory)
{
    factory.registerClass(QString::fromLatin1(defer::kProgId), QString::fromLatin1(defer::kClassId),
                          [] { return std::static_pointer_cast<Object>(defer::Main2::create()); });
}

}  // namespace quillo

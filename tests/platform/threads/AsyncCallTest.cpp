// The worker-thread stand-in: the one event of each call on the creating
// thread, the job table, failures, cancels, release while running and the
// quit wait.
#include "platform/automation/Error.h"
#include "platform/automation/ObjectFactory.h"
#include "platform/threads/AsyncCall.h"
#include "platform/threads/CancelFlag.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>

using namespace quillo;
using namespace quillo::threads;

namespace {

const QString kWorker = QStringLiteral("ThreadsTest.Worker");

std::atomic<bool> gateOpen{false};
std::atomic<QThread*> workerMadeOn{nullptr};

class TestWorker : public Object {
public:
    TestWorker() { workerMadeOn = QThread::currentThread(); }
};

void registerTestWorker()
{
    ObjectFactory::instance().registerClass(kWorker, {}, [] { return std::make_shared<TestWorker>(); });
    registerJobs(kWorker, {
                              {QStringLiteral("Add"),
                               [](Object&, QList<Variant>& args) {
                                   args[2] = QStringLiteral("written");
                                   return Variant(args[0].toString() + args[1].toString());
                               }},
                              {QStringLiteral("Raise"),
                               [](Object&, QList<Variant>&) -> Variant {
                                   throw Error(1234, QStringLiteral("A bad thing"), QStringLiteral("Src.Job"));
                               }},
                              {QStringLiteral("Throw"),
                               [](Object&, QList<Variant>&) -> Variant { throw std::runtime_error("boom"); }},
                              {QStringLiteral("WaitForCancel"),
                               [](Object&, QList<Variant>& args) {
                                   CancelFlag cancel;
                                   cancel.bind(args[0].get<qint32>() ? *args[0].get<qint32>() : 0);
                                   while (!cancel.cancelRequested())
                                       QThread::msleep(2);
                                   if (args.size() > 1)
                                       cancel.acknowledge();
                                   return Variant(QStringLiteral("returned"));
                               }},
                              {QStringLiteral("WaitForGate"),
                               [](Object&, QList<Variant>&) {
                                   while (!gateOpen)
                                       QThread::msleep(2);
                                   return Variant(QStringLiteral("done"));
                               }},
                          });
}

// Records the events of one call, with the thread each arrived on.
struct Events {
    explicit Events(AsyncCall& call)
    {
        QObject::connect(&call, &AsyncCall::finished, [this](const QString& n) { note("finished " + n); });
        QObject::connect(&call, &AsyncCall::cancelled, [this](const QString& n) { note("cancelled " + n); });
        QObject::connect(&call, &AsyncCall::failed,
                         [this](const QString& n, qint32 number, const QString& source, const QString& description) {
                             note(QStringLiteral("failed %1 %2 %3 %4").arg(n).arg(number).arg(source, description));
                         });
    }
    void note(const QString& text)
    {
        seen << text;
        onMainThread = onMainThread && QThread::currentThread() == QCoreApplication::instance()->thread();
    }
    QStringList seen;
    bool onMainThread = true;
};

bool runUntil(const std::function<bool()>& done, int ms = 5000)
{
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return done();
}

// Lets a short quiet period pass, so that a second event would have arrived.
void settle()
{
    runUntil([] { return false; }, 100);
}

std::shared_ptr<AsyncCall> workerCall()
{
    registerTestWorker();
    auto call = AsyncCall::create();
    call->createObject(kWorker);
    return call;
}

}  // namespace

TEST(AsyncCall, OneEventPerCallOnTheCreatingThread)
{
    struct Case {
        const char* job;
        QString expected;
    };
    const QList<Case> cases = {
        {"add", QStringLiteral("finished Add")},  // the table's own spelling, whatever the caller's case
        {"RAISE", QStringLiteral("failed Raise 1234 Src.Job A bad thing")},
        {"Throw", QStringLiteral("failed Throw 440 QuilloThreads.AsyncCall boom")},
    };
    for (const Case& c : cases) {
        auto call = workerCall();
        workerMadeOn = nullptr;
        Events events(*call);
        call->begin(QLatin1String(c.job), {QStringLiteral("a"), QStringLiteral("b"), QString()});
        EXPECT_TRUE(events.seen.isEmpty()) << c.job;  // begin returns before any event
        ASSERT_TRUE(runUntil([&] { return !events.seen.isEmpty(); })) << c.job;
        settle();
        EXPECT_EQ(events.seen, QStringList{c.expected}) << c.job;
        EXPECT_TRUE(events.onMainThread) << c.job;
        EXPECT_NE(workerMadeOn.load(), nullptr);
        EXPECT_NE(workerMadeOn.load(), QThread::currentThread()) << c.job;
        EXPECT_FALSE(call->isRunning());
    }
}

TEST(AsyncCall, FinishGivesTheResultAndTheOutValues)
{
    auto call = workerCall();
    Events events(*call);
    call->begin(QStringLiteral("Add"), {QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("in")});
    ASSERT_TRUE(runUntil([&] { return !events.seen.isEmpty(); }));
    QList<Variant> out;
    EXPECT_EQ(call->finish(out).toString(), QStringLiteral("xy"));
    ASSERT_EQ(out.size(), 3);
    EXPECT_EQ(out[2].toString(), QStringLiteral("written"));
}

TEST(AsyncCall, StartsOnlyTheJobsTheClassRegistered)
{
    auto call = workerCall();
    try {
        call->begin(QStringLiteral("Delete"), {});
        FAIL() << "an unknown job started";
    } catch (const Error& e) {
        EXPECT_EQ(e.number(), 438);
    }
    EXPECT_FALSE(call->isRunning());

    auto unknown = AsyncCall::create();
    try {
        unknown->createObject(QStringLiteral("ThreadsTest.NoSuchClass"));
        FAIL() << "an unknown class was accepted";
    } catch (const Error& e) {
        EXPECT_EQ(e.number(), 429);
    }
    try {
        unknown->begin(QStringLiteral("Add"), {});
        FAIL() << "a call without a worker class started";
    } catch (const Error& e) {
        EXPECT_EQ(e.number(), 5);
    }
}

TEST(AsyncCall, AcknowledgedCancelEndsAsCancelledOnly)
{
    // A job that acknowledges ends as cancelled although it returned a value;
    // one that sees the request but does not acknowledge ends as finished.
    for (bool acknowledge : {true, false}) {
        auto call = workerCall();
        Events events(*call);
        QList<Variant> args{call->cancelHandle()};
        if (acknowledge)
            args << QStringLiteral("acknowledge");
        call->begin(QStringLiteral("WaitForCancel"), args);
        settle();
        EXPECT_TRUE(events.seen.isEmpty());
        call->setCancelRequested(true);
        ASSERT_TRUE(runUntil([&] { return !events.seen.isEmpty(); }));
        settle();
        EXPECT_EQ(events.seen, QStringList{acknowledge ? QStringLiteral("cancelled WaitForCancel")
                                                       : QStringLiteral("finished WaitForCancel")});
    }
}

TEST(AsyncCall, CancelHandlesAreNeverReused)
{
    registerTestWorker();
    const qint32 first = AsyncCall::create()->cancelHandle();
    const qint32 second = AsyncCall::create()->cancelHandle();
    EXPECT_GT(second, first);
    CancelFlag flag;
    try {
        flag.bind(first);  // the first call is gone
        FAIL() << "a handle of a freed call was bound";
    } catch (const Error& e) {
        EXPECT_EQ(e.number(), 5);
    }
}

TEST(AsyncCall, ReleasedWhileRunningReachesNobodyAndFreesItselfAfterItsThread)
{
    settle();  // calls of earlier tests that were still to be freed go first
    const int before = AsyncCall::liveCalls();
    gateOpen = false;
    bool heard = false;
    {
        auto call = workerCall();
        QObject::connect(call.get(), &AsyncCall::finished, [&] { heard = true; });
        QObject::connect(call.get(), &AsyncCall::cancelled, [&] { heard = true; });
        call->begin(QStringLiteral("WaitForGate"), {});
        QElapsedTimer timer;
        timer.start();
        call->setCancelRequested(true);
        call->setDetached(true);
        call->release(true);  // runs: not freed now
        EXPECT_TRUE(call->isRunning());
        EXPECT_LT(timer.elapsed(), 1000);  // no wait for the worker on this thread
    }
    settle();
    EXPECT_EQ(AsyncCall::liveCalls(), before + 1);  // the running call holds itself
    gateOpen = true;
    EXPECT_TRUE(runUntil([&] { return AsyncCall::liveCalls() == before; }));
    EXPECT_FALSE(heard);

    // An idle call released with true is freed as soon as its holder lets go.
    auto idle = workerCall();
    idle->release(true);
    idle.reset();
    EXPECT_EQ(AsyncCall::liveCalls(), before);
}

TEST(AsyncCall, QuitCancelsRunningCallsAndWaitsWhileServingEvents)
{
    auto call = workerCall();
    Events events(*call);
    call->begin(QStringLiteral("WaitForCancel"), {call->cancelHandle(), QStringLiteral("acknowledge")});
    bool served = false;
    QTimer::singleShot(0, [&] { served = true; });
    AsyncCall::cancelAllAndWait();
    EXPECT_FALSE(call->isRunning());
    EXPECT_TRUE(served);
    EXPECT_EQ(events.seen, QStringList{QStringLiteral("cancelled WaitForCancel")});
}

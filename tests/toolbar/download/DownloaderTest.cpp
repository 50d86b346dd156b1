#include "toolbar/download/Main2.h"

#include "platform/automation/Error.h"
#include "platform/automation/ObjectFactory.h"
#include "platform/automation/VbConvert.h"
#include "platform/threads/AsyncCall.h"
#include "platform/threads/CancelFlag.h"
#include "toolbar/download/DownloadWorker.h"
#include "toolbar/download/Library.h"
#include "tests/support/FakeErrorReport.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <mutex>

// Inside the library's namespace, so that its names need no qualification
// and this file's own names stay apart from the other files of its program.
namespace quillo::toolbar::download {

namespace {

// What the scripted worker does in its next runs: answer, raise, or wait.
struct WorkerScript {
    std::mutex mutex;
    Variant result = true;
    bool flag = false;
    bool raise = false;
    bool acknowledgeCancel = false;
    // The run waits until this is set (or a cancel is asked, when waitForCancel).
    std::atomic<bool> release{true};
    bool waitForCancel = false;
    std::atomic<bool> sawCancel{false};
    std::atomic<int> runs{0};
    QList<QVariantList> arguments;
};

WorkerScript& script()
{
    static WorkerScript s;
    return s;
}

class ScriptedWorker : public Object {};

void registerScriptedWorker(const QString& jobName = QString(kCheckJob))
{
    ObjectFactory::instance().registerClass(kDownloadWorkerProgId, {},
                                            [] { return std::make_shared<ScriptedWorker>(); });
    threads::registerJobs(
        kDownloadWorkerProgId,
        {{jobName, [](Object&, QList<Variant>& args) {
              WorkerScript& s = script();
              ++s.runs;
              threads::CancelFlag cancel;
              cancel.bind(vb::CLng(args.value(2)));
              {
                  std::lock_guard lock(s.mutex);
                  s.arguments.append({vb::CStr(args.value(0)), vb::CStr(args.value(1)), vb::CBool(args.value(3))});
              }
              while (!s.release.load()) {
                  if (cancel.cancelRequested()) {
                      s.sawCancel = true;
                      if (s.waitForCancel)
                          break;
                  }
                  QThread::msleep(5);
              }
              std::lock_guard lock(s.mutex);
              if (s.raise)
                  throw Error::overflow(QStringLiteral("Scripted"));
              if (s.acknowledgeCancel)
                  cancel.acknowledge();
              args[3] = s.flag;
              return s.result;
          }}});
}

struct RecordingClient : INewAdvertisementsClient {
    QList<bool> calls;
    QList<Qt::HANDLE> threads;
    void NewAdvertisementsEvent(bool abortedAfterFiveSeconds) override
    {
        calls.append(abortedAfterFiveSeconds);
        threads.append(QThread::currentThreadId());
    }
};

struct FailingClient : INewAdvertisementsClient {
    int calls = 0;
    void NewAdvertisementsEvent(bool) override
    {
        ++calls;
        throw Error::objectNotSet();
    }
};

bool pumpUntil(const std::function<bool()>& done, int timeoutMs = 5000)
{
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

class DownloaderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        registerQuilloToolbarDownload(ObjectFactory::instance());
        registerScriptedWorker();
        WorkerScript& s = script();
        std::lock_guard lock(s.mutex);
        s.result = true;
        s.flag = false;
        s.raise = false;
        s.acknowledgeCancel = false;
        s.release = true;
        s.waitForCancel = false;
        s.sawCancel = false;
        s.runs = 0;
        s.arguments.clear();
    }
    void TearDown() override
    {
        script().release = true;
        download.reset();
        ASSERT_TRUE(pumpUntil([] { return threads::AsyncCall::liveCalls() == 0; })) << "threads joined";
        registerQuilloToolbarDownload(ObjectFactory::instance());
    }
    void start(const std::shared_ptr<RecordingClient>& client, bool force)
    {
        std::shared_ptr<INewAdvertisementsClient> callback = client;
        QString url = QStringLiteral("http://ads.example/QuilloImages.dll");
        QString dest = QStringLiteral("/tmp/QuilloImages.dll");
        bool abort = force;
        download->CheckForNewAdvertisements(callback, url, dest, abort);
        EXPECT_EQ(abort, force) << "the client's own variable is not changed";
    }
    bool waitIdle()
    {
        return pumpUntil([this] { return !download->isRunning(); });
    }

    test::FakeErrorReport::Installation errors;
    std::shared_ptr<Main2> download = std::make_shared<Main2>();
};

}  // namespace

TEST_F(DownloaderTest, TheWorkersAnswerDecidesWhetherAndWhatTheClientIsTold)
{
    const struct {
        const char* what;
        Variant result;
        bool flag, raise, acknowledgeCancel;
        QList<bool> calls;
        bool callbackKept;
    } cases[] = {
        {"True, nothing downloaded", true, true, false, false, {true}, false},
        {"True, ran to its end", true, false, false, false, {false}, false},
        {"False", false, false, false, false, {}, true},
        {"a failing finish counts as True, with no flag",
         QStringLiteral("not a Boolean"),
         true,
         false,
         false,
         {false},
         false},
        {"the job raised: an error event", true, true, true, false, {}, false},
        {"the job cancelled", true, true, false, true, {}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        {
            std::lock_guard lock(script().mutex);
            script().result = c.result;
            script().flag = c.flag;
            script().raise = c.raise;
            script().acknowledgeCancel = c.acknowledgeCancel;
        }
        auto client = std::make_shared<RecordingClient>();
        start(client, true);
        EXPECT_TRUE(download->isRunning());
        EXPECT_TRUE(client->calls.isEmpty()) << "nothing is told before the event loop runs";
        ASSERT_TRUE(waitIdle());
        QCoreApplication::processEvents();
        EXPECT_EQ(client->calls, c.calls);
        for (Qt::HANDLE id : client->threads)
            EXPECT_EQ(id, QThread::currentThreadId()) << "told on the thread that started the check";
        EXPECT_EQ(download->hasCallback(), c.callbackKept);
        EXPECT_EQ(client.use_count() > 1, c.callbackKept);
    }
    ASSERT_EQ(script().arguments.size(), 6);
    EXPECT_EQ(script().arguments[0], (QVariantList{QStringLiteral("http://ads.example/QuilloImages.dll"),
                                                   QStringLiteral("/tmp/QuilloImages.dll"), true}));
    EXPECT_TRUE(errors->questions.isEmpty());
}

TEST_F(DownloaderTest, AClientThatFailsIsStillLetGoOf)
{
    auto client = std::make_shared<FailingClient>();
    std::shared_ptr<INewAdvertisementsClient> callback = client;
    QString url, dest;
    bool abort = false;
    download->CheckForNewAdvertisements(callback, url, dest, abort);
    callback.reset();
    ASSERT_TRUE(waitIdle());
    QCoreApplication::processEvents();
    EXPECT_EQ(client->calls, 1);
    EXPECT_FALSE(download->hasCallback());
    EXPECT_EQ(client.use_count(), 1);
    EXPECT_TRUE(errors->questions.isEmpty());
}

TEST_F(DownloaderTest, ASecondCheckReplacesTheRunningOneAndOnlyItsEndCounts)
{
    script().release = false;
    auto first = std::make_shared<RecordingClient>();
    start(first, false);
    ASSERT_TRUE(pumpUntil([] { return script().runs.load() == 1; }));
    auto second = std::make_shared<RecordingClient>();
    {
        std::lock_guard lock(script().mutex);
        script().flag = true;
    }
    start(second, false);
    EXPECT_EQ(first.use_count(), 1) << "the first callback is let go of";
    ASSERT_TRUE(pumpUntil([] { return script().runs.load() == 2; }));
    script().release = true;
    ASSERT_TRUE(waitIdle());
    ASSERT_TRUE(pumpUntil([] { return threads::AsyncCall::liveCalls() == 1; })) << "the first call is gone";
    QCoreApplication::processEvents();
    EXPECT_EQ(second->calls, QList<bool>{true});
    EXPECT_TRUE(first->calls.isEmpty());
}

TEST_F(DownloaderTest, AnEventForAnotherMethodNameOnlyEndsTheRun)
{
    registerScriptedWorker(QStringLiteral("checkfornewadvertisements"));  // found without regard to case
    auto client = std::make_shared<RecordingClient>();
    start(client, true);
    ASSERT_TRUE(waitIdle());
    QCoreApplication::processEvents();
    EXPECT_TRUE(client->calls.isEmpty());
    EXPECT_TRUE(download->hasCallback());
}

TEST_F(DownloaderTest, LettingGoDuringACheckAsksItToCancelAndTellsNobody)
{
    script().release = false;
    script().waitForCancel = true;
    auto client = std::make_shared<RecordingClient>();
    start(client, false);
    ASSERT_TRUE(pumpUntil([] { return script().runs.load() == 1; }));
    QElapsedTimer timer;
    timer.start();
    download.reset();
    EXPECT_LT(timer.elapsed(), 1000) << "the owner's thread does not wait for the worker";
    EXPECT_EQ(client.use_count(), 1);
    ASSERT_TRUE(pumpUntil([] { return threads::AsyncCall::liveCalls() == 0; }));
    EXPECT_TRUE(script().sawCancel.load());
    QCoreApplication::processEvents();
    EXPECT_TRUE(client->calls.isEmpty());
}

TEST_F(DownloaderTest, CheckFailuresGoToTheErrorHandlerUnderTheLibraryAndClass)
{
    ObjectFactory::instance().unregisterClass(QString(kDownloadWorkerProgId));
    auto client = std::make_shared<RecordingClient>();
    start(client, false);
    ASSERT_EQ(errors->questions.size(), 1);
    EXPECT_EQ(errors->questions[0].number, 429);
    EXPECT_EQ(errors->questions[0].project, QStringLiteral("QuilloToolbarDownload"));
    EXPECT_EQ(errors->questions[0].source, QStringLiteral("Main2"));
    EXPECT_EQ(errors->questions[0].procedure, QStringLiteral("CheckForNewAdvertisements"));
    EXPECT_FALSE(download->isRunning());
    rirResetProtector(toolbar::download::context());
}

}  // namespace quillo::toolbar::download

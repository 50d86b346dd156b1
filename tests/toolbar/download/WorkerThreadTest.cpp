// The download worker run by the worker-thread library, with its real waits.
#include "toolbar/download/DownloadWorker.h"

#include "common/runtime/RegistryFunctions.h"
#include "platform/automation/ObjectFactory.h"
#include "platform/automation/VbConvert.h"
#include "platform/threads/AsyncCall.h"
#include "services/http/Main2.h"
#include "toolbar/download/Library.h"
#include "toolbar/download/Main2.h"
#include "tests/support/FakeErrorReport.h"
#include "tests/support/TempDir.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <gtest/gtest.h>

// Inside the library's namespace, so that its names need no qualification
// and this file's own names stay apart from the other files of its program.
namespace quillo::toolbar::download {

namespace {

// One check's call and the ends it reported.
struct TrackedCall {
    std::shared_ptr<threads::AsyncCall> call = threads::AsyncCall::create();
    QStringList ends;
    qint32 number = 0;
    QString description;

    TrackedCall()
    {
        QObject::connect(call.get(), &threads::AsyncCall::finished, call.get(),
                         [this](const QString& n) { ends << QStringLiteral("finished ") + n; });
        QObject::connect(call.get(), &threads::AsyncCall::cancelled, call.get(),
                         [this](const QString& n) { ends << QStringLiteral("cancelled ") + n; });
        QObject::connect(call.get(), &threads::AsyncCall::failed, call.get(),
                         [this](const QString& n, qint32 num, const QString&, const QString& d) {
                             ends << QStringLiteral("failed ") + n;
                             number = num;
                             description = d;
                         });
        call->createObject(QString(kDownloadWorkerProgId));
    }
    void begin(const QString& url, const QString& dest, bool abort)
    {
        call->begin(QStringLiteral("checkfornewadvertisements"), {url, dest, call->cancelHandle(), abort});
    }
    bool waitEnd(int timeoutMs = 10000)
    {
        QElapsedTimer t;
        t.start();
        while (ends.isEmpty() && t.elapsed() < timeoutMs)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        return !ends.isEmpty();
    }
};

class WorkerThreadTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        registerHTTP(ObjectFactory::instance());
        registerQuilloToolbarDownload(ObjectFactory::instance());
        // Offline: nothing listens at the probe's port.
        WriteRegistry(context(), HKEY_CURRENT_USER, QStringLiteral("SOFTWARE\\QuilloPaper"),
                      QStringLiteral("ConnectivityProbeUrl"), 1, QStringLiteral("http://127.0.0.1:1/"));
    }
    void TearDown() override
    {
        DownloadWorker::setWaitStep(nullptr);
        DeleteValue(context(), HKEY_CURRENT_USER, QStringLiteral("SOFTWARE\\QuilloPaper"),
                    QStringLiteral("ConnectivityProbeUrl"));
    }
    test::FakeErrorReport::Installation errors;
    test::TempDir dir;
    const QString dest = dir.file(QStringLiteral("QuilloImages.dll"));
};

}  // namespace

TEST_F(WorkerThreadTest, FinishBringsBackTheResultAndTheFinalFlag)
{
    DownloadWorker::setWaitStep([] {});
    TrackedCall tracked;
    tracked.begin(QStringLiteral("http://127.0.0.1:1/QuilloImages.dll"), dest, true);
    ASSERT_TRUE(tracked.waitEnd());
    EXPECT_EQ(tracked.ends, QStringList{QStringLiteral("finished CheckForNewAdvertisements")});
    QList<Variant> out;
    EXPECT_TRUE(vb::CBool(tracked.call->finish(out)));
    ASSERT_EQ(out.size(), 4);
    EXPECT_TRUE(vb::CBool(out[3])) << "nothing could be downloaded";
    EXPECT_TRUE(errors->questions.isEmpty());
}

TEST_F(WorkerThreadTest, AnArgumentOfTheWrongKindIsAnErrorEventWithItsFields)
{
    TrackedCall tracked;
    tracked.call->begin(QString(kCheckJob), {QString(), dest, QStringLiteral("no handle"), false});
    ASSERT_TRUE(tracked.waitEnd());
    EXPECT_EQ(tracked.ends, QStringList{QStringLiteral("failed CheckForNewAdvertisements")});
    EXPECT_EQ(tracked.number, 13);
    EXPECT_FALSE(tracked.description.isEmpty());
}

// With the real 50 ms waits: each call has its cancel flag, a cancel ends a
// check within a moment, and the application's end waits for the threads.
TEST_F(WorkerThreadTest, CancelsReachOnlyTheirCallAndEndTheWaitsWithinAMoment)
{
    TrackedCall first, second;
    ASSERT_NE(first.call->cancelHandle(), second.call->cancelHandle());
    first.begin(QStringLiteral("http://127.0.0.1:1/a"), dest, false);
    second.begin(QStringLiteral("http://127.0.0.1:1/b"), dest, false);
    QElapsedTimer timer;
    timer.start();
    first.call->setCancelRequested(true);
    ASSERT_TRUE(first.waitEnd(3000));
    EXPECT_LT(timer.elapsed(), 3000);
    EXPECT_EQ(first.ends, QStringList{QStringLiteral("cancelled CheckForNewAdvertisements")});
    EXPECT_TRUE(second.call->isRunning()) << "the other call's pause goes on";
    EXPECT_TRUE(second.ends.isEmpty());

    timer.restart();
    threads::AsyncCall::cancelAllAndWait();
    EXPECT_LT(timer.elapsed(), 3000);
    EXPECT_FALSE(second.call->isRunning());
    QCoreApplication::processEvents();
    EXPECT_EQ(second.ends, QStringList{QStringLiteral("cancelled CheckForNewAdvertisements")});
}

}  // namespace quillo::toolbar::download

// The worker's entry object over real threads: one report per chunk on the
// creating thread, the failure texts, a cancel during a chunk, a failing
// callback, release while running, and the quit during a slow catalogue.
#include "platform/automation/ObjectFactory.h"
#include "search/interfaces/IQuilloHuntWorker.h"
#include "search/worker/Library.h"
#include "search/worker/Main2.h"
#include "tests/search/worker/WorkerTestSupport.h"
#include "tests/support/ZTestServer.h"

#include <gtest/gtest.h>

#include <atomic>

using namespace quillo;
using namespace quillo::huntworkertest;

namespace {

search::IQuilloHuntWorkerPtr newEntry(const std::shared_ptr<Dictionary>& parameters,
                                      const std::shared_ptr<RecordingCallback>& callback)
{
    registerQuilloHuntWorker(ObjectFactory::instance());
    auto entry = ObjectFactory::instance().createAs<search::IQuilloHuntWorker>(search::kQuilloHuntWorkerProgId);
    EXPECT_TRUE(entry);
    if (entry)
        entry->Initialize(parameters, callback);
    return entry;
}

std::shared_ptr<Dictionary> catalogue(const test::ZTestServer& server, const QString& query,
                                      const QString& database = QStringLiteral("Default"))
{
    return parametersOf(QStringLiteral("2"), {{2, database},
                                              {3, server.host()},
                                              {4, QString::number(server.port())},
                                              {5, QStringLiteral("Test Library")},
                                              {6, query}});
}

}  // namespace

TEST(WorkerEntry, CatalogueChunkReportsOnceOnTheCreatingThread)
{
    test::ZTestServer server;
    ASSERT_TRUE(server.isRunning());
    auto callback = std::make_shared<RecordingCallback>();
    auto entry = newEntry(catalogue(server, QStringLiteral("@attr 1=4 12")), callback);
    EXPECT_FALSE(entry->isWorking());
    entry->SearchInBackgroundThread(10, 5);
    EXPECT_TRUE(entry->isWorking());
    EXPECT_TRUE(callback->reports.isEmpty());  // returns before the chunk is in
    ASSERT_TRUE(runUntil([&] { return !entry->isWorking(); }));
    runUntil([] { return false; }, 100);
    EXPECT_EQ(callback->reports,
              QStringList{QStringLiteral("finished total 12 library 'Test Library' start 10 records 2")});
    EXPECT_TRUE(callback->onMainThread);
    EXPECT_EQ(callback->lowerBound, 0);
    for (const QString& record : callback->records)
        EXPECT_TRUE(record.contains(QStringLiteral("\n245 ")));
}

TEST(WorkerEntry, LargeCatalogueTotalArrivesAsTheHighest16BitCount)
{
    test::ZTestServer server;
    ASSERT_TRUE(server.isRunning());
    auto callback = std::make_shared<RecordingCallback>();
    auto entry = newEntry(catalogue(server, QStringLiteral("@attr 1=4 40000")), callback);
    entry->SearchInBackgroundThread(0, 5);
    ASSERT_TRUE(runUntil([&] { return !entry->isWorking(); }));
    EXPECT_EQ(callback->reports,
              QStringList{QStringLiteral("finished total 32767 library 'Test Library' start 0 records 5")});
}

TEST(WorkerEntry, FailuresReachTheCallbackAsTexts)
{
    struct Case {
        const char* name;
        QString searchType;
        QString answer;
        QString report;
    };
    const QList<Case> cases = {
        {"the catalogue's message", QStringLiteral("2"), QStringLiteral("Connect failed"),
         QStringLiteral("failed 'Connect failed' library 'Lib'")},
        {"an unsupported attribute", QStringLiteral("2"), QStringLiteral("Unsupported Use attribute"),
         QStringLiteral("failed '") + huntworker::Main2::unsupportedSearchText() + QStringLiteral("' library 'Lib'")},
        {"a search type that is no number", QStringLiteral("two"), QStringLiteral("3"),
         QStringLiteral("failed 'Type mismatch' library 'Lib'")},
        {"no hits", QStringLiteral("1"), QStringLiteral("0"),
         QStringLiteral("finished total 0 library 'Lib' start 0 records none")},
    };
    for (const Case& c : cases) {
        ScriptedSearchers searchers;
        searchers.script({c.answer});
        auto callback = std::make_shared<RecordingCallback>();
        auto entry = newEntry(parametersOf(c.searchType, {{5, QStringLiteral("Lib")}}), callback);
        entry->SearchInBackgroundThread(0, 5);
        ASSERT_TRUE(runUntil([&] { return !entry->isWorking(); })) << c.name;
        EXPECT_EQ(callback->reports, QStringList{c.report}) << c.name;
    }
    EXPECT_EQ(huntworker::Main2::unsupportedSearchText(),
              QStringLiteral("This library does not support your search request.  Please try another library"));
}

TEST(WorkerEntry, CancelDuringAChunkStopsAtTheNextFifthRecordAndReportsNothing)
{
    ScriptedSearchers searchers;
    std::atomic<bool> atSeven{false};
    std::atomic<bool> gate{false};
    QStringList records;
    for (int i = 0; i < 20; ++i)
        records << QStringLiteral("r%1").arg(i);
    searchers.script({QStringLiteral("20"), records, [&](qint16 index) {
                          if (index != 7)
                              return;
                          atSeven = true;
                          while (!gate)
                              QThread::msleep(2);
                      }});
    auto callback = std::make_shared<RecordingCallback>();
    auto entry = newEntry(parametersOf(QStringLiteral("2")), callback);
    entry->SearchInBackgroundThread(0, 20);
    ASSERT_TRUE(runUntil([&] { return atSeven.load(); }));
    // The record under way returns only after the cancel has been asked for.
    QTimer::singleShot(50, [&] { gate = true; });
    threads::AsyncCall::cancelAllAndWait();
    runUntil([&] { return !entry->isWorking(); }, 1000);
    EXPECT_FALSE(entry->isWorking());
    EXPECT_TRUE(callback->reports.isEmpty());
    EXPECT_EQ(searchers.read().last(), 10);
}

TEST(WorkerEntry, FailingCallbackStillEndsTheWork)
{
    ScriptedSearchers searchers;
    searchers.script({QStringLiteral("1"), {QStringLiteral("r")}});
    auto callback = std::make_shared<RecordingCallback>();
    callback->throws = true;
    auto entry = newEntry(parametersOf(QStringLiteral("1")), callback);
    entry->SearchInBackgroundThread(0, 5);
    ASSERT_TRUE(runUntil([&] { return !entry->isWorking(); }));
    EXPECT_EQ(callback->reports.size(), 1);
}

TEST(WorkerEntry, ReleasedWhileRunningReportsNothing)
{
    ScriptedSearchers searchers;
    std::atomic<bool> gate{false};
    searchers.script({QStringLiteral("3"), {"a", "b", "c"}, [&](qint16) {
                          while (!gate)
                              QThread::msleep(2);
                      }});
    runUntil([] { return false; }, 100);  // calls of earlier tests still to be freed go first
    const int before = threads::AsyncCall::liveCalls();
    auto callback = std::make_shared<RecordingCallback>();
    {
        auto entry = newEntry(parametersOf(QStringLiteral("1")), callback);
        entry->SearchInBackgroundThread(0, 5);
    }
    gate = true;
    EXPECT_TRUE(runUntil([&] { return threads::AsyncCall::liveCalls() == before; }));
    runUntil([] { return false; }, 100);
    EXPECT_TRUE(callback->reports.isEmpty());
}

TEST(WorkerEntry, FailedStartRaisesAndLeavesTheObjectWorking)
{
    auto callback = std::make_shared<RecordingCallback>();
    auto entry = newEntry(parametersOf(QStringLiteral("1")), callback);
    ObjectFactory::instance().unregisterClass(huntworker::kThreadFactoryWorkerProgId);
    try {
        entry->SearchInBackgroundThread(0, 5);
        ADD_FAILURE() << "the start did not fail";
    } catch (const Error& e) {
        EXPECT_EQ(e.number(), 429);
    }
    EXPECT_TRUE(entry->isWorking());
    registerQuilloHuntWorker(ObjectFactory::instance());
}

TEST(WorkerEntry, QuitDuringASlowCatalogueEndsWithinTheToolkitsLimit)
{
    test::ZTestServer server;
    ASSERT_TRUE(server.isRunning());
    auto callback = std::make_shared<RecordingCallback>();
    auto entry = newEntry(catalogue(server, QStringLiteral("@attr 1=4 12"), QStringLiteral("Slow")), callback);
    entry->SearchInBackgroundThread(0, 5);
    runUntil([] { return false; }, 200);  // the search is under way
    QElapsedTimer timer;
    timer.start();
    threads::AsyncCall::cancelAllAndWait();
    EXPECT_LT(timer.elapsed(), 35000);  // the toolkit's own 30 s limit, and a margin
    runUntil([&] { return !entry->isWorking(); }, 1000);
    EXPECT_FALSE(entry->isWorking());
    EXPECT_TRUE(callback->reports.isEmpty());  // the run saw the cancel after the count
}

// A search worker: one worker-library object of its own, created plainly by
// its ProgID, started on a chunk that reports later through the callback.
#include "search/pipeline/SearchWorker.h"
#include "tests/search/ScriptedWorkerLibrary.h"
#include "tests/support/FakeErrorReport.h"

#include <gtest/gtest.h>

using namespace quillo;
using namespace quillo::search;
using namespace quillo::searchtest;

namespace {

std::shared_ptr<Dictionary> catalogueParameters()
{
    auto parameters = std::make_shared<Dictionary>();
    parameters->Add(qint32(kSearchLocation), QStringLiteral("2"));
    parameters->Add(qint32(kSearchTerm), QStringLiteral("civil war"));
    parameters->Add(qint32(kSearchLibraryName), QStringLiteral("Library of Congress"));
    return parameters;
}

// The foreman's callback with its recording listener.
struct Foreman {
    Foreman() { callback->attach(events); }
    std::shared_ptr<RecordingForeman> events = std::make_shared<RecordingForeman>();
    std::shared_ptr<SearchCallback> callback = std::make_shared<SearchCallback>();
};

TEST(SearchWorker, WithoutItsLibraryTheWorkerFailsAtTheLayerAndNeverWorks)
{
    ASSERT_FALSE(ObjectFactory::instance().isRegistered(kQuilloHuntWorkerProgId));
    // A registration function under the worker library's name, which a
    // "register, then create again" path would call.
    auto registrations = std::make_shared<int>(0);
    ObjectFactory::instance().addLibrary(QStringLiteral("QuilloHuntWorker"),
                                         [registrations](ObjectFactory&) { ++*registrations; });
    test::FakeErrorReport::Installation fake;
    Foreman foreman;
    SearchWorker worker;
    EXPECT_FALSE(worker.isWorking());

    worker.Initialize(catalogueParameters(), foreman.callback);
    ASSERT_EQ(fake->questions.size(), 1);
    EXPECT_EQ(fake->questions.at(0).number, 429);
    EXPECT_EQ(fake->questions.at(0).source, QStringLiteral("SearchWorker"));
    EXPECT_EQ(fake->questions.at(0).procedure, QStringLiteral("Initialize"));
    EXPECT_EQ(*registrations, 0);
    EXPECT_FALSE(worker.isWorking());

    worker.SearchInBackgroundThread(0, 5);
    ASSERT_EQ(fake->questions.size(), 2);
    EXPECT_EQ(fake->questions.at(1).number, 429);
    EXPECT_EQ(fake->questions.at(1).procedure, QStringLiteral("SearchInBackgroundThread"));
    EXPECT_FALSE(worker.isWorking());
    EXPECT_EQ(fake->questions.size(), 2);
    EXPECT_EQ(*registrations, 0);
}

TEST(SearchWorker, TwoWorkersHaveTwoObjectsAndStartingOneLeavesTheOtherIdle)
{
    test::FakeErrorReport::Installation fake;
    ScriptedWorkerLibrary library;
    Foreman foreman;
    const auto parameters = catalogueParameters();
    SearchWorker first, second;
    first.Initialize(parameters, foreman.callback);
    second.Initialize(parameters, foreman.callback);
    ASSERT_EQ(library.created.size(), 2);
    EXPECT_NE(library.created.at(0), library.created.at(1));
    EXPECT_EQ(library.created.at(0)->parameters, parameters);  // handed on, not copied

    first.SearchInBackgroundThread(25, 100);
    EXPECT_TRUE(first.isWorking());
    EXPECT_FALSE(second.isWorking());
    EXPECT_EQ(library.created.at(0)->chunks, (QList<std::pair<qint16, qint16>>{{25, 100}}));
    EXPECT_TRUE(library.created.at(1)->chunks.isEmpty());
    EXPECT_TRUE(waitUntil([&] { return !first.isWorking(); }));
    EXPECT_TRUE(fake->questions.isEmpty());
}

TEST(SearchWorker, AChunkReportsAfterTheStartHasReturnedAndTheWorkerIsBusyUntilThen)
{
    test::FakeErrorReport::Installation fake;
    ScriptedWorkerLibrary library;
    library.script([](qint16 start, qint16 n) {
        QStringList records;
        for (int i = start; i < start + n; ++i)
            records << QStringLiteral("record %1").arg(i);
        return ScriptedChunk{30, records, {}};
    });
    Foreman foreman;
    SearchWorker worker;
    worker.Initialize(catalogueParameters(), foreman.callback);
    worker.SearchInBackgroundThread(0, 5);
    EXPECT_TRUE(foreman.events->reports.isEmpty());
    EXPECT_TRUE(worker.isWorking());

    ASSERT_TRUE(waitUntil([&] { return !foreman.events->reports.isEmpty(); }));
    EXPECT_EQ(foreman.events->reports, QStringList{"FinishedSearching 5 30 Library of Congress 0"});
    EXPECT_FALSE(worker.isWorking());

    // A failing chunk reaches the callback the same way.
    library.script([](qint16, qint16) { return ScriptedChunk{0, {}, QStringLiteral("Could not connect")}; });
    SearchWorker next;
    next.Initialize(catalogueParameters(), foreman.callback);
    next.SearchInBackgroundThread(5, 20);
    EXPECT_TRUE(next.isWorking());
    ASSERT_TRUE(waitUntil([&] { return !next.isWorking(); }));
    EXPECT_EQ(foreman.events->reports.last(), QStringLiteral("FailedSearching Could not connect Library of Congress"));
    EXPECT_TRUE(fake->questions.isEmpty());
}

}  // namespace

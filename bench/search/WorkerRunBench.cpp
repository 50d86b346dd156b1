// The catalogue search worker's runs as the user waits for them.
//
// Searches: the own database, the shared database (a service answering after
// 200 ms) and a catalogue (yaz-ztest's "Default?search-delay=0.2") searched
// one after another, then all three started together; the second should
// approach a third of the first.
//
// Chunk: catalogue chunks of 5, 20 and 100 records through the worker's entry
// object (a thread, the run, the report on this thread), against the
// catalogue searcher called directly on this thread in the same run; the
// ratio must not grow with the chunk.
#include "bench/support/OffscreenApplication.h"
#include "platform/automation/Dictionary.h"
#include "platform/automation/ObjectFactory.h"
#include "search/interfaces/IOwnDatabaseSearch.h"
#include "search/interfaces/IQuilloHuntWorker.h"
#include "search/worker/Library.h"
#include "search/worker/SearcherLibrary.h"
#include "services/http/Main2.h"
#include "tests/support/FakeService.h"
#include "tests/support/SharedDatabasePeer.h"
#include "tests/support/ZTestServer.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <memory>

using namespace quillo;

namespace {

quillo::test::ZTestServer& catalogueServer()
{
    static quillo::test::ZTestServer running;
    return running;
}

// The service: two records for every search, after 200 ms.
quillo::test::FakeService& slowService()
{
    static quillo::test::FakeService service;
    static const bool scripted = [] {
        const QString reply = QStringLiteral("2~~~1^^^^^^0^^^P1~~~1^^^3^^^1^^^P2");
        const QByteArray body = quillo::test::SharedDatabasePeer::formEncode(reply);
        service.setHandler(
            [body](const quillo::test::FakeRequest&) { return quillo::test::FakeResponse::slow(200, body); });
        return true;
    }();
    (void)scripted;
    return service;
}

// The own database: three records at once.
class ThreeRecords : public Object, public search::IOwnDatabaseSearch {
public:
    void search(const QString&, StringArray& records) override
    {
        records = StringArray::fromList(
            {QStringLiteral("0^^^^^^0^^^A"), QStringLiteral("0^^^^^^1^^^B"), QStringLiteral("0^^^^^^2^^^C")});
    }
};

class CountingCallback : public search::ISearchCallback {
public:
    void FinishedSearching(StringArray& results, qint16&, QString&, qint16&) override { records += results.size(); }
    void FailedSearching(QString&, QString&) override { ++failures; }
    qsizetype records = 0;
    int failures = 0;
};

void setUp()
{
    bench::ensureApplication<QCoreApplication>();
    registerHTTP(ObjectFactory::instance());
    huntworker::registerQuilloHuntWorker(ObjectFactory::instance());
}

std::shared_ptr<Dictionary> catalogueParameters(const QString& database, int hits)
{
    auto p = std::make_shared<Dictionary>();
    p->Add(qint32(0), QStringLiteral("2"));
    p->Add(qint32(2), database);
    p->Add(qint32(3), catalogueServer().host());
    p->Add(qint32(4), QString::number(catalogueServer().port()));
    p->Add(qint32(6), QStringLiteral("@attr 1=4 %1").arg(hits));
    return p;
}

QList<std::shared_ptr<Dictionary>> threeSources()
{
    auto own = std::make_shared<Dictionary>();
    own->Add(qint32(0), QStringLiteral("0"));
    own->Add(qint32(1), QStringLiteral("rivers"));
    own->Add(qint32(2), Variant(std::static_pointer_cast<Object>(std::make_shared<ThreeRecords>())));
    auto shared = std::make_shared<Dictionary>();
    shared->Add(qint32(0), QStringLiteral("1"));
    shared->Add(qint32(1), QStringLiteral("rivers"));
    shared->Add(qint32(6), slowService().url(QStringLiteral("/zorirozozazuvo.duz")));
    return {own, shared, catalogueParameters(QStringLiteral("Default?search-delay=0.2"), 7)};
}

// Starts one chunk on each entry object and serves events until all are in.
qsizetype runChunks(const QList<std::shared_ptr<Dictionary>>& parameters, qint16 count)
{
    auto callback = std::make_shared<CountingCallback>();
    QList<search::IQuilloHuntWorkerPtr> entries;
    for (const auto& p : parameters) {
        auto entry = ObjectFactory::instance().createAs<search::IQuilloHuntWorker>(search::kQuilloHuntWorkerProgId);
        entry->Initialize(p, callback);
        entry->SearchInBackgroundThread(0, count);
        entries << entry;
    }
    for (const auto& entry : entries)
        while (entry->isWorking())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return callback->records;
}

void searchesOneAfterAnother(benchmark::State& state)
{
    setUp();
    const auto sources = threeSources();
    for (auto _ : state)
        for (const auto& source : sources)
            benchmark::DoNotOptimize(runChunks({source}, 10));
}

void searchesAllAtOnce(benchmark::State& state)
{
    setUp();
    const auto sources = threeSources();
    for (auto _ : state)
        benchmark::DoNotOptimize(runChunks(sources, 10));
}

void chunkThroughSearcherDirectly(benchmark::State& state)
{
    setUp();
    const int count = int(state.range(0));
    const auto parameters = catalogueParameters(QStringLiteral("Default"), count);
    for (auto _ : state) {
        huntworker::SearcherLibrary searcher;
        qint16 wanted = qint16(count);
        benchmark::DoNotOptimize(searcher.startBlockingSearch(*parameters, 0, wanted));
        qsizetype chars = 0;
        for (int i = 0; i < count; ++i)
            chars += searcher.Record(qint16(i)).size();
        benchmark::DoNotOptimize(chars);
    }
}

void chunkThroughEntry(benchmark::State& state)
{
    setUp();
    const int count = int(state.range(0));
    const auto parameters = catalogueParameters(QStringLiteral("Default"), count);
    for (auto _ : state)
        benchmark::DoNotOptimize(runChunks({parameters}, qint16(count)));
}

}  // namespace

BENCHMARK(searchesOneAfterAnother)->Name("Searches/OneAfterAnother")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(searchesAllAtOnce)->Name("Searches/AllAtOnce")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(chunkThroughSearcherDirectly)
    ->Name("Chunk/SearcherLibrary")
    ->Arg(5)
    ->Arg(20)
    ->Arg(100)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(chunkThroughEntry)
    ->Name("Chunk/WorkerEntry")
    ->Arg(5)
    ->Arg(20)
    ->Arg(100)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

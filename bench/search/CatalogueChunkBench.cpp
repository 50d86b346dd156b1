// One chunk of 5, 20 and 100 catalogue records from yaz-ztest: a new
// connection, the search with "start" and "count", then every record of the
// chunk rendered. The baseline makes the same calls on the toolkit's ZOOM C
// functions directly in the same run; the catalogue searcher adds the
// binding's conversions and the UTF-8 rendering in NFC, a cost that must not
// grow with the chunk.
#include "platform/automation/Dictionary.h"
#include "search/worker/SearcherLibrary.h"
#include "tests/support/ZTestServer.h"

#include <benchmark/benchmark.h>
#include <yaz/zoom.h>

#include <memory>

using namespace quillo;
using namespace quillo::huntworker;

namespace {

quillo::test::ZTestServer& server()
{
    static quillo::test::ZTestServer running;
    return running;
}

QByteArray queryFor(int count) { return "@attr 1=4 " + QByteArray::number(count); }

void chunkThroughZoomC(benchmark::State& state)
{
    const int count = int(state.range(0));
    const QByteArray host = server().host().toLatin1();
    const QByteArray chunk = QByteArray::number(count);
    for (auto _ : state) {
        ZOOM_connection c = ZOOM_connection_create(nullptr);
        ZOOM_connection_option_set(c, "databaseName", "Default");
        ZOOM_connection_option_set(c, "preferredRecordSyntax", "USmarc");
        ZOOM_connection_option_set(c, "elementSetName", "B");
        ZOOM_connection_option_set(c, "start", "0");
        ZOOM_connection_option_set(c, "count", chunk.constData());
        ZOOM_connection_connect(c, host.constData(), server().port());
        ZOOM_query q = ZOOM_query_create();
        ZOOM_query_prefix(q, queryFor(count).constData());
        ZOOM_resultset r = ZOOM_connection_search(c, q);
        size_t bytes = 0;
        for (int i = 0; i < count; ++i) {
            int length = 0;
            ZOOM_record record = ZOOM_resultset_record(r, size_t(i));
            if (record && ZOOM_record_get(record, "render", &length))
                bytes += size_t(length);
        }
        benchmark::DoNotOptimize(bytes);
        ZOOM_resultset_destroy(r);
        ZOOM_query_destroy(q);
        ZOOM_connection_destroy(c);
    }
}

void chunkThroughSearcher(benchmark::State& state)
{
    const int count = int(state.range(0));
    Dictionary parameters;
    parameters.Add(qint32(2), QStringLiteral("Default"));
    parameters.Add(qint32(3), server().host());
    parameters.Add(qint32(4), QString::number(server().port()));
    parameters.Add(qint32(6), QString::fromLatin1(queryFor(count)));
    for (auto _ : state) {
        SearcherLibrary searcher;
        qint16 wanted = qint16(count);
        benchmark::DoNotOptimize(searcher.startBlockingSearch(parameters, 0, wanted));
        qsizetype chars = 0;
        for (int i = 0; i < count; ++i)
            chars += searcher.Record(qint16(i)).size();
        benchmark::DoNotOptimize(chars);
    }
}

}  // namespace

BENCHMARK(chunkThroughZoomC)->Name("Chunk/ZoomC")->Arg(5)->Arg(20)->Arg(100)->Unit(benchmark::kMillisecond);
BENCHMARK(chunkThroughSearcher)
    ->Name("Chunk/SearcherLibrary")
    ->Arg(5)
    ->Arg(20)
    ->Arg(100)
    ->Unit(benchmark::kMillisecond);

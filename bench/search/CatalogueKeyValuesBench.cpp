// The result rows of 100, 1,000 and 10,000 catalogue records, as a result
// list asks for them at every finished chunk: each stored record (a
// rendering of yaz-ztest's sample records, U+0008, a library) read into
// author, title and library by the catalogue source. The baseline splits
// the same texts into lines in the same run; the rows must grow as it does,
// linearly.
#include "bench/search/StoredCatalogueRecords.h"
#include "search/sources/KwLibraryInterface.h"

#include <QStringList>

#include <benchmark/benchmark.h>

using namespace quillo;
using namespace quillo::search;

namespace {

void splitIntoLines(benchmark::State& state)
{
    const QStringList records = bench::storedCatalogueRecords(int(state.range(0)));
    for (auto _ : state) {
        qsizetype lines = 0;
        for (const QString& record : records)
            lines += record.split(QLatin1Char('\n')).size();
        benchmark::DoNotOptimize(lines);
    }
}

void keyValues(benchmark::State& state)
{
    const QStringList records = bench::storedCatalogueRecords(int(state.range(0)));
    auto source = std::make_shared<KwLibraryInterface>();
    for (auto _ : state) {
        qsizetype rows = 0;
        for (const QString& record : records)
            rows += source->getKeyValues(record).size();
        benchmark::DoNotOptimize(rows);
    }
}

}  // namespace

BENCHMARK(splitIntoLines)->Name("KeyValues/SplitLines")->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(keyValues)
    ->Name("KeyValues/KwLibraryInterface")
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond);

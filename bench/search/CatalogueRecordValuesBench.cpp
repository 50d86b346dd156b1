// The values of 100, 1,000 and 10,000 picked catalogue hits: each stored
// record (a rendering of yaz-ztest's sample records, U+0008, a library)
// read into a book's slots by the catalogue source with Turabian's real
// year, edition and multi-volume templates. The baseline is the result rows
// of the same records in the same run (getKeyValues); the values must grow
// as the rows do, linearly.
#include "bench/search/StoredCatalogueRecords.h"
#include "search/sources/KwLibraryInterface.h"
#include "tests/search/CatalogueTemplatesSupport.h"

#include <QStringList>

#include <benchmark/benchmark.h>

using namespace quillo;
using namespace quillo::search;

namespace {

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

void recordValues(benchmark::State& state)
{
    const QStringList records = bench::storedCatalogueRecords(int(state.range(0)));
    searchtest::CatalogueStyleTemplates style;
    auto source = std::make_shared<KwLibraryInterface>();
    source->Initialize(style.callback, std::make_shared<searchtest::RecordingLibraryBox>());
    for (auto _ : state) {
        qsizetype filled = 0;
        for (const QString& record : records) {
            StringArray values;
            source->getRecordValues(record, values);
            filled += values(18).size() + values(13).size() + values(17).size();
        }
        benchmark::DoNotOptimize(filled);
    }
}

}  // namespace

BENCHMARK(keyValues)->Name("RecordValues/KeyValues")->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(recordValues)
    ->Name("RecordValues/KwLibraryInterface")
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond);

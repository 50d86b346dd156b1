// The result rows of 100, 1,000 and 10,000 catalogue records, as a result
// list asks for them at every finished chunk: each stored record (a
// rendering of yaz-ztest's sample records, U+0008, a library) read into
// author, title and library by the catalogue source. The baseline splits
// the same texts into lines in the same run; the rows must grow as it does,
// linearly.
#include "search/sources/KwLibraryInterface.h"

#include <QDir>
#include <QFile>
#include <QStringList>

#include <benchmark/benchmark.h>

using namespace quillo;
using namespace quillo::search;

namespace {

// `count` stored records, cycling through the fixtures.
QStringList storedRecords(int count)
{
    static const QStringList fixtures = [] {
        QStringList texts;
        const QDir dir(QStringLiteral(QUILLO_SEARCH_TEST_DATA "/ztest"));
        for (const QString& name : dir.entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name)) {
            QFile f(dir.filePath(name));
            if (f.open(QIODevice::ReadOnly))
                texts << QString::fromUtf8(f.readAll());
        }
        return texts;
    }();
    QStringList records;
    for (int i = 0; i < count && !fixtures.isEmpty(); ++i)
        records << fixtures.at(i % fixtures.size()) + QChar(0x0008) + QStringLiteral("Library %1").arg(i % 7);
    return records;
}

void splitIntoLines(benchmark::State& state)
{
    const QStringList records = storedRecords(int(state.range(0)));
    for (auto _ : state) {
        qsizetype lines = 0;
        for (const QString& record : records)
            lines += record.split(QLatin1Char('\n')).size();
        benchmark::DoNotOptimize(lines);
    }
}

void keyValues(benchmark::State& state)
{
    const QStringList records = storedRecords(int(state.range(0)));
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
BENCHMARK(keyValues)->Name("KeyValues/KwLibraryInterface")->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

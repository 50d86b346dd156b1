// The row commands of a 100-hit shared-database chunk: every hit asks the
// own-database list of the same term for a match, a scan of its whole
// record array, so the cost grows with the own list. Own lists of 100, 1,000
// and 10,000 records, none matching (each hit scans to the end), against a
// loop that only splits the same own records as often, in the same run.
#include "search/pipeline/SearchResultsForLocation.h"
#include "tests/search/SearchTestSupport.h"

#include <QStringList>

#include <benchmark/benchmark.h>

using namespace quillo;
using namespace quillo::search;

namespace {

// Splits each record and compares lower-cased author and title, as the
// database parser does.
class SplittingParser : public searchtest::ScriptedParser {
public:
    void setComparator(const QString& record) override
    {
        const QStringList f = record.split(QLatin1Char('|'));
        author_ = f.value(0).toLower();
        title_ = f.value(1).toLower();
        comparator = split(record);
    }
    bool sameRecord(const QString& record) override
    {
        if (record.isEmpty())
            return false;
        const QStringList f = record.split(QLatin1Char('|'));
        return f.value(0).toLower() == author_ && f.value(1).toLower() == title_;
    }

private:
    QString author_, title_;
};

QStringList records(const QString& prefix, int count)
{
    QStringList out;
    out.reserve(count);
    for (int i = 0; i < count; ++i)
        out << QStringLiteral("%1 Author %2|%1 Title of Book %2|%3").arg(prefix).arg(i).arg(i % 7);
    return out;
}

void splitOnly(benchmark::State& state)
{
    const QStringList own = records(QStringLiteral("Own"), int(state.range(0)));
    const QStringList shared = records(QStringLiteral("Shared"), 100);
    for (auto _ : state) {
        qsizetype fields = 0;
        for (qsizetype h = 0; h < shared.size(); ++h)
            for (const QString& record : own)
                fields += record.split(QLatin1Char('|')).size();
        benchmark::DoNotOptimize(fields);
    }
}

void finishedSearching(benchmark::State& state)
{
    SplittingParser parser;
    searchtest::OwnDatabaseList own(parser);
    const int ownCount = int(state.range(0));
    own.list.process(qint16(ownCount), StringArray::fromList(records(QStringLiteral("Own"), ownCount)), QString(), 0);
    SearchResultsForLocation shared;
    shared.process(30000, StringArray::fromList(records(QStringLiteral("Shared"), 100)), QString(), 0);
    for (auto _ : state) {
        StringArray commands;
        shared.FinishedSearching(false, &own, &parser, commands);
        benchmark::DoNotOptimize(commands);
    }
}

}  // namespace

BENCHMARK(splitOnly)
    ->Name("FinishedSearching/SplitOnly")
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(finishedSearching)
    ->Name("FinishedSearching/SearchResultsForLocation")
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond);

// The rebuild of a shared-database search whose term the user also searched
// in their own database: every shared hit is looked up among the own hits
// (a walk of the own list, one parsed comparison per record), so the merge
// grows with the product of the two sizes. Shared and own searches of 100,
// 400 and 1,600 records, half the references in both, against one pass of
// getKeyValues over the shared records, in the same run.
#include "search/pipeline/SearchResults.h"
#include "tests/search/SearchResultsSupport.h"

#include <QStringList>

#include <benchmark/benchmark.h>

using namespace quillo;
using namespace quillo::search;
using namespace quillo::searchtest;

namespace {

const QString kTerm = QStringLiteral("history");

// `count` records; those from `firstShared` on are references both
// searches hold.
QStringList records(const QString& prefix, int count, int firstShared, const QString& source)
{
    QStringList out;
    out.reserve(count);
    for (int i = 0; i < count; ++i) {
        const QString who = i >= firstShared ? QStringLiteral("Both") : prefix;
        out << dbRecord(i % 3 ? QString::number(i % 9) : QString(), QStringLiteral("%1 Author %2").arg(who).arg(i),
                        QStringLiteral("A History of %1 Things, Volume %2").arg(who).arg(i), source);
    }
    return out;
}

// A search form that only takes the commands.
class SilentForm : public ISearchForm {
public:
    void SearchFailed(qint32, SearchResults&) override {}
    void RemoveSearchResultsLabel(qint32) override {}
    void UpdateUIAfterSearch(qint32, StringArray& commands, SearchResults&, bool) override
    {
        benchmark::DoNotOptimize(commands);
    }
    void UpdateUIAfterFinalSearch(StringArray& commands) override { benchmark::DoNotOptimize(commands); }
    void SelectItem(qint32, qint16) override {}
    void UpdateLocation(qint32, StringArray&, qint16, qint16, bool, qint32, const QString&, const QString&) override {}
};

void keyValues(benchmark::State& state)
{
    const int n = int(state.range(0));
    DatabaseParser parser;
    const QStringList shared = records(QStringLiteral("Shared"), n, n / 2, QStringLiteral("1"));
    for (auto _ : state) {
        qsizetype length = 0;
        for (const QString& record : shared)
            length += parser.getKeyValues(record).size();
        benchmark::DoNotOptimize(length);
    }
}

void rebuildWithMerge(benchmark::State& state)
{
    const int n = int(state.range(0));
    installSearchForm([form = std::make_shared<SilentForm>()] { return form; });
    const StringArray sharedChunk = StringArray::fromList(records(QStringLiteral("Shared"), n, n / 2, "1"));
    const StringArray ownChunk = StringArray::fromList(records(QStringLiteral("Own"), n, n / 2, "0"));
    for (auto _ : state) {
        state.PauseTiming();
        DatabaseParser sharedParser, ownParser;
        Pool sharedPool(sharedParser), ownPool(ownParser);
        auto shared = resultsFor(SearchResults::kSharedDatabase, sharedPool);
        auto own = resultsFor(SearchResults::kOwnDatabase, ownPool);
        sharedParser.twins.insert(QStringLiteral("0 ") + kTerm, own);
        shared->process(qint16(n), sharedChunk, QString(), 0);
        own->process(qint16(n), ownChunk, QString(), 0);
        state.ResumeTiming();
        shared->FinishedSearching(kTerm, true);
    }
    installSearchForm({});
}

}  // namespace

BENCHMARK(keyValues)->Name("Rebuild/KeyValues")->Arg(100)->Arg(400)->Arg(1600)->Unit(benchmark::kMillisecond);
BENCHMARK(rebuildWithMerge)
    ->Name("Rebuild/SearchResults")
    ->Arg(100)
    ->Arg(400)
    ->Arg(1600)
    ->Unit(benchmark::kMillisecond);

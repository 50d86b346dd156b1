// One foreman through a whole search of 1,000, 10,000 and 30,000 hits: each
// chunk hired out to a fresh scripted worker that answers from the event
// loop, stored by the results, turned into rows (six key fields joined) and
// handed to a search form that only counts them. The baseline appends the
// same records to a plain list in the same run; users wait for each chunk's
// rows, so the cost per hit must stay flat across the sizes.
#include "bench/support/OffscreenApplication.h"
#include "search/pipeline/SearchForeman.h"
#include "tests/search/ScriptedWorkerLibrary.h"
#include "tests/search/SearchResultsSupport.h"

#include <QStringList>

#include <benchmark/benchmark.h>

using namespace quillo;
using namespace quillo::search;
using namespace quillo::searchtest;

namespace {

QStringList hitsOf(int count)
{
    QStringList out;
    out.reserve(count);
    for (int i = 0; i < count; ++i)
        out << dbRecord(QString::number(i % 5), QStringLiteral("Author %1").arg(i),
                        QStringLiteral("A Title of Book %1").arg(i));
    return out;
}

// A search form that counts the rows it is handed.
class CountingForm : public ISearchForm {
public:
    void SearchFailed(qint32, SearchResults&) override {}
    void RemoveSearchResultsLabel(qint32) override {}
    void UpdateUIAfterSearch(qint32, StringArray& commands, SearchResults&, bool) override
    {
        rows += commands.hasStorage() ? commands.size() : 0;
    }
    void UpdateUIAfterFinalSearch(StringArray&) override {}
    void SelectItem(qint32, qint16) override {}
    void UpdateLocation(qint32, StringArray&, qint16, qint16, bool, qint32, const QString&, const QString&) override {}
    qsizetype rows = 0;
};

void appendToList(benchmark::State& state)
{
    const QStringList hits = hitsOf(int(state.range(0)));
    for (auto _ : state) {
        QStringList list;
        for (const QString& hit : hits)
            list.append(hit + QChar(0x0008));
        benchmark::DoNotOptimize(list);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void wholeSearch(benchmark::State& state)
{
    bench::ensureApplication<QCoreApplication>();
    const int total = int(state.range(0));
    const auto hits = std::make_shared<QStringList>(hitsOf(total));
    ScriptedWorkerLibrary library;
    library.script([hits, total](qint16 start, qint16 n) {
        return ScriptedChunk{qint16(total), hits->mid(start, std::min<int>(n, total - start)), {}};
    });
    auto form = std::make_shared<CountingForm>();
    installSearchForm([form] { return form; });
    DatabaseParser parser;
    Pool pool(parser);
    Dictionary parameters;
    parameters.Add(qint32(kSearchLocation), QStringLiteral("2"));
    parameters.Add(qint32(kSearchTerm), QStringLiteral("book"));
    parameters.Add(qint32(kSearchLibraryName), QStringLiteral("L"));
    for (auto _ : state) {
        library.created.clear();
        auto foreman = std::make_shared<SearchForeman>();
        foreman->Initialize(pool.callback, parameters);
        foreman->search();
        while (!foreman->SearchIsStopped() || foreman->isWorking())
            QCoreApplication::processEvents();
        benchmark::DoNotOptimize(foreman->SearchResults()->numDownloaded());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    installSearchForm({});
}

}  // namespace

BENCHMARK(appendToList)->Name("Search/PlainList")->Arg(1000)->Arg(10000)->Arg(30000)->Unit(benchmark::kMillisecond);
BENCHMARK(wholeSearch)->Name("Search/SearchForeman")->Arg(1000)->Arg(10000)->Arg(30000)->Unit(benchmark::kMillisecond);

// The search dialog applying one reported chunk, as the user waits for it at
// every chunk: 100 new-record commands and 100 vote commands on lists of
// 100, 1,000 and 10,000 rows (each vote scans the rows for its own-database
// row), against inserting the same 100 rows into a bare list view of the
// same size. The ratio should not grow faster than the row count.
#include "bench/search/IdleSearchDialog.h"
#include "platform/forms/ListView.h"
#include "tests/search/SearchResultsSupport.h"

#include <QApplication>
#include <QTreeWidgetItem>

#include <benchmark/benchmark.h>

using namespace quillo;
using namespace quillo::search;

namespace {

QString newRecord(int i)
{
    return QStringList{QStringLiteral("Author %1").arg(i),
                       QStringLiteral("Title %1").arg(i),
                       {},
                       {},
                       QStringLiteral("RevizeRodeziro"),
                       QStringLiteral("2")}
        .join(QStringLiteral("~~~"));
}

// A results object of a location, as the pipeline hands one over.
std::shared_ptr<SearchResults> resultsAt(qint32 SearchType)
{
    static searchtest::DatabaseParser parser;
    static searchtest::Pool pool(parser);
    return searchtest::resultsFor(SearchType, pool);
}

// Own-database rows 0 .. rows-1.
void fillOwnRows(form::SearchForm& f, int rows)
{
    f.ResetReferenceListView(-1);
    StringArray own(0, rows - 1);
    for (int i = 0; i < rows; ++i)
        own(i) = newRecord(i);
    f.UpdateUIAfterSearch(0, own, *resultsAt(0), false);
}

void updateAfterChunk(benchmark::State& state)
{
    form::SearchForm& f = bench::idleSearchDialog(bench::SearchStarts::No);
    const int rows = int(state.range(0));
    fillOwnRows(f, rows);
    auto results = resultsAt(1);
    // 100 new shared records, then 100 votes spread over the own rows.
    StringArray chunk(0, 199);
    for (int i = 0; i < 100; ++i) {
        chunk(i) = newRecord(rows + i);
        chunk(100 + i) = QStringLiteral("%1~~~%2").arg((i * rows) / 100).arg(i);
    }
    for (auto _ : state) {
        f.UpdateUIAfterSearch(1, chunk, *results, false);
        state.PauseTiming();
        f.ResetReferenceListView(1);
        state.ResumeTiming();
    }
    state.counters["rows"] = rows;
}

void bareInsert(benchmark::State& state)
{
    bench::ensureApplication<QApplication>();
    const int rows = int(state.range(0));
    forms::ListView list;
    for (const char* caption : {"Title", "Author", "Location", "Votes"})
        list.addColumn(QString::fromLatin1(caption), 1200);
    for (int i = 0; i < rows; ++i)
        list.insertRow(list.rowCount() + 1, {QStringLiteral("Title %1").arg(i), QStringLiteral("Author %1").arg(i),
                                             QStringLiteral("My RevizeRodeziro"), QStringLiteral("2")});
    for (auto _ : state) {
        for (int i = 0; i < 100; ++i)
            list.insertRow(list.rowCount() + 1,
                           {QStringLiteral("Title %1").arg(rows + i), QStringLiteral("Author %1").arg(rows + i),
                            QStringLiteral("RevizeRodeziro"), QStringLiteral("2")});
        state.PauseTiming();
        while (list.rowCount() > rows)
            list.removeRow(list.rowCount());
        state.ResumeTiming();
    }
    state.counters["rows"] = rows;
}

}  // namespace

BENCHMARK(updateAfterChunk)->Unit(benchmark::kMillisecond)->Arg(100)->Arg(1000)->Arg(10000);
BENCHMARK(bareInsert)->Unit(benchmark::kMillisecond)->Arg(100)->Arg(1000)->Arg(10000);

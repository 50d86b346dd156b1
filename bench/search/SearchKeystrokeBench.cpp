// One keystroke in the search dialog's term box, as the user waits for it at
// every key: the history lookup, the fresh start that stops the searches and
// empties a list of 1,000 rows, and the own-database search started on a
// controller that does nothing, with 10, 100 and 1,000 history entries;
// against writing the same text into a bare editable combo box.
#include "bench/search/IdleSearchDialog.h"

#include <QApplication>
#include <QComboBox>

#include <benchmark/benchmark.h>

using namespace quillo;
using namespace quillo::search;

namespace {

void fillHistory(QComboBox* box, int entries)
{
    forms::clear(box);
    for (int i = 0; i < entries; ++i)
        forms::addItem(box, QStringLiteral("term %1").arg(i));
}

void fillRows(form::SearchForm& f, int rows)
{
    const StringArray row = StringArray::fromList({"Title", "Author", "", "My RevizeRodeziro", "", "", "1"});
    for (int i = 0; i < rows; ++i)
        f.addItemToReferenceList(0, qint16(i), row);
}

void keystroke(benchmark::State& state)
{
    // The controller answers a new search at once.
    form::SearchForm& f = bench::idleSearchDialog(bench::SearchStarts::Yes);
    fillHistory(f.SearchBox, int(state.range(0)));
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        fillRows(f, 1000);
        const QString text = QStringLiteral("new text %1").arg(n++);
        state.ResumeTiming();
        forms::setText(f.SearchBox, text);
    }
    state.counters["history"] = double(state.range(0));
}

void bareCombo(benchmark::State& state)
{
    bench::ensureApplication<QApplication>();
    QComboBox box;
    box.setEditable(true);
    for (int i = 0; i < int(state.range(0)); ++i)
        box.addItem(QStringLiteral("term %1").arg(i));
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const QString text = QStringLiteral("new text %1").arg(n++);
        state.ResumeTiming();
        box.setEditText(text);
    }
    state.counters["history"] = double(state.range(0));
}

}  // namespace

BENCHMARK(bareCombo)->Name("Keystroke/QComboBox")->Unit(benchmark::kMicrosecond)->Arg(10)->Arg(100)->Arg(1000);
BENCHMARK(keystroke)->Name("Keystroke/SearchBox")->Unit(benchmark::kMicrosecond)->Arg(10)->Arg(100)->Arg(1000);

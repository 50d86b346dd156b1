// Dictionary against a plain QHash holding the same text keys and values:
// what the VB semantics (insertion order, key identity by value kind) cost
// for adding, looking up and removing.
#include "platform/automation/Dictionary.h"

#include <QHash>
#include <QList>
#include <QString>

#include <benchmark/benchmark.h>

using quillo::Dictionary;
using quillo::Variant;

namespace {

QList<QString> makeKeys(int count)
{
    QList<QString> keys;
    keys.reserve(count);
    for (int i = 0; i < count; ++i)
        keys.append(QStringLiteral("reference-%1").arg(i));
    return keys;
}

void fill(QHash<QString, Variant>& hash, const QList<QString>& keys)
{
    for (const QString& k : keys)
        hash.insert(k, k);
}

void fill(Dictionary& dict, const QList<QString>& keys)
{
    for (const QString& k : keys)
        dict.Add(k, k);
}

void addHash(benchmark::State& state)
{
    const QList<QString> keys = makeKeys(int(state.range(0)));
    for (auto _ : state) {
        QHash<QString, Variant> hash;
        fill(hash, keys);
        benchmark::DoNotOptimize(hash);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void addDictionary(benchmark::State& state)
{
    const QList<QString> keys = makeKeys(int(state.range(0)));
    for (auto _ : state) {
        Dictionary dict;
        fill(dict, keys);
        benchmark::DoNotOptimize(dict);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void lookupHash(benchmark::State& state)
{
    const QList<QString> keys = makeKeys(int(state.range(0)));
    QHash<QString, Variant> hash;
    fill(hash, keys);
    for (auto _ : state)
        for (const QString& k : keys)
            benchmark::DoNotOptimize(hash.value(k));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void lookupDictionary(benchmark::State& state)
{
    const QList<QString> keys = makeKeys(int(state.range(0)));
    Dictionary dict;
    fill(dict, keys);
    for (auto _ : state)
        for (const QString& k : keys)
            benchmark::DoNotOptimize(dict.Item(k));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void removeHash(benchmark::State& state)
{
    const QList<QString> keys = makeKeys(int(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        QHash<QString, Variant> hash;
        fill(hash, keys);
        state.ResumeTiming();
        for (const QString& k : keys)
            hash.remove(k);
        benchmark::DoNotOptimize(hash);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void removeDictionary(benchmark::State& state)
{
    const QList<QString> keys = makeKeys(int(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        Dictionary dict;
        fill(dict, keys);
        state.ResumeTiming();
        for (const QString& k : keys)
            dict.Remove(k);
        benchmark::DoNotOptimize(dict);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The QHash of each operation is registered first: it is the baseline.
void sizes(benchmark::internal::Benchmark* b) { b->Arg(100)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond); }

BENCHMARK(addHash)->Name("Add/QHash")->Apply(sizes);
BENCHMARK(addDictionary)->Name("Add/Dictionary")->Apply(sizes);
BENCHMARK(lookupHash)->Name("Lookup/QHash")->Apply(sizes);
BENCHMARK(lookupDictionary)->Name("Lookup/Dictionary")->Apply(sizes);
BENCHMARK(removeHash)->Name("Remove/QHash")->Apply(sizes);
BENCHMARK(removeDictionary)->Name("Remove/Dictionary")->Apply(sizes);

}  // namespace

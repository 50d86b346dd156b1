// Storing a paper's references in the local database as the controller does
// before every synchronisation: N references through the store's add, half
// of them new and half held already with the same payload (kept as they
// are), for 1,000, 10,000 and 50,000 references, against putting the same
// keys and record texts into a dictionary alone in the same run. The ratio
// of the two shows what the record rules add per reference and must not
// grow with N. "per_reference" is one reference's share of the time.
#include "platform/automation/Dictionary.h"
#include "platform/automation/LibraryContext.h"
#include "references/database/KwDbRecord.h"
#include "references/database/SerializerKwDb.h"

#include <QStringList>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <map>
#include <memory>

using quillo::Dictionary;
using quillo::LibraryContext;
using quillo::reference::KwDbRecord;
using quillo::reference::SerializerKwDb;

namespace {

struct Reference {
    QString internalKey, kwdbKey, payload, keywords, record;
};

// n references; the first half is the one the store holds already.
const QList<Reference>& references(int n)
{
    static std::map<int, QList<Reference>> made;
    QList<Reference>& list = made[n];
    if (!list.isEmpty())
        return list;
    list.reserve(n);
    for (int i = 0; i < n; ++i) {
        Reference r;
        r.kwdbKey = QString::number((i * 7919) % 1000003);
        r.internalKey = QStringLiteral("B_%1").arg(i);
        r.payload = QStringLiteral("@|Title of the book number %1@|Author%1, Jane@|False@|@|Boston@|Press@|19%2@|Essay")
                        .arg(i)
                        .arg(i % 100, 2, 10, QLatin1Char('0'));
        r.keywords = QStringLiteral("title,book,number;author%1,jane").arg(i);
        r.record = KwDbRecord::make(r.kwdbKey, QStringLiteral("0"), QStringLiteral("0"), r.payload, r.keywords, true,
                                    r.internalKey)
                       .text();
        list.append(r);
    }
    return list;
}

void sizes(benchmark::internal::Benchmark* b) { b->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond); }

void storeAdd(benchmark::State& state)
{
    static QTemporaryDir dataHome;  // the store never loads here, so it writes nothing
    qputenv("XDG_DATA_HOME", dataHome.path().toLocal8Bit());
    LibraryContext ctx(QStringLiteral("QuilloReference"));
    const int n = int(state.range(0));
    const QList<Reference>& refs = references(n);
    for (auto _ : state) {
        state.PauseTiming();
        auto store = std::make_unique<SerializerKwDb>(ctx);
        store->Initialize(QStringLiteral("127.0.0.1/?"), nullptr, nullptr);
        for (int i = 0; i < n / 2; ++i)
            store->values()->Add(refs[i].kwdbKey, refs[i].record);
        state.ResumeTiming();
        for (const Reference& r : refs) {
            QString keywords = r.keywords;
            benchmark::DoNotOptimize(store->add(r.internalKey, r.kwdbKey, r.payload, 0, keywords, false, false, false));
        }
        state.PauseTiming();
        store.reset();
        state.ResumeTiming();
    }
    state.counters["per_reference"] =
        benchmark::Counter(double(n), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void dictionaryAlone(benchmark::State& state)
{
    const int n = int(state.range(0));
    const QList<Reference>& refs = references(n);
    for (auto _ : state) {
        state.PauseTiming();
        auto values = std::make_unique<Dictionary>();
        for (int i = 0; i < n / 2; ++i)
            values->Add(refs[i].kwdbKey, refs[i].record);
        state.ResumeTiming();
        for (const Reference& r : refs) {
            if (values->Exists(r.kwdbKey))
                values->setItem(r.kwdbKey, r.record);
            else
                values->Add(r.kwdbKey, r.record);
        }
        state.PauseTiming();
        values.reset();
        state.ResumeTiming();
    }
    state.counters["per_reference"] =
        benchmark::Counter(double(n), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

}  // namespace

BENCHMARK(dictionaryAlone)->Name("Add/Dictionary")->Apply(sizes);
BENCHMARK(storeAdd)->Name("Add/SerializerKwDb")->Apply(sizes);

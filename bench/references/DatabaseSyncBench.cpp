// A synchronisation of the local database as every document load and the
// Synchronize button run it: synchronize(false, false) over 1,000, 10,000
// and 50,000 records (one in five changed, keys in no order) handed to a
// client that answers at once, against joining the same sync values alone.
// Building, ordering and escaping the values must grow no faster than the
// ordering's n log n: the ratio may rise slowly, never tenfold.
#include "platform/automation/LibraryContext.h"
#include "references/database/KwDbRecord.h"
#include "references/database/SerializerKwDb.h"
#include "services/http/IHttp.h"

#include <QStringList>

#include <benchmark/benchmark.h>

#include <map>

using quillo::LibraryContext;
using quillo::ObjectPtr;
using quillo::reference::KwDbRecord;
using quillo::reference::SerializerKwDb;

namespace {

// Takes the request and answers "0" at once, as a service with nothing to say.
class AnsweringHttp : public quillo::Object, public quillo::http::IHttp {
public:
    void Browse(QString&) override {}
    QString DownloadFile(QString&) override { return {}; }
    bool ConnectedToInternet() override { return true; }
    QString post(QString site, const ObjectPtr&, const ObjectPtr&, const QString&) override
    {
        benchmark::DoNotOptimize(site.size());
        return QStringLiteral("0");
    }
    void CancelPost() override {}
};

QString recordText(int i)
{
    const int key = (i * 7919) % 1000003;
    return QStringLiteral("%1^^^%2^^^%3^^^@|Title of the book number %1 & more@|Author%1, Jane@|Boston@|19%4^^^"
                          "title,book,number^^^%5^^^B_%1")
        .arg(key)
        .arg(i % 4)
        .arg(i % 3 == 0 ? 0 : 100 + i)
        .arg(i % 100, 2, 10, QLatin1Char('0'))
        .arg(i % 5 == 0 ? 1 : 0);
}

void sizes(benchmark::internal::Benchmark* b) { b->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond); }

void storeSynchronize(benchmark::State& state)
{
    LibraryContext ctx(QStringLiteral("QuilloReference"));
    const int n = int(state.range(0));
    SerializerKwDb store(ctx);
    store.Initialize(QStringLiteral("http://127.0.0.1/db.duz?cmd=sync&payload="), nullptr,
                     std::make_shared<AnsweringHttp>());
    for (int i = 0; i < n; ++i) {
        const QString text = recordText(i);
        store.values()->Add(KwDbRecord::keyOf(text), text);
    }
    for (auto _ : state)
        store.synchronize(false, false);
    benchmark::DoNotOptimize(store.lastSyncValues().size());
}

void joinAlone(benchmark::State& state)
{
    const int n = int(state.range(0));
    QStringList values;
    for (int i = 0; i < n; ++i) {
        KwDbRecord record = KwDbRecord::fromText(recordText(i));
        qint32 sortValue = 0;
        values << record.toSyncValue(sortValue);
    }
    for (auto _ : state) {
        const QString payload =
            QStringLiteral("http://127.0.0.1/db.duz?cmd=sync&payload=") + values.join(QStringLiteral("~~~"));
        benchmark::DoNotOptimize(payload.size());
    }
}

}  // namespace

BENCHMARK(joinAlone)->Name("Synchronize/JoinAlone")->Apply(sizes);
BENCHMARK(storeSynchronize)->Name("Synchronize/SerializerKwDb")->Apply(sizes);

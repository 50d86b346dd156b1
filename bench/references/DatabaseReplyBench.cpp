// The service's answer to a synchronisation applied to the local database:
// a reply of 1,000, 10,000 and 50,000 record entries (half with the stored
// payload, so only their epochs change, half new records) over a loaded
// store of as many records, written once at the end, against splitting the
// same reply text into entries and fields alone. The pass must grow
// linearly: the ratio of the two stays about the same at every size.
#include "platform/automation/LibraryContext.h"
#include "references/database/KwDbCallbackStub.h"
#include "references/database/KwDbRecord.h"
#include "references/database/SerializerKwDb.h"
#include "services/http/IHttp.h"

#include <QStringList>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using quillo::LibraryContext;
using quillo::ObjectPtr;
using quillo::reference::KwDbCallbackStub;
using quillo::reference::KwDbRecord;
using quillo::reference::SerializerKwDb;

namespace {

// Answers the load's request with "0", as a service with nothing to say.
class QuietHttp : public quillo::Object, public quillo::http::IHttp {
public:
    void Browse(QString&) override {}
    QString DownloadFile(QString&) override { return {}; }
    bool ConnectedToInternet() override { return true; }
    QString post(QString, const ObjectPtr&, const ObjectPtr&, const QString&) override { return QStringLiteral("0"); }
    void CancelPost() override {}
};

QString payloadOf(int key)
{
    return QStringLiteral("@|Title of the book number %1@|Author%1, Jane@|Boston@|1999").arg(key);
}

QString storedRecord(int key)
{
    return QStringLiteral("%1^^^0^^^5^^^%2^^^title,book^^^0^^^B_%1").arg(key).arg(payloadOf(key));
}

// Even entries carry the stored payload with a new epoch; odd ones are new.
QString replyOf(int n)
{
    QStringList entries;
    entries.reserve(n);
    for (int i = 0; i < n; ++i) {
        const int key = i % 2 == 0 ? i : n + i;
        entries << QStringLiteral("%1^^^0^^^9^^^%2^^^title,book^^^0^^^").arg(key).arg(payloadOf(key));
    }
    return QString::number(n) + QStringLiteral("~~~") + entries.join(QStringLiteral("~~~"));
}

void sizes(benchmark::internal::Benchmark* b) { b->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond); }

void applyReply(benchmark::State& state)
{
    QTemporaryDir folder;
    const QByteArray oldDataHome = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", folder.path().toLocal8Bit());
    LibraryContext ctx(QStringLiteral("QuilloReference"));
    const int n = int(state.range(0));
    const QString reply = replyOf(n);
    {
        // A users' stub without a listener: every entry is asked about and
        // nothing is deferred.
        auto stub = std::make_shared<KwDbCallbackStub>(ctx);
        SerializerKwDb store(ctx);
        store.Initialize(QString(), stub, std::make_shared<QuietHttp>());
        store.LoadDatabase(false, false);
        for (auto _ : state) {
            state.PauseTiming();
            store.values()->RemoveAll();
            for (int i = 0; i < n; ++i)
                store.values()->Add(QString::number(i), storedRecord(i));
            store.setDirty(false);
            QString text = reply;
            state.ResumeTiming();
            store.mCallbackToMe_PostComplete(text);
        }
        benchmark::DoNotOptimize(store.values()->Count());
    }
    qputenv("XDG_DATA_HOME", oldDataHome);
}

void splitAlone(benchmark::State& state)
{
    const QString reply = replyOf(int(state.range(0)));
    for (auto _ : state) {
        qsizetype fields = 0;
        for (const QString& entry : reply.split(QStringLiteral("~~~")))
            fields += KwDbRecord::fromText(entry).fieldCount();
        benchmark::DoNotOptimize(fields);
    }
}

}  // namespace

BENCHMARK(splitAlone)->Name("Reply/SplitAlone")->Apply(sizes);
BENCHMARK(applyReply)->Name("Reply/SerializerKwDb")->Apply(sizes);

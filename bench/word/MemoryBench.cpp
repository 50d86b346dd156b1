// Peak memory of opening the generated paper (Paper.h) of 75, 150 and 300
// pages: the zip package alone, the baseline, then the document model. Each
// open runs in a fresh process (WordOpenPeak, OpenPeak.cpp), so that memory
// an earlier open freed cannot hide what this one takes. Each run reports
// the rise of the peak as its time (one second a gigabyte), so the ratio
// table compares memory; peak_MB and per_part_byte (the peak over the size
// of word/document.xml) say the same in plain units.
#include "bench/word/Paper.h"
#include "platform/word/model/DocumentModel.h"
#include "platform/word/package/Package.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>

#include <benchmark/benchmark.h>

using namespace quillo;
using namespace quillo::word;

namespace {

qint64 peakOf(const char* kind, const QString& path)
{
    QProcess p;
    p.start(QStringLiteral(QUILLO_OPEN_PEAK), {QString::fromLatin1(kind), path});
    p.waitForFinished(-1);
    return p.exitCode() == 0 ? p.readAllStandardOutput().trimmed().split(' ').value(0).toLongLong() : -1;
}

QString paperFile(int pages)
{
    const QString dir = QDir::tempPath() + QStringLiteral("/quillo-word-memory");
    QDir().mkpath(dir);
    const QString file = dir + QStringLiteral("/paper%1.docx").arg(pages);
    QFile f(file);
    f.open(QIODevice::WriteOnly);
    f.write(bench::paper(pages));
    return file;
}

void openPeak(benchmark::State& state, const char* kind)
{
    const int pages = int(state.range(0));
    const QString file = paperFile(pages);
    const qint64 partBytes =
        Package::fromBytes(bench::paper(pages), file).part(QStringLiteral("word/document.xml")).size();
    qint64 peak = 0;
    for (auto _ : state) {
        peak = peakOf(kind, file);
        state.SetIterationTime(double(peak) / 1e9);
    }
    if (peak < 0)
        state.SkipWithError("the open failed");
    state.counters["peak_MB"] = double(peak) / (1024 * 1024);
    state.counters["per_part_byte"] = double(peak) / double(partBytes);
}

void args(benchmark::internal::Benchmark* b)
{
    b->Arg(75)->Arg(150)->Arg(300)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
}

}  // namespace

BENCHMARK_CAPTURE(openPeak, package, "package")->Name("OpenPeakMemory/Package")->Apply(args);
BENCHMARK_CAPTURE(openPeak, model, "model")->Name("OpenPeakMemory/DocumentModel")->Apply(args);

// Peak memory and time of opening and saving a document of long text, at 1,
// 5, 10, 25 and 50 million characters (at 1 million a window's layout keeps
// the shaped glyphs of every paragraph, as for any text of up to 2 million
// characters: ReadBudget::kShapesKeptUpTo), in paragraphs of some 400
// characters and all in one paragraph: the zip package read alone (the
// baseline), the document read and saved, and what a document window takes
// (the document, the state an undo returns to, its pages laid out and the
// first drawn, the save).
// Each measurement runs in a process of its own (WordOpenPeak, OpenPeak.cpp)
// under a budget large enough for any text, so that the default budget
// (ReadBudget.h), which refuses the larger ones, does not stop it. The
// iteration time is the process's time to open and save; bytes_per_char (the
// rise of the peak resident set over the characters) is what the read
// budget's kCharacterBytes must cover, and peak_MB says it in plain units.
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

constexpr qsizetype kMillion = 1000 * 1000;
const QByteArray kSentence = "The quick brown fox jumps over the lazy dog. ";

// A .docx of about `millions` million characters: paragraphs of 405
// characters, or one paragraph of them all.
QString largeTextFile(int millions, bool oneParagraph)
{
    const QString dir = QDir::tempPath() + QStringLiteral("/quillo-word-large-text");
    QDir().mkpath(dir);
    const QString file = dir + QStringLiteral("/%1-%2.docx").arg(oneParagraph ? "one" : "paragraphs").arg(millions);
    if (QFile::exists(file))
        return file;
    const qsizetype characters = millions * kMillion;
    QByteArray body;
    if (oneParagraph) {
        body = "<w:p><w:r><w:t>" + kSentence.repeated(characters / kSentence.size()) + "</w:t></w:r></w:p>";
    } else {
        const QByteArray paragraph = "<w:p><w:r><w:t>" + kSentence.repeated(9) + "</w:t></w:r></w:p>";
        body = paragraph.repeated(characters / (9 * kSentence.size()));
    }
    auto blank = model::DocumentModel::blank();
    Package package = Package::fromBytes(blank->toBytes(), file);
    const QString main = QStringLiteral("word/document.xml");
    QByteArray xml = package.part(main);
    const qsizetype bodyAt = xml.indexOf("<w:body>") + 8;
    xml.replace(bodyAt, xml.indexOf("<w:sectPr", bodyAt) - bodyAt, body);
    package.setPart(main, xml);
    QFile f(file);
    f.open(QIODevice::WriteOnly);
    f.write(package.toBytes());
    return file;
}

void openLargeText(benchmark::State& state, const char* kind, bool oneParagraph)
{
    const int millions = int(state.range(0));
    const QString file = largeTextFile(millions, oneParagraph);
    qint64 peak = -1;
    for (auto _ : state) {
        QProcess p;
        p.start(QStringLiteral(QUILLO_OPEN_PEAK), {QString::fromLatin1(kind), file});
        p.waitForFinished(-1);
        const QList<QByteArray> out = p.readAllStandardOutput().trimmed().split(' ');
        if (p.exitCode() != 0 || out.size() != 2) {
            state.SkipWithError("the open failed");
            return;
        }
        peak = out[0].toLongLong();
        state.SetIterationTime(out[1].toDouble());
    }
    state.counters["peak_MB"] = double(peak) / (1024 * 1024);
    state.counters["bytes_per_char"] = double(peak) / double(millions * kMillion);
}

void args(benchmark::internal::Benchmark* b)
{
    b->Arg(1)->Arg(5)->Arg(10)->Arg(25)->Arg(50)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
}

}  // namespace

BENCHMARK_CAPTURE(openLargeText, package, "package", false)->Name("OpenParagraphs/Package")->Apply(args);
BENCHMARK_CAPTURE(openLargeText, save, "save", false)->Name("OpenParagraphs/DocumentAndSave")->Apply(args);
BENCHMARK_CAPTURE(openLargeText, window, "window", false)->Name("OpenParagraphs/WindowAndSave")->Apply(args);
BENCHMARK_CAPTURE(openLargeText, package, "package", true)->Name("OpenOneParagraph/Package")->Apply(args);
BENCHMARK_CAPTURE(openLargeText, save, "save", true)->Name("OpenOneParagraph/DocumentAndSave")->Apply(args);
BENCHMARK_CAPTURE(openLargeText, window, "window", true)->Name("OpenOneParagraph/WindowAndSave")->Apply(args);

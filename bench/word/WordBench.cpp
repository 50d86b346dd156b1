// The document engine on a generated 300-page paper (1,000 footnotes, 500
// bibliography paragraphs, fields): open plus save, updating all fields,
// 10,000 Find calls and 1,000 note inserts. Each group's baseline, registered
// first, does the nearest plain work on the same data (the zip package alone,
// a scan of the text, QString::indexOf, plain insertions), so the ratios say
// what the engine adds. The argument is the paper's length in pages (75, 150,
// 300): a time that grows faster than the pages shows in the ratios' trend.
#include "bench/word/Paper.h"
#include "platform/word/model/BlankDocument.h"
#include "platform/word/model/DocumentModel.h"
#include "platform/word/om/Application.h"
#include "platform/word/om/Constants.h"
#include "platform/word/om/Document.h"
#include "platform/word/om/Fields.h"
#include "platform/word/om/Find.h"
#include "platform/word/om/Footnotes.h"
#include "platform/word/om/Range.h"
#include "platform/word/om/Selection.h"
#include "platform/word/package/Package.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <benchmark/benchmark.h>

#include <map>

using namespace quillo;
using namespace quillo::word;

namespace {

using bench::paper;

void args(benchmark::internal::Benchmark* b) { b->Arg(75)->Arg(150)->Arg(300)->Unit(benchmark::kMillisecond); }

// ------------------------------------------------------------ open plus save

void openPackage(benchmark::State& state)
{
    const QByteArray bytes = paper(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(Package::fromBytes(bytes, QStringLiteral("paper.docx")));
}

void openEngine(benchmark::State& state)
{
    const QByteArray bytes = paper(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(model::DocumentModel::fromBytes(bytes, QStringLiteral("paper.docx")));
}

void savePackage(benchmark::State& state)
{
    const Package package = Package::fromBytes(paper(int(state.range(0))), QStringLiteral("paper.docx"));
    for (auto _ : state)
        benchmark::DoNotOptimize(package.toBytes());
}

void saveEngine(benchmark::State& state)
{
    auto model = model::DocumentModel::fromBytes(paper(int(state.range(0))), QStringLiteral("paper.docx"));
    for (auto _ : state)
        benchmark::DoNotOptimize(model->toBytes());
}

void openSavePackage(benchmark::State& state)
{
    const QByteArray bytes = paper(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(Package::fromBytes(bytes, QStringLiteral("paper.docx")).toBytes());
}

void openSaveEngine(benchmark::State& state)
{
    const QByteArray bytes = paper(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(model::DocumentModel::fromBytes(bytes, QStringLiteral("paper.docx"))->toBytes());
}

QString benchDir();

// Where openSaveDocument keeps its file: memory-backed storage when there is
// one. Document.Save flushes the file to the disk before renaming it (the
// atomic save); on a disk that flush takes from 4 to over 100 ms whatever the
// file's size (more while other programs write), which would swamp what the
// engine adds and make the ratios jump from run to run.
QString flushFreeDir()
{
    const QString shm = QStringLiteral("/dev/shm");
    if (QFileInfo(shm).isDir() && QFileInfo(shm).isWritable()) {
        const QString d = shm + QStringLiteral("/quillo-word-bench");
        if (QDir().mkpath(d))
            return d;
    }
    return benchDir();
}

// What a user waits for: the file opened through Documents.Open and saved
// through Document.Save (atomic write beside the file), then closed.
void openSaveDocument(benchmark::State& state)
{
    const int pages = int(state.range(0));
    const QString file = flushFreeDir() + QStringLiteral("/opensave%1.docx").arg(pages);
    {
        QFile f(file);
        f.open(QIODevice::WriteOnly);
        f.write(paper(pages));
    }
    auto app = Application::create();
    for (auto _ : state) {
        DocumentPtr doc = app->Documents()->Open(file);
        doc->Save();
        doc->Close(wdDoNotSaveChanges);
    }
}

// ------------------------------------------------------------ fields

DocumentPtr openPaper(ApplicationPtr& app, int pages, const QString& dir)
{
    const QString file = dir + QStringLiteral("/paper%1.docx").arg(pages);
    if (!QFile::exists(file)) {
        QFile f(file);
        f.open(QIODevice::WriteOnly);
        f.write(paper(pages));
    }
    return app->Documents()->Open(file);
}

QString benchDir()
{
    static const QString dir = [] {
        const QString d = QDir::tempPath() + QStringLiteral("/quillo-word-bench");
        QDir().mkpath(d);
        return d;
    }();
    return dir;
}

void updateFieldsScan(benchmark::State& state)
{
    auto app = Application::create();
    DocumentPtr doc = openPaper(app, int(state.range(0)), benchDir());
    for (auto _ : state) {
        int n = 0;
        for (QChar c : doc->model().main().text())
            n += c.unicode() == 19;
        benchmark::DoNotOptimize(n);
    }
}

void updateFieldsEngine(benchmark::State& state)
{
    auto app = Application::create();
    DocumentPtr doc = openPaper(app, int(state.range(0)), benchDir());
    for (auto _ : state)
        benchmark::DoNotOptimize(doc->Fields()->Update());
}

// ------------------------------------------------------------ 10,000 Find calls

void findIndexOf(benchmark::State& state)
{
    auto app = Application::create();
    DocumentPtr doc = openPaper(app, int(state.range(0)), benchDir());
    const QString text = doc->Content()->Text();
    for (auto _ : state) {
        qsizetype at = 0;
        for (int i = 0; i < 10000; ++i) {
            at = text.indexOf(QStringLiteral("evidence"), at + 1);
            if (at < 0)
                at = 0;
        }
        benchmark::DoNotOptimize(at);
    }
}

void findExecute(benchmark::State& state)
{
    auto app = Application::create();
    DocumentPtr doc = openPaper(app, int(state.range(0)), benchDir());
    for (auto _ : state) {
        RangePtr r = doc->Content();
        int found = 0;
        for (int i = 0; i < 10000; ++i) {
            if (!r->Find()->Execute(QStringLiteral("evidence"))) {
                r = doc->Content();
                continue;
            }
            ++found;
        }
        benchmark::DoNotOptimize(found);
    }
}

// ------------------------------------------------------------ 1,000 note inserts

void insertText(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto app = Application::create();
        DocumentPtr doc = openPaper(app, int(state.range(0)), benchDir());
        const int end = doc->Content()->End();
        state.ResumeTiming();
        for (int i = 0; i < 1000; ++i) {
            const int at = int(qint64(end - 2) * (i + 1) / 1001);
            doc->Range(at, at)->InsertBefore(QStringLiteral("x"));
        }
    }
}

void insertNotes(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto app = Application::create();
        DocumentPtr doc = openPaper(app, int(state.range(0)), benchDir());
        const int end = doc->Content()->End();
        state.ResumeTiming();
        for (int i = 0; i < 1000; ++i) {
            const int at = int(qint64(end - 2) * (i + 1) / 1001);
            doc->Footnotes()->Add(doc->Range(at, at), QString(), QStringLiteral("Added note."));
        }
    }
}

// ------------------------------------------------------------ tracked changes

// A paper as a teacher returns it: five paragraphs a page, each with a
// tracked insertion, a tracked deletion and an inline content control, and a
// block content control every ten paragraphs.
QByteArray markedUpPaper(int pages)
{
    static std::map<int, QByteArray> made;
    if (auto it = made.find(pages); it != made.end())
        return it->second;
    const QByteArray sentence = QByteArrayLiteral(
        "The committee examined the records of the parish with care, and its members agreed that the evidence "
        "supported the earlier reading of the events. ");
    QByteArray body;
    for (int p = 0; p < pages * 5; ++p) {
        const QByteArray n = QByteArray::number(p);
        QByteArray para = "<w:p><w:r><w:t xml:space=\"preserve\">" + sentence +
                          "</w:t></w:r>"
                          "<w:ins w:id=\"" +
                          n + "1\" w:author=\"Teacher\"><w:r><w:t xml:space=\"preserve\">" + sentence +
                          "</w:t></w:r></w:ins><w:del w:id=\"" + n +
                          "2\" w:author=\"Teacher\"><w:r><w:delText>old words</w:delText></w:r></w:del>"
                          "<w:sdt><w:sdtPr><w:id w:val=\"" +
                          n + "3\"/></w:sdtPr><w:sdtContent><w:r><w:t>Name " + n +
                          "</w:t></w:r></w:sdtContent></w:sdt></w:p>";
        if (p % 10 == 0)
            para = "<w:sdt><w:sdtPr><w:id w:val=\"" + n + "4\"/></w:sdtPr><w:sdtContent>" + para +
                   "</w:sdtContent></w:sdt>";
        body += para;
    }
    Package package = Package::fromBytes(model::DocumentModel::blank()->toBytes(), QStringLiteral("marked.docx"));
    package.setPart(QStringLiteral("word/document.xml"),
                    QByteArray(R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?><w:document)") +
                        model::blank::wordNamespaces + "><w:body>" + body + "<w:sectPr/></w:body></w:document>");
    return made[pages] = package.toBytes();
}

void openSaveMarkedUpPackage(benchmark::State& state)
{
    const QByteArray bytes = markedUpPaper(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(Package::fromBytes(bytes, QStringLiteral("marked.docx")).toBytes());
}

void openSaveMarkedUpEngine(benchmark::State& state)
{
    const QByteArray bytes = markedUpPaper(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(model::DocumentModel::fromBytes(bytes, QStringLiteral("marked.docx"))->toBytes());
}

}  // namespace

BENCHMARK(openPackage)->Name("Open/Package")->Apply(args);
BENCHMARK(openEngine)->Name("Open/DocumentModel")->Apply(args);
BENCHMARK(savePackage)->Name("Save/Package")->Apply(args);
BENCHMARK(saveEngine)->Name("Save/DocumentModel")->Apply(args);
BENCHMARK(openSavePackage)->Name("OpenSave/Package")->Apply(args);
BENCHMARK(openSaveEngine)->Name("OpenSave/DocumentModel")->Apply(args);
BENCHMARK(openSaveDocument)->Name("OpenSave/Documents.Open+Save")->Apply(args);
BENCHMARK(openSaveMarkedUpPackage)->Name("OpenSaveTrackedChanges/Package")->Apply(args);
BENCHMARK(openSaveMarkedUpEngine)->Name("OpenSaveTrackedChanges/DocumentModel")->Apply(args);
BENCHMARK(updateFieldsScan)->Name("UpdateFields/TextScan")->Apply(args);
BENCHMARK(updateFieldsEngine)->Name("UpdateFields/Fields.Update")->Apply(args);
BENCHMARK(findIndexOf)->Name("Find10000/QString::indexOf")->Apply(args);
BENCHMARK(findExecute)->Name("Find10000/Find.Execute")->Apply(args);
BENCHMARK(insertText)->Name("Insert1000/Range.InsertBefore")->Apply(args)->Iterations(1);
BENCHMARK(insertNotes)->Name("Insert1000/Footnotes.Add")->Apply(args)->Iterations(1);

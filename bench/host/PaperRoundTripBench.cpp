// The paper through the real engine against LibreOffice on the same file in
// the same run: open and save, and print to PDF, of papers that print 2, 17 and 168
// pages (footnotes, a bibliography and a table every five pages). Each
// benchmark reports LibreOffice's time for the same work on the same file
// ("LibreOffice_s") and how many times faster ours is ("times_faster"), where
// soffice is installed; elsewhere the label says it is missing. The open and
// the save are also timed apart, each through the document model alone (the
// baseline) and through the program's own road (Documents.Open, which opens
// the document window, hidden here, so that it lays out no page until one is
// asked for; Document.SaveAs), so that the ratios say where the time of the
// round trip goes. The print is timed as a whole process too: the program
// started fresh for each run (`quillo paper.docx --print-pdf out.pdf
// --exit`), as soffice is for its conversion. Each print also reports the
// size of its PDF ("PDF_MB") beside LibreOffice's of the same paper
// ("LibreOffice_PDF_MB", "times_smaller") and the pages it printed.
#include "bench/support/HostBench.h"
#include "bench/word/Paper.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/host/HostApplication.h"
#include "platform/host/PagePainter.h"
#include "platform/word/model/DocumentModel.h"
#include "platform/word/om/Constants.h"
#include "platform/word/om/Document.h"
#include "platform/word/om/Paragraphs.h"
#include "platform/word/om/Range.h"
#include "platform/word/om/Tables.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <map>

using namespace quillo;

namespace {

constexpr int kPagesPerTable = 5;
constexpr int kParagraphsPerPage = 5;
// The pages the three papers print.
constexpr int kPrintedSmall = 2, kPrintedMiddle = 17, kPrintedLong = 168;

using bench::benchDir;

host::HostApplication& host()
{
    bench::ensureHostApplication();
    static host::HostApplication& h = []() -> host::HostApplication& {
        auto* made = new host::HostApplication;
        made->setVisible(false);
        return *made;
    }();
    return h;
}

// The generated paper with a table of four columns and four rows every five pages, saved once per length.
QString paper(int pages)
{
    static std::map<int, QString> made;
    if (auto it = made.find(pages); it != made.end())
        return it->second;
    const QString file = benchDir() + QStringLiteral("/paper%1.docx").arg(pages);
    QFile out(file);
    const QByteArray bytes = bench::paper(pages);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size())
        return {};
    out.close();
    word::DocumentPtr doc = host().Documents()->Open(file);
    for (int p = (pages - 1) / kPagesPerTable * kPagesPerTable; p >= 0; p -= kPagesPerTable) {
        const word::RangePtr at = doc->Paragraphs()->Item(p * kParagraphsPerPage + 1)->Range();
        const word::TablePtr t = doc->Tables()->Add(doc->Range(at->Start(), at->Start()), 4, 4, 1, 0);
        for (int r = 1; r <= 4; ++r)
            for (int c = 1; c <= 4; ++c) {
                word::RangePtr cell = t->Cell(r, c)->Range();
                cell->MoveEnd(word::wdCharacter, -1);
                cell->setText(r == 1 ? QStringLiteral("Group %1").arg(c) : QString::number(r * c * 0.37, 'f', 2));
            }
    }
    doc->Save();
    doc->Close(word::wdDoNotSaveChanges);
    return made[pages] = file;
}

// LibreOffice's time to convert the file to `format` ("docx", "pdf"), once per file and format; 0 without soffice.
double libreOfficeSeconds(const QString& file, const QString& format)
{
    static std::map<std::pair<QString, QString>, double> measured;
    if (auto it = measured.find({file, format}); it != measured.end())
        return it->second;
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (soffice.isEmpty())
        return 0;
    static QTemporaryDir profile;
    const QString outDir = benchDir() + QStringLiteral("/libreoffice");
    auto run = [&] {
        QProcess p;
        p.start(soffice,
                {QStringLiteral("-env:UserInstallation=file://") + profile.path(), QStringLiteral("--headless"),
                 QStringLiteral("--convert-to"), format, QStringLiteral("--outdir"), outDir, file});
        p.waitForFinished(600000);
        return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    };
    run();  // the profile made and the program read from disk once, before timing
    QElapsedTimer clock;
    clock.start();
    const bool ok = run();
    return measured[{file, format}] = ok ? double(clock.nsecsElapsed()) / 1e9 : 0;
}

void compare(benchmark::State& state, const QString& file, const QString& format, double oursSeconds)
{
    const double lo = libreOfficeSeconds(file, format);
    if (lo <= 0) {
        state.SetLabel("soffice is not installed (or failed): no LibreOffice ratio");
        return;
    }
    state.counters["LibreOffice_s"] = lo;
    state.counters["times_faster"] = oursSeconds > 0 ? lo / oursSeconds : 0;
}

double megabytes(const QString& file) { return double(QFileInfo(file).size()) / 1e6; }

// A print's PDF beside LibreOffice's of the same file: its size, how many
// times smaller ours is, and the pages it has (the benchmark's name says
// the pages the paper prints; a label tells when they differ).
void comparePdf(benchmark::State& state, const QString& file, const QString& ours)
{
    state.counters["PDF_MB"] = megabytes(ours);
    QFile pdf(ours);
    const int pages = pdf.open(QIODevice::ReadOnly) ? int(pdf.readAll().count("/Type /Page ")) : 0;
    state.counters["pages"] = pages;
    if (pages != int(state.range(0)))
        state.SetLabel(QStringLiteral("the paper prints %1 pages: rename it").arg(pages).toStdString());
    const QString theirs =
        benchDir() + QStringLiteral("/libreoffice/") + QFileInfo(file).completeBaseName() + QStringLiteral(".pdf");
    if (libreOfficeSeconds(file, QStringLiteral("pdf")) > 0 && QFileInfo::exists(theirs)) {
        state.counters["LibreOffice_PDF_MB"] = megabytes(theirs);
        state.counters["times_smaller"] = megabytes(ours) > 0 ? megabytes(theirs) / megabytes(ours) : 0;
    }
}

// The papers by the pages they print, each with the length the generator
// is asked for (bench::paper's pages, five paragraphs each).
const std::map<int, int> kPaperLengths = {{kPrintedSmall, 3}, {kPrintedMiddle, 30}, {kPrintedLong, 300}};

void args(benchmark::internal::Benchmark* b)
{
    for (const auto& [printed, length] : kPaperLengths)
        b->Arg(printed);
    b->Unit(benchmark::kMillisecond);
}

// The paper of the benchmark's printed pages.
QString paperOf(const benchmark::State& state) { return paper(kPaperLengths.at(int(state.range(0)))); }

// Times `work` on the paper of the benchmark's length, then compares it with
// LibreOffice's conversion of the same file to `format`.
template <class Work>
void timed(benchmark::State& state, const QString& format, Work work)
{
    const QString file = paperOf(state);
    QElapsedTimer clock;
    qint64 spent = 0;
    for (auto _ : state) {
        clock.start();
        word::DocumentPtr doc = host().Documents()->Open(file);
        work(doc);
        doc->Close(word::wdDoNotSaveChanges);
        spent += clock.nsecsElapsed();
    }
    compare(state, file, format, double(spent) / 1e9 / double(state.iterations()));
    if (format == QLatin1String("pdf"))
        comparePdf(state, file, benchDir() + QStringLiteral("/printed.pdf"));
}

void openSave(benchmark::State& state)
{
    timed(state, QStringLiteral("docx"),
          [](const word::DocumentPtr& doc) { doc->SaveAs(benchDir() + QStringLiteral("/saved.docx")); });
}

void print(benchmark::State& state)
{
    timed(state, QStringLiteral("pdf"), [](const word::DocumentPtr& doc) {
        // As the program's --print-pdf does: through the pages of the document's window.
        host::printToPdf(doc, benchDir() + QStringLiteral("/printed.pdf"), {}, host().shownPages(doc));
    });
}

// The program started afresh to print the paper, in a folder of settings of
// its own, once before the timing so that it is read from disk, as soffice is.
void printProcess(benchmark::State& state)
{
    const QString file = paperOf(state);
    static QTemporaryDir home;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    for (const char* name : {"QUILLO_REGISTRY_DIR", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
        env.insert(QString::fromLatin1(name), home.filePath(QString::fromLatin1(name)));
    auto run = [&] {
        QProcess p;
        p.setProcessEnvironment(env);
        p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p.start(QStringLiteral(QUILLO_PROGRAM),
                {file, QStringLiteral("--print-pdf"), benchDir() + QStringLiteral("/process.pdf"),
                 QStringLiteral("--exit")});
        p.waitForFinished(600000);
        return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    };
    if (!run()) {
        state.SkipWithError("the program failed to print");
        return;
    }
    QElapsedTimer clock;
    qint64 spent = 0;
    for (auto _ : state) {
        clock.start();
        run();
        spent += clock.nsecsElapsed();
    }
    compare(state, file, QStringLiteral("pdf"), double(spent) / 1e9 / double(state.iterations()));
    comparePdf(state, file, benchDir() + QStringLiteral("/process.pdf"));
}

void openModel(benchmark::State& state)
{
    const QString file = paperOf(state);
    for (auto _ : state)
        benchmark::DoNotOptimize(word::model::DocumentModel::open(file));
}

void openDocument(benchmark::State& state)
{
    const QString file = paperOf(state);
    for (auto _ : state) {
        word::DocumentPtr doc = host().Documents()->Open(file);
        doc->Close(word::wdDoNotSaveChanges);
    }
}

void saveModel(benchmark::State& state)
{
    auto model = word::model::DocumentModel::open(paperOf(state));
    for (auto _ : state)
        model->save(benchDir() + QStringLiteral("/saved.docx"));
}

void saveDocument(benchmark::State& state)
{
    word::DocumentPtr doc = host().Documents()->Open(paperOf(state));
    for (auto _ : state)
        doc->SaveAs(benchDir() + QStringLiteral("/saved.docx"));
    doc->Close(word::wdDoNotSaveChanges);
}

}  // namespace

BENCHMARK(openSave)->Name("Paper/OpenSave")->Apply(args);
BENCHMARK(openModel)->Name("PaperOpen/DocumentModel")->Apply(args);
BENCHMARK(openDocument)->Name("PaperOpen/Documents.Open")->Apply(args);
BENCHMARK(saveModel)->Name("PaperSave/DocumentModel")->Apply(args);
BENCHMARK(saveDocument)->Name("PaperSave/Document.SaveAs")->Apply(args);
BENCHMARK(print)->Name("Paper/Print")->Apply(args);
BENCHMARK(printProcess)->Name("PaperProcess/Print")->Apply(args);

// A run of the program without a person (`quillo paper.docx --save-as
// out.docx --exit`) against the same open, save and close done directly on
// the host: the ratio is what the run adds around the work, chiefly its wait
// for the program's pending work, which should cost nothing when none is
// left. The argument is the paper's length in pages (75, 150, 300).
#include "bench/support/HostBench.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/host/HostApplication.h"
#include "platform/host/Program.h"
#include "platform/word/om/Constants.h"
#include "platform/word/om/Document.h"
#include "platform/word/om/Range.h"

#include <QApplication>
#include <QString>

#include <benchmark/benchmark.h>

#include <map>
#include <memory>

using namespace quillo;
using namespace quillo::host;

namespace {

constexpr int kParagraphsPerPage = 5;

using bench::benchDir;

// A saved paper of about `pages` pages of plain paragraphs.
QString paper(int pages)
{
    static std::map<int, QString> made;
    if (auto it = made.find(pages); it != made.end())
        return it->second;
    bench::ensureHostApplication();
    QString text;
    for (int p = 0; p < pages * kParagraphsPerPage; ++p)
        text += QStringLiteral("The committee examined the records of the parish with care, and its members agreed "
                               "that the evidence supported the earlier reading of the events. Paragraph %1.\r")
                    .arg(p + 1);
    const QString file = benchDir() + QStringLiteral("/paper%1.docx").arg(pages);
    HostApplication host;
    host.setVisible(false);
    word::DocumentPtr doc = host.Documents()->Add();
    doc->Content()->InsertAfter(text);
    doc->SaveAs(file);
    doc->Close(word::wdDoNotSaveChanges);
    return made[pages] = file;
}

void args(benchmark::internal::Benchmark* b) { b->Arg(75)->Arg(150)->Arg(300)->Unit(benchmark::kMillisecond); }

// Baseline: the document opened, saved under another name and closed.
void openSaveDirectly(benchmark::State& state)
{
    const QString file = paper(int(state.range(0)));
    const QString out = benchDir() + QStringLiteral("/direct.docx");
    for (auto _ : state) {
        HostApplication host;
        host.setVisible(false);
        word::DocumentPtr doc = host.Documents()->Open(file);
        doc->SaveAs(out);
        doc->Close(word::wdDoNotSaveChanges);
    }
}

void openSaveHeadless(benchmark::State& state)
{
    ProgramOptions options;
    options.document = paper(int(state.range(0)));
    options.saveAs = benchDir() + QStringLiteral("/headless.docx");
    options.exitAfter = true;
    options.answerDefaults = true;
    for (auto _ : state) {
        HostApplication host;
        host.setVisible(false);
        if (runProgram(options, host) != 0)
            state.SkipWithError("the run failed");
    }
    setAnswerDialogsWithDefaults(false);
}

}  // namespace

BENCHMARK(openSaveDirectly)->Name("OpenSaveAs/Directly")->Apply(args);
BENCHMARK(openSaveHeadless)->Name("OpenSaveAs/HeadlessRun")->Apply(args);

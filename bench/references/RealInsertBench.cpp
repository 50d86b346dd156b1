// One more reference in a long paper, through the running program as a person
// inserts it: the real controller, model, templates and Turabian library, the
// reference form opened by the template, a new book typed into it and Insert
// clicked. The paper is built in the run (set up through its start-up dialog,
// N works pasted into its database, a footnote citing each work and each
// work's bibliography entry), once per size; each iteration inserts another
// new work whose author sorts after every entry. Only the Insert click is
// timed, as
//   FirstInsert/N  the first Insert into a paper just built (note and entry):
//                  every entry and note is read for the first time,
//   Insert/N       one more Insert into a paper the program has already
//                  inserted into (the note and the bibliography entry, the
//                  form's default),
//   InsertNote/N   the same, the note alone,
//   InsertEntry/N  the same, the bibliography entry alone,
//   InsertCitation/N an in-text citation with its entry (its first Insert,
//                  which reads every entry's author for the citation
//                  inserter, is not timed),
// at N = 10, 100 and 1,000, each reported as a ratio to N = 10.
// Paste/N pastes N bibliography entries through the toolbar's paste command
// into a new paper, as many at once as one paste takes (200), at N = 100,
// 1,000 and 2,000: the median of five pastes, as a ratio to N = 100
// (linear: 10 and 20), with the cost of one reference in milliseconds and
// as a ratio of its cost at N = 100 (linear: about 1).
// Every Insert size is measured in several rounds, the sizes taking turns,
// and the ratios are of the rounds' medians (bench/support/BenchMain.cpp): a
// moment the machine is busy with something else slows one round, not one
// size.
#include "app/Startup.h"
#include "bench/support/OffscreenApplication.h"
#include "bench/support/RunningProgram.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/host/HostApplication.h"
#include "platform/host/Program.h"
#include "platform/registry/RegistryStore.h"
#include "platform/word/om/Constants.h"
#include "platform/word/om/Application.h"
#include "platform/word/om/Footnotes.h"
#include "tests/paper/forms/ReferencePaper.h"
#include "tests/support/StyleSetting.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

using namespace quillo;
using test::ReferencePaper;

namespace {

// The running program; new papers are Turabian papers, whatever else is
// installed.
struct TurabianProgram : bench::RunningProgram {
    TurabianProgram() : RunningProgram(test::kTurabianStyle) {}
};

TurabianProgram& program() { return bench::keptToTheEnd<TurabianProgram>(); }

// Ends a benchmark with what went wrong (the message is kept to the end).
void skip(benchmark::State& state, const QString& fault)
{
    static std::string message;
    message = fault.toStdString();
    state.SkipWithError(message.c_str());
}

// The paper of the size asked for last; a new size closes it and builds
// the next.
struct Paper {
    int size = -1;
    int inserted = 0;       // new works inserted so far
    std::set<int> outputs;  // the kinds of Insert made so far (ReferencePaper::Output)
    word::DocumentPtr doc;
    std::unique_ptr<ReferencePaper> paper;
};

QString closeAll()
{
    host::HostApplication& host = *program().host;
    if (QString fault = ReferencePaper(host, nullptr).closeOpenForm(); !fault.isEmpty())
        return fault;
    for (int i = host.Documents()->Count(); i >= 1; --i)
        host.Documents()->Item(i)->Close(word::wdDoNotSaveChanges);
    host::drainEvents(10000);
    return {};
}

// A new paper in the program's window, set up through the start-up dialog.
QString newPaper(Paper& p)
{
    if (QString fault = closeAll(); !fault.isEmpty())
        return fault;
    host::HostApplication& host = *program().host;
    p.doc = host.Documents()->Add();
    host.templateModule().start();
    p.paper = std::make_unique<ReferencePaper>(host, p.doc);
    return p.paper->setUp();
}

QString paperOf(Paper& p, int n)
{
    if (p.size == n)
        return {};
    p.size = -1;
    p.inserted = 0;
    p.outputs.clear();
    if (QString fault = newPaper(p); !fault.isEmpty())
        return fault;
    if (QString fault = p.paper->fill(n); !fault.isEmpty())
        return fault;
    p.size = n;
    return {};
}

Paper& insertPaper() { return bench::keptToTheEnd<Paper>(); }

// Inserts the next new work as `output` says and checks what was written;
// only the click on Insert runs in `timed`'s time (none: not timed).
QString insertNewWork(Paper& p, ReferencePaper::Output output, benchmark::State* timed)
{
    const int boxes = program().boxes;
    const int k = p.inserted++;
    const int notes = p.doc->Footnotes()->Count();
    if (QString fault = p.paper->openFormWithNewBook(k, output); !fault.isEmpty())
        return fault;
    if (timed)
        timed->ResumeTiming();
    QString fault = p.paper->clickInsert();
    if (timed)
        timed->PauseTiming();
    p.outputs.insert(output);
    const bool note = output == ReferencePaper::NoteAndEntry || output == ReferencePaper::NoteOnly;
    const bool entry = output != ReferencePaper::NoteOnly;
    if (fault.isEmpty() && p.doc->Footnotes()->Count() != notes + (note ? 1 : 0))
        fault = QStringLiteral("the note was not written as asked");
    if (fault.isEmpty() && p.paper->bibliography().contains(ReferencePaper::newTitle(k)) != entry)
        fault = QStringLiteral("the bibliography entry was not written as asked");
    if (fault.isEmpty() && program().boxes != boxes)
        fault = QStringLiteral("a message box was shown");
    if (fault.isEmpty())
        fault = p.paper->closeOpenForm();
    return fault;
}

// One more insertion: a paper that has not had an Insert of this kind yet
// gets one first, untimed, as a paper the program has worked on has.
void insert(benchmark::State& state, ReferencePaper::Output output)
{
    const int n = int(state.range(0));
    Paper& p = insertPaper();
    // A paper turned to citations is built again for the other kinds.
    if (output != ReferencePaper::Citation && p.outputs.count(ReferencePaper::Citation))
        p.size = -1;
    QString fault = paperOf(p, n);
    if (fault.isEmpty() && !p.outputs.count(output))
        fault = insertNewWork(p, output, nullptr);
    if (!fault.isEmpty()) {
        skip(state, fault);
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        fault = insertNewWork(p, output, &state);
        state.ResumeTiming();
        if (!fault.isEmpty()) {
            skip(state, fault);
            break;
        }
    }
}

// The first insertion into a paper just built: each iteration builds its
// paper anew (untimed).
void firstInsert(benchmark::State& state)
{
    const int n = int(state.range(0));
    Paper& p = insertPaper();
    for (auto _ : state) {
        state.PauseTiming();
        p.size = -1;
        QString fault = paperOf(p, n);
        if (fault.isEmpty())
            fault = insertNewWork(p, ReferencePaper::NoteAndEntry, &state);
        state.ResumeTiming();
        if (!fault.isEmpty()) {
            skip(state, fault);
            break;
        }
    }
}

// How many times each size is pasted; the median is reported, so that a
// noisy moment of the machine does not decide the figure.
constexpr int kPasteRepetitions = 5;

// Each paste goes into a new paper of a user whose reference database is
// empty (a data folder of its own): otherwise the works an earlier paste
// stored would be there already, and the list would start with them.
QString pasteIntoNewPaper(int n, double& milliseconds)
{
    static int folders = 0;
    TurabianProgram& prog = program();
    qputenv("XDG_DATA_HOME", (prog.settings.path() + QStringLiteral("/paste%1").arg(++folders)).toLocal8Bit());
    Paper p;
    QString fault = newPaper(p);
    const int boxes = prog.boxes;
    QElapsedTimer timer;
    timer.start();
    if (fault.isEmpty())
        fault = p.paper->paste(0, n);
    milliseconds = double(timer.nsecsElapsed()) / 1e6;
    const int stored = p.paper->storedReferences();
    if (fault.isEmpty() && stored != n)
        fault = QStringLiteral("%1 of %2 references were stored").arg(stored).arg(n);
    if (fault.isEmpty() && prog.boxes != boxes)
        fault = QStringLiteral("a message box was shown");
    qputenv("XDG_DATA_HOME", (prog.settings.path() + QStringLiteral("/data")).toLocal8Bit());
    return fault;
}

// The median of kPasteRepetitions pastes of n references (the iteration's
// time), and the cost of one reference: in milliseconds and as a ratio of
// the cost of one at the smallest size (linear: about 1 at every size).
void paste(benchmark::State& state)
{
    static double perReferenceAtFirstSize = 0;
    const int n = int(state.range(0));
    double median = 0;
    QString fault;
    for (auto _ : state) {
        std::vector<double> times;
        for (int r = 0; r < kPasteRepetitions && fault.isEmpty(); ++r) {
            double ms = 0;
            fault = pasteIntoNewPaper(n, ms);
            times.push_back(ms);
        }
        if (!fault.isEmpty()) {
            skip(state, fault);
            break;
        }
        std::sort(times.begin(), times.end());
        median = times[times.size() / 2];
        state.SetIterationTime(median / 1e3);
    }
    // The pastes closed the paper the insert benchmarks build: the next one
    // builds it again.
    insertPaper().size = -1;
    if (!fault.isEmpty())
        return;
    const double perReference = median / n;
    if (perReferenceAtFirstSize == 0)
        perReferenceAtFirstSize = perReference;
    state.counters["ms_per_reference"] = perReference;
    state.counters["per_reference_x_first"] = perReference / perReferenceAtFirstSize;
}

const struct {
    const char* name;
    ReferencePaper::Output output;
} kInserts[] = {
    {"Insert", ReferencePaper::NoteAndEntry},
    {"InsertNote", ReferencePaper::NoteOnly},
    {"InsertEntry", ReferencePaper::EntryOnly},
    // Last for each paper: it turns the paper's output type to citations.
    {"InsertCitation", ReferencePaper::Citation},
};

// Rounds of every benchmark at every size, the sizes taking turns.
constexpr int kRounds = 5;

// In each round, each size's papers serve the first Insert and then the four
// kinds of Insert before the next size is built; the report groups each
// kind's sizes by name.
const bool registered = [] {
    for (int round = 0; round < kRounds; ++round) {
        for (int n : {10, 100, 1000}) {
            benchmark::RegisterBenchmark("FirstInsert", firstInsert)
                ->Arg(n)
                ->Iterations(1)
                ->Unit(benchmark::kMillisecond);
            for (const auto& kind : kInserts)
                benchmark::RegisterBenchmark(kind.name,
                                             [output = kind.output](benchmark::State& s) { insert(s, output); })
                    ->Arg(n)
                    ->Iterations(3)
                    ->Unit(benchmark::kMillisecond);
        }
    }
    benchmark::RegisterBenchmark("Paste", paste)
        ->Arg(100)
        ->Arg(1000)
        ->Arg(2000)
        ->Iterations(1)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    return true;
}();

}  // namespace

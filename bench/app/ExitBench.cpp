// Exit while the reference form a command-line macro opened is open
// (`quillo paper.docx --macro InsertReference`, then Alt+F4 in the document
// window), timed from the key press until the process has ended: with a
// service that accepts the form's request and never answers, and with none
// at all, against a service that answers (the baseline). The argument is how
// long after the form's request reached the service the key is pressed: 0
// (at once, while the request is surely out) and 1000 (a person who looked at
// the form). The paper's user is new: the request carries no change, so the
// close waits for no answer. Each iteration starts the program anew; its
// start is not timed.
//
// Needs an X server and xdotool: run it under tests/support/under-xvfb, e.g.
//     tests/support/under-xvfb build-bench/bench/app/ExitBench
#include "tests/support/FakeService.h"
#include "tests/support/RunProgram.h"
#include "tests/support/TempDir.h"
#include "tests/support/XDriving.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>

#include <benchmark/benchmark.h>

#include <chrono>
#include <optional>

using namespace quillo::test;

namespace {

constexpr int kRunsPerBenchmark = 5;
constexpr int kEndLimitMs = 30000;

enum class Service { Answering, Silent, None };

// The application whose thread waits for the service's requests; the
// environment stays as the X server's runner set it, for the program.
void ensureCoreApplication()
{
    if (QCoreApplication::instance())
        return;
    static int argc = 1;
    static char name[] = "ExitBench";
    static char* argv[] = {name, nullptr};
    new QCoreApplication(argc, argv);
}

// One run: the seconds from Alt+F4 to the end, or nothing with the reason.
std::optional<double> exitOnce(Service kind, int afterRequestMs, std::string& failure)
{
    TempDir dir;
    const QString paper = dir.file(QStringLiteral("paper.docx"));
    if (!QFile::copy(QStringLiteral(QUILLO_SOURCE_DIR "/tests/platform/word/data/lo-sample.docx"), paper)) {
        failure = "no sample paper";
        return std::nullopt;
    }
    FakeService service;
    if (kind != Service::None) {
        service.respond(kind == Service::Silent ? FakeResponse::hang() : FakeResponse::text("0"));
        setServiceAddress(dir.file(QStringLiteral("registry")), service.url(QStringLiteral("/")));
    }
    StartedProgram quillo(QStringLiteral(QUILLO_PROGRAM), dir,
                          {paper, QStringLiteral("--macro"), QStringLiteral("InsertReference")}, onTheTestsDisplay);
    const QString window = waitForWindow(quillo.processId(), QStringLiteral("^paper\\.docx - Quillo Paper$"));
    if (window.isEmpty() || waitForWindow(quillo.processId(), QStringLiteral("^QuilloPaper ")).isEmpty()) {
        failure = "the window or the form did not show";
        return std::nullopt;
    }
    if (kind != Service::None && !service.waitForRequests(1, kEndLimitMs)) {
        failure = "the form sent no request";
        return std::nullopt;
    }
    QThread::msleep(afterRequestMs);
    if (!focusWindow(window)) {
        failure = "the window took no focus";
        return std::nullopt;
    }
    QElapsedTimer took;
    took.start();
    if (!pressKeys({QStringLiteral("alt+F4")}, 0) || !quillo.waitForEnd(kEndLimitMs)) {
        failure = "Alt+F4 did not end the program";
        return std::nullopt;
    }
    return double(took.nsecsElapsed()) / 1e9;
}

void exitWith(benchmark::State& state, Service kind)
{
    ensureCoreApplication();
    if (qEnvironmentVariableIsEmpty("DISPLAY") || !xdotoolInstalled()) {
        state.SkipWithError("needs an X server and xdotool: run it under tests/support/under-xvfb");
        return;
    }
    for (auto _ : state) {
        std::string failure;
        const std::optional<double> seconds = exitOnce(kind, int(state.range(0)), failure);
        if (!seconds) {
            state.SkipWithError(failure.c_str());
            return;
        }
        state.SetIterationTime(*seconds);
    }
}

void args(benchmark::internal::Benchmark* b)
{
    b->Arg(0)->Arg(1000)->Iterations(kRunsPerBenchmark)->UseManualTime()->Unit(benchmark::kMillisecond);
}

}  // namespace

BENCHMARK_CAPTURE(exitWith, answering, Service::Answering)->Name("Exit/AnsweringService")->Apply(args);
BENCHMARK_CAPTURE(exitWith, silent, Service::Silent)->Name("Exit/SilentService")->Apply(args);
BENCHMARK_CAPTURE(exitWith, none, Service::None)->Name("Exit/NoService")->Apply(args);

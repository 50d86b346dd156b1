// What the error-trapping frame costs a procedure on the normal path: a
// plain call against the same call under a Frame with two parameters, with
// parameter tracing off (the usual case) and on.
#include "common/errortrap/rirProtector.h"

#include <benchmark/benchmark.h>

using namespace quillo;

namespace {

const Module kBench("Bench");

__attribute__((noinline)) int plain(const QString& text, int n) { return n + int(text.size()); }

__attribute__((noinline)) int framed(LibraryContext& ctx, const QString& text, int n)
{
    Frame f(ctx, kBench, "framed", {{"text", text}, {"n", n}});
    int result = 0;
    f.run([&] { result = n + int(text.size()); });
    return result;
}

void callPlain(benchmark::State& state)
{
    const QString text = QStringLiteral("reference");
    int n = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(n = plain(text, n));
}

void callFramed(benchmark::State& state, bool traceParameters)
{
    LibraryContext ctx(QStringLiteral("QuilloBench"));
    rirInitializeProtector(ctx);
    rirState(ctx).rirTraceParameters = traceParameters;
    const QString text = QStringLiteral("reference");
    int n = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(n = framed(ctx, text, n));
}

}  // namespace

BENCHMARK(callPlain)->Name("Call/plain");
BENCHMARK_CAPTURE(callFramed, off, false)->Name("Call/frame");
BENCHMARK_CAPTURE(callFramed, on, true)->Name("Call/frameTracingParameters");

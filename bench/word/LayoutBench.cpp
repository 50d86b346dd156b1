// The engine's pagination of one long paragraph: ordinary words (the
// baseline) against one word of the same length with no place to break,
// which breaks wherever the next character no longer fits. The ratio stays
// flat as the paragraph grows only when each line of the long word costs the
// same. The argument is the paragraph's length in characters.
#include "bench/support/OffscreenApplication.h"
#include "platform/word/layout/DocumentLayout.h"
#include "platform/word/om/Application.h"
#include "platform/word/om/Document.h"
#include "platform/word/om/Range.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <map>
#include <memory>

using namespace quillo;

namespace {

void ensureApplication() { bench::ensureApplication<QGuiApplication>(); }

word::DocumentPtr paragraph(int length, bool oneWord)
{
    static std::map<std::pair<int, bool>, word::DocumentPtr> made;
    if (auto it = made.find({length, oneWord}); it != made.end())
        return it->second;
    ensureApplication();
    static auto application = word::Application::create();
    QString text;
    text.reserve(length);
    const QString words = QStringLiteral("records of the parish examined with care ");
    while (text.size() < length)
        text += oneWord ? QStringLiteral("abcdefghijklmnopqrstuvwxyz") : words;
    text.truncate(length);
    word::DocumentPtr doc = application->Documents()->Add();
    doc->Content()->InsertAfter(text);
    return made[{length, oneWord}] = doc;
}

void args(benchmark::internal::Benchmark* b)
{
    b->Arg(100000)->Arg(200000)->Arg(400000)->Unit(benchmark::kMillisecond);
}

void layOut(benchmark::State& state, bool oneWord)
{
    word::DocumentPtr doc = paragraph(int(state.range(0)), oneWord);
    int pages = 0;
    for (auto _ : state) {
        word::layout::DocumentLayout layout(doc->model());
        pages = layout.pageCount();
    }
    state.counters["pages"] = pages;
}

void words(benchmark::State& state) { layOut(state, false); }
void longWord(benchmark::State& state) { layOut(state, true); }

}  // namespace

BENCHMARK(words)->Name("Paragraph/Words")->Apply(args);
BENCHMARK(longWord)->Name("Paragraph/LongWord")->Apply(args);

// The year test as the parsers run it on every word of a pasted reference:
// OutputTemplateYear::isYear, under the error-trapping frame, over mixed
// words (years, marked years, numbers, words), against a QRegularExpression
// match of four digits over the same words. Three sizes show that the cost
// grows with the number of words alone.
#include "references/template/OutputTemplateYear.h"

#include <QRegularExpression>
#include <QStringList>

#include <benchmark/benchmark.h>

using namespace quillo;

namespace {

QStringList mixedWords(int count)
{
    static const QStringList kinds{
        "1990",  "1990a",  "1990-91", "[c. 1990]", "[1990?]",    "n.d.", "forthcoming", "12",     "999", "10000",
        "45-67", "Smith,", "Press",   "May",       "University", "of",   "Chicago",     "(2001)", "pp.", "ed.",
    };
    QStringList words;
    words.reserve(count);
    for (int i = 0; i < count; ++i)
        words.append(kinds.at(i % kinds.size()));
    return words;
}

void fourDigits(benchmark::State& state)
{
    const QStringList words = mixedWords(int(state.range(0)));
    static const QRegularExpression year(QStringLiteral("\\d{4}"));
    for (auto _ : state) {
        int years = 0;
        for (const QString& word : words)
            years += year.match(word).hasMatch() ? 1 : 0;
        benchmark::DoNotOptimize(years);
    }
}

void isYear(benchmark::State& state)
{
    const QStringList words = mixedWords(int(state.range(0)));
    template_::OutputTemplateYear t;  // as other templates keep theirs: only created
    for (auto _ : state) {
        int years = 0;
        for (const QString& word : words)
            years += t.isYear(word) ? 1 : 0;
        benchmark::DoNotOptimize(years);
    }
}

}  // namespace

BENCHMARK(fourDigits)->Name("IsYear/QRegularExpression")->Arg(1000)->Arg(10000)->Arg(100000);
BENCHMARK(isYear)->Name("IsYear/OutputTemplateYear")->Arg(1000)->Arg(10000)->Arg(100000);

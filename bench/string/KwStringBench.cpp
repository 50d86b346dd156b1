// The string library's hot members against the nearest Qt built-in, on
// reference-sized texts (50 to 300 characters) and on a 1 MB text. Each
// group's Qt built-in is registered first and is the baseline of the ratio.
// The word wrap runs at three sizes against a linear baseline, so a ratio
// that stays the same from size to size shows that it grows linearly.
#include "services/string/Main2.h"

#include <QString>
#include <QStringList>

#include <benchmark/benchmark.h>

using kwstring::Main2;

namespace {

// A typical reference entry (about 190 characters).
const QString kReference =
    QStringLiteral("Smith, John A., Mary B. Jones, and Peter Miller. The History of Printing in Europe: "
                   "A Study of Early Presses, 1450-1600. 2nd ed. New York: Random House, 1999, pp. 12-34.");

// A short entry (about 60 characters) with runs of blanks.
const QString kShort = QStringLiteral("  Jones,  Mary B.\t  The  Study   of  Things.  1999,  p. 3  ");

QString megabyte()
{
    static const QString text = [] {
        QString t;
        t.reserve(1 << 20);
        while (t.size() < (1 << 20))
            t += kReference + QStringLiteral("  \t ");
        t.truncate(1 << 20);
        return t;
    }();
    return text;
}

const QString& subject(int which)
{
    static const QString big = megabyte();
    switch (which) {
    case 0:
        return kShort;
    case 1:
        return kReference;
    default:
        return big;
    }
}

void args(benchmark::internal::Benchmark* b) { b->Arg(0)->Arg(1)->Arg(2); }

void replaceQt(benchmark::State& state)
{
    const QString& text = subject(int(state.range(0)));
    for (auto _ : state) {
        QString copy = text;
        copy.replace(QStringLiteral(", "), QStringLiteral("; "));
        benchmark::DoNotOptimize(copy);
    }
}

void replaceKw(benchmark::State& state)
{
    Main2 kw;
    const QString& text = subject(int(state.range(0)));
    const QString find = QStringLiteral(", ");
    const QString with = QStringLiteral("; ");
    for (auto _ : state)
        benchmark::DoNotOptimize(kw.FastReplace(text, find, with));
}

// Search for a text that is not there: a full scan.
void inStrBinaryQt(benchmark::State& state)
{
    const QString& text = subject(int(state.range(0)));
    const QString match = QStringLiteral("Oxford");
    for (auto _ : state)
        benchmark::DoNotOptimize(text.indexOf(match, 0, Qt::CaseSensitive));
}

void inStrBinaryKw(benchmark::State& state)
{
    Main2 kw;
    const QString& text = subject(int(state.range(0)));
    const QString match = QStringLiteral("Oxford");
    for (auto _ : state)
        benchmark::DoNotOptimize(kw.searchEngine().InStr01(text, match, 1, 0));
}

void inStrTextQt(benchmark::State& state)
{
    const QString& text = subject(int(state.range(0)));
    const QString match = QStringLiteral("OXFORD");
    for (auto _ : state)
        benchmark::DoNotOptimize(text.indexOf(match, 0, Qt::CaseInsensitive));
}

void inStrTextKw(benchmark::State& state)
{
    Main2 kw;
    const QString& text = subject(int(state.range(0)));
    const QString match = QStringLiteral("OXFORD");
    for (auto _ : state) {
        qint32 index = 1;
        benchmark::DoNotOptimize(kw.hasString(text, match, index));
    }
}

void parseQt(benchmark::State& state)
{
    const QString& text = subject(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(text.split(QStringLiteral(",")));
}

void parseKw(benchmark::State& state)
{
    Main2 kw;
    const QString& text = subject(int(state.range(0)));
    const QString tokenizer = QStringLiteral(",");
    for (auto _ : state)
        benchmark::DoNotOptimize(kw.parseString(text, tokenizer));
}

void trimQt(benchmark::State& state)
{
    const QString& text = subject(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(text.simplified());
}

void trimKw(benchmark::State& state)
{
    Main2 kw;
    const QString& text = subject(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(kw.trimSpaces(text));
}

// Word wrap of `range(0)` "<br>" tags without blanks, or of as many
// characters of words; the baseline puts the wrap's joining text in place of
// every tag of the same text, one linear pass.
QString wrapSubject(const benchmark::State& state, bool tags)
{
    const int n = int(state.range(0));
    return tags ? QStringLiteral("<br>").repeated(n) : QStringLiteral("word ").repeated(n * 4 / 5);
}

void wrapQt(benchmark::State& state, bool tags)
{
    const QString text = wrapSubject(state, tags);
    const QString br = QStringLiteral("<br>");
    const QString joint = QStringLiteral(" <br>");
    for (auto _ : state) {
        QString copy = text;
        benchmark::DoNotOptimize(copy.replace(br, joint));
    }
}

void wrapKw(benchmark::State& state, bool tags)
{
    Main2 kw;
    const QString text = wrapSubject(state, tags);
    for (auto _ : state)
        benchmark::DoNotOptimize(kw.htmlWordWrap(text));
}

void wrapSizes(benchmark::internal::Benchmark* b)
{
    b->Arg(10000)->Arg(20000)->Arg(40000)->Unit(benchmark::kMillisecond);
}

}  // namespace

// Argument 0: 60 characters, 1: 190 characters, 2: 1 MB.
BENCHMARK(replaceQt)->Name("Replace/QString::replace")->Apply(args);
BENCHMARK(replaceKw)->Name("Replace/FastReplace")->Apply(args);
BENCHMARK(inStrBinaryQt)->Name("InStrBinary/QString::indexOf")->Apply(args);
BENCHMARK(inStrBinaryKw)->Name("InStrBinary/InStr01")->Apply(args);
BENCHMARK(inStrTextQt)->Name("InStrText/QString::indexOf")->Apply(args);
BENCHMARK(inStrTextKw)->Name("InStrText/hasString")->Apply(args);
BENCHMARK(parseQt)->Name("Parse/QString::split")->Apply(args);
BENCHMARK(parseKw)->Name("Parse/parseString")->Apply(args);
BENCHMARK(trimQt)->Name("Trim/QString::simplified")->Apply(args);
BENCHMARK(trimKw)->Name("Trim/trimSpaces")->Apply(args);
// Argument: number of tags (texts of 40,000 to 160,000 characters).
BENCHMARK_CAPTURE(wrapQt, tags, true)->Name("WrapTags/QString::replace")->Apply(wrapSizes);
BENCHMARK_CAPTURE(wrapKw, tags, true)->Name("WrapTags/htmlWordWrap")->Apply(wrapSizes);
BENCHMARK_CAPTURE(wrapQt, words, false)->Name("WrapWords/QString::replace")->Apply(wrapSizes);
BENCHMARK_CAPTURE(wrapKw, words, false)->Name("WrapWords/htmlWordWrap")->Apply(wrapSizes);

// Titles as every rendering capitalises them: 1,000 typed titles of 3 to 15
// words rendered in headline style by the title template, against splitting
// each title at its spaces and joining it again.
#include "references/FormattedString.h"
#include "references/template/OutputTemplateTitle.h"

#include <benchmark/benchmark.h>

#include <vector>

using namespace quillo;

namespace {

std::vector<QString> typedTitles()
{
    static const char* const kWords[] = {"the",  "war",     "of",      "worlds",      "a",    "study",  "in",
                                         "NASA", "history", "between", "self-esteem", "and",  "modern", "poetry",
                                         "for",  "under",   "e-mail",  "ancient",     "rome", "J.R.R."};
    const int wordCount = int(std::size(kWords));
    std::vector<QString> titles;
    unsigned seed = 7;
    for (int i = 0; i < 1000; ++i) {
        const int length = 3 + i % 13;
        QStringList words;
        for (int w = 0; w < length; ++w) {
            seed = seed * 1103515245u + 12345u;
            words << QString::fromLatin1(kWords[(seed >> 16) % wordCount]);
        }
        titles.push_back(words.join(QLatin1Char(' ')));
    }
    return titles;
}

void splitAndJoin(benchmark::State& state)
{
    const std::vector<QString> titles = typedTitles();
    for (auto _ : state) {
        for (const QString& t : titles) {
            QString joined = t.split(QLatin1Char(' '), Qt::SkipEmptyParts).join(QLatin1Char(' '));
            benchmark::DoNotOptimize(joined);
        }
    }
}

void headline(benchmark::State& state)
{
    const std::vector<QString> titles = typedTitles();
    auto scratch = std::make_shared<reference::FormattedString>();
    scratch->Reset();
    template_::OutputTemplateTitle t;
    t.Initialize(scratch);
    t.Reset({.useItalicFont = true,
             .squareBracketsForTranslation = true,
             .sentenceCapitalization = false,
             .capitalizeHyphenatedWord = true,
             .BookAndArticleRule = QString(),
             .SupportPeriodicalTypes = false,
             .supportBookTypes = true});
    for (auto _ : state) {
        for (const QString& title : titles) {
            t.setTitle(title);
            benchmark::DoNotOptimize(t.toString());
        }
    }
}

}  // namespace

BENCHMARK(splitAndJoin)->Name("Titles1000/splitAndJoin");
BENCHMARK(headline)->Name("Titles1000/OutputTemplateTitle");

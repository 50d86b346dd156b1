// What a hover over a word waits for: the dictionary model's lookup of a word
// it does not hold (through Word's proofing tools over Debian's thesaurus),
// against Word's own synonym information of the same word as baseline, with
// room for 5, 20 and 40 menu entries; and a lookup the one-word cache
// answers, against the miss. The words cycle, so each miss follows another
// word.
#include "bench/support/OffscreenApplication.h"
#include "helpers/word/CommonWordInteractionFunctions.h"
#include "platform/host/HostApplication.h"
#include "typing/keyvant/Library.h"
#include "typing/keyvant/dictionary/DictionaryModel.h"
#include "typing/keyvant/dictionary/Globals.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <map>
#include <memory>

using namespace quillo;

namespace {

const QStringList kWords{"large", "happy", "run",   "house", "good",  "time",  "make",  "small", "work",  "great",
                         "light", "right", "place", "clear", "hard",  "open",  "free",  "close", "strong", "quick"};

struct KeptWord {
    KeptWord()
    {
        bench::ensureApplication<QApplication>();
        word = std::make_unique<host::HostApplication>();
        CommonWordInteractionFunctions::Initialize(keyvant::context(), word.get());
        keyvant::Globals::Initialize(QStringLiteral("QuilloXray"));
        // Word's proofing tools, whether or not the outside dictionary could start.
        keyvant::dictionaryBackEnds().outsideDictionary = [] { return keyvant::DictionarySourcePtr(); };
    }
    std::unique_ptr<host::HostApplication> word;
};

keyvant::dictionaryModel& modelWith(qint16 maxEntries)
{
    bench::keptToTheEnd<KeptWord>();
    static std::map<qint16, std::unique_ptr<keyvant::dictionaryModel>> models;
    auto& model = models[maxEntries];
    if (!model) {
        model = std::make_unique<keyvant::dictionaryModel>();
        model->Initialize(QStringLiteral("Vendrake"), QStringLiteral("QuilloPaper"), QStringLiteral("QuilloXray"),
                          maxEntries);
    }
    return *model;
}

void entryCounts(benchmark::internal::Benchmark* b) { b->Arg(5)->Arg(20)->Arg(40)->Unit(benchmark::kMicrosecond); }

// Baseline: Word's synonym information of the word alone.
void hostSynonymInfo(benchmark::State& state)
{
    KeptWord& kept = bench::keptToTheEnd<KeptWord>();
    qsizetype next = 0;
    for (auto _ : state) {
        host::SynonymInfoPtr info = kept.word->synonymInfo(kWords.at(next++ % kWords.size()));
        benchmark::DoNotOptimize(info->MeaningCount());
    }
}

void modelMiss(benchmark::State& state)
{
    keyvant::dictionaryModel& model = modelWith(qint16(state.range(0)));
    qsizetype next = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(model.syncToWord(kWords.at(next++ % kWords.size())));
}

void modelHit(benchmark::State& state)
{
    keyvant::dictionaryModel& model = modelWith(qint16(state.range(0)));
    model.syncToWord(QStringLiteral("large"));
    for (auto _ : state)
        benchmark::DoNotOptimize(model.syncToWord(QStringLiteral("large")));
}

}  // namespace

BENCHMARK(hostSynonymInfo)->Name("Lookup/HostSynonymInfo")->Apply(entryCounts);
BENCHMARK(modelMiss)->Name("Lookup/ModelMiss")->Apply(entryCounts);
BENCHMARK(modelMiss)->Name("Hover/Miss")->Apply(entryCounts);
BENCHMARK(modelHit)->Name("Hover/Hit")->Apply(entryCounts);

// What a hover over a word waits for: the dictionary model's lookup of a word
// it does not hold (through Word's proofing tools over Debian's thesaurus),
// against Word's own synonym information of the same word as baseline, with
// room for 5, 20 and 40 menu entries; and a lookup the one-word cache
// answers, against the miss. The words cycle, so each miss follows another
// word. And the outside dictionary's load over WordNet, against the
// component's own count of the word's senses as baseline, with bounds 5, 20
// and 40: reading stops when the list is full, so the large bound costs
// little more than the small.
#include "bench/support/OffscreenApplication.h"
#include "helpers/word/CommonWordInteractionFunctions.h"
#include "platform/host/HostApplication.h"
#include "typing/keyvant/Library.h"
#include "typing/keyvant/dictionary/DictionaryModel.h"
#include "typing/keyvant/dictionary/DictionaryWordWeb.h"
#include "platform/automation/ObjectFactory.h"
#include "platform/wordnet/WordNetDictionary.h"
#include <QTemporaryDir>
#include "typing/keyvant/dictionary/Globals.h"

#include <QApplication>
#include <QDir>
#include <QFile>

#include <benchmark/benchmark.h>

#include <map>
#include <memory>

using namespace quillo;

namespace {

const QStringList kWords{"large", "happy", "run",   "house", "good", "time", "make", "small", "work",   "great",
                         "light", "right", "place", "clear", "hard", "open", "free", "close", "strong", "quick"};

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

// The outside dictionary over WordNet, opened on a word list of its own.
struct OpenWordWeb {
    OpenWordWeb()
    {
        bench::keptToTheEnd<KeptWord>();
        registerQuilloWordNet(ObjectFactory::instance());
        const QString folder = dir.path() + QStringLiteral("/");
        QDir().mkpath(folder + QStringLiteral("Vendrake/QuilloPaper"));
        QFile list(folder + QStringLiteral("Vendrake/QuilloPaper/QuilloXray.dic"));
        list.open(QIODevice::WriteOnly);
        list.write(wordnet::kWordListSignature);
        list.close();
        keyvant::wordListProgramFiles() = [folder] { return folder; };
        QString lastDefinition;
        source.IInitialize(keyvant::kDictionaryLocale, QStringLiteral("Vendrake"), QStringLiteral("QuilloPaper"),
                           QStringLiteral("QuilloXray"), lastDefinition);
        component = ObjectFactory::instance().createAs<wordnet::IWordWebComponent>(
            QString::fromLatin1(wordnet::kWordWebProgId));
        component->Open(list.fileName());
    }
    QTemporaryDir dir;
    keyvant::DictionaryWordWeb source;
    std::shared_ptr<wordnet::IWordWebComponent> component;
};

// Baseline: the component's own count of the word's senses.
void componentCount(benchmark::State& state)
{
    OpenWordWeb& open = bench::keptToTheEnd<OpenWordWeb>();
    qsizetype next = 0;
    for (auto _ : state) {
        open.component->LookupWord(kWords.at(next++ % kWords.size()), wordnet::kEveryWordType, -1);
        qint16 count = 0;
        open.component->GetCount(wordnet::kDefinitions, count);
        benchmark::DoNotOptimize(count);
    }
}

void wordWebLoad(benchmark::State& state)
{
    OpenWordWeb& open = bench::keptToTheEnd<OpenWordWeb>();
    qsizetype next = 0;
    for (auto _ : state) {
        keyvant::DictionaryEntries entries;
        benchmark::DoNotOptimize(
            open.source.ILoadModel(kWords.at(next++ % kWords.size()), entries, qint16(state.range(0) - 1)));
    }
}

}  // namespace

BENCHMARK(componentCount)->Name("Load/ComponentCount")->Apply(entryCounts);
BENCHMARK(wordWebLoad)->Name("Load/WordWeb")->Apply(entryCounts);
BENCHMARK(hostSynonymInfo)->Name("Lookup/HostSynonymInfo")->Apply(entryCounts);
BENCHMARK(modelMiss)->Name("Lookup/ModelMiss")->Apply(entryCounts);
BENCHMARK(modelMiss)->Name("Hover/Miss")->Apply(entryCounts);
BENCHMARK(modelHit)->Name("Hover/Hit")->Apply(entryCounts);

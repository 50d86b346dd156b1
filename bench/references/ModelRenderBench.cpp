// Whether an author has other titles among a kind's stored references, as
// every citation rendering asks: the model's hasOtherTitlesByAuthor over N
// stored books none of which has the entry's author (the whole collection is
// read), against comparing the same records' authors in a plain loop. N is
// 250, 500 and 1,000: a time that grows faster than N shows in the trend of
// the times and of the ratio.
#include "platform/automation/ObjectFactory.h"
#include "platform/word/om/Application.h"
#include "platform/word/om/Document.h"
#include "references/model/KwRefModel.h"
#include "references/record/ModelWrapper.h"
#include "references/template/Main2.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <benchmark/benchmark.h>

using namespace quillo;
using namespace quillo::reference;

namespace {

const QStringList kRenderBookSettings = {"Book", "15,Chapter title,16,Multi-vol.,12,Editor,7,False",
                                         "-1",   "True",
                                         "True", "-2",
                                         "True", "yyyy",
                                         "",     "False",
                                         "True", "True"};
constexpr int kRenderBookSlots = 21;

struct RenderBench {
    std::shared_ptr<word::Application> app = word::Application::create();
    std::shared_ptr<KwRefModel> model = std::make_shared<KwRefModel>(std::weak_ptr<IKwRefModelController>());
    QList<ModelWrapperPtr> stored;

    explicit RenderBench(int n)
    {
        registerQuilloTemplate(ObjectFactory::instance());
        auto keys = std::make_shared<Dictionary>();
        for (int i = 0; i < kRenderBookSlots; ++i)
            keys->Add(QStringLiteral("k%1").arg(i), qint16(i));
        model->Initialize(0, app->Documents()->Add()->Variables(), nullptr, StringArray::fromList(kRenderBookSettings),
                          Array<qint16>::fromList({0, 1, 8, 3}), 0, Array<qint16>::fromList({0, 1, 2, 3}), keys);
        for (int i = 0; i < n; ++i) {
            ModelWrapperPtr record = model->build();
            record->setTitle(QStringLiteral("Title %1").arg(i));
            record->setAuthor(QStringLiteral("Author %1, Given").arg(i));
            model->referenceItems()->Add(QStringLiteral("B_%1").arg(100000 + i), Variant(ObjectPtr(record)));
            stored << record;
        }
        model->currentItem()->setTitle(QStringLiteral("Mine"));
        model->currentItem()->setAuthor(QStringLiteral("Nobody, Else"));
    }
};

void args(benchmark::internal::Benchmark* b) { b->Arg(250)->Arg(500)->Arg(1000)->Unit(benchmark::kMicrosecond); }

void compareAuthorsInAPlainLoop(benchmark::State& state)
{
    RenderBench bench(int(state.range(0)));
    const QString author = bench.model->currentItem()->author();
    for (auto _ : state) {
        bool found = false;
        for (const ModelWrapperPtr& record : bench.stored)
            found = found || record->author() == author;
        benchmark::DoNotOptimize(found);
    }
}

void hasOtherTitlesByAuthor(benchmark::State& state)
{
    RenderBench bench(int(state.range(0)));
    if (bench.model->hasOtherTitlesByAuthor(*bench.model->currentItem())) {
        state.SkipWithError("no stored record has the entry's author");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(bench.model->hasOtherTitlesByAuthor(*bench.model->currentItem()));
}

}  // namespace

BENCHMARK(compareAuthorsInAPlainLoop)->Apply(args);
BENCHMARK(hasOtherTitlesByAuthor)->Apply(args);
BENCHMARK_MAIN();

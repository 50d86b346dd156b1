// The periods of month abbreviations cut from a pasted text before the
// style parses it: the model's stripPeriodsFromDates over N dates
// ("Jan. 5 Sept. 9 " repeated), against QString::replace making the same
// cuts over the same text. N is 500, 1,000 and 2,000 (up to 30,000
// characters): a time that grows faster than N shows in the trend.
#include "platform/automation/ObjectFactory.h"
#include "platform/word/om/Application.h"
#include "platform/word/om/Document.h"
#include "references/model/KwRefModel.h"
#include "references/template/Main2.h"

#include <QString>
#include <QStringList>

#include <benchmark/benchmark.h>

using namespace quillo;
using namespace quillo::reference;

namespace {

const QStringList kSyncBookSettings = {"Book", "15,Chapter title,16,Multi-vol.,12,Editor,7,False",
                                       "-1",   "True",
                                       "True", "-2",
                                       "True", "yyyy",
                                       "",     "False",
                                       "True", "True"};
constexpr int kSyncBookSlots = 21;

std::shared_ptr<KwRefModel> syncBookModel(const word::DocumentPtr& doc)
{
    registerQuilloTemplate(ObjectFactory::instance());
    auto keys = std::make_shared<Dictionary>();
    for (int i = 0; i < kSyncBookSlots; ++i)
        keys->Add(QStringLiteral("k%1").arg(i), qint16(i));
    auto model = std::make_shared<KwRefModel>(std::weak_ptr<IKwRefModelController>());
    model->Initialize(0, doc->Variables(), nullptr, StringArray::fromList(kSyncBookSettings),
                      Array<qint16>::fromList({0, 1, 8, 3}), 0, Array<qint16>::fromList({0, 1, 2, 3}), keys);
    return model;
}

QString datesText(int n) { return QStringLiteral("Jan. 5 Sept. 9 ").repeated(n); }

void args(benchmark::internal::Benchmark* b) { b->Arg(500)->Arg(1000)->Arg(2000)->Unit(benchmark::kMicrosecond); }

void replaceOverTheSameText(benchmark::State& state)
{
    const QString text = datesText(int(state.range(0)));
    for (auto _ : state) {
        QString str = text;
        str.replace(QStringLiteral("Jan. "), QStringLiteral("Jan "));
        str.replace(QStringLiteral("Sept. "), QStringLiteral("Sept "));
        benchmark::DoNotOptimize(str);
    }
}

void stripPeriodsFromDates(benchmark::State& state)
{
    auto app = word::Application::create();
    auto model = syncBookModel(app->Documents()->Add());
    const QString text = datesText(int(state.range(0)));
    QString check = text;
    model->stripPeriodsFromDates(check, 0);
    if (check != QStringLiteral("Jan 5 Sept 9 ").repeated(int(state.range(0)))) {
        state.SkipWithError("the cuts differ from the baseline's");
        return;
    }
    for (auto _ : state) {
        QString str = text;
        model->stripPeriodsFromDates(str, 0);
        benchmark::DoNotOptimize(str);
    }
}

}  // namespace

BENCHMARK(replaceOverTheSameText)->Apply(args);
BENCHMARK(stripPeriodsFromDates)->Apply(args);
BENCHMARK_MAIN();

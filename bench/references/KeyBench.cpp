// Reference keys as every store, load and list refresh makes them: the
// internal, display and shared-database keys of N book records through the
// model's KeyStr, against zlib's crc32 over the same bytes (the lower-cased
// UTF-16 texts of the internal and shared keys). N is 2,500, 5,000 and
// 10,000: a time that grows faster than N shows in the trend of the times.
#include "platform/automation/ObjectFactory.h"
#include "platform/word/om/Application.h"
#include "platform/word/om/Document.h"
#include "references/model/KwRefModel.h"
#include "references/record/ModelWrapper.h"
#include "references/template/Main2.h"

#include <QString>
#include <QStringList>

#include <benchmark/benchmark.h>
#include <zlib.h>

using namespace quillo;
using namespace quillo::reference;

namespace {

const QStringList kBookSettings = {"Book", "15,Chapter title,16,Multi-vol.,12,Editor,7,False",
                                   "-1",   "True",
                                   "True", "-2",
                                   "True", "yyyy",
                                   "",     "False",
                                   "True", "True"};
constexpr int kBookSlots = 21;

std::shared_ptr<KwRefModel> bookModel(const word::DocumentPtr& doc)
{
    registerQuilloTemplate(ObjectFactory::instance());
    auto keys = std::make_shared<Dictionary>();
    for (int i = 0; i < kBookSlots; ++i)
        keys->Add(QStringLiteral("k%1").arg(i), qint16(i));
    auto model = std::make_shared<KwRefModel>(std::weak_ptr<IKwRefModelController>());
    model->Initialize(0, doc->Variables(), nullptr, StringArray::fromList(kBookSettings),
                      Array<qint16>::fromList({0, 1, 8, 3}), 0, Array<qint16>::fromList({0, 1, 2, 3}), keys);
    return model;
}

QList<ModelWrapperPtr> records(KwRefModel& model, int n)
{
    QList<ModelWrapperPtr> out;
    for (int i = 0; i < n; ++i) {
        ModelWrapperPtr r = model.build();
        r->setTitle(QStringLiteral("The Origins of Totalitarianism, Volume %1").arg(i));
        r->setAuthor(QStringLiteral("Arendt, Hannah %1").arg(i % 97));
        r->setValue(8, QString::number(1900 + i % 120));
        r->setValue(3, QStringLiteral("Paper1"));
        out.append(r);
    }
    return out;
}

QByteArray utf16Bytes(const QString& text)
{
    const QString lower = text.toLower();
    return QByteArray(reinterpret_cast<const char*>(lower.utf16()), lower.size() * 2);
}

void args(benchmark::internal::Benchmark* b) { b->Arg(2500)->Arg(5000)->Arg(10000)->Unit(benchmark::kMillisecond); }

void zlibOverTheSameBytes(benchmark::State& state)
{
    auto app = word::Application::create();
    auto model = bookModel(app->Documents()->Add());
    QList<QByteArray> texts;
    for (const ModelWrapperPtr& r : records(*model, int(state.range(0)))) {
        const QStringList key{r->title(), r->author(), r->value(8)};
        texts << utf16Bytes(key.join(QChar(0x0008)));
        texts << utf16Bytes((QStringList{QStringLiteral("B")} + key + QStringList{QStringLiteral("0")}).join(' '));
    }
    for (auto _ : state) {
        uLong sum = 0;
        for (const QByteArray& t : texts)
            sum += crc32(crc32(0L, Z_NULL, 0), reinterpret_cast<const Bytef*>(t.constData()), uInt(t.size()));
        benchmark::DoNotOptimize(sum);
    }
}

void keyStrOfThreeTypes(benchmark::State& state)
{
    auto app = word::Application::create();
    auto model = bookModel(app->Documents()->Add());
    const QList<ModelWrapperPtr> recs = records(*model, int(state.range(0)));
    for (auto _ : state) {
        qsizetype total = 0;
        for (const ModelWrapperPtr& r : recs)
            total += model->KeyStr(*r, 1).size() + model->KeyStr(*r, 0).size() + model->KeyStr(*r, 2).size();
        benchmark::DoNotOptimize(total);
    }
}

}  // namespace

BENCHMARK(zlibOverTheSameBytes)->Name("Keys/ZlibCrc32")->Apply(args);
BENCHMARK(keyStrOfThreeTypes)->Name("Keys/KeyStr")->Apply(args);

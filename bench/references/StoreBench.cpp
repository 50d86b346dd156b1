// Storing references in a document and reading them back, as a paper's
// references are written while the user works and read when it opens:
// N references of mixed lengths (every tenth one of 25 chunks) through the
// document store, against writing and reading the same payloads as one
// plain variable each. N is 250, 500 and 1,000: a time that grows faster
// than N shows in the trend of the times and of the ratio.
#include "platform/word/om/Application.h"
#include "platform/word/om/Document.h"
#include "platform/word/om/Variables.h"
#include "references/record/ModelWrapper.h"
#include "references/store/Serializer.h"

#include <QString>
#include <QStringList>

#include <benchmark/benchmark.h>

using namespace quillo;
using namespace quillo::reference;

namespace {

const QString kBookInit = QStringLiteral("15,Chapter title,16,Multi-vol.,12,Editor,7,False");
constexpr qint16 kBookUpper = 20;

// The book's stored slot order.
Array<qint16> bookSlots()
{
    return Array<qint16>::fromList({2, 0, 1, 7, 20, 13, 10, 17, 18, 8, 19, 12, 11, 16, 5, 4, 6, 14, 15, 3, 9});
}

struct Reference {
    QString key;
    StringArray values;
};

// N book references; the title sets the length (every tenth near 8,000
// characters, the others between 100 and 1,500).
QList<Reference> references(int n)
{
    QList<Reference> out;
    for (int i = 0; i < n; ++i) {
        StringArray values(0, kBookUpper);
        const int length = i % 10 == 0 ? 7800 : 60 + (i * 137) % 1400;
        QString title;
        for (int k = 0; k < length; ++k)
            title += QChar(char16_t(u'a' + (i + k) % 26));
        values(0) = title;
        values(1) = QStringLiteral("Author %1").arg(i);
        values(3) = QStringLiteral("Paper1");
        values(8) = QString::number(1900 + i % 120);
        out.append({QStringLiteral("B_%1").arg(100000 + i), values});
    }
    return out;
}

void args(benchmark::internal::Benchmark* b)
{
    b->Arg(250)->Arg(500)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(3);
}

void plainVariables(benchmark::State& state)
{
    const QList<Reference> refs = references(int(state.range(0)));
    Serializer joiner;
    auto app = word::Application::create();
    joiner.Initialize(QStringLiteral("Book"), nullptr, bookSlots(), app->Documents()->Add()->Variables());
    QStringList payloads;
    for (const Reference& r : refs)
        payloads << joiner.valuesToSerializationString(r.values);
    for (auto _ : state) {
        word::DocumentPtr doc = app->Documents()->Add();
        word::VariablesPtr vars = doc->Variables();
        for (qsizetype i = 0; i < refs.size(); ++i)
            vars->Add(refs[i].key, payloads[i]);
        qsizetype total = 0;
        for (const Reference& r : refs)
            total += vars->Item(r.key)->Value().size();
        benchmark::DoNotOptimize(total);
        doc->Close();
    }
}

void documentStore(benchmark::State& state)
{
    const QList<Reference> refs = references(int(state.range(0)));
    auto app = word::Application::create();
    auto record = std::make_shared<ModelWrapper>(reference::RecordController());
    record->InitializeFromInitString(kBookInit, kBookUpper);
    for (auto _ : state) {
        word::DocumentPtr doc = app->Documents()->Add();
        Serializer writer;
        writer.Initialize(QStringLiteral("Book"), nullptr, bookSlots(), doc->Variables());
        for (const Reference& r : refs)
            writer.serialize(r.key, {}, r.values, {}, {}, 0, kCurrentFileVersion);
        // Reading as a document opens: a new store over the variables.
        Serializer reader;
        reader.Initialize(QStringLiteral("Book"), nullptr, bookSlots(), doc->Variables());
        int read = 0;
        for (const Reference& r : refs)
            read += reader.Read(r.key, *record, kCurrentFileVersion) ? 1 : 0;
        if (read != refs.size())
            state.SkipWithError("a reference did not read back");
        doc->Close();
    }
}

}  // namespace

BENCHMARK(plainVariables)->Name("StoreAndRead/PlainVariables")->Apply(args);
BENCHMARK(documentStore)->Name("StoreAndRead/Serializer")->Apply(args);

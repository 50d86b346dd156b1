// Storing a paper's references again in the local shared database before a
// synchronisation: the controller's writeModelToRevizeRodeziro over N stored
// books (each stored anew through the document store and handed to the
// database worker, an in-memory one here), against joining every book's
// values into its payload once. N is 100, 500 and 1,000: storing grows
// linearly when the ratio stays flat and the times grow tenfold. The
// "per_record" column is one record's share of the time (at most 0.2 ms).
#include "bench/support/OffscreenApplication.h"
#include "bench/support/ReferenceHost.h"
#include "bench/support/ReferenceStandIns.h"
#include "helpers/word/CommonPropertyFunctions.h"
#include "helpers/word/FormatterMetaData.h"
#include "platform/automation/ObjectFactory.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/host/HostApplication.h"
#include "platform/word/om/Document.h"
#include "platform/word/om/Variables.h"
#include "references/Library.h"
#include "references/Main2.h"
#include "references/controller/Collaborators.h"
#include "references/controller/KwRefController.h"
#include "references/database/ISerializerKwDb.h"
#include "references/interfaces/IReferenceBuilder.h"
#include "references/interfaces/IReferenceBuilderSource.h"
#include "references/model/KwRefModel.h"
#include "references/record/ModelWrapper.h"
#include "references/shareddb/SerializerRevizeRodeziro.h"
#include "references/store/Serializer.h"
#include "references/template/Main2.h"
#include "services/properties/Main2.h"
#include "tests/support/StoredFieldLists.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <map>
#include <utility>

using namespace quillo;
using namespace quillo::reference;

namespace {

// A database worker that keeps the records in memory and writes nothing.
class MemoryWorker : public ISerializerKwDb {
public:
    void Initialize(const QString&, const KwDbCallbackStubPtr&, const ObjectPtr&) override { records.clear(); }
    void LoadDatabase(bool, bool) override {}
    QString add(const QString&, const QString& kwdbKey, const QString& payload, qint32, QString& keywords, bool, bool,
                bool) override
    {
        QString& stored = records[kwdbKey];
        QString old = std::exchange(stored, keywords);
        benchmark::DoNotOptimize(payload);
        return old;
    }
    void update(const QString&, const QString&) override {}
    bool remove(const QString& kwdbKey) override { return records.erase(kwdbKey) > 0; }
    bool exists(const QString& kwdbKey) override { return records.count(kwdbKey) > 0; }
    QString getPayload(const QString&, qint16, QString&) override { return {}; }
    bool hasDeferredRevizeRodeziroUpdates() override { return false; }
    void RevizeRodeziroExecuteDeferredUpdates() override {}
    void synchronize(bool, bool) override {}
    void writeToPermanentStorage() override {}
    std::map<QString, QString> records;
};

// One running library with one document per size, filled once.
struct Library {
    std::unique_ptr<host::HostApplication> word;
    std::shared_ptr<properties::Main2> store;
    std::map<int, word::DocumentPtr> documents;

    Library()
    {
        bench::startReferenceHost(word, store);
        registerQuilloTemplate(ObjectFactory::instance());
        auto style = std::make_shared<bench::BenchStyle>();
        ObjectFactory::instance().registerClass(QStringLiteral("QuilloFormatTurabian.Main2"), QString(),
                                                [style] { return style; });
        collaborators().footnoteForm = [] { return std::make_shared<bench::BenchForm>(); };
        serializerKwDbFactory() = [] { return std::make_shared<MemoryWorker>(); };
        initializeLibrary(word.get(), store, nullptr);
    }

    // The library ends before its context does.
    ~Library()
    {
        terminateLibrary();
        host::setMessageBoxAnswerer({});
    }

    // The document of N stored books, made the first time it is asked for.
    word::DocumentPtr document(int n)
    {
        word::DocumentPtr& doc = documents[n];
        if (doc)
            return doc;
        doc = word->Documents()->Add();
        doc->Activate();
        auto c = installedController();
        c->clearAllVariables();
        c->Initialize();
        StringArray keys;
        c->changeModel(0, keys, false);
        const KwRefModelPtr books = c->currentModel();
        for (int i = 0; i < n; ++i) {
            books->setCurrentItem(books->build());
            books->currentItem()->setTitle(QStringLiteral("Title number %1").arg(i));
            books->currentItem()->setAuthor(QStringLiteral("Author%1, Jane").arg(i));
            bool existing = false;
            c->UpdateModel(existing);
        }
        return doc;
    }
};

Library& library() { return bench::keptToTheEnd<Library>(); }

// The controller on the paper of N books, its references loaded.
KwRefModelPtr booksOf(int n)
{
    const word::DocumentPtr doc = library().document(n);
    doc->Activate();
    auto c = installedController();
    c->clearAllVariables();
    c->Initialize();
    c->LoadEverything();
    return c->modelEntry(0);
}

void args(benchmark::internal::Benchmark* b) { b->Arg(100)->Arg(500)->Arg(1000)->Unit(benchmark::kMillisecond); }

void joinPayloads(benchmark::State& state)
{
    const int n = int(state.range(0));
    const KwRefModelPtr books = booksOf(n);
    if (!books || books->referenceItems()->Count() != n) {
        state.SkipWithError("the model does not hold every reference");
        return;
    }
    for (auto _ : state) {
        qsizetype total = 0;
        for (const Variant& item : books->referenceItems()->Items()) {
            StringArray values;
            std::dynamic_pointer_cast<ModelWrapper>(item.object())->getValues(values);
            total += books->serializer()->valuesToSerializationString(values).size();
        }
        benchmark::DoNotOptimize(total);
    }
}

void writeModel(benchmark::State& state)
{
    const int n = int(state.range(0));
    const KwRefModelPtr books = booksOf(n);
    if (!books || books->referenceItems()->Count() != n) {
        state.SkipWithError("the model does not hold every reference");
        return;
    }
    auto c = installedController();
    for (auto _ : state)
        c->writeModelToRevizeRodeziro(false);
    state.counters["per_record"] =
        benchmark::Counter(double(n), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

}  // namespace

BENCHMARK(joinPayloads)->Name("StoreAgain/JoinPayloads")->Apply(args);
BENCHMARK(writeModel)->Name("StoreAgain/WriteModelToRevizeRodeziro")->Apply(args);

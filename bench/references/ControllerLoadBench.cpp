// Opening a paper: the reference controller's LoadEverything over a document
// that holds N stored book references (every fifth with notes long enough to
// take several variables), against reading every variable of the same
// document once. N is 100, 500 and 1,000: loading grows linearly when the
// ratio stays flat and the times grow tenfold from 100 to 1,000.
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
#include "references/interfaces/IReferenceBuilder.h"
#include "references/interfaces/IReferenceBuilderSource.h"
#include "references/model/KwRefModel.h"
#include "references/record/ModelWrapper.h"
#include "references/template/Main2.h"
#include "services/properties/Main2.h"
#include "tests/support/StoredFieldLists.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <map>

using namespace quillo;
using namespace quillo::reference;

namespace {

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
            if (i % 5 == 0)
                books->currentItem()->setValue(4, QString(900, QChar(u'a' + i % 26)));
            bool existing = false;
            c->UpdateModel(existing);
        }
        return doc;
    }
};

Library& library() { return bench::keptToTheEnd<Library>(); }

void args(benchmark::internal::Benchmark* b) { b->Arg(100)->Arg(500)->Arg(1000)->Unit(benchmark::kMillisecond); }

void readVariables(benchmark::State& state)
{
    const word::DocumentPtr doc = library().document(int(state.range(0)));
    for (auto _ : state) {
        word::VariablesPtr vars = doc->Variables();
        qsizetype total = 0;
        for (int i = 1; i <= vars->Count(); ++i)
            total += vars->Item(i)->Value().size();
        benchmark::DoNotOptimize(total);
    }
}

void loadEverything(benchmark::State& state)
{
    const int n = int(state.range(0));
    const word::DocumentPtr doc = library().document(n);
    doc->Activate();
    auto c = installedController();
    for (auto _ : state) {
        c->clearAllVariables();
        c->LoadEverything();
    }
    const KwRefModelPtr books = c->modelEntry(0);
    if (!books || books->referenceItems()->Count() != n)
        state.SkipWithError("not every reference was loaded");
}

}  // namespace

BENCHMARK(readVariables)->Name("OpenPaper/ReadVariables")->Apply(args);
BENCHMARK(loadEverything)->Name("OpenPaper/LoadEverything")->Apply(args);

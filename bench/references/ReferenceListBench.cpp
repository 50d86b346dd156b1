// Rebuilding the reference form's list for a kind whose model holds N stored
// books (ReinitializeReferenceListView: the captions from the entry-frame
// container, the rows appended through the column resizer, one sort, the
// current-entry row, and the search for the current entry's row), against
// filling a QTreeWidget directly with the same rows, sorting it once and
// putting a first row on top. N is 500, 1,000 and 2,000: the rebuild grows
// linearly when the ratio stays flat and its times double from size to size.
#include "bench/support/OffscreenApplication.h"
#include "bench/support/ReferenceHost.h"
#include "bench/support/ReferenceStandIns.h"
#include "platform/automation/ObjectFactory.h"
#include "platform/forms/ListView.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/host/HostApplication.h"
#include "platform/word/om/Document.h"
#include "references/Library.h"
#include "references/Main2.h"
#include "references/controller/Collaborators.h"
#include "references/controller/KwRefController.h"
#include "references/form/FootnoteForm.h"
#include "references/frames/Main2.h"
#include "references/model/KwRefModel.h"
#include "references/record/ModelWrapper.h"
#include "references/template/Main2.h"
#include "services/properties/Main2.h"

#include <QApplication>
#include <QTreeWidget>

#include <benchmark/benchmark.h>

using namespace quillo;
using namespace quillo::reference;

namespace {

constexpr int kMostReferences = 2000;

// The library started with the real form, one document holding 2,000
// stored books, and the display keys the book model hands the form.
struct ListPaper {
    std::unique_ptr<host::HostApplication> word;
    std::shared_ptr<properties::Main2> store;
    word::DocumentPtr doc;
    FootnoteForm* form = nullptr;
    StringArray keys;

    ListPaper()
    {
        bench::startReferenceHost(word, store);
        registerQuilloTemplate(ObjectFactory::instance());
        registerQuilloReferenceFrame(ObjectFactory::instance());
        auto style = std::make_shared<bench::BenchStyle>();
        ObjectFactory::instance().registerClass(QStringLiteral("QuilloFormatTurabian.Main2"), QString(),
                                                [style] { return style; });
        collaborators().footnoteForm = [] { return makeFootnoteForm(installedController); };
        initializeLibrary(word.get(), store, nullptr);
        doc = word->Documents()->Add();
        auto c = installedController();
        c->HandleCreateDocument();
        form = dynamic_cast<FootnoteForm*>(footnoteForm().get());
        c->changeModel(0, keys, false);
        const KwRefModelPtr books = c->currentModel();
        // Titles in no order, so that the sort has work to do.
        for (int i = 0; i < kMostReferences; ++i) {
            books->setCurrentItem(books->build());
            books->currentItem()->setTitle(QStringLiteral("Title %1").arg((i * 7919) % kMostReferences));
            books->currentItem()->setAuthor(QStringLiteral("Author%1, Jane").arg(i % 97));
            books->currentItem()->setValue(8, QString::number(1800 + i % 200));
            bool existing = false;
            c->UpdateModel(existing);
        }
        books->clearUnsavedEntry();
        books->ResetModel(QString(), false);
        c->changeModel(0, keys, false);
    }

    // The first n display keys.
    StringArray firstKeys(int n) const { return StringArray::fromList(keys.values().mid(0, n)); }
};

ListPaper& listPaper() { return bench::keptToTheEnd<ListPaper>(); }

void args(benchmark::internal::Benchmark* b)
{
    b->Arg(500)->Arg(1000)->Arg(kMostReferences)->Unit(benchmark::kMillisecond);
}

void treeWidgetBaseline(benchmark::State& state)
{
    const StringArray keys = listPaper().firstKeys(int(state.range(0)));
    QTreeWidget tree;
    tree.setColumnCount(4);
    const QStringList first{QStringLiteral("<current unsaved entry>"), QString(), QString(), QString()};
    for (auto _ : state) {
        tree.clear();
        for (const QString& key : keys.values())
            tree.addTopLevelItem(
                new QTreeWidgetItem(key.mid(key.indexOf(QChar(0x0008)) + 1).split(QStringLiteral("~~~"))));
        tree.sortItems(0, Qt::AscendingOrder);
        auto* row1 = new QTreeWidgetItem(first);
        tree.insertTopLevelItem(0, row1);
        tree.setCurrentItem(row1);
        benchmark::DoNotOptimize(tree.topLevelItemCount());
    }
}

void rebuildList(benchmark::State& state)
{
    ListPaper& paper = listPaper();
    const int n = int(state.range(0));
    const StringArray keys = paper.firstKeys(n);
    for (auto _ : state) {
        paper.form->ReinitializeReferenceListView(0, keys);
        benchmark::DoNotOptimize(paper.form->ReferenceListView()->rowCount());
    }
    if (paper.form->ReferenceListView()->rowCount() != n + 1)
        state.SkipWithError("the list does not hold every reference");
}

}  // namespace

BENCHMARK(treeWidgetBaseline)->Name("ReferenceList/TreeWidgetBaseline")->Apply(args);
BENCHMARK(rebuildList)->Name("ReferenceList/Rebuild")->Apply(args);

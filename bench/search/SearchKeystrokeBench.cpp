// One keystroke in the search dialog's term box, as the user waits for it at
// every key: the history lookup, the fresh start that stops the searches and
// empties a list of 1,000 rows, and the own-database search started on a
// controller that does nothing, with 10, 100 and 1,000 history entries;
// against writing the same text into a bare editable combo box.
#include "bench/support/OffscreenApplication.h"
#include "platform/forms/ControlEvents.h"
#include "search/Library.h"
#include "search/form/ISearchFormController.h"
#include "search/form/ParentFormUtilities.h"
#include "search/form/SearchForm.h"
#include "search/pipeline/SearchResults.h"
#include "tests/search/SearchResultsSupport.h"
#include "tests/support/SubformFixtures.h"

#include <QApplication>
#include <QComboBox>

#include <benchmark/benchmark.h>

using namespace quillo;
using namespace quillo::search;

namespace {

// A controller that starts nothing: search answers a new search at once.
class QuietController : public Object, public ISearchFormController {
public:
    void Initialize(const reference::IEditorCallbackPtr&, const QString&, const ObjectPtr&,
                    const ILibraryComboBoxPtr&) override
    {
    }
    ObjectPtr BuildPublicVersion() override { return {}; }
    void setLastUsedLibraryName(const QString&) override {}
    void setSearchTerms(const QString&, const QString&) override {}
    QString generateSearchKey(const QString& term, qint32) override { return term; }
    bool search(qint32) override { return true; }
    bool StopSearch(qint32) override { return false; }
    bool SearchIsStopped() override { return true; }
    void DeleteCurrentSearch() override {}
    void FinishedSearching(qint32, bool) override {}
    std::shared_ptr<search::SearchResults> SearchResults(qint32, const QString&, const QString&) override
    {
        return {};
    }
    qint16 getRecordValues(qint32, qint16, StringArray&, const QString&, const QString&) override { return 0; }
    void Terminate() override {}
};

form::SearchForm& dialog() { return bench::keptToTheEnd<form::SearchForm>(); }

void setUpDialog()
{
    static bool done = [] {
        bench::ensureApplication<QApplication>();
        setSearchFormControllerMaker([] { return std::make_shared<QuietController>(); });
        static test::ReferenceFormWindow window;
        auto stub = std::make_shared<test::RecordingStub>(&window);
        auto utilities = std::make_shared<ParentFormUtilities>();
        utilities->Initialize(stub);
        dialog().SearchFormInitialize({}, 5000, utilities);
        for (int i = 0; i < 3; ++i)
            forms::setCheckValue(dialog().SearchCheckBox(i), 1);
        return true;
    }();
    (void)done;
}

void fillHistory(QComboBox* box, int entries)
{
    forms::clear(box);
    for (int i = 0; i < entries; ++i)
        forms::addItem(box, QStringLiteral("term %1").arg(i));
}

void fillRows(form::SearchForm& f, int rows)
{
    const StringArray row =
        StringArray::fromList({"Title", "Author", "", "My RevizeRodeziro", "", "", "1"});
    for (int i = 0; i < rows; ++i)
        f.addItemToReferenceList(0, qint16(i), row);
}

void keystroke(benchmark::State& state)
{
    setUpDialog();
    form::SearchForm& f = dialog();
    fillHistory(f.SearchBox, int(state.range(0)));
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        fillRows(f, 1000);
        const QString text = QStringLiteral("new text %1").arg(n++);
        state.ResumeTiming();
        forms::setText(f.SearchBox, text);
    }
    state.counters["history"] = double(state.range(0));
}

void bareCombo(benchmark::State& state)
{
    bench::ensureApplication<QApplication>();
    QComboBox box;
    box.setEditable(true);
    for (int i = 0; i < int(state.range(0)); ++i)
        box.addItem(QStringLiteral("term %1").arg(i));
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const QString text = QStringLiteral("new text %1").arg(n++);
        state.ResumeTiming();
        box.setEditText(text);
    }
    state.counters["history"] = double(state.range(0));
}

}  // namespace

BENCHMARK(bareCombo)->Name("Keystroke/QComboBox")->Unit(benchmark::kMicrosecond)->Arg(10)->Arg(100)->Arg(1000);
BENCHMARK(keystroke)->Name("Keystroke/SearchBox")->Unit(benchmark::kMicrosecond)->Arg(10)->Arg(100)->Arg(1000);

#pragma once
// The search dialog as the dialog benchmarks drive it: made once on the
// offscreen platform, on a reference form of the test fixtures, with its
// first three locations ticked and a controller that searches nothing, so
// that a benchmark times the dialog's own work.
//
//     form::SearchForm& f = bench::idleSearchDialog(bench::SearchStarts::No);
//     f.UpdateUIAfterSearch(1, chunk, *results, false);
#include "bench/support/OffscreenApplication.h"
#include "platform/forms/ControlEvents.h"
#include "search/Library.h"
#include "search/form/ISearchFormController.h"
#include "search/form/ParentFormUtilities.h"
#include "search/form/SearchForm.h"
#include "search/pipeline/SearchResults.h"
#include "tests/support/SubformFixtures.h"

#include <QApplication>

#include <memory>

namespace quillo::bench {

// What the controller's search answers: whether a search was started.
enum class SearchStarts : bool { No, Yes };

// A controller that starts nothing and holds no results.
class IdleSearchController : public Object, public search::ISearchFormController {
public:
    explicit IdleSearchController(SearchStarts starts) : starts_(starts) {}
    void Initialize(const reference::IEditorCallbackPtr&, const QString&, const ObjectPtr&,
                    const search::ILibraryComboBoxPtr&) override
    {
    }
    ObjectPtr BuildPublicVersion() override { return {}; }
    void setLastUsedLibraryName(const QString&) override {}
    void setSearchTerms(const QString&, const QString&) override {}
    QString generateSearchKey(const QString& term, qint32) override { return term; }
    bool search(qint32) override { return starts_ == SearchStarts::Yes; }
    bool StopSearch(qint32) override { return false; }
    bool SearchIsStopped() override { return true; }
    void DeleteCurrentSearch() override {}
    void FinishedSearching(qint32, bool) override {}
    std::shared_ptr<search::SearchResults> SearchResults(qint32, const QString&, const QString&) override { return {}; }
    qint16 getRecordValues(qint32, qint16, StringArray&, const QString&, const QString&) override { return 0; }
    void Terminate() override {}

private:
    SearchStarts starts_;
};

// The dialog, made at the first call with a controller whose search answers
// `starts`; later calls return the same dialog. A benchmark program asks
// with one answer only.
inline search::form::SearchForm& idleSearchDialog(SearchStarts starts)
{
    ensureApplication<QApplication>();
    auto& dialog = keptToTheEnd<search::form::SearchForm>();
    static bool done = [&] {
        search::setSearchFormControllerMaker([starts] { return std::make_shared<IdleSearchController>(starts); });
        static test::ReferenceFormWindow window;
        auto stub = std::make_shared<test::RecordingStub>(&window);
        auto utilities = std::make_shared<search::ParentFormUtilities>();
        utilities->Initialize(stub);
        dialog.SearchFormInitialize({}, 5000, utilities);
        for (int i = 0; i < 3; ++i)
            forms::setCheckValue(dialog.SearchCheckBox(i), 1);
        return true;
    }();
    (void)done;
    return dialog;
}

}  // namespace quillo::bench

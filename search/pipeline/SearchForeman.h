#pragma once
// SearchForeman: runs one search (one term at one location; one library for
// a catalogue) as a chain of chunks. Each chunk is searched by a freshly
// hired SearchWorker, which reports back once through the foreman's own
// callback; an accepted chunk starts the next one and is then shown on the
// search form through the search's results. A stop request lets the running
// chunk finish and holds its report back until the search is resumed.
//
//     auto foreman = std::make_shared<SearchForeman>();
//     foreman->Initialize(poolCallback, parameters);   // its own copy of the parameters
//     foreman->search();                              // slot 0 hired: 5 records from 0
//     foreman->RequestStopSearch();                   // the chunk still arrives, shown later
//     if (!foreman->RetireWorkers()) park(foreman);   // a worker still works
//
// States: SEARCH_STOP_SEARCHING (0, chunk reports ignored), SEARCH_STOP_
// REQUESTED (1, the running chunk is stored and held back),
// SEARCH_SEARCHING (2, each accepted chunk starts the next). Workers fill
// three slots in rotation; a fourth hire while all three work gives none.
//
// Lifetime and threads:
// - The foreman owns its callback jointly with the worker-library objects it
//   hands it to; it listens on it and stops listening when destroyed, so a
//   worker that outlives its foreman reports to nobody.
// - A reporting worker is still inside its report when the handler retires
//   it, and answers isWorking true until the report has returned:
//   RetireWorkers moves it from its slot onto the retirement list, which
//   then holds it, and never releases it inside its own call. Slots, list
//   nodes and the pool hold workers and foremen by shared ownership; while a
//   report is handled the foreman keeps itself alive (when it was made by
//   make_shared).
// - Re-entry is ordinary: an accepted chunk in state 2 calls search(),
//   which hires and starts the next worker, before the chunk is shown; a
//   worker that reports synchronously (inside SearchInBackgroundThread) is
//   handled the same way.
// - The parameter copy is never written after Initialize: the workers'
//   threads read it while this thread runs, which is safe only because
//   nothing writes it.
// - Everything runs on the thread of the search objects; nothing locks.
#include "common/errortrap/rirProtector.h"
#include "platform/automation/Dictionary.h"
#include "platform/automation/Object.h"
#include "search/pipeline/IRetiree.h"
#include "search/pipeline/SearchCallback.h"

#include <QString>

#include <array>
#include <memory>

namespace quillo::search {

class RetirementList;
class SearchResults;
class SearchWorker;

class SearchForeman : public Object,
                      public IRetiree,
                      public ModuleVariables,
                      public std::enable_shared_from_this<SearchForeman> {
public:
    static constexpr qint32 SEARCH_STOP_SEARCHING = 0;
    static constexpr qint32 SEARCH_STOP_REQUESTED = 1;
    static constexpr qint32 SEARCH_SEARCHING = 2;

    SearchForeman();
    ~SearchForeman() override;
    SearchForeman(const SearchForeman&) = delete;
    SearchForeman& operator=(const SearchForeman&) = delete;

    // Copies the parameters, keeps the pool's callback, makes its own
    // callback and the search's results (location key 0, library key 5).
    void Initialize(const std::shared_ptr<SearchCallback>& callbackToForemanPool, const Dictionary& searchParameters);
    // Hands the library name to the results.
    void setLibraryName(const QString& library);

    // Shows a held-back chunk, then starts the next chunk (state 2), or
    // stops (state 0) when every record is in.
    void search();
    // True unless searching.
    bool SearchIsStopped();
    // Searching: state 1 and true; otherwise false and nothing changes. The
    // running worker goes on.
    bool RequestStopSearch();
    std::shared_ptr<search::SearchResults> SearchResults();
    // Empties the slots (parking the workers that still work) and prunes the
    // retirement list; true when no retired worker still works.
    bool RetireWorkers();
    // RetireWorkers negated: true while a retired worker still works.
    bool isWorking() override;
    // Forgets the held-back library name.
    void LastRecordsFoundConsumed();

    // The state, the slot of the next hire, the held-back name, the slots and
    // the retirement list (for tests and dumps).
    qint32 searchState() const { return mSearchState; }
    qint16 nextSlot() const { return mIndex; }
    const QString& heldBackLibraryName() const { return mLastRecordsFoundLibraryName; }
    const std::array<std::shared_ptr<SearchWorker>, 3>& workers() const { return mWorkers; }
    const std::shared_ptr<RetirementList>& retirementList() const { return mRetirementList; }
    const std::shared_ptr<Dictionary>& searchParameters() const { return mSearchParameters; }

    void dumpModuleVariables(DumpVariables& d) const override;

private:
    class Events;

    static std::shared_ptr<Dictionary> Clone(const Dictionary& Source);
    std::shared_ptr<SearchWorker> buildWorker();
    void FireFinishedSearching(const QString& libraryName);
    void mCallbackToMe_FinishedSearching(StringArray& results, qint16& totalNumRecords, QString& libraryName,
                                         qint16& startIndex);
    void mCallbackToMe_FailedSearching(QString& errorMessage, QString& libraryName);

    qint32 mSearchState = SEARCH_STOP_SEARCHING;
    QString mLastRecordsFoundLibraryName;
    qint16 mIndex = 0;
    std::shared_ptr<SearchCallback> mSearchForemanPoolCallback;
    std::shared_ptr<SearchCallback> mCallbackToMe;
    std::array<std::shared_ptr<SearchWorker>, 3> mWorkers;
    std::shared_ptr<RetirementList> mRetirementList;
    std::shared_ptr<search::SearchResults> mSearchResults;
    std::shared_ptr<Dictionary> mSearchParameters;

    // The listener on mCallbackToMe.
    std::shared_ptr<Events> mEvents;
};

}  // namespace quillo::search

#pragma once
// SearchForemanPool: the searches of one search location (0 the user's own
// database, 1 the shared database, 2 a library catalogue). It keeps one
// foreman per foreman key (term, U+0008, library) for its whole life, so
// going back to an earlier term shows that term's results at once and a
// further search resumes it. It answers its foremen and their result lists,
// through its own callback, which parser reads the location's records and
// whether a result list is still the one it shows, and it follows records
// that move between the two database locations through the lists of the
// searches already made.
//
//     auto pool = std::make_shared<SearchForemanPool>();
//     pool->Initialize(internalCallback, catalogueSource, false);  // quotes dropped from keys
//     pool->setSearchTerms(QStringLiteral("\"civil war\" maps"), QStringLiteral("Library"));
//     pool->search();                   // true: a foreman for "civil war maps\bLibrary", started
//     pool->search();                   // false: the same foreman resumed
//     pool->DeleteCurrentSearch();      // stopped and forgotten; parked while a worker runs
//
// The current key is built anew at each question from the source's term and
// library; without a source it is empty and no foreman is current. A result
// list is stale unless it is the current foreman's. The stale test never
// reports an error: a failure inside it leaves the answer true.
//
// Foremen, the retirement list and the callback are owned by the pool; the
// source and the controller's callback are shared with the controller.
// Destroying the pool stops the current search and releases every foreman,
// also a working one, whose late reports then reach nobody. Everything runs
// on the thread of the search objects; the two handlers run re-entrantly
// inside a foreman's or a result list's call and change nothing.
#include "common/errortrap/rirProtector.h"
#include "platform/automation/Dictionary.h"
#include "platform/automation/Object.h"
#include "platform/automation/Variant.h"
#include "search/pipeline/IRecordParser.h"
#include "search/pipeline/ISearchForemanPool.h"
#include "search/sources/ISearchSource.h"

#include <QString>

#include <memory>

namespace quillo::search {

class InternalCallback;
class RetirementList;
class SearchCallback;
class SearchForeman;
class SearchResults;

class SearchForemanPool : public Object, public ISearchForemanPool, public ModuleVariables {
public:
    SearchForemanPool();
    ~SearchForemanPool() override;
    SearchForemanPool(const SearchForemanPool&) = delete;
    SearchForemanPool& operator=(const SearchForemanPool&) = delete;

    void Initialize(const std::shared_ptr<InternalCallback>& callbackToController,
                    const ISearchSourcePtr& searchConfigurer, bool supportsQuotes) override;

    // Makes the term and library the source's current search; a foreman
    // already stored under the new key gets the library again. Nothing is
    // created or started; nothing happens without a source.
    void setSearchTerms(const QString& searchTerm, const QString& libraryName) override;
    // Starts or resumes the current search; true when it made a new foreman.
    bool search() override;
    // Asks the current foreman to stop; true when it was searching.
    bool StopSearch() override;
    // Forgets the current search: its foreman is asked to stop, then
    // released, or parked while a worker of it still works.
    void DeleteCurrentSearch() override;
    // True without a current foreman, else whether it has stopped.
    bool SearchIsStopped() override;
    // An empty term: the current search's result list (the library is
    // ignored); otherwise the list of the foreman under that term and
    // library. None when there is none; nothing is created.
    std::shared_ptr<search::SearchResults> SearchResults(const QString& searchTerm,
                                                         const QString& libraryName) override;
    // The current search's results shown again.
    void FinishedSearching(bool rebuildEverything) override;
    // The values of the record at `index` of that search's list (of the
    // library's list for a catalogue); a search the pool does not have
    // counts as an empty record.
    qint16 getRecordValues(qint16 index, StringArray& values, const QString& searchTerm,
                           const QString& libraryName) override;
    // The position of the reference (author data(0), title data(1)) in the
    // current list; -1 without a current search or when it is not there.
    qint16 RecordIndex(const StringArray& data) override;
    // Its votes in the current list; 0 without a current search.
    qint16 getVotesFromSearchResults(const QString& author, const QString& title) override;

    // Follows a record (author, title, lookup text, record, location name,
    // votes) through the searches of its terms: updated in place
    // (`isExistingEntry`) or moved to location `dest`. Answers where it
    // stands in the current term's list; `oldIndex` where it stood here,
    // `forceAdd` whether the form must add a row (written only for a move
    // of the current term that reached a destination list).
    qint16 UpdateLocation(StringArray& data, bool isExistingEntry, qint16& oldIndex, bool& forceAdd,
                          qint32 dest) override;
    // Moves the record from the search for its old location name to the
    // search for its new one; -1 for equal names.
    qint16 UpdateLocationSearches(StringArray& data, const QString& oldLocation, const QString& newLocation) override;

    // What the pool holds (for tests and dumps).
    bool supportsQuotes() const { return mSupportsQuotes; }
    int foremanCount() const { return mForemen ? mForemen->Count() : 0; }
    std::shared_ptr<SearchForeman> storedForeman(const QString& key) const;
    const std::shared_ptr<RetirementList>& retirementList() const { return mRetirementList; }
    const std::shared_ptr<SearchCallback>& callback() const { return mCallbackToMe; }
    // The foreman key of a term and library at this location.
    QString key(const QString& searchTerm, const QString& libraryName);

    void dumpModuleVariables(DumpVariables& d) const override;

private:
    class Events;

    QString currentKey();
    std::shared_ptr<SearchForeman> CurrentForeman();
    bool isCurrentKey(const QString& key);
    void RetireWorkers();
    void initSearchTermLookup(const QString& str, StringArray& retValue);
    void mCallbackToMe_IsStale(qint32& searchResultsPtr, bool& retValue);
    void mCallbackToMe_GetParser(IRecordParserPtr& retValue);

    // The untrapped forms of the key questions, for the stale test, whose
    // failures must reach nobody.
    QString keyOf(const QString& searchTerm, const QString& libraryName) const;
    QString currentKeyOf() const;
    std::shared_ptr<search::SearchResults> destinationResults(qint32 dest, const QString& term);

    bool mSupportsQuotes = false;
    ISearchSourcePtr mSearchConfigurer;
    std::shared_ptr<Dictionary> mForemen;
    std::shared_ptr<RetirementList> mRetirementList;
    std::shared_ptr<InternalCallback> mCallbackToController;
    std::shared_ptr<SearchCallback> mCallbackToMe;

    // The listener on mCallbackToMe.
    std::shared_ptr<Events> mEvents;
};

}  // namespace quillo::search

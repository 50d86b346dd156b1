#pragma once
// ISearchForemanPool: the searches of one search location as the search
// controller drives them. SearchForemanPool is the one implementation; the
// controller's tests put recording pools in through SearchControllerFactory.
//
//     pool->Initialize(internalCallback, source, true);    // quoted phrases kept in keys
//     pool->setSearchTerms(key, library);                  // the location's current search
//     bool made = pool->search();                          // false: that key's search resumed
//
// Locations: 0 the user's own database, 1 the shared database, 2 a library
// catalogue. Indices are 16-bit, -1 for "not there". Every member reports
// its failures through the error layer, as SearchForemanPool's header says.
#include "platform/automation/Variant.h"
#include "search/sources/ISearchSource.h"

#include <QString>

#include <memory>

namespace quillo::search {

class InternalCallback;
class SearchResults;

class ISearchForemanPool {
public:
    virtual ~ISearchForemanPool() = default;

    // Keeps the controller's callback and the location's source; without
    // `supportsQuotes` double quotes leave a term before it becomes a key.
    virtual void Initialize(const std::shared_ptr<InternalCallback>& callbackToController,
                            const ISearchSourcePtr& searchConfigurer, bool supportsQuotes) = 0;
    virtual void setSearchTerms(const QString& searchTerm, const QString& libraryName) = 0;
    // Starts or resumes the current search; true when it made a new one.
    virtual bool search() = 0;
    // True when the current search was running and is now asked to stop.
    virtual bool StopSearch() = 0;
    virtual void DeleteCurrentSearch() = 0;
    // True without a current search, else whether it has stopped.
    virtual bool SearchIsStopped() = 0;
    // An empty term: the current search's results; otherwise those of the
    // search under that term and library; none when there is none.
    virtual std::shared_ptr<search::SearchResults> SearchResults(const QString& searchTerm,
                                                                 const QString& libraryName) = 0;
    virtual void FinishedSearching(bool rebuildEverything) = 0;
    // Fills `values` from record `index` of that search; answers its kind.
    virtual qint16 getRecordValues(qint16 index, StringArray& values, const QString& searchTerm,
                                   const QString& libraryName) = 0;
    // The index of the reference (author data(0), title data(1)) in the
    // current results; -1 when it is not there.
    virtual qint16 RecordIndex(const StringArray& data) = 0;
    // Its votes in the current results; 0 without a current search.
    virtual qint16 getVotesFromSearchResults(const QString& author, const QString& title) = 0;
    // Follows a record moved to location `dest` (or updated in place);
    // answers its index now, sets `oldIndex` and `forceAdd`.
    virtual qint16 UpdateLocation(StringArray& data, bool isExistingEntry, qint16& oldIndex, bool& forceAdd,
                                  qint32 dest) = 0;
    // Moves the record between the searches of its old and new location
    // names; -1 for equal names.
    virtual qint16 UpdateLocationSearches(StringArray& data, const QString& oldLocation,
                                          const QString& newLocation) = 0;
};

using ISearchForemanPoolPtr = std::shared_ptr<ISearchForemanPool>;

}  // namespace quillo::search

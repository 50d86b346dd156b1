#pragma once
// IQuilloHuntWorker: the entry class of the catalogue search worker library
// as the search pipeline creates and calls it: one object per search worker,
// created by its ProgID through the object factory, running one chunk of a
// search at a time on a background thread of its own.
//
//     auto worker = ObjectFactory::instance().createAs<IQuilloHuntWorker>(kQuilloHuntWorkerProgId);
//     worker->Initialize(parameters, foremanCallback);   // both kept by the object
//     worker->SearchInBackgroundThread(0, 5);            // returns at once
//     worker->isWorking();                               // true until the chunk is reported
//
// The object reports each chunk exactly once to the callback, on the thread
// of the search objects: FinishedSearching with the records, the search's
// total (capped at 32,767), the library name (search parameter 5) and the
// chunk's start; FailedSearching with the message and the library name. A
// cancelled chunk reports nothing. An object released while its chunk runs
// asks the chunk to cancel, and that chunk's end reaches nobody: a caller
// keeps a working object (the foreman's retirement list) until it is idle.
#include "platform/automation/Dictionary.h"
#include "search/interfaces/ISearchCallback.h"

#include <QLatin1StringView>

#include <memory>

namespace quillo::search {

// The ProgID the worker library registers its entry class under.
inline constexpr QLatin1StringView kQuilloHuntWorkerProgId{"QuilloHuntWorker.Main2"};

class IQuilloHuntWorker {
public:
    virtual ~IQuilloHuntWorker() = default;
    // Keeps the search parameters (the foreman's copy, keys 0 to 6) and the
    // callback the chunks are reported to.
    virtual void Initialize(const std::shared_ptr<Dictionary>& searchParameters,
                            const ISearchCallbackPtr& callback) = 0;
    // Marks the object working and starts the search of at most `numRecs`
    // records from `startIndex` in the background; returns at once.
    virtual void SearchInBackgroundThread(qint16 startIndex, qint16 numRecs) = 0;
    // From SearchInBackgroundThread until the chunk has been reported (or
    // was cancelled or failed).
    virtual bool isWorking() = 0;
};

using IQuilloHuntWorkerPtr = std::shared_ptr<IQuilloHuntWorker>;

}  // namespace quillo::search

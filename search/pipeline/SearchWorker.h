#pragma once
// SearchWorker: one worker of a foreman, which hands one chunk of its
// search at a time to its own object of the catalogue search worker library
// ("QuilloHuntWorker.Main2") and never sees the results: the worker library
// reports them to the foreman's callback.
//
//     SearchWorker worker;
//     worker.Initialize(parameters, foremanCallback);   // creates the library's object
//     worker.SearchInBackgroundThread(0, 5);            // returns before any record
//     if (!worker.isWorking()) ...                      // the chunk has been reported
//
// The object is created plainly through the object factory: a missing class
// is not registered on the spot. That failure is error 429 through the error
// layer (module SearchWorker, member Initialize); the worker then has no
// object, `isWorking` answers false and `SearchInBackgroundThread` fails the
// same way. Releasing a worker drops its reference, and the library's object
// released during a chunk cancels it: that chunk's end reaches nobody. A
// foreman therefore parks a worker that still works on its retirement list
// (IRetiree) rather than release it. Every call comes on the thread of the
// search objects.
#include "common/errortrap/rirProtector.h"
#include "platform/automation/Dictionary.h"
#include "platform/automation/Object.h"
#include "search/interfaces/IQuilloHuntWorker.h"
#include "search/interfaces/ISearchCallback.h"
#include "search/pipeline/IRetiree.h"

#include <memory>

namespace quillo::search {

class SearchWorker : public Object, public IRetiree, public ModuleVariables {
public:
    // Creates the worker library's object and hands it the search parameters
    // and the callback, in this order.
    void Initialize(const std::shared_ptr<Dictionary>& searchParameters, const ISearchCallbackPtr& callback);
    // Starts the chunk of at most `numRecsToDownload` records from
    // `startIndex`; returns at once.
    void SearchInBackgroundThread(qint16 startIndex, qint16 numRecsToDownload);
    // Whether the worker library's object is busy; false without one.
    bool isWorking() override;

    void dumpModuleVariables(DumpVariables& d) const override;

private:
    IQuilloHuntWorkerPtr mWorker;
};

}  // namespace quillo::search

#pragma once
// The catalogue search worker (QuilloHuntWorker): the searchers of a search
// run and the object layer over the Z39.50 client toolkit. It has no
// error-trapping layer of its own: its objects raise `quillo::Error`s, and a
// run reports failures to the search library only as texts.
#include "platform/automation/LibraryContext.h"

namespace quillo {
class ObjectFactory;
}

namespace quillo::huntworker {

// The project name that begins the source of every error the worker raises.
inline constexpr const char* kLibraryName = "QuilloHuntWorker";

LibraryContext& context();

// Registers the worker's creatable classes: its entry class
// "QuilloHuntWorker.Main2" and the run "QuilloHuntWorker.ThreadFactoryWorker"
// with its one job.
void registerQuilloHuntWorker(ObjectFactory& factory);

}  // namespace quillo::huntworker

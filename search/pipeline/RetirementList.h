#pragma once
// RetirementList: a singly linked list of retirees that still worked when
// their owner let go of them; each node owns its retiree and the rest of the
// list, so dropping a node releases its retiree and every node behind it.
// The owner keeps the first node and replaces it by what a pruning answers:
//
//     if (!list) list = std::make_shared<RetirementList>();
//     list->addRetiree(worker);           // fills the first node, then appends
//     list = list->RetireWorkers();       // idle retirees released; none when all were
//
// A pruning asks every retiree `isWorking` once, the last node first (it
// recurses as deep as the list is long), and unlinks the idle ones. Every
// call comes on the thread of the search objects; nothing locks.
#include "common/errortrap/rirProtector.h"
#include "platform/automation/Object.h"
#include "search/pipeline/IRetiree.h"

#include <memory>

namespace quillo::search {

class RetirementList : public Object, public ModuleVariables, public std::enable_shared_from_this<RetirementList> {
public:
    // Puts the retiree into this node when it has none, else at the end.
    void addRetiree(const IRetireePtr& worker);
    // Prunes the list from this node on; its new first node, or none.
    std::shared_ptr<RetirementList> killRetiredWorkers();
    // The same, as the owner calls it.
    std::shared_ptr<RetirementList> RetireWorkers();

    // The retiree of this node and the next node (for tests and dumps).
    const IRetireePtr& retiree() const { return mWorker; }
    const std::shared_ptr<RetirementList>& next() const { return mRetiredWorkers; }

    void dumpModuleVariables(DumpVariables& d) const override;

private:
    std::shared_ptr<RetirementList> mRetiredWorkers;
    IRetireePtr mWorker;
};

}  // namespace quillo::search

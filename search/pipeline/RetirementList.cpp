#include "search/pipeline/RetirementList.h"

#include "search/Library.h"

namespace quillo::search {

namespace {

const Module kModule("RetirementList");

}  // namespace

void RetirementList::addRetiree(const IRetireePtr& worker)
{
    trap(context(), kModule, "addRetiree", {{"worker", worker}}, this, [&] {
        if (!mWorker) {
            mWorker = worker;
            return;
        }
        if (!mRetiredWorkers)
            mRetiredWorkers = std::make_shared<RetirementList>();
        mRetiredWorkers->addRetiree(worker);
    });
}

std::shared_ptr<RetirementList> RetirementList::killRetiredWorkers()
{
    return trap(context(), kModule, "killRetiredWorkers", {}, this, [&]() -> std::shared_ptr<RetirementList> {
        if (mRetiredWorkers)
            mRetiredWorkers = mRetiredWorkers->killRetiredWorkers();
        if (mWorker && mWorker->isWorking())
            return shared_from_this();
        return mRetiredWorkers;
    });
}

std::shared_ptr<RetirementList> RetirementList::RetireWorkers()
{
    return trap(context(), kModule, "RetireWorkers", {}, this, [&] { return killRetiredWorkers(); });
}

void RetirementList::dumpModuleVariables(DumpVariables& d) const
{
    d(QStringLiteral("mRetiredWorkers"), mRetiredWorkers);
    d(QStringLiteral("mWorker"), mWorker);
}

}  // namespace quillo::search

#include "search/worker/Library.h"

#include "platform/automation/ObjectFactory.h"
#include "search/interfaces/IQuilloHuntWorker.h"
#include "search/worker/Main2.h"
#include "search/worker/ThreadFactoryWorker.h"

namespace quillo::huntworker {

LibraryContext& context()
{
    static LibraryContext ctx(QString::fromLatin1(kLibraryName));
    return ctx;
}

void registerQuilloHuntWorker(ObjectFactory& factory)
{
    factory.registerClass(search::kQuilloHuntWorkerProgId, {}, [] { return std::make_shared<Main2>(); });
    ThreadFactoryWorker::registerClass(factory);
}

}  // namespace quillo::huntworker

#include "search/pipeline/SearchWorker.h"

#include "platform/automation/ObjectFactory.h"
#include "search/Library.h"

namespace quillo::search {

namespace {

const Module kModule("SearchWorker");

}  // namespace

void SearchWorker::Initialize(const std::shared_ptr<Dictionary>& searchParameters, const ISearchCallbackPtr& callback)
{
    trap(context(), kModule, "Initialize", {{"searchParameters", searchParameters}, {"callback", callback}}, this, [&] {
        // A plain creation: the worker library registers itself at the
        // program's start, and nothing here registers it on demand.
        mWorker = ObjectFactory::instance().createAs<IQuilloHuntWorker>(kQuilloHuntWorkerProgId);
        if (!mWorker)
            throw Error::cannotCreateObject(QString::fromLatin1(kLibraryName));
        mWorker->Initialize(searchParameters, callback);
    });
}

void SearchWorker::SearchInBackgroundThread(qint16 startIndex, qint16 numRecsToDownload)
{
    trap(context(), kModule, "SearchInBackgroundThread",
         {{"startIndex", startIndex}, {"numRecsToDownload", numRecsToDownload}}, this, [&] {
             if (!mWorker)
                 throw Error::cannotCreateObject(QString::fromLatin1(kLibraryName));
             mWorker->SearchInBackgroundThread(startIndex, numRecsToDownload);
         });
}

bool SearchWorker::isWorking()
{
    return trap(context(), kModule, "isWorking[Get]", {}, this, [&] { return mWorker && mWorker->isWorking(); });
}

void SearchWorker::dumpModuleVariables(DumpVariables& d) const { d(QStringLiteral("mWorker"), mWorker); }

}  // namespace quillo::search

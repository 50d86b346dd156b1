#include "search/pipeline/SearchForeman.h"

#include "common/runtime/CommonLogger.h"
#include "platform/automation/ObjectIdentity.h"
#include "platform/automation/VbConvert.h"
#include "search/Library.h"
#include "search/pipeline/RetirementList.h"
#include "search/pipeline/SearchResults.h"
#include "search/pipeline/SearchWorker.h"
#include "search/sources/SearchParameters.h"

namespace quillo::search {

namespace {

const Module kModule("SearchForeman");

constexpr qint16 kSlots = 3;

}  // namespace

// Forwards the reports of the foreman's callback to the foreman, keeping it
// alive while it handles one.
class SearchForeman::Events : public SearchCallbackEvents {
public:
    explicit Events(SearchForeman& owner) : owner_(owner) {}

    void FinishedSearching(StringArray& results, qint16& totalNumRecords, QString& libraryName,
                           qint16& startIndex) override
    {
        const auto keep = owner_.weak_from_this().lock();
        owner_.mCallbackToMe_FinishedSearching(results, totalNumRecords, libraryName, startIndex);
    }
    void FailedSearching(QString& errorMessage, QString& libraryName) override
    {
        const auto keep = owner_.weak_from_this().lock();
        owner_.mCallbackToMe_FailedSearching(errorMessage, libraryName);
    }

private:
    SearchForeman& owner_;
};

SearchForeman::SearchForeman() : mEvents(std::make_shared<Events>(*this)) {}

SearchForeman::~SearchForeman()
{
    RetireWorkers();
    Log(context(), QStringLiteral("SearchWorker Terminate"), 1);
    if (mCallbackToMe)
        mCallbackToMe->detach(mEvents.get());
}

std::shared_ptr<Dictionary> SearchForeman::Clone(const Dictionary& Source)
{
    return trap(context(), kModule, "Clone", {}, [&] {
        auto copy = std::make_shared<Dictionary>();
        const VariantArray keys = Source.Keys();
        for (qint32 i = 0; i < Source.Count(); ++i)
            copy->Add(vb::CInt(keys(i)), Source.Item(keys(i)));
        return copy;
    });
}

void SearchForeman::Initialize(const std::shared_ptr<SearchCallback>& callbackToForemanPool,
                               const Dictionary& searchParameters)
{
    Frame f(context(), kModule, "Initialize", {{"callbackToForemanPool", callbackToForemanPool}}, this);
    f.run([&] {
        mSearchParameters = Clone(searchParameters);
        mSearchForemanPoolCallback = callbackToForemanPool;
        if (mCallbackToMe)
            mCallbackToMe->detach(mEvents.get());
        mCallbackToMe = std::make_shared<SearchCallback>();
        mCallbackToMe->attach(mEvents);
        mSearchState = SEARCH_STOP_SEARCHING;
        LastRecordsFoundConsumed();
        mSearchResults = std::make_shared<search::SearchResults>();
        mSearchResults->Initialize(callbackToForemanPool, searchLocation(*mSearchParameters));
        setLibraryName(searchParameterText(*mSearchParameters, kSearchLibraryName));
    });
}

void SearchForeman::setLibraryName(const QString& library)
{
    trap(context(), kModule, "libraryName[Let]", {{"library", library}}, this, [&] {
        if (!mSearchResults)
            throw Error::objectNotSet();
        mSearchResults->setLibraryName(library);
    });
}

void SearchForeman::search()
{
    trap(context(), kModule, "search", {}, this, [&] {
        if (!mSearchResults)
            throw Error::objectNotSet();
        if (!mLastRecordsFoundLibraryName.isEmpty())
            FireFinishedSearching(mLastRecordsFoundLibraryName);
        if (mSearchResults->AllRecsDownloaded()) {
            mSearchState = SEARCH_STOP_SEARCHING;
            return;
        }
        mSearchState = SEARCH_SEARCHING;
        const std::shared_ptr<SearchWorker> worker = buildWorker();
        if (!worker)
            return;
        mSearchResults->setSearchError(QString(), QString());
        qint16 start = mSearchResults->alreadyDownloadedIndex();
        if (start == -1)
            start = 0;
        worker->SearchInBackgroundThread(start, mSearchResults->nextDownloadSize());
    });
}

std::shared_ptr<SearchWorker> SearchForeman::buildWorker()
{
    return trap(context(), kModule, "buildWorker", {}, this, [&]() -> std::shared_ptr<SearchWorker> {
        if (mWorkers[mIndex])
            return {};
        auto worker = std::make_shared<SearchWorker>();
        mWorkers[mIndex] = worker;
        worker->Initialize(mSearchParameters, mCallbackToMe);
        mIndex = qint16((mIndex + 1) % kSlots);
        return worker;
    });
}

bool SearchForeman::SearchIsStopped()
{
    return trap(context(), kModule, "SearchIsStopped[Get]", {}, this, [&] { return mSearchState != SEARCH_SEARCHING; });
}

bool SearchForeman::RequestStopSearch()
{
    return trap(context(), kModule, "RequestStopSearch", {}, this, [&] {
        if (mSearchState != SEARCH_SEARCHING)
            return false;
        mSearchState = SEARCH_STOP_REQUESTED;
        return true;
    });
}

std::shared_ptr<SearchResults> SearchForeman::SearchResults() { return mSearchResults; }

bool SearchForeman::RetireWorkers()
{
    return trap(context(), kModule, "RetireWorkers", {}, this, [&] {
        Log(context(), QStringLiteral("RetireWorkers"));
        if (mRetirementList)
            mRetirementList = mRetirementList->RetireWorkers();
        for (std::shared_ptr<SearchWorker>& slot : mWorkers) {
            if (!slot)
                continue;
            // Taken out of the slot first: the slot is empty in every case,
            // and a worker that still works lives on in the list.
            const std::shared_ptr<SearchWorker> worker = std::move(slot);
            slot.reset();
            if (worker->isWorking()) {
                if (!mRetirementList)
                    mRetirementList = std::make_shared<RetirementList>();
                mRetirementList->addRetiree(worker);
            }
        }
        return !mRetirementList;
    });
}

bool SearchForeman::isWorking()
{
    return trap(context(), kModule, "isWorking[Get]", {}, this, [&] { return !RetireWorkers(); });
}

void SearchForeman::LastRecordsFoundConsumed()
{
    trap(context(), kModule, "LastRecordsFoundConsumed", {}, this, [&] { mLastRecordsFoundLibraryName.clear(); });
}

void SearchForeman::FireFinishedSearching(const QString& libraryName)
{
    trap(context(), kModule, "FireFinishedSearching", {{"libraryName", libraryName}}, this, [&] {
        if (!mSearchResults)
            return;
        if (mSearchResults->IsStale(libraryName))
            return;
        qint32 identity = objectIdentity(mSearchResults);
        if (mSearchForemanPoolCallback && mSearchForemanPoolCallback->IsStale(identity))
            return;
        mSearchResults->FinishedSearching(searchParameterText(*mSearchParameters, kSearchTerm), false);
        LastRecordsFoundConsumed();
    });
}

void SearchForeman::mCallbackToMe_FinishedSearching(StringArray& results, qint16& totalNumRecords, QString& libraryName,
                                                    qint16& startIndex)
{
    trap(context(), kModule, "mCallbackToMe_FinishedSearching",
         {{"results", results},
          {"totalNumRecords", totalNumRecords},
          {"libraryName", libraryName},
          {"startIndex", startIndex}},
         this, [&] {
             if (mSearchState == SEARCH_STOP_SEARCHING)
                 return;
             Log(context(), QStringLiteral("mCallbackToMe_FinishedSearching %1").arg(totalNumRecords));
             if (!mSearchResults->process(totalNumRecords, results, libraryName, startIndex))
                 return;
             RetireWorkers();
             if (mSearchState == SEARCH_STOP_REQUESTED) {
                 mLastRecordsFoundLibraryName = libraryName;
                 mSearchState = SEARCH_STOP_SEARCHING;
             } else if (mSearchState == SEARCH_SEARCHING) {
                 search();
                 FireFinishedSearching(libraryName);
             }
         });
}

void SearchForeman::mCallbackToMe_FailedSearching(QString& errorMessage, QString& libraryName)
{
    trap(context(), kModule, "mCallbackToMe_FailedSearching",
         {{"errorMessage", errorMessage}, {"libraryName", libraryName}}, this, [&] {
             RetireWorkers();
             mSearchResults->setSearchError(errorMessage, libraryName);
             if (mSearchState == SEARCH_STOP_REQUESTED)
                 mLastRecordsFoundLibraryName = libraryName;
             else if (mSearchState == SEARCH_STOP_SEARCHING)
                 Log(context(), QStringLiteral("FailedSearching SEARCH_STOP_SEARCHING"), 2);
             mSearchState = SEARCH_STOP_SEARCHING;
             FireFinishedSearching(libraryName);
         });
}

void SearchForeman::dumpModuleVariables(DumpVariables& d) const
{
    d(QStringLiteral("mSearchState"), mSearchState);
    d(QStringLiteral("mLastRecordsFoundLibraryName"), mLastRecordsFoundLibraryName);
    d(QStringLiteral("mIndex"), mIndex);
    d(QStringLiteral("mSearchForemanPoolCallback"), mSearchForemanPoolCallback);
    d(QStringLiteral("mCallbackToMe"), mCallbackToMe);
    d(QStringLiteral("mWorkers"),
      QStringLiteral("%1 %2 %3")
          .arg(mWorkers[0] ? "worker" : "none", mWorkers[1] ? "worker" : "none", mWorkers[2] ? "worker" : "none"));
    d(QStringLiteral("mRetirementList"), mRetirementList);
    d(QStringLiteral("mSearchResults"), mSearchResults);
    d(QStringLiteral("mSearchParameters"), mSearchParameters);
}

}  // namespace quillo::search

#include "search/pipeline/SearchForemanPool.h"

#include "platform/automation/ObjectIdentity.h"
#include "platform/automation/RequiredAs.h"
#include "search/Library.h"
#include "search/pipeline/InternalCallback.h"
#include "search/pipeline/RetirementList.h"
#include "search/pipeline/SearchCallback.h"
#include "search/pipeline/SearchForeman.h"
#include "search/pipeline/SearchResults.h"

namespace quillo::search {

namespace {

const Module kModule("SearchForemanPool");

// Between the term and the library of a foreman key.
const QChar kForemanKeySeparator(0x0008);

}  // namespace

// Forwards the questions of the pool's callback to the pool.
class SearchForemanPool::Events : public SearchCallbackEvents {
public:
    explicit Events(SearchForemanPool& owner) : owner_(owner) {}

    void IsStale(qint32& searchResultsPtr, bool& retValue) override
    {
        owner_.mCallbackToMe_IsStale(searchResultsPtr, retValue);
    }
    void GetParser(IRecordParserPtr& retValue) override { owner_.mCallbackToMe_GetParser(retValue); }

private:
    SearchForemanPool& owner_;
};

SearchForemanPool::SearchForemanPool()
    : mForemen(std::make_shared<Dictionary>()), mCallbackToMe(std::make_shared<SearchCallback>()),
      mEvents(std::make_shared<Events>(*this))
{
    mCallbackToMe->attach(mEvents);
}

SearchForemanPool::~SearchForemanPool()
{
    StopSearch();
    // Every foreman goes, a working one too: it detaches from its callback,
    // so its worker's late report reaches nobody.
    mForemen->RemoveAll();
    mCallbackToMe->detach(mEvents.get());
}

void SearchForemanPool::Initialize(const std::shared_ptr<InternalCallback>& callbackToController,
                                   const ISearchSourcePtr& searchConfigurer, bool supportsQuotes)
{
    trap(context(), kModule, "Initialize",
         {{"callbackToController", callbackToController}, {"supportsQuotes", supportsQuotes}}, this, [&] {
             mCallbackToController = callbackToController;
             mSearchConfigurer = searchConfigurer;
             mSupportsQuotes = supportsQuotes;
         });
}

QString SearchForemanPool::keyOf(const QString& searchTerm, const QString& libraryName) const
{
    QString term = searchTerm;
    if (!mSupportsQuotes)
        term.remove(QLatin1Char('"'));
    return term + kForemanKeySeparator + libraryName;
}

QString SearchForemanPool::currentKeyOf() const
{
    if (!mSearchConfigurer)
        return {};
    // The term is asked first, then the library.
    const QString term = mSearchConfigurer->searchTerm();
    const QString library = mSearchConfigurer->libraryName();
    return keyOf(term, library);
}

std::shared_ptr<SearchForeman> SearchForemanPool::storedForeman(const QString& key) const
{
    if (!mForemen || !mForemen->Exists(key))
        return {};
    return std::dynamic_pointer_cast<SearchForeman>(mForemen->Item(key).object());
}

QString SearchForemanPool::key(const QString& searchTerm, const QString& libraryName)
{
    return trap(context(), kModule, "key", {{"searchTerm", searchTerm}, {"libraryName", libraryName}}, this,
                [&] { return keyOf(searchTerm, libraryName); });
}

QString SearchForemanPool::currentKey()
{
    return trap(context(), kModule, "currentKey[Get]", {}, this, [&] { return currentKeyOf(); });
}

std::shared_ptr<SearchForeman> SearchForemanPool::CurrentForeman()
{
    return trap(context(), kModule, "CurrentForeman[Get]", {}, this, [&] { return storedForeman(currentKey()); });
}

bool SearchForemanPool::isCurrentKey(const QString& key)
{
    return trap(context(), kModule, "isCurrentKey", {{"key", key}}, this, [&] { return currentKey() == key; });
}

void SearchForemanPool::setSearchTerms(const QString& searchTerm, const QString& libraryName)
{
    trap(context(), kModule, "setSearchTerms", {{"searchTerm", searchTerm}, {"libraryName", libraryName}}, this, [&] {
        if (!mSearchConfigurer)
            return;
        mSearchConfigurer->setSearchTerms(searchTerm, libraryName);
        if (const std::shared_ptr<SearchForeman> foreman = CurrentForeman())
            foreman->setLibraryName(libraryName);
    });
}

std::shared_ptr<SearchResults> SearchForemanPool::SearchResults(const QString& searchTerm, const QString& libraryName)
{
    return trap(context(), kModule, "SearchResults[Get]", {{"searchTerm", searchTerm}, {"libraryName", libraryName}},
                this, [&]() -> std::shared_ptr<search::SearchResults> {
                    const std::shared_ptr<SearchForeman> foreman =
                        searchTerm.isEmpty() ? CurrentForeman() : storedForeman(key(searchTerm, libraryName));
                    return foreman ? foreman->SearchResults() : nullptr;
                });
}

bool SearchForemanPool::search()
{
    Frame f(context(), kModule, "search", {}, this);
    bool result = false;
    std::shared_ptr<SearchForeman> foreman;
    f.run([&] { RetireWorkers(); }) && f.run([&] {
        foreman = CurrentForeman();
        if (foreman)
            return;
        if (!mSearchConfigurer)
            throw Error::objectNotSet();
        const QString theKey = currentKey();
        auto created = std::make_shared<SearchForeman>();
        created->Initialize(mCallbackToMe, *mSearchConfigurer->searchParameters());
        mForemen->Add(theKey, created);
        foreman = created;
        result = true;
    }) &&
        f.run([&] { foreman->search(); });
    return result;
}

bool SearchForemanPool::StopSearch()
{
    return trap(context(), kModule, "StopSearch", {}, this, [&] {
        RetireWorkers();
        const std::shared_ptr<SearchForeman> foreman = CurrentForeman();
        return foreman ? foreman->RequestStopSearch() : false;
    });
}

void SearchForemanPool::DeleteCurrentSearch()
{
    trap(context(), kModule, "DeleteCurrentSearch", {}, this, [&] {
        RetireWorkers();
        const std::shared_ptr<SearchForeman> foreman = CurrentForeman();
        if (!foreman)
            return;
        // Nobody looks at a deleted search again: its running chunk is still
        // stored, but it starts no further one.
        foreman->RequestStopSearch();
        if (!foreman->RetireWorkers()) {
            if (!mRetirementList)
                mRetirementList = std::make_shared<RetirementList>();
            mRetirementList->addRetiree(foreman);
        }
        mForemen->Remove(currentKey());
    });
}

void SearchForemanPool::RetireWorkers()
{
    trap(context(), kModule, "RetireWorkers", {}, this, [&] {
        if (mRetirementList)
            mRetirementList = mRetirementList->RetireWorkers();
    });
}

bool SearchForemanPool::SearchIsStopped()
{
    return trap(context(), kModule, "SearchIsStopped[Get]", {}, this, [&] {
        const std::shared_ptr<SearchForeman> foreman = CurrentForeman();
        return foreman ? foreman->SearchIsStopped() : true;
    });
}

void SearchForemanPool::FinishedSearching(bool rebuildEverything)
{
    trap(context(), kModule, "FinishedSearching", {{"rebuildEverything", rebuildEverything}}, this, [&] {
        const std::shared_ptr<search::SearchResults> results = SearchResults(QString(), QString());
        if (results)
            results->FinishedSearching(mSearchConfigurer->searchTerm(), rebuildEverything);
    });
}

qint16 SearchForemanPool::getRecordValues(qint16 index, StringArray& values, const QString& searchTerm,
                                          const QString& libraryName)
{
    return trap(context(), kModule, "getRecordValues",
                {{"index", index}, {"searchTerm", searchTerm}, {"libraryName", libraryName}}, this, [&]() -> qint16 {
                    if (!mSearchConfigurer)
                        throw Error::objectNotSet();
                    const std::shared_ptr<search::SearchResults> results = SearchResults(searchTerm, libraryName);
                    // A search the pool does not have reads as an empty record.
                    const QString record = results ? results->records(index, libraryName) : QString();
                    return mSearchConfigurer->getRecordValues(record, values);
                });
}

qint16 SearchForemanPool::RecordIndex(const StringArray& data)
{
    return trap(context(), kModule, "RecordIndex", {{"data", data}}, this, [&]() -> qint16 {
        const std::shared_ptr<SearchForeman> foreman = CurrentForeman();
        if (!foreman)
            return -1;
        return foreman->SearchResults()->RecordIndex(data(0), data(1));
    });
}

qint16 SearchForemanPool::getVotesFromSearchResults(const QString& author, const QString& title)
{
    return trap(context(), kModule, "getVotesFromSearchResults", {{"author", author}, {"title", title}}, this,
                [&]() -> qint16 {
                    const std::shared_ptr<SearchForeman> foreman = CurrentForeman();
                    if (!foreman)
                        return 0;
                    return foreman->SearchResults()->getVotesFromSearchResults(author, title);
                });
}

void SearchForemanPool::mCallbackToMe_IsStale(qint32& searchResultsPtr, bool& retValue)
{
    // The one procedure whose failures reach nobody: every step goes on after
    // a failure, and one before the last leaves the answer true (stale).
    Frame f(context(), kModule, "mCallbackToMe_IsStale", {{"searchResultsPtr", searchResultsPtr}}, this);
    std::shared_ptr<SearchForeman> foreman;
    resumeNext([&] { foreman = storedForeman(currentKeyOf()); });
    resumeNext([&] { retValue = true; });
    resumeNext([&] {
        if (foreman)
            retValue = objectIdentity(foreman->SearchResults()) != searchResultsPtr;
    });
}

void SearchForemanPool::mCallbackToMe_GetParser(IRecordParserPtr& retValue)
{
    trap(context(), kModule, "mCallbackToMe_GetParser", {}, this, [&] {
        if (mSearchConfigurer)
            retValue = mSearchConfigurer->parser();
    });
}

std::shared_ptr<SearchResults> SearchForemanPool::destinationResults(qint32 dest, const QString& term)
{
    if (!mCallbackToController)
        throw Error::objectNotSet();
    const ObjectPtr answer = mCallbackToController->SearchResults(dest, term);
    if (!answer)
        return {};
    auto results = requiredAs<search::SearchResults>(answer, CastErrors::alike(CastError::TypeMismatch));
    return results;
}

qint16 SearchForemanPool::UpdateLocation(StringArray& data, bool isExistingEntry, qint16& oldIndex, bool& forceAdd,
                                         qint32 dest)
{
    Frame f(context(), kModule, "UpdateLocation",
            {{"data", data},
             {"isExistingEntry", isExistingEntry},
             {"oldIndex", oldIndex},
             {"forceAdd", forceAdd},
             {"dest", dest}},
            this);
    qint16 result = -1;
    qint16 removalIndex = 0;
    StringArray terms;
    f.locals({{"result", result}, {"removalIndex", removalIndex}, {"terms", terms}});
    f.run([&] { oldIndex = -1; });
    f.run([&] { initSearchTermLookup(data(2), terms); });
    const qint32 count = terms.hasStorage() ? qint32(terms.size()) : 0;
    for (qint32 i = 0; i < count && !f.left(); ++i) {
        bool notPlaced = false;
        f.run([&] {
            const QString term = terms(i);
            const QString theKey = key(term, QString());
            const std::shared_ptr<SearchForeman> foreman = storedForeman(theKey);
            if (isExistingEntry) {
                if (!foreman)
                    return;
                const qint16 index = foreman->SearchResults()->UpdateLocation(data);
                if (isCurrentKey(theKey)) {
                    result = index;
                    oldIndex = index;
                }
                return;
            }
            QString record;
            if (foreman)
                record = foreman->SearchResults()->RemoveSearchResults(data, removalIndex, true);
            if (!record.isEmpty()) {
                data(3) = record;
                if (isCurrentKey(theKey))
                    oldIndex = removalIndex;
            }
            const std::shared_ptr<search::SearchResults> results = destinationResults(dest, term);
            if (!results)
                return;
            const qint16 index = results->AddSearchResults(data(3));
            if (isCurrentKey(theKey)) {
                result = index;
                oldIndex = removalIndex;
                forceAdd = record.isEmpty();
                notPlaced = forceAdd && index == -1;
            }
        });
        if (notPlaced)
            f.run([&] { throw Error(kIndexNotFoundError, QStringLiteral("forceAdd and index = NOT_FOUND")); });
    }
    return result;
}

qint16 SearchForemanPool::UpdateLocationSearches(StringArray& data, const QString& oldLocation,
                                                 const QString& newLocation)
{
    return trap(context(), kModule, "UpdateLocationSearches",
                {{"data", data}, {"oldLocation", oldLocation}, {"newLocation", newLocation}}, this, [&]() -> qint16 {
                    qint16 result = -1;
                    if (newLocation == oldLocation)
                        return result;
                    if (const auto from = storedForeman(key(oldLocation, QString())))
                        from->SearchResults()->RemoveSearchResults(data, result, false);
                    if (newLocation.isEmpty())
                        return result;
                    if (const auto to = storedForeman(key(newLocation, QString())))
                        result = to->SearchResults()->AddSearchResults(data(3));
                    return result;
                });
}

void SearchForemanPool::initSearchTermLookup(const QString& str, StringArray& retValue)
{
    trap(context(), kModule, "initSearchTermLookup", {{"str", str}}, this, [&] {
        QStringList terms;
        for (const QString& group : str.split(QLatin1Char(';'), Qt::SkipEmptyParts))
            for (const QString& term : group.split(QLatin1Char(','), Qt::SkipEmptyParts))
                terms << term;
        retValue = terms.isEmpty() ? StringArray() : StringArray::fromList(terms);
    });
}

void SearchForemanPool::dumpModuleVariables(DumpVariables& d) const
{
    d(QStringLiteral("mSupportsQuotes"), mSupportsQuotes);
    d(QStringLiteral("mSearchConfigurer"), std::dynamic_pointer_cast<Object>(mSearchConfigurer));
    d(QStringLiteral("mForemen"), mForemen);
    d(QStringLiteral("mRetirementList"), mRetirementList);
    d(QStringLiteral("mCallbackToController"), mCallbackToController);
    d(QStringLiteral("mCallbackToMe"), mCallbackToMe);
}

}  // namespace quillo::search

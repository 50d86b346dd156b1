#include "search/pipeline/SearchController.h"

#include "common/runtime/CommonLogger.h"
#include "platform/automation/Error.h"
#include "references/interfaces/OwnDatabase.h"
#include "search/Library.h"
#include "search/pipeline/ControllerProxy.h"
#include "search/pipeline/ISearchForm.h"
#include "search/pipeline/InternalCallback.h"
#include "search/pipeline/SearchControllerFactory.h"
#include "search/pipeline/SearchResults.h"
#include "search/sources/KwDatabaseInterface.h"
#include "search/sources/KwDatabaseParser.h"
#include "search/sources/KwLibraryInterface.h"

namespace quillo::search {

namespace {

const Module kModule("SearchController");

constexpr qint32 kOwnDatabase = SearchResults::kOwnDatabase;
constexpr qint32 kSharedDatabase = SearchResults::kSharedDatabase;
constexpr qint32 kCatalogue = SearchResults::kCatalogue;

// Where a moved record comes from, where it goes and which location its row
// shows afterwards.
struct MoveRoute {
    qint32 source;
    qint32 dest;
    qint32 newSearchType;
};

MoveRoute moveRoute(bool isExistingEntry, const QString& location)
{
    if (isExistingEntry)
        return location == reference::kOwnDatabaseLocation ? MoveRoute{kOwnDatabase, kOwnDatabase, kOwnDatabase}
                                                           : MoveRoute{kOwnDatabase, kSharedDatabase, kOwnDatabase};
    return location == reference::kSharedDatabaseLocation ? MoveRoute{kOwnDatabase, kSharedDatabase, kSharedDatabase}
                                                          : MoveRoute{kSharedDatabase, kOwnDatabase, kOwnDatabase};
}

void checkLocation(qint32 SearchType)
{
    if (SearchType < kOwnDatabase || SearchType > kCatalogue)
        throw Error::subscriptOutOfRange();
}

}  // namespace

class SearchController::Events : public InternalCallbackEvents {
public:
    explicit Events(SearchController& owner) : owner_(owner) {}
    void SearchResults(qint32& SearchType, QString& searchTerm, ObjectPtr& retValue) override
    {
        owner_.mCallbackToMe_SearchResults(SearchType, searchTerm, retValue);
    }

private:
    SearchController& owner_;
};

SearchController::SearchController(std::shared_ptr<SearchControllerFactory> factory)
    : mFactory(factory ? std::move(factory) : std::make_shared<SearchControllerFactory>()),
      mEvents(std::make_shared<Events>(*this))
{
}

SearchController::~SearchController()
{
    if (mCallbackToMe)
        mCallbackToMe->detach(mEvents.get());
}

void SearchController::Initialize(const reference::IEditorCallbackPtr& callbackToSubformProxy,
                                  const QString& websiteAddress, const ObjectPtr& callbackToModel,
                                  const ILibraryComboBoxPtr& LibraryComboBox)
{
    const ObjectPtr editorCallback = std::dynamic_pointer_cast<Object>(callbackToSubformProxy);
    trap(context(), kModule, "Initialize",
         {{"callbackToSubformProxy", editorCallback},
          {"websiteAddress", websiteAddress},
          {"callbackToModel", callbackToModel}},
         this, [&] {
             mCallbackToSubformProxy = callbackToSubformProxy;
             mCallbackToMe = std::make_shared<InternalCallback>();
             mCallbackToMe->attach(mEvents);
             for (qint32 location = kOwnDatabase; location <= kCatalogue; ++location)
                 mSearchPools[size_t(location)] = mFactory->createPool(location);
             const std::shared_ptr<KwDatabaseParser> parser = mFactory->createParser(callbackToModel, mCallbackToMe);
             mKwDbInterface = mFactory->createDatabaseSource(parser, QString());
             mSearchPools[kOwnDatabase]->Initialize(mCallbackToMe, mKwDbInterface, true);
             mKwLInterface = mFactory->createCatalogueSource(callbackToSubformProxy, LibraryComboBox);
             mSearchPools[kCatalogue]->Initialize(mCallbackToMe, mKwLInterface, false);
             const std::shared_ptr<KwDatabaseInterface> shared = mFactory->createDatabaseSource(parser, websiteAddress);
             mSearchPools[kSharedDatabase]->Initialize(mCallbackToMe, shared, false);
         });
}

ObjectPtr SearchController::BuildPublicVersion()
{
    return trap(context(), kModule, "BuildPublicVersion", {}, this, [&]() -> ObjectPtr {
        auto proxy = std::make_shared<ControllerProxy>();
        proxy->Initialize(shared_from_this());
        return proxy;
    });
}

void SearchController::setLastUsedLibraryName(const QString& str)
{
    trap(context(), kModule, "LastUsedLibraryName[Let]", {{"str", str}}, this, [&] {
        if (!mKwLInterface)
            throw Error::objectNotSet();
        mKwLInterface->setLastUsedLibraryName(str);
    });
}

void SearchController::setSearchTerms(const QString& searchTerm, const QString& libraryServerName)
{
    trap(context(), kModule, "setSearchTerms", {{"searchTerm", searchTerm}, {"libraryServerName", libraryServerName}},
         this, [&] {
             for (qint32 location = kOwnDatabase; location <= kCatalogue; ++location)
                 poolAt(location).setSearchTerms(searchKey(searchTerm, location), libraryServerName);
         });
}

QString SearchController::generateSearchKey(const QString& searchTerm, qint32 SearchType)
{
    return trap(context(), kModule, "generateSearchKey", {{"searchTerm", searchTerm}, {"SearchType", SearchType}}, this,
                [&] { return searchKey(searchTerm, SearchType); });
}

QString SearchController::searchKey(const QString& searchTerm, qint32 SearchType)
{
    checkLocation(SearchType);
    QString key;
    if (SearchType == kCatalogue) {
        key = searchTerm;
        key.replace(QStringLiteral(" and "), QStringLiteral(" "), Qt::CaseSensitive);
        key = key.toLower();
    } else {
        if (!mKwDbInterface)
            throw Error::objectNotSet();
        // The own-database source's parser holds the reference library's
        // keyword rule; any other parser lacks the member, as a late-bound
        // call would find.
        const auto parser = std::dynamic_pointer_cast<KwDatabaseParser>(mKwDbInterface->parser());
        if (!parser)
            throw Error::notSupported(QStringLiteral("parseKeywords"));
        key = parser->parseKeywords(searchTerm);
    }
    if (SearchType != kOwnDatabase)
        key.remove(QLatin1Char('"'));
    return key;
}

bool SearchController::search(qint32 SearchType)
{
    return trap(context(), kModule, "search", {{"SearchType", SearchType}}, this, [&] {
        Log(context(), QStringLiteral("SearchController.Search searchType = ") + QString::number(SearchType), 1);
        return poolAt(SearchType).search();
    });
}

bool SearchController::StopSearch(qint32 SearchType)
{
    return trap(context(), kModule, "StopSearch", {{"SearchType", SearchType}}, this,
                [&] { return poolAt(SearchType).StopSearch(); });
}

bool SearchController::SearchIsStopped()
{
    return trap(context(), kModule, "SearchIsStopped[Get]", {}, this, [&] {
        bool stopped = true;
        for (qint32 location = kOwnDatabase; location <= kCatalogue; ++location) {
            const bool poolStopped = poolAt(location).SearchIsStopped();  // asked even after a false
            stopped = stopped && poolStopped;
        }
        return stopped;
    });
}

void SearchController::DeleteCurrentSearch()
{
    trap(context(), kModule, "DeleteCurrentSearch", {}, this, [&] {
        for (qint32 location = kOwnDatabase; location <= kCatalogue; ++location)
            poolAt(location).DeleteCurrentSearch();
    });
}

void SearchController::FinishedSearching(qint32 SearchType, bool rebuildEverything)
{
    trap(context(), kModule, "FinishedSearching",
         {{"SearchType", SearchType}, {"rebuildEverything", rebuildEverything}}, this,
         [&] { poolAt(SearchType).FinishedSearching(rebuildEverything); });
}

std::shared_ptr<SearchResults> SearchController::SearchResults(qint32 SearchType, const QString& searchTerm,
                                                               const QString& libraryName)
{
    return trap(context(), kModule, "SearchResults[Get]",
                {{"SearchType", SearchType}, {"searchTerm", searchTerm}, {"libraryName", libraryName}}, this,
                [&] { return poolAt(SearchType).SearchResults(searchTerm, libraryName); });
}

void SearchController::mCallbackToMe_SearchResults(qint32& SearchType, QString& searchTerm, ObjectPtr& retValue)
{
    trap(context(), kModule, "mCallbackToMe_SearchResults", {{"SearchType", SearchType}, {"searchTerm", searchTerm}},
         this, [&] { retValue = poolAt(SearchType).SearchResults(searchTerm, QString()); });
}

qint16 SearchController::getRecordValues(qint32 SearchType, qint16 index, StringArray& values,
                                         const QString& searchTerm, const QString& libraryName)
{
    return trap(
        context(), kModule, "getRecordValues",
        {{"SearchType", SearchType}, {"index", index}, {"searchTerm", searchTerm}, {"libraryName", libraryName}}, this,
        [&] {
            // The database locations' keys carry no library name.
            const QString library = SearchType == kCatalogue ? libraryName : QString();
            const QString key = searchKey(searchTerm, SearchType);
            return poolAt(SearchType).getRecordValues(index, values, key, library);
        });
}

void SearchController::SelectItem(const QString& author, const QString& title)
{
    trap(context(), kModule, "SelectItem", {{"author", author}, {"title", title}}, this, [&] {
        const StringArray data = StringArray::fromList({author, title, {}, {}, {}, {}});
        // The catalogue's results are never asked.
        for (qint32 location : {kOwnDatabase, kSharedDatabase}) {
            const qint16 index = poolAt(location).RecordIndex(data);
            if (index != -1) {
                if (const ISearchFormPtr form = SearchForm())
                    form->SelectItem(location, index);
                return;
            }
        }
    });
}

qint16 SearchController::getVotesFromSearchResults(const QString& author, const QString& title)
{
    return trap(context(), kModule, "getVotesFromSearchResults", {{"author", author}, {"title", title}}, this,
                [&] { return poolAt(kSharedDatabase).getVotesFromSearchResults(author, title); });
}

void SearchController::UpdateLocation(StringArray& data, bool& isExistingEntry, QString& oldLocation,
                                      QString& newLocation)
{
    Frame f(context(), kModule, "UpdateLocation",
            {{"data", data},
             {"isExistingEntry", isExistingEntry},
             {"oldLocation", oldLocation},
             {"newLocation", newLocation}},
            this);
    MoveRoute route{};
    qint16 index = -1;
    qint16 oldIndex = -1;
    bool forceAdd = false;
    f.locals({{"index", index}, {"oldIndex", oldIndex}, {"forceAdd", forceAdd}});
    f.run([&] { route = moveRoute(isExistingEntry, data(4)); }) && f.run([&] {
        oldLocation = oldLocation.toLower();
        newLocation = newLocation.toLower();
    }) &&
        f.run([&] {
            index = poolAt(route.source).UpdateLocation(data, isExistingEntry, oldIndex, forceAdd, route.dest);
        }) &&
        f.run([&] {
            if (index == -1 && oldIndex == -1)
                index = poolAt(kOwnDatabase).UpdateLocationSearches(data, oldLocation, newLocation);
        }) &&
        f.run([&] {
            if (index == -1 && forceAdd)
                throw Error(kIndexNotFoundError, QStringLiteral("Cannot add not found index"));
        }) &&
        f.run([&] {
            if (const ISearchFormPtr form = SearchForm())
                form->UpdateLocation(route.source, data, oldIndex, index, forceAdd, route.newSearchType, oldLocation,
                                     newLocation);
        });
}

void SearchController::Terminate()
{
    trap(context(), kModule, "Terminate", {}, this, [&] {
        if (!mCallbackToSubformProxy)
            throw Error::objectNotSet();
        qint16 fieldType = kLibrarySearchField;
        mCallbackToSubformProxy->Terminate(fieldType);
    });
}

ISearchForemanPoolPtr SearchController::pool(qint32 SearchType) const
{
    if (SearchType < kOwnDatabase || SearchType > kCatalogue)
        return {};
    return mSearchPools[size_t(SearchType)];
}

ISearchForemanPool& SearchController::poolAt(qint32 SearchType) const
{
    checkLocation(SearchType);
    const ISearchForemanPoolPtr& p = mSearchPools[size_t(SearchType)];
    if (!p)
        throw Error::objectNotSet();
    return *p;
}

void SearchController::dumpModuleVariables(DumpVariables& d) const
{
    d(QStringLiteral("mCallbackToSubformProxy"), std::dynamic_pointer_cast<Object>(mCallbackToSubformProxy));
    for (size_t i = 0; i < mSearchPools.size(); ++i)
        d(QStringLiteral("mSearchPools(%1)").arg(i), std::dynamic_pointer_cast<Object>(mSearchPools[i]));
    d(QStringLiteral("mKwLInterface"), std::static_pointer_cast<Object>(mKwLInterface));
    d(QStringLiteral("mKwDbInterface"), std::static_pointer_cast<Object>(mKwDbInterface));
    d(QStringLiteral("mCallbackToMe"), mCallbackToMe);
}

}  // namespace quillo::search

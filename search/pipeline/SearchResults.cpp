#include "search/pipeline/SearchResults.h"

#include "common/runtime/CommonLogger.h"
#include "search/Library.h"
#include "search/pipeline/ISearchForm.h"
#include "search/pipeline/SearchCallback.h"
#include "search/pipeline/SearchResultsForLocation.h"

namespace quillo::search {

namespace {

const Module kModule("SearchResults");

// Indices of the reference values a results object reads and writes.
constexpr qint32 kDataAuthor = 0;
constexpr qint32 kDataTitle = 1;
constexpr qint32 kDataLocation = 4;
constexpr qint32 kDataVotes = 5;

Error noListFor(const QString& library)
{
    return Error(5,
                 library.isEmpty()
                     ? QStringLiteral("No library has been given to this catalogue search")
                     : QStringLiteral("The catalogue search has no results for the library \"%1\"").arg(library),
                 QString::fromLatin1(kLibraryName));
}

}  // namespace

bool SearchResults::IsKwL() const { return mSearchType == kCatalogue; }

SearchResultsForLocation& SearchResults::Implementor(const QString& library)
{
    if (!mSearchResults)
        throw Error::objectNotSet();
    const QString name = library.isEmpty() ? mLocation : library;
    // Item reads without inserting: a name never given gets no list.
    const Variant item = mSearchResults->Item(name);
    auto list = std::dynamic_pointer_cast<SearchResultsForLocation>(item.object());
    if (!list)
        throw noListFor(name);
    return *list;
}

IRecordParserPtr SearchResults::parser()
{
    if (!mCallbackToModel)
        throw Error::objectNotSet();
    IRecordParserPtr p = mCallbackToModel->parser();
    if (!p)
        throw Error::objectNotSet();
    return p;
}

void SearchResults::Initialize(const std::shared_ptr<SearchCallback>& callbackToForemanPool, qint32 SearchType)
{
    trap(context(), kModule, "Initialize", {{"SearchType", SearchType}}, this, [&] {
        mSearchType = SearchType;
        mSearchResults = std::make_shared<Dictionary>(Dictionary::BinaryCompare);
        mCallbackToModel = callbackToForemanPool;
        if (!IsKwL())
            mSearchResults->Add(QString(), Variant::unknown(std::make_shared<SearchResultsForLocation>()));
    });
}

void SearchResults::setLibraryName(const QString& name)
{
    trap(context(), kModule, "libraryName[Let]", {{"name", name}}, this, [&] {
        if (!IsKwL())
            return;
        if (!mSearchResults)
            throw Error::objectNotSet();
        mLocation = name;
        if (!mSearchResults->Exists(name))
            mSearchResults->Add(name, Variant::unknown(std::make_shared<SearchResultsForLocation>()));
    });
}

qint16 SearchResults::AddSearchResults(const QString& record)
{
    return trap(context(), kModule, "AddSearchResults", {{"record", record}}, this, [&] {
        return Implementor(QString()).AddSearchResults(parser().get(), record, mSearchType == kOwnDatabase);
    });
}

QString SearchResults::RemoveSearchResults(StringArray& data, qint16& oldIndex, bool changeVote)
{
    return trap(context(), kModule, "RemoveSearchResults",
                {{"data", data}, {"oldIndex", oldIndex}, {"changeVote", changeVote}}, this, [&] {
                    const bool incrementVote = mSearchType == kSharedDatabase;
                    oldIndex = RecordIndex(data(kDataAuthor), data(kDataTitle));
                    if (oldIndex == -1)
                        return QString();
                    SearchResultsForLocation& list = Implementor(QString());
                    QString result;
                    if (changeVote) {
                        result = parser()->changeVote(list.records(oldIndex), incrementVote, data(kDataVotes));
                        parser()->UpdateLocation(result, data(kDataLocation));
                    }
                    list.remove(oldIndex);
                    return result;
                });
}

qint16 SearchResults::RecordIndex(const QString& author, const QString& title)
{
    return trap(context(), kModule, "RecordIndex", {{"author", author}, {"title", title}}, this, [&] {
        parser()->setAuthorTitleComparator(author, title);
        return Implementor(QString()).RecordIndex(parser().get());
    });
}

qint16 SearchResults::getVotesFromSearchResults(const QString& author, const QString& title)
{
    return trap(context(), kModule, "getVotesFromSearchResults", {{"author", author}, {"title", title}}, this,
                [&]() -> qint16 {
                    const qint16 index = RecordIndex(author, title);
                    if (index == -1)
                        return 0;
                    return parser()->getVote(Implementor(QString()).records(index));
                });
}

qint16 SearchResults::UpdateLocation(const StringArray& data)
{
    return trap(context(), kModule, "UpdateLocation", {{"data", data}}, this, [&] {
        const qint16 index = RecordIndex(data(kDataAuthor), data(kDataTitle));
        if (index != -1) {
            SearchResultsForLocation& list = Implementor(QString());
            QString record = list.records(index);
            parser()->UpdateLocation(record, data(kDataLocation));
            list.setRecords(index, record);
        }
        return index;
    });
}

void SearchResults::setSearchError(const QString& error, const QString& library)
{
    trap(context(), kModule, "setSearchError", {{"error", error}, {"library", library}}, this, [&] {
        const QString name = !library.isEmpty() && IsKwL() ? library : mLocation;
        Implementor(name).setSearchError(error);
    });
}

bool SearchResults::process(qint16 theSize, const StringArray& results, const QString& library, qint16 startIndex)
{
    return trap(context(), kModule, "process",
                {{"theSize", theSize}, {"results", results}, {"library", library}, {"startIndex", startIndex}}, this,
                [&] {
                    Log(context(), QStringLiteral("SearchResults.process"));
                    const QString name = IsKwL() ? library : QString();
                    return Implementor(name).process(theSize, results, name, startIndex);
                });
}

bool SearchResults::AllRecsDownloaded()
{
    return trap(context(), kModule, "AllRecsDownloaded", {}, this,
                [&] { return Implementor(QString()).AllRecsDownloaded(); });
}

qint16 SearchResults::numDownloaded()
{
    return trap(context(), kModule, "numDownloaded[Get]", {}, this,
                [&] { return Implementor(QString()).numDownloaded(); });
}

qint16 SearchResults::alreadyDownloadedIndex()
{
    return trap(context(), kModule, "alreadyDownloadedIndex[Get]", {}, this,
                [&] { return Implementor(QString()).alreadyDownloadedIndex(); });
}

qint16 SearchResults::nextDownloadSize()
{
    return trap(context(), kModule, "nextDownloadSize[Get]", {}, this,
                [&] { return Implementor(QString()).nextDownloadSize(); });
}

qint16 SearchResults::totalNumberOfRecords()
{
    return trap(context(), kModule, "totalNumberOfRecords[Get]", {}, this,
                [&] { return Implementor(QString()).totalNumberOfRecords(); });
}

QString SearchResults::SearchError()
{
    return trap(context(), kModule, "SearchError[Get]", {}, this, [&] { return Implementor(QString()).SearchError(); });
}

qint32 SearchResults::SearchType() { return mSearchType; }

void SearchResults::FinishedSearching(const QString& searchTerm, bool rebuildEverything)
{
    trap(context(), kModule, "FinishedSearching",
         {{"searchTerm", searchTerm}, {"rebuildEverything", rebuildEverything}}, this, [&] {
             SearchResultsForLocation& current = Implementor(QString());
             if (!current.SearchError().isEmpty()) {
                 if (ISearchFormPtr form = SearchForm())
                     form->SearchFailed(mSearchType, *this);
                 return;
             }
             std::shared_ptr<SearchResults> myKwDbSearchResults;
             if (mSearchType == kSharedDatabase)
                 myKwDbSearchResults =
                     std::dynamic_pointer_cast<SearchResults>(parser()->SearchResults(kOwnDatabase, searchTerm));
             if (!rebuildEverything && current.ignoredAllDownloads()) {
                 if (ISearchFormPtr form = SearchForm())
                     form->RemoveSearchResultsLabel(mSearchType);
             } else {
                 // A copy of the lists: the form may be handed another
                 // library while it shows this one's rows.
                 const VariantArray lists = mSearchResults->Items();
                 for (qint32 i = lists.lBound(); i <= lists.uBound(); ++i) {
                     auto list = std::dynamic_pointer_cast<SearchResultsForLocation>(lists(i).object());
                     // Each list starts from an empty array, so that a list
                     // with nothing to report never passes on another's rows.
                     StringArray UICommands;
                     list->FinishedSearching(rebuildEverything, myKwDbSearchResults.get(), parser().get(), UICommands);
                     ISearchFormPtr form = SearchForm();
                     if (!form)
                         return;
                     form->UpdateUIAfterSearch(mSearchType, UICommands, *this, rebuildEverything);
                 }
             }
             // A search that found nothing is complete too: its twin's rows
             // still get their final counts.
             if (current.AllRecsDownloaded() && myKwDbSearchResults)
                 myKwDbSearchResults->setLeftoverVotesToOne();
         });
}

void SearchResults::setLeftoverVotesToOne()
{
    trap(context(), kModule, "setLeftoverVotesToOne", {}, this, [&] {
        StringArray UICommands;
        Implementor(QString()).setLeftoverVotesToOne(parser().get(), UICommands);
        if (ISearchFormPtr form = SearchForm())
            form->UpdateUIAfterFinalSearch(UICommands);
    });
}

bool SearchResults::mergeVotesIntoMyKwDatabaseModel(const QString& record, qint16& index, QString& votes)
{
    return trap(context(), kModule, "mergeVotesIntoMyKwDatabaseModel",
                {{"record", record}, {"index", index}, {"votes", votes}}, this, [&] {
                    parser()->setComparator(record);
                    SearchResultsForLocation& list = Implementor(QString());
                    index = list.RecordIndex(parser().get());
                    if (index == -1)
                        return false;
                    QString own = list.records(index);
                    votes = parser()->mergeVotesIntoMyKwDatabaseModel(own);
                    list.setRecords(index, own);
                    return true;
                });
}

bool SearchResults::IsStale(const QString& library)
{
    return trap(context(), kModule, "IsStale", {{"library", library}}, this, [&] {
        const QString name = IsKwL() ? library : QString();
        return mLocation != name;
    });
}

QString SearchResults::records(qint16 index, const QString& library)
{
    return trap(context(), kModule, "records[Get]", {{"index", index}, {"library", library}}, this, [&] {
        const QString name = IsKwL() ? library : QString();
        return Implementor(name).records(index);
    });
}

void SearchResults::dumpModuleVariables(DumpVariables& d) const
{
    d(QStringLiteral("mLocation"), mLocation);
    d(QStringLiteral("mSearchType"), mSearchType);
    d(QStringLiteral("mSearchResults"), mSearchResults);
    d(QStringLiteral("mCallbackToModel"), mCallbackToModel);
}

}  // namespace quillo::search

// The search controller: the order in which it builds its pools and sources,
// the search key of each location, the routing of every command to the pool
// concerned (recording pools from its factory), the moves of records
// between the two databases, the editor callback's Terminate, the public
// proxies as the reference controller holds them, and one search of both
// databases over the real pools, sources, foremen and parser.
#include "search/pipeline/SearchController.h"
#include "references/controller/KwRefController.h"
#include "references/template/Main2.h"
#include "search/Library.h"
#include "search/interfaces/IOwnDatabaseSearch.h"
#include "search/pipeline/ControllerProxy.h"
#include "search/pipeline/InternalCallback.h"
#include "search/pipeline/SearchControllerFactory.h"
#include "search/pipeline/SearchForemanPool.h"
#include "search/pipeline/SearchResults.h"
#include "search/sources/KwDatabaseInterface.h"
#include "search/sources/KwDatabaseParser.h"
#include "search/sources/KwLibraryInterface.h"
#include "search/sources/SearchParameters.h"
#include "tests/search/CatalogueTemplatesSupport.h"
#include "tests/search/EditorCallbackSupport.h"
#include "tests/search/ScriptedWorkerLibrary.h"
#include "tests/search/SearchResultsSupport.h"
#include "tests/support/FakeErrorReport.h"

#include <QHash>
#include <QStringList>

#include <gtest/gtest.h>

using namespace quillo;
using namespace quillo::search;
using namespace quillo::searchtest;

namespace controllertest {

const QString kServiceAddress = QStringLiteral("https://service.example/zorirozozazuvo.duz");

// The reference library's database stub: keywords are the text lower-cased
// and split into words (joined by one blank); `search` answers the own
// records; payloads "title|author|location" give the slots 0, 1 and 3.
class KeywordStub : public Object, public reference::IKwDbCallbackStub {
public:
    void PostComplete(QString&) override {}
    void search(const QString& searchTerm, StringArray& records) override
    {
        searched << searchTerm;
        QList<QString> list = records.hasStorage() ? records.values() : QList<QString>();
        list << ownRecords;
        if (!list.isEmpty())
            records = StringArray::fromList(list);
    }
    void getValuesForPayload(QString&, qint16&, QString& payload, StringArray& values) override
    {
        const QStringList parts = payload.section(QChar(0x0008), 0, 0).split(QLatin1Char('|'));
        values = StringArray::fromList({parts.value(0), parts.value(1), QString(), parts.value(2)});
    }
    void UpdateLocation(QString&, QString&, QString&) override {}
    QString parseKeywords(QString& str) override
    {
        keywordsAsked << str;
        return str.toLower().split(QLatin1Char(' '), Qt::SkipEmptyParts).join(QLatin1Char(' '));
    }

    QStringList ownRecords;
    QStringList searched, keywordsAsked;
};

// A pool that records every call into the shared log ("pool N call") and
// answers what the test scripts.
class RecordingPool : public ISearchForemanPool {
public:
    RecordingPool(qint32 location, std::shared_ptr<QStringList> log) : location_(location), log_(std::move(log)) {}

    void Initialize(const std::shared_ptr<InternalCallback>& callbackToController,
                    const ISearchSourcePtr& searchConfigurer, bool supportsQuotes) override
    {
        note(QStringLiteral("Initialize quotes=%1 location=%2")
                 .arg(supportsQuotes)
                 .arg(searchConfigurer ? searchConfigurer->SearchType() : QStringLiteral("none")));
        callback = callbackToController;
        source = searchConfigurer;
    }
    void setSearchTerms(const QString& searchTerm, const QString& libraryName) override
    {
        note(QStringLiteral("setSearchTerms %1|%2").arg(searchTerm, libraryName));
    }
    bool search() override
    {
        note(QStringLiteral("search"));
        return searchAnswer;
    }
    bool StopSearch() override
    {
        note(QStringLiteral("StopSearch"));
        return stopAnswer;
    }
    void DeleteCurrentSearch() override { note(QStringLiteral("DeleteCurrentSearch")); }
    bool SearchIsStopped() override
    {
        note(QStringLiteral("SearchIsStopped"));
        return stopped;
    }
    std::shared_ptr<search::SearchResults> SearchResults(const QString& searchTerm, const QString& libraryName) override
    {
        note(QStringLiteral("SearchResults %1|%2").arg(searchTerm, libraryName));
        return results;
    }
    void FinishedSearching(bool rebuildEverything) override
    {
        note(QStringLiteral("FinishedSearching %1").arg(rebuildEverything));
    }
    qint16 getRecordValues(qint16 index, StringArray& values, const QString& searchTerm,
                           const QString& libraryName) override
    {
        note(QStringLiteral("getRecordValues %1 %2|%3").arg(index).arg(searchTerm, libraryName));
        values = StringArray::fromList({QStringLiteral("filled")});
        return 3;
    }
    qint16 RecordIndex(const StringArray& data) override
    {
        note(QStringLiteral("RecordIndex %1 %2|%3").arg(data.size()).arg(data(0), data(1)));
        return recordIndex;
    }
    qint16 getVotesFromSearchResults(const QString& author, const QString& title) override
    {
        note(QStringLiteral("getVotesFromSearchResults %1|%2").arg(author, title));
        return votes;
    }
    qint16 UpdateLocation(StringArray&, bool isExistingEntry, qint16& oldIndex, bool& forceAdd, qint32 dest) override
    {
        note(QStringLiteral("UpdateLocation %1 %2").arg(isExistingEntry).arg(dest));
        oldIndex = move.oldIndex;
        forceAdd = move.forceAdd;
        return move.index;
    }
    qint16 UpdateLocationSearches(StringArray&, const QString& oldLocation, const QString& newLocation) override
    {
        note(QStringLiteral("UpdateLocationSearches %1|%2").arg(oldLocation, newLocation));
        return locationSearchesIndex;
    }

    // What UpdateLocation answers.
    struct Move {
        qint16 index = -1, oldIndex = -1;
        bool forceAdd = false;
    };

    bool searchAnswer = true, stopAnswer = false, stopped = true;
    qint16 recordIndex = -1, votes = 0, locationSearchesIndex = -1;
    Move move;
    std::shared_ptr<search::SearchResults> results;
    std::shared_ptr<InternalCallback> callback;
    ISearchSourcePtr source;

private:
    void note(const QString& call) { *log_ << QStringLiteral("pool %1 %2").arg(location_).arg(call); }

    qint32 location_;
    std::shared_ptr<QStringList> log_;
};

// The library's own parts, each creation noted in the log; with `recording`
// the pools are recording pools.
class RecordingFactory : public SearchControllerFactory {
public:
    explicit RecordingFactory(bool recording) : recording_(recording) {}

    ISearchForemanPoolPtr createPool(qint32 SearchType) override
    {
        *log << QStringLiteral("create pool %1").arg(SearchType);
        if (!recording_)
            return SearchControllerFactory::createPool(SearchType);
        auto pool = std::make_shared<RecordingPool>(SearchType, log);
        pools << pool;
        return pool;
    }
    std::shared_ptr<KwDatabaseParser> createParser(const ObjectPtr& callbackToModel,
                                                   const std::shared_ptr<InternalCallback>& callbackToMe) override
    {
        *log << QStringLiteral("create parser");
        parser = SearchControllerFactory::createParser(callbackToModel, callbackToMe);
        parserCallback = callbackToMe;
        return parser;
    }
    std::shared_ptr<KwDatabaseInterface> createDatabaseSource(const std::shared_ptr<KwDatabaseParser>& p,
                                                              const QString& websiteAddress) override
    {
        *log << QStringLiteral("create database source '%1' %2").arg(websiteAddress).arg(p == parser);
        return SearchControllerFactory::createDatabaseSource(p, websiteAddress);
    }
    std::shared_ptr<KwLibraryInterface>
    createCatalogueSource(const reference::IEditorCallbackPtr& callbackToSubformProxy,
                          const ILibraryComboBoxPtr& LibraryComboBox) override
    {
        *log << QStringLiteral("create catalogue source");
        return SearchControllerFactory::createCatalogueSource(callbackToSubformProxy, LibraryComboBox);
    }

    std::shared_ptr<QStringList> log = std::make_shared<QStringList>();
    QList<std::shared_ptr<RecordingPool>> pools;
    std::shared_ptr<KwDatabaseParser> parser;
    std::shared_ptr<InternalCallback> parserCallback;

private:
    bool recording_;
};

// A controller initialised as the search form does it, over recording or
// real pools.
struct ControllerRig {
    test::FakeErrorReport::Installation fake;
    RecordingSearchForm::Installation form;
    std::shared_ptr<RecordingFactory> factory;
    std::shared_ptr<KeywordStub> stub = std::make_shared<KeywordStub>();
    std::shared_ptr<RecordingEditorCallback> callback = std::make_shared<RecordingEditorCallback>();
    std::shared_ptr<RecordingLibraryBox> box = std::make_shared<RecordingLibraryBox>();
    std::shared_ptr<SearchController> controller;

    // `withCallback` replaces the recording callback (one that also hands
    // out a style's part templates).
    explicit ControllerRig(bool recordingPools = true, std::shared_ptr<RecordingEditorCallback> withCallback = nullptr)
        : factory(std::make_shared<RecordingFactory>(recordingPools)),
          controller(std::make_shared<SearchController>(factory))
    {
        if (withCallback)
            callback = withCallback;
        callback->authorTemplate = realAuthorTemplate();
        controller->Initialize(callback, kServiceAddress, stub, box);
    }
    RecordingPool& pool(int location) { return *factory->pools.at(location); }
    QStringList& log() { return *factory->log; }
    // The log from now on only.
    void clearLog() { factory->log->clear(); }
    QList<qint32> errors() const
    {
        QList<qint32> out;
        for (const auto& q : fake->questions)
            out << q.number;
        return out;
    }
};

}  // namespace controllertest

using namespace controllertest;

TEST(SearchController, InitializeBuildsPoolsAndSourcesInOrderWithOneParser)
{
    ControllerRig rig;
    EXPECT_EQ(rig.log(), (QStringList{
                             "create pool 0",
                             "create pool 1",
                             "create pool 2",
                             "create parser",
                             "create database source '' 1",
                             "pool 0 Initialize quotes=1 location=0",
                             "create catalogue source",
                             "pool 2 Initialize quotes=0 location=2",
                             QStringLiteral("create database source '%1' 1").arg(kServiceAddress),
                             "pool 1 Initialize quotes=0 location=1",
                         }));
    EXPECT_TRUE(rig.errors().isEmpty());

    // One parser behind both database sources; only pool 1 holds the shared one.
    EXPECT_EQ(rig.pool(0).source, rig.controller->ownDatabaseSource());
    EXPECT_EQ(rig.pool(2).source, rig.controller->catalogueSource());
    ASSERT_TRUE(rig.pool(1).source);
    EXPECT_EQ(rig.pool(1).source->parser(), rig.pool(0).source->parser());
    EXPECT_EQ(rig.pool(1).source->parser().get(), static_cast<IRecordParser*>(rig.factory->parser.get()));
    EXPECT_EQ(searchParameterText(*rig.pool(1).source->searchParameters(), kSearchQuery), kServiceAddress);
    EXPECT_FALSE(rig.pool(0).source->searchParameters()->Exists(qint32(kSearchQuery)));

    // The pools and the parser share the controller's internal callback, whose
    // question the controller answers from the pool, with no library name.
    const std::shared_ptr<InternalCallback> internal = rig.controller->internalCallback();
    for (int location = 0; location < 3; ++location)
        EXPECT_EQ(rig.pool(location).callback, internal) << location;
    EXPECT_EQ(rig.factory->parserCallback, internal);
    rig.pool(1).results = std::make_shared<SearchResults>();
    rig.clearLog();
    EXPECT_EQ(rig.factory->parser->SearchResults(1, QStringLiteral("civil war")), rig.pool(1).results);
    EXPECT_EQ(rig.log(), QStringList{"pool 1 SearchResults civil war|"});

    // The catalogue source filled the form's box and selected a library.
    EXPECT_EQ(rig.box->items.size(), 123);
    ASSERT_EQ(rig.box->texts.size(), 1);
    EXPECT_TRUE(rig.box->items.contains(rig.box->texts.at(0)));
}

TEST(SearchController, SearchKeysFollowEachLocationsRule)
{
    ControllerRig rig;
    struct Case {
        qint32 location;
        const char* term;
        const char* key;
    } cases[] = {
        {2, "Civil War and Peace", "civil war peace"},
        {2, "\"Civil War\" AND Peace", "civil war and peace"},      // capitals kept, lower-cased
        {2, "  War and Peace  ", "  war peace  "},                  // no trimming
        {2, "War and and Peace", "war and peace"},                  // non-overlapping, one pass
        {2, "Sand andes", "sand andes"},                            // needs the blanks on both sides
        {0, "\"Civil War\" AND Peace", "\"civil war\" and peace"},  // own database keeps quotes
        {1, "\"Civil War\" AND Peace", "civil war and peace"},      // shared database drops them
        {1, "War and Peace", "war and peace"},                      // " and " stays at 0 and 1
    };
    for (const Case& c : cases)
        EXPECT_EQ(rig.controller->generateSearchKey(QString::fromUtf8(c.term), c.location), QString::fromUtf8(c.key))
            << c.location << " " << c.term;
    // The database keys come from the reference library's keyword rule.
    EXPECT_TRUE(rig.stub->keywordsAsked.contains(QStringLiteral("War and Peace")));
    EXPECT_TRUE(rig.errors().isEmpty());

    // No fourth location: error 9 through the layer.
    EXPECT_EQ(rig.controller->generateSearchKey(QStringLiteral("x"), 3), QString());
    EXPECT_EQ(rig.controller->generateSearchKey(QStringLiteral("x"), -1), QString());
    EXPECT_EQ(rig.errors(), (QList<qint32>{9, 9}));
}

TEST(SearchController, CommandsReachThePoolOfTheirLocation)
{
    ControllerRig rig;
    rig.clearLog();
    rig.controller->setSearchTerms(QStringLiteral("\"Civil War\" and Peace"), QStringLiteral("Library of Congress"));
    EXPECT_EQ(rig.log(), (QStringList{
                             "pool 0 setSearchTerms \"civil war\" and peace|Library of Congress",
                             "pool 1 setSearchTerms civil war and peace|Library of Congress",
                             "pool 2 setSearchTerms civil war peace|Library of Congress",
                         }));

    rig.clearLog();
    rig.pool(1).searchAnswer = false;
    rig.pool(2).stopAnswer = true;
    EXPECT_TRUE(rig.controller->search(0));
    EXPECT_FALSE(rig.controller->search(1));
    EXPECT_TRUE(rig.controller->StopSearch(2));
    EXPECT_FALSE(rig.controller->StopSearch(0));
    rig.controller->FinishedSearching(1, true);
    rig.controller->DeleteCurrentSearch();
    EXPECT_EQ(rig.controller->getVotesFromSearchResults(QStringLiteral("Smith"), QStringLiteral("History")), 0);
    rig.controller->setLastUsedLibraryName(QStringLiteral("Yale University"));
    EXPECT_EQ(rig.log(), (QStringList{
                             "pool 0 search",
                             "pool 1 search",
                             "pool 2 StopSearch",
                             "pool 0 StopSearch",
                             "pool 1 FinishedSearching 1",
                             "pool 0 DeleteCurrentSearch",
                             "pool 1 DeleteCurrentSearch",
                             "pool 2 DeleteCurrentSearch",
                             "pool 1 getVotesFromSearchResults Smith|History",
                         }));
    EXPECT_EQ(rig.callback->writes, QStringList{"DatabaseServerName=Yale University"});

    // SearchResults takes a key as it is; the internal callback's question
    // always has an empty library name.
    rig.clearLog();
    rig.pool(2).results = std::make_shared<SearchResults>();
    EXPECT_EQ(
        rig.controller->SearchResults(2, QStringLiteral("Civil War and Peace"), QStringLiteral("Yale University")),
        rig.pool(2).results);
    qint32 type = 0;
    QString term = QStringLiteral("War");
    ObjectPtr answer;
    rig.controller->mCallbackToMe_SearchResults(type, term, answer);
    EXPECT_EQ(answer, nullptr);
    EXPECT_EQ(rig.log(),
              (QStringList{"pool 2 SearchResults Civil War and Peace|Yale University", "pool 0 SearchResults War|"}));
    EXPECT_TRUE(rig.errors().isEmpty());

    // A location outside 0 to 2: error 9, no pool asked.
    rig.clearLog();
    EXPECT_FALSE(rig.controller->search(3));
    EXPECT_FALSE(rig.controller->StopSearch(-1));
    rig.controller->FinishedSearching(7, false);
    EXPECT_TRUE(rig.log().isEmpty());
    EXPECT_EQ(rig.errors(), (QList<qint32>{9, 9, 9}));
}

TEST(SearchController, SearchIsStoppedAsksAllThreePools)
{
    struct Case {
        bool own, shared, catalogue, expected;
    } cases[] = {
        {true, true, true, true},
        {false, true, true, false},
        {true, true, false, false},
    };
    for (const Case& c : cases) {
        ControllerRig rig;
        rig.pool(0).stopped = c.own;
        rig.pool(1).stopped = c.shared;
        rig.pool(2).stopped = c.catalogue;
        rig.clearLog();
        EXPECT_EQ(rig.controller->SearchIsStopped(), c.expected);
        EXPECT_EQ(rig.log(),
                  (QStringList{"pool 0 SearchIsStopped", "pool 1 SearchIsStopped", "pool 2 SearchIsStopped"}));
    }
}

TEST(SearchController, RecordValuesComeFromTheKeyOfTheTypedTerm)
{
    ControllerRig rig;
    const QString library = QStringLiteral("Library of Congress");
    struct Case {
        qint32 location;
        const char* expected;
    } cases[] = {
        {0, "pool 0 getRecordValues 4 \"civil war\" and peace|"},
        {1, "pool 1 getRecordValues 4 civil war and peace|"},
        {2, "pool 2 getRecordValues 4 civil war peace|Library of Congress"},
    };
    for (const Case& c : cases) {
        rig.clearLog();
        StringArray values;
        EXPECT_EQ(
            rig.controller->getRecordValues(c.location, 4, values, QStringLiteral("\"Civil War\" and Peace"), library),
            3);
        EXPECT_EQ(values.values(), QList<QString>{QStringLiteral("filled")});
        EXPECT_EQ(rig.log(), QStringList{QString::fromUtf8(c.expected)});
    }
    EXPECT_EQ(library, QStringLiteral("Library of Congress"));
}

TEST(SearchController, SelectItemChoosesTheFirstDatabaseThatHoldsTheRecord)
{
    struct Case {
        qint16 own, shared;
        QStringList poolCalls;
        QStringList formCalls;
    };
    const QString ownAsked = QStringLiteral("pool 0 RecordIndex 6 Smith|History");
    const QString sharedAsked = QStringLiteral("pool 1 RecordIndex 6 Smith|History");
    const Case cases[] = {
        {3, 5, {ownAsked}, {"SelectItem 0 3"}},                // in both: the own row
        {-1, 2, {ownAsked, sharedAsked}, {"SelectItem 1 2"}},  // only shared
        {-1, -1, {ownAsked, sharedAsked}, {}},                 // only in a catalogue, or nowhere
    };
    for (const Case& c : cases) {
        ControllerRig rig;
        rig.pool(0).recordIndex = c.own;
        rig.pool(1).recordIndex = c.shared;
        rig.pool(2).recordIndex = 9;
        rig.clearLog();
        rig.controller->SelectItem(QStringLiteral("Smith"), QStringLiteral("History"));
        EXPECT_EQ(rig.log(), c.poolCalls);
        EXPECT_EQ(rig.form->calls, c.formCalls);
    }
}

TEST(SearchController, UpdateLocationFollowsItsTableAndReturnsLowerCasedLocations)
{
    struct Case {
        bool existing;
        const char* location;
        qint32 source, dest, newSearchType;
    } cases[] = {
        {true, "My RevizeRodeziro", 0, 0, 0},
        {true, "my RevizeRodeziro", 0, 1, 0},  // compared exactly: anything else
        {true, "Essay", 0, 1, 0},
        {false, "RevizeRodeziro", 0, 1, 1},
        {false, "revizerodeziro", 1, 0, 0},
        {false, "My RevizeRodeziro", 1, 0, 0},
    };
    for (const Case& c : cases) {
        ControllerRig rig;
        rig.pool(c.source).move = {2, 1, false};
        rig.clearLog();
        StringArray data = StringArray::fromList({"Smith", "History", "history", "record", c.location, "3"});
        bool existing = c.existing;
        QString oldLocation = QStringLiteral("Essay");
        QString newLocation = QStringLiteral("My RevizeRodeziro");
        rig.controller->UpdateLocation(data, existing, oldLocation, newLocation);
        EXPECT_EQ(oldLocation, QStringLiteral("essay"));
        EXPECT_EQ(newLocation, QStringLiteral("my revizerodeziro"));
        EXPECT_EQ(rig.log(),
                  QStringList{QStringLiteral("pool %1 UpdateLocation %2 %3").arg(c.source).arg(c.existing).arg(c.dest)})
            << c.location;
        EXPECT_EQ(rig.form->moves,
                  QStringList{QStringLiteral("%1 1 2 0 %2 essay|my revizerodeziro").arg(c.source).arg(c.newSearchType)})
            << c.location;
        EXPECT_TRUE(rig.errors().isEmpty());
    }
}

TEST(SearchController, UpdateLocationTriesTheOwnSearchesOnlyWithBothIndicesMissing)
{
    struct Case {
        RecordingPool::Move move;
        qint16 locationSearches;
        bool searchesTried;
        const char* formMove;
    } cases[] = {
        {{-1, -1, false}, 4, true, "1 -1 4 0 0 essay|my revizerodeziro"},
        {{-1, 2, false}, 4, false, "1 2 -1 0 0 essay|my revizerodeziro"},
        {{5, -1, false}, 4, false, "1 -1 5 0 0 essay|my revizerodeziro"},
        {{-1, -1, true}, 6, true, "1 -1 6 1 0 essay|my revizerodeziro"},  // placed by the searches: no error
    };
    for (const Case& c : cases) {
        ControllerRig rig;
        rig.pool(1).move = c.move;
        rig.pool(0).locationSearchesIndex = c.locationSearches;
        rig.clearLog();
        StringArray data = StringArray::fromList({"Smith", "History", "", "", "Essay", ""});
        bool existing = false;
        QString oldLocation = QStringLiteral("ESSAY"), newLocation = QStringLiteral("My RevizeRodeziro");
        rig.controller->UpdateLocation(data, existing, oldLocation, newLocation);
        EXPECT_EQ(rig.log().contains(QStringLiteral("pool 0 UpdateLocationSearches essay|my revizerodeziro")),
                  c.searchesTried);
        EXPECT_EQ(rig.form->moves, QStringList{QString::fromUtf8(c.formMove)});
        EXPECT_TRUE(rig.errors().isEmpty());
    }
}

TEST(SearchController, ARecordToAddThatNothingPlacedIsErrorBeforeTheFormsUpdate)
{
    // The layer's answer decides whether the form's update still runs.
    struct Case {
        qint16 answer;
        QStringList moves;
    } cases[] = {
        {rirIgnoreLine, {"1 -1 -1 1 0 essay|new"}},
        {0, {}},
    };
    for (const Case& c : cases) {
        ControllerRig rig;
        rig.fake->answers = {c.answer};
        rig.pool(1).move = {-1, -1, true};
        StringArray data = StringArray::fromList({"Smith", "History", "", "", "Essay", ""});
        bool existing = false;
        QString oldLocation = QStringLiteral("Essay"), newLocation = QStringLiteral("New");
        rig.controller->UpdateLocation(data, existing, oldLocation, newLocation);
        ASSERT_EQ(rig.fake->questions.size(), 1);
        EXPECT_EQ(rig.fake->questions.at(0).number, kIndexNotFoundError);
        EXPECT_EQ(rig.fake->questions.at(0).description, QStringLiteral("Cannot add not found index"));
        EXPECT_EQ(rig.fake->questions.at(0).source, QStringLiteral("SearchController"));
        EXPECT_EQ(rig.fake->questions.at(0).procedure, QStringLiteral("UpdateLocation"));
        EXPECT_EQ(rig.form->moves, c.moves);
    }
}

TEST(SearchController, TerminateTellsTheEditorCallbackSixteenWhateverCameBefore)
{
    ControllerRig rig;
    rig.controller->Terminate();
    EXPECT_EQ(rig.callback->terminations, QList<qint16>{16});

    rig.controller->setSearchTerms(QStringLiteral("war"), QString());
    rig.controller->search(5);  // a failure on the way
    rig.controller->search(0);
    rig.controller->DeleteCurrentSearch();
    rig.controller->Terminate();
    EXPECT_EQ(rig.callback->terminations, (QList<qint16>{16, 16}));
    // Nothing is released: the pools still answer.
    rig.clearLog();
    rig.controller->search(1);
    EXPECT_EQ(rig.log(), QStringList{"pool 1 search"});

    // Before Initialize there is no callback to tell: error 91.
    test::FakeErrorReport::Installation fake;
    auto bare = std::make_shared<SearchController>();
    bare->Terminate();
    ASSERT_EQ(fake->questions.size(), 1);
    EXPECT_EQ(fake->questions.at(0).number, 91);
}

TEST(SearchController, EachPublicVersionIsANewProxyToTheSameController)
{
    ControllerRig rig;
    rig.pool(1).votes = 7;
    const ObjectPtr first = rig.controller->BuildPublicVersion();
    const ObjectPtr second = rig.controller->BuildPublicVersion();
    ASSERT_TRUE(first);
    ASSERT_TRUE(second);
    EXPECT_NE(first, second);
    const auto a = std::dynamic_pointer_cast<reference::ISearchControllerProxy>(first);
    const auto b = std::dynamic_pointer_cast<reference::ISearchControllerProxy>(second);
    ASSERT_TRUE(a);
    ASSERT_TRUE(b);
    rig.clearLog();
    EXPECT_EQ(a->getVotesFromSearchResults(QStringLiteral("Smith"), QStringLiteral("History")), 7);
    EXPECT_EQ(b->getVotesFromSearchResults(QStringLiteral("Jones"), QStringLiteral("Rivers")), 7);
    rig.pool(0).recordIndex = 1;
    b->SelectItem(QStringLiteral("Smith"), QStringLiteral("History"));
    EXPECT_EQ(rig.log(),
              (QStringList{"pool 1 getVotesFromSearchResults Smith|History",
                           "pool 1 getVotesFromSearchResults Jones|Rivers", "pool 0 RecordIndex 6 Smith|History"}));
    EXPECT_EQ(rig.form->calls, QStringList{"SelectItem 0 1"});

    // The reference controller holds the first proxy it is given and reaches
    // this controller through it; the locations come back lower-cased.
    registerQuilloTemplate(ObjectFactory::instance());  // the controller's default part templates
    auto references = std::make_shared<reference::KwRefController>(reference::FootnoteFormSource());
    references->setSearchController(a);
    references->setSearchController(b);
    EXPECT_EQ(references->getVotesFromSearchResults(QStringLiteral("Smith"), QStringLiteral("History")), 7);
    rig.pool(0).move = {0, 0, false};
    StringArray data = StringArray::fromList({"Smith", "History", "", "", "My RevizeRodeziro", ""});
    bool existing = true;
    QString oldLocation = QStringLiteral("Essay"), newLocation = QStringLiteral("My RevizeRodeziro");
    references->UpdateLocation(data, existing, oldLocation, newLocation);
    EXPECT_EQ(oldLocation, QStringLiteral("essay"));
    EXPECT_EQ(newLocation, QStringLiteral("my revizerodeziro"));
    EXPECT_EQ(rig.form->moves, QStringList{"0 0 0 0 0 essay|my revizerodeziro"});
    EXPECT_TRUE(rig.errors().isEmpty());
}

TEST(SearchController, BothDatabasesSearchThroughTheRealPipeline)
{
    ScriptedWorkerLibrary library;
    library.mode(ReportMode::Manual);
    ControllerRig rig(false);
    rig.stub->ownRecords = {QStringLiteral("0^^^^^^0^^^History|Smith|My RevizeRodeziro"),
                            QStringLiteral("0^^^^^^0^^^Rivers|Jones|My RevizeRodeziro")};
    rig.controller->setSearchTerms(QStringLiteral("Civil  WAR"), QStringLiteral("Library of Congress"));

    // The own database: the worker's searcher calls the parser under key 2,
    // which reaches the stub's search with the own key.
    EXPECT_TRUE(rig.controller->search(0));
    ASSERT_EQ(library.created.size(), 1);
    ScriptedHuntWorker& ownWorker = *library.created.at(0);
    EXPECT_EQ(searchParameterText(*ownWorker.parameters, kSearchTerm), QStringLiteral("civil war"));
    const auto own =
        std::dynamic_pointer_cast<IOwnDatabaseSearch>(ownWorker.parameters->Item(qint32(kSearchDatabase)).object());
    ASSERT_TRUE(own);
    StringArray records;
    own->search(searchParameterText(*ownWorker.parameters, kSearchTerm), records);
    EXPECT_EQ(rig.stub->searched, QStringList{"civil war"});
    ownWorker.finish(records.values(), qint16(records.size()));
    rig.controller->FinishedSearching(0, true);

    // The shared database: one hit is the user's own (3 votes), one is not.
    EXPECT_TRUE(rig.controller->search(1));
    ASSERT_EQ(library.created.size(), 2);
    ScriptedHuntWorker& sharedWorker = *library.created.at(1);
    EXPECT_EQ(searchParameterText(*sharedWorker.parameters, kSearchQuery), kServiceAddress);
    sharedWorker.finish({QStringLiteral("1^^^3^^^0^^^History|Smith|RevizeRodeziro"),
                         QStringLiteral("1^^^2^^^0^^^Mountains|Brown|RevizeRodeziro")},
                        2);
    rig.controller->FinishedSearching(1, true);

    // The own rows; the shared row that is not the user's, and the votes of
    // the user's own row: the shared 3 and the user's own 1; the own row the
    // shared results lack ends with 1 vote.
    const QString smith = QStringLiteral("Smith~~~History~~~~~~~~~My RevizeRodeziro~~~");
    const QString jones = QStringLiteral("Jones~~~Rivers~~~~~~~~~My RevizeRodeziro~~~");
    const QString brown = QStringLiteral("Brown~~~Mountains~~~~~~~~~RevizeRodeziro~~~2");
    EXPECT_EQ(rig.form->calls,
              (QStringList{"UpdateUIAfterSearch 0 0", "UpdateUIAfterSearch 0 1", "UpdateUIAfterSearch 1 0",
                           "UpdateUIAfterFinalSearch", "UpdateUIAfterSearch 1 1", "UpdateUIAfterFinalSearch"}));
    ASSERT_EQ(rig.form->searchCommands.size(), 4);
    EXPECT_EQ(commandList(rig.form->searchCommands.at(0)), (QStringList{smith, jones}));
    EXPECT_EQ(commandList(rig.form->searchCommands.at(1)), (QStringList{smith, jones}));
    EXPECT_EQ(commandList(rig.form->searchCommands.at(2)), (QStringList{"0~~~4", brown}));
    EXPECT_EQ(commandList(rig.form->searchCommands.at(3)), (QStringList{"", brown}));
    ASSERT_EQ(rig.form->finalCommands.size(), 2);
    EXPECT_EQ(commandList(rig.form->finalCommands.at(0)), QStringList{"1~~~1"});

    // A picked own row, whatever library name the form passes, which stays
    // as it was: the key of the typed term finds the search.
    StringArray values;
    const QString anyLibrary = QStringLiteral("Yale University");
    EXPECT_EQ(rig.controller->getRecordValues(0, 1, values, QStringLiteral("Civil  WAR"), anyLibrary), 0);
    ASSERT_TRUE(values.hasStorage());
    EXPECT_EQ(values(0), QStringLiteral("Rivers"));
    EXPECT_EQ(values(1), QStringLiteral("Jones"));
    EXPECT_EQ(anyLibrary, QStringLiteral("Yale University"));

    // The votes the reference library asks for come from the shared results.
    EXPECT_EQ(rig.controller->getVotesFromSearchResults(QStringLiteral("Brown"), QStringLiteral("Mountains")), 2);

    // A second search of a key that already has one makes no new search.
    EXPECT_FALSE(rig.controller->search(1));
    const auto sharedPool = std::dynamic_pointer_cast<SearchForemanPool>(rig.controller->pool(1));
    ASSERT_TRUE(sharedPool);
    EXPECT_EQ(sharedPool->foremanCount(), 1);
    rig.controller->setSearchTerms(QStringLiteral("rivers"), QString());
    EXPECT_TRUE(rig.controller->search(1));
    EXPECT_EQ(sharedPool->foremanCount(), 2);
    EXPECT_TRUE(rig.errors().isEmpty());
}

TEST(SearchController, CatalogueHitsGiveTheirRows)
{
    ScriptedWorkerLibrary library;
    library.mode(ReportMode::Manual);
    ControllerRig rig(false);
    rig.controller->setSearchTerms(QStringLiteral("Computer"), QStringLiteral("Library of Congress"));
    EXPECT_TRUE(rig.controller->search(2));
    ASSERT_EQ(library.created.size(), 1);
    EXPECT_EQ(searchParameterText(*library.created.at(0)->parameters, kSearchLibraryName),
              QStringLiteral("Library of Congress"));
    const QString collins = QStringLiteral("00366nam  22001698a 4500\n100 10 $a Jack Collins\n"
                                           "245 10 $a How to program a computer\n");
    const QString song = QStringLiteral("00000njm\n100 1  $a Lee, Ann\n245 10 $a Songs $h [sound recording]\n");
    library.created.at(0)->finish({collins, song}, 2);
    ASSERT_EQ(rig.form->searchCommands.size(), 1);
    EXPECT_EQ(commandList(rig.form->searchCommands.at(0)),
              (QStringList{"Jack Collins~~~How to program a computer~~~~~~~~~Library of Congress~~~", ""}));
    EXPECT_TRUE(rig.errors().isEmpty());
}

TEST(SearchController, APickedCatalogueHitGivesTheValuesOfABook)
{
    ScriptedWorkerLibrary library;
    library.mode(ReportMode::Manual);
    CatalogueStyleTemplates style;
    ControllerRig rig(false, style.callback);
    rig.controller->setSearchTerms(QStringLiteral("Computer"), QStringLiteral("Library of Congress"));
    EXPECT_TRUE(rig.controller->search(2));
    ASSERT_EQ(library.created.size(), 1);
    const QString collins = QStringLiteral("00366nam  22001698a 4500\n100 10 $a Jack Collins\n"
                                           "245 10 $a How to program a computer\n"
                                           "250    $a 2 ed.\n"
                                           "260 0  $a New York : $b Penguin Books, $c 1999.\n"
                                           "300    $a 3 v.\n");
    library.created.at(0)->finish({collins}, 1);
    rig.controller->FinishedSearching(2, true);

    StringArray values;
    QString libraryName = QStringLiteral("Library of Congress");
    EXPECT_EQ(rig.controller->getRecordValues(2, 0, values, QStringLiteral("Computer"), libraryName), 0);
    ASSERT_EQ(values.uBound(), 20);
    EXPECT_EQ(values(0), QString());  // title and author come from the row
    EXPECT_EQ(values(18), QStringLiteral("New York"));
    EXPECT_EQ(values(19), QStringLiteral("Penguin Books"));
    EXPECT_EQ(values(8), QStringLiteral("1999"));
    EXPECT_EQ(values(13), QStringLiteral("2nd ed. "));
    EXPECT_EQ(values(16), QStringLiteral("Multi-vol."));
    EXPECT_EQ(values(17), QStringLiteral("3 vols."));
    EXPECT_TRUE(rig.errors().isEmpty());
}

// The foreman pool of one search location over a scripted source, the
// scripted worker library, real foremen and result lists: foreman keys, the
// cache of searches, stopping and deleting, stale chunks, the pool without a
// source, records that move between the database locations, and the pool's
// end.
#include "search/pipeline/SearchForemanPool.h"
#include "search/Library.h"
#include "search/pipeline/InternalCallback.h"
#include "search/pipeline/RetirementList.h"
#include "search/pipeline/SearchForeman.h"
#include "search/pipeline/SearchResults.h"
#include "search/sources/KwDatabaseInterface.h"
#include "search/sources/KwDatabaseParser.h"
#include "platform/automation/ObjectIdentity.h"
#include "tests/search/ScriptedWorkerLibrary.h"
#include "tests/search/SearchResultsSupport.h"
#include "tests/support/FakeErrorReport.h"

#include <gtest/gtest.h>

using namespace quillo;
using namespace quillo::search;
using namespace quillo::searchtest;

namespace pooltest {

const QChar kSep(0x0008);

// A database parser that is also an object, as a source's key 2 holds it.
class ObjectParser : public Object, public DatabaseParser {};

// A search source as the pool sees it: records every call, answers the
// term and library the test (or setSearchTerms) gave it, keeps a real
// parameters dictionary (location, term, and library for a catalogue) and
// hands out the test's parser.
class ScriptedSource : public Object, public ISearchSource {
public:
    explicit ScriptedSource(qint32 location, IRecordParser& parser) : location_(location), parser_(&parser)
    {
        parameters->Add(qint32(kSearchLocation), QString::number(location));
        parameters->Add(qint32(kSearchTerm), QString());
    }
    void setSearchTerms(const QString& searchTerm, const QString& libraryName) override
    {
        calls << QStringLiteral("setSearchTerms %1|%2").arg(searchTerm, libraryName);
        term = searchTerm;
        library = location_ == SearchResults::kCatalogue ? libraryName : QString();
        parameters->setItem(qint32(kSearchTerm), term);
        if (location_ == SearchResults::kCatalogue)
            parameters->setItem(qint32(kSearchLibraryName), library);
    }
    QString searchTerm() override
    {
        calls << QStringLiteral("searchTerm");
        if (failTerm)
            throw Error::invalidProcedureCall();
        return term;
    }
    QString libraryName() override
    {
        calls << QStringLiteral("libraryName");
        return library;
    }
    std::shared_ptr<Dictionary> searchParameters() override { return parameters; }
    qint16 getRecordValues(const QString& record, StringArray& values) override
    {
        calls << QStringLiteral("getRecordValues ") + record;
        values = StringArray::fromList({record});
        return record.isEmpty() ? 0 : 3;
    }
    IRecordParserPtr parser() override { return IRecordParserPtr(std::shared_ptr<void>(), parser_); }
    QString SearchType() override { return QString::number(location_); }

    QString term, library;
    bool failTerm = false;
    QStringList calls;
    std::shared_ptr<Dictionary> parameters = std::make_shared<Dictionary>();

private:
    qint32 location_;
    IRecordParser* parser_;
};

// The controller's side of its internal callback: result lists by
// "location term", and the questions asked.
class Controller : public InternalCallbackEvents {
public:
    void SearchResults(qint32& SearchType, QString& searchTerm, ObjectPtr& retValue) override
    {
        const QString k = QStringLiteral("%1 %2").arg(SearchType).arg(searchTerm);
        asked << k;
        retValue = lists.value(k);
    }
    QHash<QString, std::shared_ptr<search::SearchResults>> lists;
    QStringList asked;
};

// One pool with everything around it. Chunks report when the test says.
struct Rig {
    test::FakeErrorReport::Installation fake;
    RecordingSearchForm::Installation form;
    ScriptedWorkerLibrary library;
    DatabaseParser parser;
    std::shared_ptr<ScriptedSource> source;
    std::shared_ptr<Controller> controllerEvents = std::make_shared<Controller>();
    std::shared_ptr<InternalCallback> controller = std::make_shared<InternalCallback>();
    std::shared_ptr<SearchForemanPool> pool = std::make_shared<SearchForemanPool>();

    explicit Rig(qint32 location, bool withSource = true) : source(std::make_shared<ScriptedSource>(location, parser))
    {
        library.mode(ReportMode::Manual);
        controller->attach(controllerEvents);
        if (withSource)
            pool->Initialize(controller, source, location == SearchResults::kOwnDatabase);
    }
    ScriptedHuntWorker& worker(int i) { return *library.created.at(i); }
    // The last worker's chunk reports these records out of `total`.
    void finish(const QStringList& records, qint16 total) { library.created.last()->finish(records, total); }
    // The pool's current search for the term, searched once with `records`
    // as its whole result.
    std::shared_ptr<SearchResults> searched(const QString& term, const QStringList& records,
                                            const QString& libraryName = {})
    {
        pool->setSearchTerms(term, libraryName);
        pool->search();
        finish(records, qint16(records.size()));
        return pool->SearchResults(QString(), QString());
    }
};

// A result list of another location, holding `records`.
std::shared_ptr<SearchResults> otherList(Pool& owner, qint32 location, const QStringList& records)
{
    auto list = resultsFor(location, owner);
    list->process(qint16(records.size()), hits(records), QString(), 0);
    return list;
}

// A moving record: author, title, lookup text, record, location, votes.
StringArray moving(const QString& author, const QString& title, const QString& lookup, const QString& record,
                   const QString& location, const QString& votes = {})
{
    return StringArray::fromList({author, title, lookup, record, location, votes});
}

}  // namespace pooltest

using namespace pooltest;

TEST(SearchForemanPool, KeysKeepQuotesOnlyAtTheOwnDatabaseAndSearchStartsOnce)
{
    const QString quoted = QStringLiteral("\"civil war\" maps");
    struct Case {
        qint32 location;
        QString library;
        QString key;
        int foremenForBothForms;  // the term with and without its quotes
    };
    const QList<Case> cases = {
        {0, {}, quoted + kSep, 2},
        {1, {}, QStringLiteral("civil war maps") + kSep, 1},
        {2, QStringLiteral("Lib"), QStringLiteral("civil war maps") + kSep + QStringLiteral("Lib"), 1},
        // Nothing trimmed, case kept.
        {2, QStringLiteral(" Lib "), QStringLiteral("civil war maps") + kSep + QStringLiteral(" Lib "), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.location);
        Rig r(c.location);
        EXPECT_EQ(r.pool->key(quoted, c.library), c.key);
        r.pool->setSearchTerms(quoted, c.library);
        EXPECT_TRUE(r.pool->search());
        EXPECT_FALSE(r.pool->search());
        EXPECT_EQ(r.pool->foremanCount(), 1);
        EXPECT_TRUE(r.pool->storedForeman(c.key));
        // The term is asked before the library.
        EXPECT_EQ(r.source->calls.mid(r.source->calls.indexOf("searchTerm"), 2),
                  (QStringList{"searchTerm", "libraryName"}));
        r.pool->setSearchTerms(QStringLiteral("civil war maps"), c.library);
        r.pool->search();
        EXPECT_EQ(r.pool->foremanCount(), c.foremenForBothForms);
        EXPECT_TRUE(r.fake->questions.isEmpty());
    }
}

TEST(SearchForemanPool, AnEarlierTermComesBackWithItsResultsAndIsResumed)
{
    Rig r(SearchResults::kCatalogue);
    const auto war = r.searched(QStringLiteral("war"), {dbRecord("", "A", "T")}, QStringLiteral("L"));
    ASSERT_TRUE(war);
    r.pool->setSearchTerms(QStringLiteral("peace"), QStringLiteral("L"));
    EXPECT_FALSE(r.pool->SearchResults(QString(), QStringLiteral("L")));
    EXPECT_FALSE(r.pool->storedForeman(r.pool->key(QStringLiteral("peace"), QStringLiteral("L"))));
    EXPECT_EQ(r.library.created.size(), 1);

    r.pool->setSearchTerms(QStringLiteral("war"), QStringLiteral("L"));
    EXPECT_EQ(r.pool->SearchResults(QString(), QStringLiteral("ignored")), war);
    EXPECT_EQ(r.pool->SearchResults(QStringLiteral("war"), QStringLiteral("L")), war);
    EXPECT_EQ(war->numDownloaded(), 1);
    EXPECT_EQ(r.library.created.size(), 1);  // no new download
    EXPECT_FALSE(r.pool->search());          // resumed: all its records are in
    EXPECT_EQ(r.library.created.size(), 1);
    EXPECT_EQ(r.pool->foremanCount(), 1);
    EXPECT_TRUE(r.fake->questions.isEmpty());
}

TEST(SearchForemanPool, ResultsAreNeverCreatedByAsking)
{
    Rig r(SearchResults::kOwnDatabase);
    r.pool->setSearchTerms(QStringLiteral("war"), QString());
    EXPECT_FALSE(r.pool->SearchResults(QString(), QString()));
    EXPECT_FALSE(r.pool->SearchResults(QStringLiteral("never"), QString()));
    EXPECT_EQ(r.pool->foremanCount(), 0);
    EXPECT_EQ(r.pool->RecordIndex(moving("A", "T", "", "", "")), -1);
    EXPECT_EQ(r.pool->getVotesFromSearchResults("A", "T"), 0);
    EXPECT_TRUE(r.pool->SearchIsStopped());
    EXPECT_TRUE(r.library.created.isEmpty());
}

TEST(SearchForemanPool, StopAndDeleteOfTheCurrentSearch)
{
    Rig r(SearchResults::kOwnDatabase);
    r.pool->setSearchTerms(QStringLiteral("war"), QString());
    r.pool->DeleteCurrentSearch();  // none yet: nothing
    EXPECT_EQ(r.pool->foremanCount(), 0);
    EXPECT_FALSE(r.pool->StopSearch());

    r.pool->search();
    EXPECT_FALSE(r.pool->SearchIsStopped());
    EXPECT_TRUE(r.pool->StopSearch());
    EXPECT_FALSE(r.pool->StopSearch());
    EXPECT_TRUE(r.pool->SearchIsStopped());
    r.finish(numberedHits(0, 5).values(), 30);  // held back
    EXPECT_TRUE(r.form->calls.isEmpty());

    // Deleted while idle: released at once, not parked.
    const std::weak_ptr<SearchForeman> first = r.pool->storedForeman(r.pool->key("war", ""));
    r.pool->DeleteCurrentSearch();
    EXPECT_EQ(r.pool->foremanCount(), 0);
    EXPECT_FALSE(r.pool->retirementList());
    EXPECT_TRUE(first.expired());
    EXPECT_TRUE(r.pool->SearchIsStopped());

    // The next search of the term starts over from the first record.
    EXPECT_TRUE(r.pool->search());
    EXPECT_EQ(r.library.created.last()->chunks, (QList<std::pair<qint16, qint16>>{{0, 5}}));
    EXPECT_TRUE(r.fake->questions.isEmpty());
}

TEST(SearchForemanPool, ADeletedSearchIsStoppedAndReleasedAtTheNextPruning)
{
    Rig r(SearchResults::kCatalogue);
    r.pool->setSearchTerms(QStringLiteral("war"), QStringLiteral("L"));
    r.pool->search();
    const std::weak_ptr<SearchForeman> foreman = r.pool->storedForeman(r.pool->key("war", "L"));
    const std::shared_ptr<SearchResults> results = foreman.lock()->SearchResults();

    r.pool->DeleteCurrentSearch();  // the chunk still runs
    EXPECT_EQ(r.pool->foremanCount(), 0);
    ASSERT_TRUE(r.pool->retirementList());
    EXPECT_EQ(r.pool->retirementList()->retiree(), foreman.lock());
    EXPECT_EQ(foreman.lock()->searchState(), SearchForeman::SEARCH_STOP_REQUESTED);

    r.finish(numberedHits(0, 5).values(), 500);
    EXPECT_EQ(results->numDownloaded(), 5);  // the running chunk is stored
    EXPECT_EQ(r.library.created.size(), 1);  // and no further one starts
    EXPECT_TRUE(r.form->calls.isEmpty());
    EXPECT_FALSE(foreman.expired());

    EXPECT_FALSE(r.pool->StopSearch());  // prunes first
    EXPECT_TRUE(foreman.expired());
    EXPECT_FALSE(r.pool->retirementList());

    EXPECT_TRUE(r.pool->search());
    EXPECT_EQ(r.library.created.last()->chunks, (QList<std::pair<qint16, qint16>>{{0, 5}}));
    EXPECT_TRUE(r.fake->questions.isEmpty());
}

TEST(SearchForemanPool, ChunksOfAListThePoolDoesNotShowAreStoredButNotShown)
{
    Rig r(SearchResults::kOwnDatabase);
    r.pool->setSearchTerms(QStringLiteral("war"), QString());
    r.pool->search();
    const auto war = r.pool->SearchResults(QString(), QString());
    qint32 warId = objectIdentity(war);
    EXPECT_FALSE(r.pool->callback()->IsStale(warId));

    // Another searched term is current: stale.
    r.pool->setSearchTerms(QStringLiteral("peace"), QString());
    r.pool->search();
    r.worker(0).finish(numberedHits(0, 5).values(), 30);
    EXPECT_EQ(war->numDownloaded(), 5);
    EXPECT_TRUE(r.form->calls.isEmpty());
    EXPECT_EQ(r.library.created.size(), 3);  // war's next chunk started all the same

    // A term without a search is current: no current foreman, stale too.
    r.pool->setSearchTerms(QStringLiteral("never"), QString());
    r.worker(2).finish(numberedHits(5, 20).values(), 30);
    EXPECT_EQ(war->numDownloaded(), 25);
    EXPECT_TRUE(r.form->calls.isEmpty());

    // Current again: its next chunk is shown.
    r.pool->setSearchTerms(QStringLiteral("war"), QString());
    r.library.created.last()->finish(numberedHits(25, 5).values(), 30);
    EXPECT_EQ(r.form->calls, QStringList{"UpdateUIAfterSearch 0 0"});
    EXPECT_TRUE(r.fake->questions.isEmpty());
}

TEST(SearchForemanPool, TheStaleTestAnswersTrueWhenItFailsAndTellsNobody)
{
    Rig r(SearchResults::kOwnDatabase);
    const auto war = r.searched(QStringLiteral("war"), {dbRecord("", "A", "T")});
    qint32 id = objectIdentity(war);
    EXPECT_FALSE(r.pool->callback()->IsStale(id));
    r.source->failTerm = true;
    EXPECT_TRUE(r.pool->callback()->IsStale(id));
    EXPECT_TRUE(r.fake->questions.isEmpty());
    // Anywhere else the same failure goes to the error layer.
    r.pool->SearchIsStopped();
    EXPECT_FALSE(r.fake->questions.isEmpty());
}

TEST(SearchForemanPool, WithoutASourceEveryRequestIsHarmless)
{
    Rig r(SearchResults::kCatalogue, false);
    r.pool->setSearchTerms(QStringLiteral("war"), QStringLiteral("L"));  // as the library box does it
    EXPECT_TRUE(r.source->calls.isEmpty());
    EXPECT_TRUE(r.pool->SearchIsStopped());
    EXPECT_FALSE(r.pool->StopSearch());
    EXPECT_EQ(r.pool->RecordIndex(moving("A", "T", "", "", "")), -1);
    EXPECT_EQ(r.pool->getVotesFromSearchResults("A", "T"), 0);
    EXPECT_FALSE(r.pool->SearchResults(QString(), QString()));
    r.pool->DeleteCurrentSearch();
    r.pool->FinishedSearching(true);
    qint32 id = 7;
    EXPECT_TRUE(r.pool->callback()->IsStale(id));
    EXPECT_FALSE(r.pool->callback()->parser());
    EXPECT_EQ(r.pool->foremanCount(), 0);
    EXPECT_TRUE(r.form->calls.isEmpty());
    EXPECT_TRUE(r.fake->questions.isEmpty());
}

TEST(SearchForemanPool, RecordValuesOfASearchThePoolDoesNotHaveAreThoseOfAnEmptyRecord)
{
    Rig r(SearchResults::kOwnDatabase);
    const QString record = dbRecord("", "A", "T");
    r.searched(QStringLiteral("war"), {record});
    StringArray values;
    EXPECT_EQ(r.pool->getRecordValues(0, values, QStringLiteral("war"), QString()), 3);
    EXPECT_EQ(r.source->calls.last(), QStringLiteral("getRecordValues ") + record + kSep);
    EXPECT_EQ(r.pool->getRecordValues(0, values, QString(), QString()), 3);  // the current search

    EXPECT_EQ(r.pool->getRecordValues(0, values, QStringLiteral("never"), QString()), 0);
    EXPECT_EQ(r.source->calls.last(), QStringLiteral("getRecordValues "));
    EXPECT_TRUE(r.fake->questions.isEmpty());

    // An index outside an existing list goes to the error layer.
    r.pool->getRecordValues(4, values, QStringLiteral("war"), QString());
    ASSERT_EQ(r.fake->questions.size(), 1);
    EXPECT_EQ(r.fake->questions.at(0).number, 9);
}

TEST(SearchForemanPool, ThePoolAnswersItsSourcesParser)
{
    Rig r(SearchResults::kOwnDatabase);
    EXPECT_EQ(r.pool->callback()->parser().get(), &r.parser);
}

TEST(SearchForemanPool, AnEndedPoolReleasesAWorkingForemanWhoseReportReachesNobody)
{
    auto r = std::make_unique<Rig>(SearchResults::kOwnDatabase);
    r->pool->setSearchTerms(QStringLiteral("war"), QString());
    r->pool->search();
    const std::weak_ptr<SearchForeman> foreman = r->pool->storedForeman(r->pool->key("war", ""));
    const std::shared_ptr<ScriptedHuntWorker> worker = r->library.created.at(0);
    r->pool.reset();
    EXPECT_TRUE(foreman.expired());
    worker->finish(numberedHits(0, 5).values(), 30);
    EXPECT_EQ(r->library.created.size(), 1);
    EXPECT_TRUE(r->form->calls.isEmpty());
    EXPECT_TRUE(r->fake->questions.isEmpty());
}

// ---- Records that move ---------------------------------------------------

TEST(SearchForemanPool, AnEmptyLookupTextChangesNothing)
{
    for (const bool force : {false, true}) {
        Rig r(SearchResults::kOwnDatabase);
        r.searched(QStringLiteral("war"), {dbRecord("", "A", "T")});
        for (const QString& lookup : {QString(), QStringLiteral(";;,"), QStringLiteral(",;")}) {
            StringArray data = moving("A", "T", lookup, dbRecord("", "A", "T"), "New");
            qint16 oldIndex = 9;
            bool forceAdd = force;
            EXPECT_EQ(r.pool->UpdateLocation(data, true, oldIndex, forceAdd, 1), -1);
            EXPECT_EQ(oldIndex, -1);
            EXPECT_EQ(forceAdd, force);
            EXPECT_EQ(r.pool->UpdateLocation(data, false, oldIndex, forceAdd, 1), -1);
            EXPECT_EQ(forceAdd, force);
        }
        EXPECT_TRUE(r.controllerEvents->asked.isEmpty());
        EXPECT_TRUE(r.fake->questions.isEmpty());
    }
}

TEST(SearchForemanPool, AnExistingEntryTakesItsNewLocationInEverySearchOfItsTerms)
{
    Rig r(SearchResults::kOwnDatabase);
    const auto war = r.searched(QStringLiteral("war"), {dbRecord("", "B", "U"), dbRecord("", "A", "T")});
    const auto peace = r.searched(QStringLiteral("peace"), {dbRecord("", "A", "T")});
    const auto other = r.searched(QStringLiteral("other"), {dbRecord("", "A", "T")});
    r.pool->setSearchTerms(QStringLiteral("war"), QString());

    // Empty groups and terms are skipped; "other" is not among the terms.
    StringArray data = moving("A", "T", QStringLiteral(";peace,,;war,"), dbRecord("", "A", "T"), "Shelf 2");
    qint16 oldIndex = 0;
    bool forceAdd = true;
    EXPECT_EQ(r.pool->UpdateLocation(data, true, oldIndex, forceAdd, 1), 1);
    EXPECT_EQ(oldIndex, 1);
    EXPECT_TRUE(forceAdd);
    EXPECT_EQ(DatabaseParser::split(war->records(1, {})).location(), QStringLiteral("Shelf 2"));
    EXPECT_EQ(DatabaseParser::split(peace->records(0, {})).location(), QStringLiteral("Shelf 2"));
    EXPECT_EQ(DatabaseParser::split(other->records(0, {})).location(), QString());
    EXPECT_EQ(war->numDownloaded(), 2);  // nothing moved
    EXPECT_TRUE(r.controllerEvents->asked.isEmpty());
    EXPECT_TRUE(r.fake->questions.isEmpty());
}

TEST(SearchForemanPool, AMovedRecordLeavesThisLocationAndJoinsTheDestinationWhereItSearched)
{
    // From the shared database to the user's own database, which places
    // every record it is given.
    Rig r(SearchResults::kSharedDatabase);
    const QString record = dbRecord("4", "A", "T", "1");
    const auto war = r.searched(QStringLiteral("war"), {dbRecord("", "B", "U", "1"), record});
    const auto peace = r.searched(QStringLiteral("peace"), {record});
    r.pool->setSearchTerms(QStringLiteral("war"), QString());
    Pool own(r.parser);
    const auto ownWar = otherList(own, SearchResults::kOwnDatabase, {dbRecord("", "C", "V")});
    r.controllerEvents->lists.insert(QStringLiteral("0 war"), ownWar);

    StringArray data = moving("A", "T", QStringLiteral("peace;war"), record, "My Shelf", "4");
    qint16 oldIndex = 0;
    bool forceAdd = true;
    EXPECT_EQ(r.pool->UpdateLocation(data, false, oldIndex, forceAdd, 0), 1);
    EXPECT_EQ(oldIndex, 1);
    EXPECT_FALSE(forceAdd);
    EXPECT_EQ(r.controllerEvents->asked, (QStringList{"0 peace", "0 war"}));
    // Gone from both lists here, rebuilt (one vote up, new location) there.
    EXPECT_EQ(war->RecordIndex("A", "T"), -1);
    EXPECT_EQ(peace->RecordIndex("A", "T"), -1);
    const DatabaseParser::Parts moved = DatabaseParser::split(data(3));
    EXPECT_EQ(moved.fields.at(1), QStringLiteral("5"));
    EXPECT_EQ(moved.location(), QStringLiteral("My Shelf"));
    EXPECT_EQ(ownWar->records(1, {}), data(3));

    // The destination has not searched the term: the result stays -1 and
    // forceAdd keeps its value.
    Rig q(SearchResults::kSharedDatabase);
    q.searched(QStringLiteral("war"), {record});
    StringArray again = moving("A", "T", QStringLiteral("war"), record, "My Shelf");
    oldIndex = 7;
    forceAdd = true;
    EXPECT_EQ(q.pool->UpdateLocation(again, false, oldIndex, forceAdd, 0), -1);
    EXPECT_EQ(oldIndex, 0);
    EXPECT_TRUE(forceAdd);
    EXPECT_NE(again(3), record);
    EXPECT_TRUE(r.fake->questions.isEmpty());
    EXPECT_TRUE(q.fake->questions.isEmpty());
}

TEST(SearchForemanPool, AMoveNotHeldHereAddsARowOrRaisesWhenNothingPlacesIt)
{
    // Held by the destination's search only: forceAdd.
    Rig r(SearchResults::kSharedDatabase);
    r.searched(QStringLiteral("war"), {dbRecord("", "B", "U", "1")});
    Pool own(r.parser);
    const auto ownWar = otherList(own, SearchResults::kOwnDatabase, {dbRecord("", "C", "V")});
    r.controllerEvents->lists.insert(QStringLiteral("0 war"), ownWar);
    const QString record = dbRecord("", "A", "T");
    StringArray data = moving("A", "T", QStringLiteral("war"), record, "Shelf");
    qint16 oldIndex = 0;
    bool forceAdd = false;
    EXPECT_EQ(r.pool->UpdateLocation(data, false, oldIndex, forceAdd, 0), 1);
    EXPECT_EQ(oldIndex, -1);
    EXPECT_TRUE(forceAdd);
    EXPECT_EQ(data(3), record);
    EXPECT_TRUE(r.fake->questions.isEmpty());

    // From the own database to a shared search that never held it: the
    // shared list places nobody's new record, so the form could not add it.
    Rig s(SearchResults::kOwnDatabase);
    s.searched(QStringLiteral("war"), {dbRecord("", "B", "U")});
    Pool shared(s.parser);
    s.controllerEvents->lists.insert(QStringLiteral("1 war"),
                                     otherList(shared, SearchResults::kSharedDatabase, {dbRecord("", "C", "V", "1")}));
    forceAdd = false;
    EXPECT_EQ(s.pool->UpdateLocation(data, false, oldIndex, forceAdd, 1), -1);
    EXPECT_TRUE(forceAdd);
    ASSERT_EQ(s.fake->questions.size(), 1);
    EXPECT_EQ(s.fake->questions.at(0).number, kIndexNotFoundError);
    EXPECT_EQ(s.fake->questions.at(0).description, QStringLiteral("forceAdd and index = NOT_FOUND"));
    EXPECT_EQ(s.fake->questions.at(0).procedure, QStringLiteral("UpdateLocation"));
}

TEST(SearchForemanPool, ARecordMovesBetweenTheSearchesForItsLocationNames)
{
    Rig r(SearchResults::kOwnDatabase);
    const QString record = dbRecord("", "A", "T");
    const auto home = r.searched(QStringLiteral("home"), {dbRecord("", "B", "U"), record});
    const auto office = r.searched(QStringLiteral("office"), {dbRecord("", "C", "V")});
    StringArray data = moving("A", "T", {}, record, "office");

    EXPECT_EQ(r.pool->UpdateLocationSearches(data, QStringLiteral("home"), QStringLiteral("home")), -1);
    EXPECT_EQ(home->RecordIndex("A", "T"), 1);
    // Compared exactly: case matters.
    EXPECT_EQ(r.pool->UpdateLocationSearches(data, QStringLiteral("home"), QStringLiteral("office")), 1);
    EXPECT_EQ(home->RecordIndex("A", "T"), -1);
    EXPECT_EQ(office->RecordIndex("A", "T"), 1);

    // An empty new name only takes it out.
    EXPECT_EQ(r.pool->UpdateLocationSearches(data, QStringLiteral("office"), QString()), 1);
    EXPECT_EQ(office->RecordIndex("A", "T"), -1);
    EXPECT_EQ(office->records(1, {}), QString());
    EXPECT_TRUE(r.fake->questions.isEmpty());
}

// ---- The database sources ------------------------------------------------

namespace pooltest {

// The reference library's database stub: payloads "title|author|location"
// give the slots 0, 1 and 3; a stored record's U+0008 and library name ride
// along at the payload's end and are kept. Records every rewrite.
class PayloadStub : public Object, public reference::IKwDbCallbackStub {
public:
    void PostComplete(QString&) override {}
    void search(const QString& searchTerm, StringArray&) override { calls << QStringLiteral("search ") + searchTerm; }
    void getValuesForPayload(QString&, qint16&, QString& payload, StringArray& values) override
    {
        const QStringList parts = payload.section(kSep, 0, 0).split(QLatin1Char('|'));
        values = StringArray::fromList({parts.value(0), parts.value(1), QString(), parts.value(2)});
    }
    void UpdateLocation(QString& referenceType, QString& payload, QString& location) override
    {
        calls << QStringLiteral("location %1 %2 %3").arg(referenceType, payload, location);
        const qsizetype mark = payload.indexOf(kSep);
        const QString tail = mark < 0 ? QString() : payload.mid(mark);
        QStringList parts = payload.left(mark < 0 ? payload.size() : mark).split(QLatin1Char('|'));
        while (parts.size() < 3)
            parts << QString();
        parts[2] = location;
        payload = parts.join(QLatin1Char('|')) + tail;
    }
    QString parseKeywords(QString& str) override { return str; }
    QStringList calls;
};

QStringList keyList(const Dictionary& d)
{
    QStringList out;
    const VariantArray keys = d.Keys();
    for (qint32 i = 0; i < d.Count(); ++i)
        out << keys(i).toString();
    return out;
}

}  // namespace pooltest

TEST(KwDatabaseInterface, BothSourcesBuildTheirParametersInOrderAndShareTheParser)
{
    test::FakeErrorReport::Installation fake;
    const auto parser = std::make_shared<ObjectParser>();
    KwDatabaseInterface own;
    KwDatabaseInterface shared;
    own.Initialize(parser, QString());
    shared.Initialize(parser, QStringLiteral("https://host/zorirozozazuvo.duz"));

    EXPECT_EQ(keyList(*own.searchParameters()), (QStringList{"2", "0", "1"}));
    EXPECT_EQ(keyList(*shared.searchParameters()), (QStringList{"6", "2", "0", "1"}));
    EXPECT_EQ(own.SearchType(), QStringLiteral("0"));
    EXPECT_EQ(shared.SearchType(), QStringLiteral("1"));
    EXPECT_EQ(searchParameterText(*own.searchParameters(), kSearchLocation), QStringLiteral("0"));
    EXPECT_EQ(searchParameterText(*shared.searchParameters(), kSearchLocation), QStringLiteral("1"));
    EXPECT_EQ(searchParameterText(*shared.searchParameters(), kSearchQuery),
              QStringLiteral("https://host/zorirozozazuvo.duz"));
    EXPECT_EQ(shared.searchParameters()->Item(qint32(kSearchDatabase)).object(), parser);
    EXPECT_EQ(own.searchTerm(), QString());
    EXPECT_EQ(own.parser().get(), static_cast<IRecordParser*>(parser.get()));
    EXPECT_EQ(shared.parser(), own.parser());

    // A term, with any library name, writes key 1 only; the dictionary is
    // the source's own, so the term is seen through it.
    const std::shared_ptr<Dictionary> parameters = shared.searchParameters();
    shared.setSearchTerms(QStringLiteral("civil war"), QStringLiteral("Some Library"));
    EXPECT_EQ(shared.searchParameters(), parameters);
    EXPECT_EQ(keyList(*parameters), (QStringList{"6", "2", "0", "1"}));
    EXPECT_EQ(searchParameterText(*parameters, kSearchTerm), QStringLiteral("civil war"));
    EXPECT_EQ(shared.searchTerm(), QStringLiteral("civil war"));
    EXPECT_EQ(shared.libraryName(), QString());
    EXPECT_EQ(own.searchTerm(), QString());

    // An empty record: 0 and the values untouched.
    StringArray values = StringArray::fromList({QStringLiteral("kept")});
    EXPECT_EQ(own.getRecordValues(QString(), values), 0);
    EXPECT_EQ(values.values(), QList<QString>{QStringLiteral("kept")});
    EXPECT_EQ(own.getRecordValues(QStringLiteral("0^^^^^^2^^^A|T"), values), 2);
    EXPECT_TRUE(fake->questions.isEmpty());

    // Anything but a parser is refused.
    KwDatabaseInterface wrong;
    wrong.Initialize(std::make_shared<PayloadStub>(), QString());
    ASSERT_EQ(fake->questions.size(), 1);
    EXPECT_EQ(fake->questions.at(0).number, 13);
}

TEST(KwDatabaseInterface, AForemanSearchesWithTheTermOfItsTimeAndTheRealParserFollowsAMove)
{
    test::FakeErrorReport::Installation fake;
    RecordingSearchForm::Installation form;
    ScriptedWorkerLibrary library;
    library.mode(ReportMode::Manual);
    const auto stub = std::make_shared<PayloadStub>();
    const auto controller = std::make_shared<InternalCallback>();
    const auto parser = std::make_shared<KwDatabaseParser>();
    parser->Initialize(stub, controller);
    const auto source = std::make_shared<KwDatabaseInterface>();
    source->Initialize(parser, QString());
    SearchForemanPool pool;
    pool.Initialize(controller, source, true);

    pool.setSearchTerms(QStringLiteral("war"), QStringLiteral("ignored"));
    EXPECT_EQ(pool.key(QStringLiteral("war"), QString()), QStringLiteral("war") + kSep);
    pool.search();
    const auto foreman = pool.storedForeman(QStringLiteral("war") + kSep);
    ASSERT_TRUE(foreman);
    EXPECT_NE(foreman->searchParameters(), source->searchParameters());
    pool.setSearchTerms(QStringLiteral("peace"), QString());
    EXPECT_EQ(searchParameterText(*foreman->searchParameters(), kSearchTerm), QStringLiteral("war"));
    EXPECT_EQ(searchParameterText(*library.created.at(0)->parameters, kSearchTerm), QStringLiteral("war"));

    pool.setSearchTerms(QStringLiteral("war"), QString());
    library.created.at(0)->finish({QStringLiteral("0^^^^^^0^^^Other|B|Home"), QStringLiteral("0^^^^^^0^^^T|A|Home")},
                                  2);
    EXPECT_EQ(form->calls, QStringList{"UpdateUIAfterSearch 0 0"});
    EXPECT_EQ(pool.RecordIndex(moving("a", "t", "", "", "")), 1);  // any case

    StringArray data = moving("A", "T", QStringLiteral("war"), QString(), QStringLiteral("Office"));
    qint16 oldIndex = 0;
    bool forceAdd = false;
    EXPECT_EQ(pool.UpdateLocation(data, true, oldIndex, forceAdd, 1), 1);
    EXPECT_EQ(oldIndex, 1);
    EXPECT_EQ(stub->calls, QStringList{QStringLiteral("location 0 T|A|Home") + kSep + QStringLiteral(" Office")});
    EXPECT_EQ(foreman->SearchResults()->records(1, {}), QStringLiteral("0^^^^^^0^^^T|A|Office") + kSep);
    StringArray values;
    EXPECT_EQ(pool.getRecordValues(1, values, QString(), QString()), 0);
    EXPECT_EQ(values.values(), (QList<QString>{"T", "A", "", "Office"}));
    EXPECT_TRUE(fake->questions.isEmpty());
}

// The results of one search: the list a request reaches, votes moved with a
// record, shared votes merged into the user's own results, and what the
// search form is told after each step.
#include "search/pipeline/SearchResults.h"
#include "tests/search/SearchResultsSupport.h"
#include "tests/support/FakeErrorReport.h"

#include <gtest/gtest.h>

using namespace quillo;
using namespace quillo::search;
using namespace quillo::searchtest;

namespace {

const QChar kLibraryMark(0x0008);
const QString kTerm = QStringLiteral("civil war");

StringArray chunk(const QStringList& records) { return StringArray::fromList(records); }

// Reference values for author and title, new location and votes.
StringArray referenceValues(const QString& author, const QString& title, const QString& location, const QString& votes)
{
    return StringArray::fromList({author, title, QString(), QString(), location, votes});
}

TEST(SearchResults, ADatabaseSearchAnswersEveryNameWithItsSingleList)
{
    for (qint32 type : {SearchResults::kOwnDatabase, SearchResults::kSharedDatabase}) {
        test::FakeErrorReport::Installation fake;
        DatabaseParser parser;
        Pool pool(parser);
        auto results = resultsFor(type, pool, QStringLiteral("A"));
        results->setLibraryName(QStringLiteral("B"));
        EXPECT_TRUE(results->process(2, chunk({dbRecord("", "Smith", "Civil War"), dbRecord("2", "Jones", "Rivers")}),
                                     QStringLiteral("B"), 0))
            << type;
        // Stored without a library name, read under any name.
        EXPECT_EQ(results->records(1, QStringLiteral("Z")), dbRecord("2", "Jones", "Rivers") + kLibraryMark) << type;
        EXPECT_EQ(results->records(1, QString()), dbRecord("2", "Jones", "Rivers") + kLibraryMark) << type;
        results->setSearchError(QStringLiteral("timed out"), QStringLiteral("Z"));
        EXPECT_EQ(results->SearchError(), QStringLiteral("timed out")) << type;
        for (const char* name : {"", "A", "B"})
            EXPECT_FALSE(results->IsStale(QString::fromLatin1(name))) << type << name;
        EXPECT_EQ(results->numDownloaded(), 2) << type;
        EXPECT_TRUE(results->AllRecsDownloaded()) << type;
        EXPECT_EQ(results->SearchType(), type);
        EXPECT_TRUE(fake->questions.isEmpty()) << type;
    }
}

TEST(SearchResults, ACatalogueSearchKeepsOneListPerLibraryAndTheLastNameIsCurrent)
{
    test::FakeErrorReport::Installation fake;
    DatabaseParser parser;
    Pool pool(parser);
    auto results = resultsFor(SearchResults::kCatalogue, pool, QStringLiteral("A"));
    ASSERT_TRUE(results->process(30, chunk({"a0", "a1", "a2", "a3", "a4"}), QStringLiteral("A"), 0));
    EXPECT_EQ(results->nextDownloadSize(), 20);

    results->setLibraryName(QStringLiteral("B"));
    EXPECT_TRUE(results->IsStale(QStringLiteral("A")));
    EXPECT_FALSE(results->IsStale(QStringLiteral("B")));
    EXPECT_EQ(results->alreadyDownloadedIndex(), -1);
    EXPECT_EQ(results->nextDownloadSize(), 5);
    // A chunk and an error for "A" still reach the list of "A".
    ASSERT_TRUE(results->process(30, chunk(QStringList(20, "a")), QStringLiteral("A"), 5));
    results->setSearchError(QStringLiteral("A is down"), QStringLiteral("A"));
    EXPECT_EQ(results->SearchError(), QString());
    EXPECT_EQ(results->records(0, QStringLiteral("A")), QStringLiteral("a0") + kLibraryMark + QStringLiteral("A"));

    results->setLibraryName(QStringLiteral("A"));
    EXPECT_FALSE(results->IsStale(QStringLiteral("A")));
    EXPECT_TRUE(results->IsStale(QStringLiteral("B")));
    EXPECT_EQ(results->alreadyDownloadedIndex(), 25);
    EXPECT_EQ(results->totalNumberOfRecords(), 30);
    EXPECT_EQ(results->SearchError(), QStringLiteral("A is down"));
    EXPECT_EQ(results->records(4, QString()), QStringLiteral("a4") + kLibraryMark + QStringLiteral("A"));
    EXPECT_TRUE(fake->questions.isEmpty());
}

TEST(SearchResults, ALibraryNeverGivenIsAnErrorAndGetsNoList)
{
    test::FakeErrorReport::Installation fake;
    RecordingSearchForm::Installation form;
    DatabaseParser parser;
    Pool pool(parser);
    auto results = resultsFor(SearchResults::kCatalogue, pool, QStringLiteral("A"));
    EXPECT_FALSE(results->process(3, chunk({"c0"}), QStringLiteral("C"), 0));
    EXPECT_EQ(results->records(0, QStringLiteral("C")), QString());
    ASSERT_EQ(fake->questions.size(), 2);
    for (const auto& q : fake->questions) {
        EXPECT_EQ(q.number, 5);
        EXPECT_TRUE(q.description.contains(QStringLiteral("\"C\""))) << q.description.toStdString();
    }
    // Still only the list of "A": a rebuild reports one list.
    results->FinishedSearching(kTerm, true);
    EXPECT_EQ(form->calls, QStringList{"UpdateUIAfterSearch 2 1"});
}

TEST(SearchResults, ATotalAtTheTopOfTheRangeIsTakenWithoutOverflow)
{
    test::FakeErrorReport::Installation fake;
    DatabaseParser parser;
    Pool pool(parser);
    auto results = resultsFor(SearchResults::kSharedDatabase, pool);
    QStringList five;
    for (int i = 0; i < 5; ++i)
        five << dbRecord("", QStringLiteral("a%1").arg(i), QStringLiteral("t%1").arg(i), "1");
    ASSERT_TRUE(results->process(32767, chunk(five), QString(), 0));
    EXPECT_EQ(results->totalNumberOfRecords(), 32767);
    EXPECT_EQ(results->numDownloaded(), 5);
    EXPECT_FALSE(results->AllRecsDownloaded());
    EXPECT_EQ(results->records(32766, QString()), QString());  // inside the list, not downloaded
    EXPECT_TRUE(fake->questions.isEmpty());
}

TEST(SearchResults, VotesOfAReferenceAreItsSecondFieldAndZeroWhenMissingOrEmpty)
{
    DatabaseParser parser;
    Pool pool(parser);
    auto results = resultsFor(SearchResults::kSharedDatabase, pool);
    ASSERT_TRUE(results->process(3,
                                 chunk({dbRecord("", "Smith", "Civil War", "1"), dbRecord("4", "Jones", "Rivers", "1"),
                                        QStringList{"1", "7", "0", "Lee|Roads", "9"}.join("^^^")}),
                                 QString(), 0));
    struct Case {
        const char* author;
        const char* title;
        qint16 votes;
    };
    const Case cases[] = {{"smith", "CIVIL WAR", 0}, {"Jones", "Rivers", 4}, {"Lee", "Roads", 7}, {"Nobody", "X", 0}};
    for (const Case& c : cases)
        EXPECT_EQ(results->getVotesFromSearchResults(QString::fromLatin1(c.author), QString::fromLatin1(c.title)),
                  c.votes)
            << c.author;
    EXPECT_EQ(results->RecordIndex(QStringLiteral("JONES"), QStringLiteral("rivers")), 1);
    EXPECT_EQ(results->RecordIndex(QStringLiteral("Jone"), QStringLiteral("Rivers")), -1);
}

TEST(SearchResults, TheParserIsAskedOfThePoolAtEveryUse)
{
    DatabaseParser first, second;
    Pool pool(first);
    auto results = resultsFor(SearchResults::kOwnDatabase, pool);
    ASSERT_TRUE(results->process(1, chunk({dbRecord("", "Smith", "Civil War")}), QString(), 0));
    EXPECT_EQ(results->RecordIndex(QStringLiteral("Smith"), QStringLiteral("Civil War")), 0);
    const int asked = pool.events->parserRequests;
    EXPECT_GE(asked, 2);
    pool.events->use(second);
    EXPECT_EQ(results->RecordIndex(QStringLiteral("Smith"), QStringLiteral("Civil War")), 0);
    EXPECT_GT(second.comparisons, 0);
    EXPECT_EQ(pool.events->parserRequests, asked * 2);
}

TEST(SearchResults, RemovingAReferenceMovesItsVotesByLocation)
{
    struct Case {
        qint32 type;
        const char* votes;
        bool changeVote;
        const char* newVotes;  // data(5) afterwards; the result's field 1 with changeVote
    };
    const Case cases[] = {
        {SearchResults::kSharedDatabase, "", true, "1"},
        {SearchResults::kSharedDatabase, "4", true, "5"},
        {SearchResults::kOwnDatabase, "1", true, ""},
        {SearchResults::kOwnDatabase, "5", true, "4"},
        {SearchResults::kSharedDatabase, "4", false, "untouched"},
        {SearchResults::kOwnDatabase, "5", false, "untouched"},
    };
    for (const Case& c : cases) {
        test::FakeErrorReport::Installation fake;
        DatabaseParser parser;
        Pool pool(parser);
        auto results = resultsFor(c.type, pool);
        const QString name = QStringLiteral("type %1 votes '%2' change %3").arg(c.type).arg(c.votes).arg(c.changeVote);
        ASSERT_TRUE(results->process(
            3,
            chunk({dbRecord("2", "Jones", "Rivers"), dbRecord(QString::fromLatin1(c.votes), "Smith", "Civil War"),
                   dbRecord("", "Lee", "Roads")}),
            QString(), 0));
        StringArray data = referenceValues(QStringLiteral("SMITH"), QStringLiteral("civil war"), QStringLiteral("Desk"),
                                           QStringLiteral("untouched"));
        qint16 oldIndex = 99;
        const QString removed = results->RemoveSearchResults(data, oldIndex, c.changeVote);
        EXPECT_EQ(oldIndex, 1) << name.toStdString();
        EXPECT_EQ(data(5), QString::fromLatin1(c.newVotes)) << name.toStdString();
        if (c.changeVote) {
            const auto parts = DatabaseParser::split(removed);
            EXPECT_EQ(parts.fields.at(1), QString::fromLatin1(c.newVotes)) << name.toStdString();
            EXPECT_EQ(parts.location(), QStringLiteral("Desk")) << name.toStdString();  // rewritten for data(4)
        } else {
            EXPECT_EQ(removed, QString()) << name.toStdString();
        }
        EXPECT_EQ(results->records(1, QString()), QString()) << name.toStdString();
        EXPECT_EQ(results->numDownloaded(), 2) << name.toStdString();
        EXPECT_EQ(results->totalNumberOfRecords(), 2) << name.toStdString();
        EXPECT_EQ(results->RecordIndex(QStringLiteral("Smith"), QStringLiteral("Civil War")), -1);

        // A reference the list does not hold: nothing changes.
        StringArray missing = referenceValues(QStringLiteral("Nobody"), QStringLiteral("X"), {}, QStringLiteral("3"));
        EXPECT_EQ(results->RemoveSearchResults(missing, oldIndex, true), QString());
        EXPECT_EQ(oldIndex, -1);
        EXPECT_EQ(missing(5), QStringLiteral("3"));
        EXPECT_EQ(results->numDownloaded(), 2);
        EXPECT_TRUE(fake->questions.isEmpty()) << name.toStdString();
    }
}

TEST(SearchResults, AddingAReferenceReusesTheIndexOfItsRemovedRecord)
{
    const QString old = dbRecord("4", "Smith", "Civil War");
    const QString given = dbRecord("9", "smith", "civil war");
    struct Case {
        qint32 type;
        qint16 unknownIndex;  // adding a reference never held
        QString afterReadd;   // index 1 after remove and add
    };
    const Case cases[] = {
        {SearchResults::kSharedDatabase, -1, old + kLibraryMark},
        {SearchResults::kOwnDatabase, 3, given},
    };
    for (const Case& c : cases) {
        DatabaseParser parser;
        Pool pool(parser);
        auto results = resultsFor(c.type, pool);
        ASSERT_TRUE(results->process(3, chunk({dbRecord("", "Jones", "Rivers"), old, dbRecord("", "Lee", "Roads")}),
                                     QString(), 0));
        EXPECT_EQ(results->AddSearchResults(dbRecord("", "New", "Book")), c.unknownIndex) << c.type;
        const qint16 afterUnknown = results->numDownloaded();
        EXPECT_EQ(afterUnknown, c.unknownIndex == -1 ? 3 : 4) << c.type;

        StringArray data = referenceValues(QStringLiteral("Smith"), QStringLiteral("Civil War"), {}, {});
        qint16 oldIndex = -1;
        results->RemoveSearchResults(data, oldIndex, false);
        ASSERT_EQ(oldIndex, 1);
        EXPECT_EQ(results->AddSearchResults(given), 1) << c.type;
        EXPECT_EQ(results->records(1, QString()), c.afterReadd) << c.type;
        EXPECT_EQ(results->numDownloaded(), afterUnknown) << c.type;
    }
}

TEST(SearchResults, UpdateLocationRewritesTheRecordInPlace)
{
    DatabaseParser parser;
    Pool pool(parser);
    auto results = resultsFor(SearchResults::kOwnDatabase, pool);
    ASSERT_TRUE(results->process(2, chunk({dbRecord("", "Jones", "Rivers"), dbRecord("3", "Smith", "Civil War")}),
                                 QString(), 0));
    EXPECT_EQ(results->UpdateLocation(referenceValues("smith", "civil war", "Shelf 2", {})), 1);
    EXPECT_EQ(DatabaseParser::split(results->records(1, QString())).location(), QStringLiteral("Shelf 2"));
    EXPECT_EQ(results->UpdateLocation(referenceValues("Nobody", "X", "Shelf 2", {})), -1);
    EXPECT_EQ(results->numDownloaded(), 2);
}

// A shared search and the own search of the same term, with the own results
// registered as the twin the parser answers for "0 <term>".
struct SharedAndOwn {
    DatabaseParser sharedParser, ownParser;
    Pool sharedPool{sharedParser}, ownPool{ownParser};
    std::shared_ptr<SearchResults> shared = resultsFor(SearchResults::kSharedDatabase, sharedPool);
    std::shared_ptr<SearchResults> own = resultsFor(SearchResults::kOwnDatabase, ownPool);

    explicit SharedAndOwn(bool withTwin = true)
    {
        if (withTwin)
            sharedParser.twins.insert(QStringLiteral("0 ") + kTerm, own);
    }
};

TEST(SearchResults, ASharedHitTheUserHoldsSetsTheOwnRowToTheSharedCountPlusOne)
{
    test::FakeErrorReport::Installation fake;
    RecordingSearchForm::Installation form;
    SharedAndOwn s;
    ASSERT_TRUE(s.own->process(
        3, chunk({dbRecord("", "Jones", "Rivers"), dbRecord("7", "Smith", "Civil War"), dbRecord("", "Lee", "Roads")}),
        QString(), 0));
    ASSERT_TRUE(s.shared->process(
        2, chunk({dbRecord("3", "SMITH", "civil war", "1"), dbRecord("2", "Other", "Book", "1")}), QString(), 0));

    s.shared->FinishedSearching(kTerm, false);

    EXPECT_EQ(s.sharedParser.twinRequests, QStringList{"0 " + kTerm});
    EXPECT_EQ(form->calls, (QStringList{"UpdateUIAfterSearch 1 0", "UpdateUIAfterFinalSearch"}));
    ASSERT_EQ(form->searchCommands.size(), 1);
    EXPECT_EQ(commandList(form->searchCommands.at(0)), (QStringList{"1~~~4", "Other~~~Book~~~~~~~~~~~~2"}));
    // The own row holds 4 whatever it held; the shared record left its list.
    EXPECT_EQ(DatabaseParser::split(s.own->records(1, QString())).fields.at(1), QStringLiteral("4"));
    EXPECT_EQ(s.shared->records(0, QString()), QString());
    EXPECT_EQ(s.shared->numDownloaded(), 1);
    // The shared search is complete: own rows without a count show "1", once each.
    ASSERT_EQ(form->finalCommands.size(), 1);
    EXPECT_EQ(commandList(form->finalCommands.at(0)), (QStringList{"0~~~1", "2~~~1"}));
    EXPECT_EQ(s.own->getVotesFromSearchResults(QStringLiteral("Lee"), QStringLiteral("Roads")), 1);

    // A rebuild lists every downloaded record; the merged one gives an empty
    // entry, and the final pass finds nothing left to change.
    form->calls.clear();
    s.shared->FinishedSearching(kTerm, true);
    EXPECT_EQ(form->calls, (QStringList{"UpdateUIAfterSearch 1 1", "UpdateUIAfterFinalSearch"}));
    EXPECT_EQ(commandList(form->searchCommands.at(1)), (QStringList{"", "Other~~~Book~~~~~~~~~~~~2"}));
    EXPECT_TRUE(commandList(form->finalCommands.at(1)).isEmpty());
    EXPECT_TRUE(fake->questions.isEmpty());
}

TEST(SearchResults, TheFinalVotePassWaitsUntilTheSharedSearchIsComplete)
{
    RecordingSearchForm::Installation form;
    SharedAndOwn s;
    ASSERT_TRUE(s.own->process(1, chunk({dbRecord("", "Jones", "Rivers")}), QString(), 0));
    QStringList five;
    for (int i = 0; i < 5; ++i)
        five << dbRecord("", QStringLiteral("a%1").arg(i), QStringLiteral("t%1").arg(i), "1");
    ASSERT_TRUE(s.shared->process(30, chunk(five), QString(), 0));
    s.shared->FinishedSearching(kTerm, false);
    EXPECT_EQ(form->calls, QStringList{"UpdateUIAfterSearch 1 0"});
    EXPECT_EQ(commandList(form->searchCommands.at(0)).size(), 5);
}

TEST(SearchResults, FinishedSearchingTellsTheFormOnlyWhatTheStepCalls)
{
    struct Case {
        const char* name;
        qint32 type;
        bool twin;
        bool found;     // the chunk brought a record
        QString error;  // the list's error text
        bool rebuild;
        QStringList calls;
        QStringList twinRequests;
    };
    const QStringList askTwin{"0 " + kTerm};
    const Case cases[] = {
        {"an error text, complete, with a twin",
         SearchResults::kSharedDatabase,
         true,
         true,
         "Service down",
         false,
         {"SearchFailed 1 Service down"},
         {}},
        {"nothing found, with a twin",
         SearchResults::kSharedDatabase,
         true,
         false,
         {},
         false,
         {"RemoveSearchResultsLabel 1", "UpdateUIAfterFinalSearch"},
         askTwin},
        {"nothing found, rebuilt",
         SearchResults::kSharedDatabase,
         true,
         false,
         {},
         true,
         {"UpdateUIAfterSearch 1 1", "UpdateUIAfterFinalSearch"},
         askTwin},
        {"a shared search without a twin",
         SearchResults::kSharedDatabase,
         false,
         true,
         {},
         false,
         {"UpdateUIAfterSearch 1 0"},
         askTwin},
        {"an own search never asks for a twin",
         SearchResults::kOwnDatabase,
         true,
         true,
         {},
         false,
         {"UpdateUIAfterSearch 0 0"},
         {}},
    };
    for (const Case& c : cases) {
        test::FakeErrorReport::Installation fake;
        RecordingSearchForm::Installation form;
        SharedAndOwn s(c.twin);
        auto& results = c.type == SearchResults::kSharedDatabase ? s.shared : s.own;
        auto& parser = c.type == SearchResults::kSharedDatabase ? s.sharedParser : s.ownParser;
        if (c.type == SearchResults::kOwnDatabase)
            parser.twins.insert(QStringLiteral("0 ") + kTerm, s.own);
        ASSERT_TRUE(s.own->process(1, chunk({dbRecord("", "Jones", "Rivers")}), QString(), 0)) << c.name;
        if (c.type == SearchResults::kSharedDatabase) {
            ASSERT_TRUE(results->process(c.found ? 1 : 0,
                                         c.found ? chunk({dbRecord("", "Smith", "Civil War", "1")}) : StringArray(),
                                         QString(), 0))
                << c.name;
        }
        results->setSearchError(c.error, QString());
        results->FinishedSearching(kTerm, c.rebuild);
        EXPECT_EQ(form->calls, c.calls) << c.name;
        EXPECT_EQ(parser.twinRequests, c.twinRequests) << c.name;
        if (c.error.isEmpty() == false || !c.twin || c.type == SearchResults::kOwnDatabase) {
            // No final pass: the own row keeps its empty count.
            EXPECT_EQ(s.own->getVotesFromSearchResults(QStringLiteral("Jones"), QStringLiteral("Rivers")), 0) << c.name;
        } else {
            ASSERT_EQ(form->finalCommands.size(), 1) << c.name;
            EXPECT_EQ(commandList(form->finalCommands.at(0)), QStringList{"0~~~1"}) << c.name;
        }
        EXPECT_TRUE(fake->questions.isEmpty()) << c.name;
    }
}

TEST(SearchResults, ACatalogueListWithNothingToReportGetsAnEmptyCommandArray)
{
    RecordingSearchForm::Installation form;
    DatabaseParser parser;
    Pool pool(parser);
    auto results = resultsFor(SearchResults::kCatalogue, pool, QStringLiteral("A"));
    results->setLibraryName(QStringLiteral("B"));
    results->setLibraryName(QStringLiteral("A"));
    ASSERT_TRUE(results->process(2, chunk({dbRecord("", "Smith", "Civil War"), dbRecord("", "Jones", "Rivers")}),
                                 QStringLiteral("A"), 0));
    results->FinishedSearching(kTerm, false);
    EXPECT_EQ(form->calls, (QStringList{"UpdateUIAfterSearch 2 0", "UpdateUIAfterSearch 2 0"}));
    ASSERT_EQ(form->searchCommands.size(), 2);
    EXPECT_EQ(commandList(form->searchCommands.at(0)).size(), 2);
    EXPECT_FALSE(form->searchCommands.at(1).hasStorage());
    EXPECT_TRUE(parser.twinRequests.isEmpty());
}

TEST(SearchResults, WithoutASearchFormTheStepFailsAtTheLayer)
{
    test::FakeErrorReport::Installation fake;
    DatabaseParser parser;
    Pool pool(parser);
    auto results = resultsFor(SearchResults::kOwnDatabase, pool);
    ASSERT_TRUE(results->process(1, chunk({dbRecord("", "Jones", "Rivers")}), QString(), 0));
    results->FinishedSearching(kTerm, false);
    ASSERT_EQ(fake->questions.size(), 1);
    EXPECT_EQ(fake->questions.at(0).number, 429);
    EXPECT_EQ(fake->questions.at(0).description, QStringLiteral("The search form is not available yet"));
}

}  // namespace

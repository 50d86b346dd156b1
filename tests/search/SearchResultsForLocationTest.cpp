// The hits of one location: chunks stored at their indices, refused when out
// of step, removed and brought back in place, and turned into row commands
// with votes merged into the user's own hits.
#include "search/pipeline/SearchResultsForLocation.h"
#include "tests/search/SearchTestSupport.h"
#include "tests/support/FakeErrorReport.h"

#include <gtest/gtest.h>

#include <vector>

using namespace quillo;
using namespace quillo::search;
using namespace quillo::searchtest;

namespace {

const QChar kMark(0x0008);

struct Chunk {
    qint16 total;
    int first;  // the hits are numberedHits(first, count)
    int count;
    qint16 start;
    bool accepted;
};

struct Counters {
    qint16 alreadyDownloaded;
    qint16 nextSize;
    qint16 expectedStart;
    qint16 numDownloaded;
    qint16 total;
    bool allDownloaded;
    bool ignored;
    int arraySize;  // -1: no storage
};

void expectCounters(SearchResultsForLocation& list, const Counters& c, const char* name)
{
    EXPECT_EQ(list.alreadyDownloadedIndex(), c.alreadyDownloaded) << name;
    EXPECT_EQ(list.nextDownloadSize(), c.nextSize) << name;
    EXPECT_EQ(list.expectedStartIndex(), c.expectedStart) << name;
    EXPECT_EQ(list.numDownloaded(), c.numDownloaded) << name;
    EXPECT_EQ(list.totalNumberOfRecords(), c.total) << name;
    EXPECT_EQ(list.AllRecsDownloaded(), c.allDownloaded) << name;
    EXPECT_EQ(list.ignoredAllDownloads(), c.ignored) << name;
    EXPECT_EQ(list.storedEntries().hasStorage() ? int(list.storedEntries().size()) : -1, c.arraySize) << name;
}

TEST(LocationResults, ChunkSequencesMoveTheCountersAsTheyArrive)
{
    struct Case {
        const char* name;
        std::vector<Chunk> chunks;
        Counters after;
    };
    const Case cases[] = {
        {"new list", {}, {-1, 5, 0, -1, 0, false, true, -1}},
        {"5 at 0 of 30", {{30, 0, 5, 0, true}}, {5, 20, 5, 5, 30, false, false, 30}},
        {"then 20 at 5", {{30, 0, 5, 0, true}, {30, 5, 20, 5, true}}, {25, 100, 25, 25, 30, false, false, 30}},
        {"then 5 at 25: 30, capped from 125",
         {{30, 0, 5, 0, true}, {30, 5, 20, 5, true}, {30, 25, 5, 25, true}},
         {30, 100, 30, 30, 30, true, false, 30}},
        {"total 3 with 3 hits", {{3, 0, 3, 0, true}}, {3, 100, 3, 3, 3, true, false, 3}},
        {"a chunk at 5 while 0 is expected", {{30, 0, 5, 5, false}}, {-1, 5, 0, -1, 0, false, true, -1}},
        {"total 0 and no hits", {{0, 0, 0, 0, true}}, {0, 5, 0, 0, 0, true, true, -1}},
        {"a negative total counts as none", {{-4, 0, 0, 0, true}}, {0, 5, 0, 0, 0, true, true, -1}},
        // Fewer hits than asked: the next chunk is still the one at the
        // download position.
        {"3 of 5, then the next at 5",
         {{30, 0, 3, 0, true}, {30, 5, 20, 5, true}},
         {25, 100, 25, 25, 30, false, false, 30}},
        {"an empty chunk at 5, then the next at 25",
         {{30, 0, 5, 0, true}, {30, 5, 0, 5, true}, {30, 25, 5, 25, true}},
         {30, 100, 30, 30, 30, true, false, 30}},
        {"a second chunk at 5 is refused",
         {{30, 0, 5, 0, true}, {30, 5, 20, 5, true}, {30, 5, 20, 5, false}},
         {25, 100, 25, 25, 30, false, false, 30}},
        // A reply whose total grew: the array grows to hold the chunk.
        {"a later chunk past the array",
         {{10, 0, 5, 0, true}, {50, 5, 20, 5, true}},
         {25, 100, 25, 25, 50, false, false, 25}},
    };
    for (const Case& c : cases) {
        test::FakeErrorReport::Installation fake;
        SearchResultsForLocation list;
        for (const Chunk& chunk : c.chunks)
            EXPECT_EQ(list.process(chunk.total, numberedHits(chunk.first, chunk.count), QString(), chunk.start),
                      chunk.accepted)
                << c.name;
        expectCounters(list, c.after, c.name);
        EXPECT_TRUE(fake->questions.isEmpty()) << c.name;
    }
}

TEST(LocationResults, StoredHitsEndInTheMarkAndTheLibraryAtTheirOwnIndices)
{
    const QString library = QStringLiteral("Library of Congress");
    SearchResultsForLocation list;
    ASSERT_TRUE(list.process(30, numberedHits(0, 5), library, 0));
    ASSERT_TRUE(list.process(30, numberedHits(5, 20), library, 5));
    ASSERT_TRUE(list.process(30, numberedHits(25, 5), library, 25));
    EXPECT_EQ(list.numDownloaded(), 30);
    EXPECT_TRUE(list.AllRecsDownloaded());
    for (qint16 i = 0; i < 30; ++i)
        EXPECT_EQ(list.records(i), QStringLiteral("author%1|title%1|").arg(i) + kMark + library);

    // 3 hits where 5 were asked: 3 and 4 stay empty, the next chunk lands at 5.
    SearchResultsForLocation gap;
    ASSERT_TRUE(gap.process(30, numberedHits(0, 3), QString(), 0));
    ASSERT_TRUE(gap.process(30, numberedHits(5, 20), QString(), 5));
    EXPECT_EQ(gap.storedEntry(3), QString());
    EXPECT_EQ(gap.storedEntry(4), QString());
    EXPECT_EQ(gap.records(5), QStringLiteral("author5|title5|") + kMark);
    EXPECT_EQ(gap.records(24), QStringLiteral("author24|title24|") + kMark);
    // The same start again is refused and stores nothing.
    EXPECT_FALSE(gap.process(30, hits({"other|other|"}), QString(), 5));
    EXPECT_EQ(gap.records(5), QStringLiteral("author5|title5|") + kMark);
}

TEST(LocationResults, ATotalAtTheTopOfTheRangeIsReachedInStepsOfAHundred)
{
    test::FakeErrorReport::Installation fake;
    SearchResultsForLocation list;
    int chunks = 0;
    while (!list.AllRecsDownloaded() && chunks < 400) {
        const qint16 start = std::max<qint16>(list.alreadyDownloadedIndex(), 0);
        const int count = std::min<int>(list.nextDownloadSize(), 32767 - start);
        ASSERT_TRUE(list.process(32767, numberedHits(start, count), QString(), start));
        ++chunks;
    }
    EXPECT_EQ(list.alreadyDownloadedIndex(), 32767);
    EXPECT_TRUE(list.AllRecsDownloaded());
    EXPECT_EQ(list.records(32766), QStringLiteral("author32766|title32766|") + kMark);
    EXPECT_TRUE(fake->questions.isEmpty());

    // The own-database location appends at the last 16-bit index, and no
    // further.
    ScriptedParser parser;
    EXPECT_EQ(list.AddSearchResults(&parser, QStringLiteral("new|record|"), true), 32767);
    EXPECT_TRUE(fake->questions.isEmpty());
    EXPECT_EQ(list.AddSearchResults(&parser, QStringLiteral("next|record|"), true), 0);
    ASSERT_EQ(fake->questions.size(), 1);
    EXPECT_EQ(fake->questions.at(0).number, 6);
    EXPECT_EQ(list.storedEntries().size(), 32768);
}

TEST(LocationResults, AnIndexOutsideTheArrayReachesTheErrorLayerAsError9)
{
    test::FakeErrorReport::Installation fake;
    SearchResultsForLocation empty;
    EXPECT_EQ(empty.records(0), QString());
    SearchResultsForLocation list;
    ASSERT_TRUE(list.process(30, numberedHits(0, 5), QString(), 0));
    EXPECT_EQ(list.records(30), QString());
    list.setRecords(-1, QStringLiteral("x"));
    list.remove(30);
    ASSERT_EQ(fake->questions.size(), 4);
    for (const auto& q : fake->questions) {
        EXPECT_EQ(q.number, 9);
        EXPECT_EQ(q.project, QStringLiteral("QuilloHunt"));
        EXPECT_EQ(q.source, QStringLiteral("SearchResultsForLocation"));
    }
    EXPECT_EQ(list.numDownloaded(), 5);  // the failed remove counted nothing
}

TEST(LocationResults, ARemovedRecordKeepsItsPlaceBehindTheTag)
{
    ScriptedParser parser;
    SearchResultsForLocation list;
    ASSERT_TRUE(list.process(30, numberedHits(0, 5), QString(), 0));
    const QString old = list.records(2);
    list.remove(2);
    EXPECT_EQ(list.records(2), QString());
    EXPECT_EQ(list.storedEntry(2), QStringLiteral("__DELETED__") + old);
    EXPECT_EQ(list.totalNumberOfRecords(), 29);
    EXPECT_EQ(list.numDownloaded(), 4);
    EXPECT_EQ(list.storedEntries().size(), 30);
    parser.setAuthorTitleComparator(QStringLiteral("AUTHOR2"), QStringLiteral("title2"));
    EXPECT_EQ(list.RecordIndex(&parser), -1);
    parser.setAuthorTitleComparator(QStringLiteral("AUTHOR3"), QStringLiteral("title3"));
    EXPECT_EQ(list.RecordIndex(&parser), 3);
    // A record written over the tombstone changes no count.
    list.setRecords(2, old);
    EXPECT_EQ(list.records(2), old);
    EXPECT_EQ(list.numDownloaded(), 4);
}

TEST(LocationResults, AddingBringsARemovedRecordBackOrAppendsOnTheOwnLocationOnly)
{
    ScriptedParser parser;
    const QString back = QStringLiteral("Author2|Title2|9");
    struct Case {
        const char* name;
        bool isKwDB;
        QString record;
        qint16 index;
        QString storedAfter;  // at `index`, or at 30 for an append
        qint16 total;
    };
    const Case cases[] = {
        // The own location takes the new record at the old index.
        {"own, removed match", true, back, 2, back, 30},
        // Elsewhere the old record comes back, without the tag and blanks.
        {"shared, removed match", false, back, 2, QStringLiteral("author2|title2|"), 30},
        {"shared, no removed match", false, QStringLiteral("author3|title3|"), -1, QString(), 29},
        // A live record is not compared: the own location appends a copy.
        {"own, only a live match", true, QStringLiteral("author3|title3|"), 30, QStringLiteral("author3|title3|"), 30},
    };
    for (const Case& c : cases) {
        SearchResultsForLocation list;
        ASSERT_TRUE(list.process(30, numberedHits(0, 5), QString(), 0));
        // The tag counts wherever it stands; the blanks after it go.
        list.setRecords(2, QStringLiteral("x__DELETED__ \tauthor2|title2|"));
        list.remove(4);
        EXPECT_EQ(list.AddSearchResults(&parser, c.record, c.isKwDB), c.index) << c.name;
        EXPECT_EQ(list.totalNumberOfRecords(), c.total) << c.name;
        if (c.index >= 0) {
            EXPECT_EQ(list.records(c.index), c.storedAfter) << c.name;
        } else {
            EXPECT_EQ(list.storedEntries().size(), 30) << c.name;
            EXPECT_EQ(list.storedEntry(2), QStringLiteral("x__DELETED__ \tauthor2|title2|")) << c.name;
        }
    }

    SearchResultsForLocation never;
    EXPECT_EQ(never.AddSearchResults(&parser, back, false), -1);
    EXPECT_FALSE(never.storedEntries().hasStorage());
    EXPECT_EQ(never.AddSearchResults(&parser, back, true), 0);
    EXPECT_EQ(never.records(0), back);
    EXPECT_EQ(never.totalNumberOfRecords(), 1);
}

// Commands as text: "index=command" for each non-empty entry, with the bounds.
QString describe(const StringArray& commands)
{
    if (!commands.hasStorage())
        return QStringLiteral("none");
    QStringList parts{QStringLiteral("%1..%2").arg(commands.lBound()).arg(commands.uBound())};
    for (qint32 i = commands.lBound(); i <= commands.uBound(); ++i)
        if (!commands(i).isEmpty())
            parts << QStringLiteral("%1=%2").arg(i).arg(commands(i));
    return parts.join(QLatin1Char(' '));
}

TEST(LocationResults, RowCommandsSitAtTheIndicesOfTheirRecords)
{
    ScriptedParser parser;
    SearchResultsForLocation list;
    ASSERT_TRUE(list.process(30, numberedHits(0, 5), QStringLiteral("L"), 0));
    ASSERT_TRUE(list.process(30, numberedHits(5, 20), QStringLiteral("L"), 5));
    list.remove(9);
    list.setRecords(12, QStringLiteral("||") + kMark);  // no author, no title: no row
    StringArray commands;
    list.FinishedSearching(false, nullptr, &parser, commands);
    ASSERT_TRUE(commands.hasStorage());
    EXPECT_EQ(commands.lBound(), 5);
    EXPECT_EQ(commands.uBound(), 24);
    EXPECT_EQ(commands(5), QStringLiteral("author5~~~title5~~~~~~~~~L~~~"));
    EXPECT_EQ(commands(9), QString());
    EXPECT_EQ(commands(12), QString());
    EXPECT_EQ(commands(24), QStringLiteral("author24~~~title24~~~~~~~~~L~~~"));
    EXPECT_EQ(parser.keyValuesAsked.size(), 19);

    // A first chunk of nothing leaves the caller's array as it was.
    SearchResultsForLocation none;
    ASSERT_TRUE(none.process(0, StringArray(), QString(), 0));
    none.FinishedSearching(false, nullptr, &parser, commands);
    EXPECT_EQ(commands.lBound(), 5);
    none.FinishedSearching(true, nullptr, &parser, commands);
    EXPECT_EQ(commands.lBound(), 5);
}

TEST(LocationResults, ARebuildCoversEveryEntryOfTheArray)
{
    ScriptedParser parser;
    struct Case {
        const char* name;
        void (*change)(SearchResultsForLocation&, ScriptedParser&);
        QString commands;
    };
    const Case cases[] = {
        {"after a removal the last record is still listed",
         [](SearchResultsForLocation& l, ScriptedParser&) { l.remove(1); },
         QStringLiteral("0..4 0=author0~~~title0~~~~~~~~~~~~ 2=author2~~~title2~~~~~~~~~~~~ "
                        "3=author3~~~title3~~~~~~~~~~~~ 4=author4~~~title4~~~~~~~~~~~~")},
        {"after an added record it covers one more",
         [](SearchResultsForLocation& l, ScriptedParser& p) {
             l.AddSearchResults(&p, QStringLiteral("new|one|"), true);
         },
         QStringLiteral("0..5 0=author0~~~title0~~~~~~~~~~~~ 1=author1~~~title1~~~~~~~~~~~~ "
                        "2=author2~~~title2~~~~~~~~~~~~ 3=author3~~~title3~~~~~~~~~~~~ "
                        "4=author4~~~title4~~~~~~~~~~~~ 5=new~~~one~~~~~~~~~~~~")},
    };
    for (const Case& c : cases) {
        SearchResultsForLocation list;
        ASSERT_TRUE(list.process(5, numberedHits(0, 5), QString(), 0));
        c.change(list, parser);
        StringArray commands;
        list.FinishedSearching(true, nullptr, &parser, commands);
        EXPECT_EQ(describe(commands), c.commands) << c.name;
    }

    // Entries not downloaded yet give empty commands.
    SearchResultsForLocation gap;
    ASSERT_TRUE(gap.process(8, numberedHits(0, 3), QString(), 0));
    StringArray commands;
    gap.FinishedSearching(true, nullptr, &parser, commands);
    EXPECT_EQ(describe(commands), QStringLiteral("0..7 0=author0~~~title0~~~~~~~~~~~~ "
                                                 "1=author1~~~title1~~~~~~~~~~~~ 2=author2~~~title2~~~~~~~~~~~~"));
}

TEST(LocationResults, ASharedHitTheOwnListHoldsBecomesAVoteCommand)
{
    ScriptedParser parser;
    OwnDatabaseList own(parser);
    QStringList ownHits;
    for (int i = 0; i < 10; ++i)
        ownHits << QStringLiteral("own%1|book%1|").arg(i);
    ownHits[7] = QStringLiteral("Smith|History|1");
    ASSERT_TRUE(own.list.process(10, hits(ownHits), QString(), 0));

    SearchResultsForLocation shared;
    ASSERT_TRUE(shared.process(30, hits({"Jones|Rivers|2", "SMITH|history|3", "Brown|Hills|"}), QString(), 0));
    StringArray commands;
    shared.FinishedSearching(false, &own, &parser, commands);
    EXPECT_EQ(describe(commands),
              QStringLiteral("0..2 0=Jones~~~Rivers~~~~~~~~~~~~2 1=7~~~4 2=Brown~~~Hills~~~~~~~~~~~~"));
    EXPECT_EQ(shared.records(1), QString());  // a tombstone here now
    EXPECT_EQ(shared.numDownloaded(), 4);
    EXPECT_EQ(own.list.records(7), QStringLiteral("Smith|History|4") + kMark);
    EXPECT_EQ(own.asked.size(), 3);
}

TEST(LocationResults, LeftoverVotesBecomeOneWithCommandsFromIndexZero)
{
    ScriptedParser parser;
    QStringList records;
    for (int i = 0; i < 12; ++i)
        records << QStringLiteral("a%1|t%1|%1").arg(i);
    records[2] = QStringLiteral("a2|t2|");
    records[9] = QStringLiteral("a9|t9|");
    SearchResultsForLocation list;
    ASSERT_TRUE(list.process(12, hits(records), QString(), 0));
    StringArray commands;
    list.setLeftoverVotesToOne(&parser, commands);
    EXPECT_EQ(describe(commands), QStringLiteral("0..1 0=2~~~1 1=9~~~1"));
    EXPECT_EQ(list.records(2), QStringLiteral("a2|t2|1") + kMark);
    EXPECT_EQ(list.records(9), QStringLiteral("a9|t9|1") + kMark);

    // Nothing left to change: an array without elements.
    list.setLeftoverVotesToOne(&parser, commands);
    EXPECT_TRUE(commands.hasStorage());
    EXPECT_EQ(commands.size(), 0);

    // No records at all: the caller's array stays as it was.
    SearchResultsForLocation never;
    StringArray kept = StringArray::fromList({QStringLiteral("kept")});
    never.setLeftoverVotesToOne(&parser, kept);
    EXPECT_EQ(kept(0), QStringLiteral("kept"));
}

}  // namespace

namespace {

TEST(LocationResults, ADumpListsTheNineFieldsInTheirOrder)
{
    test::FakeErrorReport::Installation fake;
    fake->answers = {rirDoDumpVariable, rirIgnoreLine};
    SearchResultsForLocation list;
    list.records(3);  // no records yet: error 9, dumped
    QStringList names;
    for (const auto& v : fake->variables)
        if (v.name.startsWith(QLatin1Char('m')))
            names << v.name;
    EXPECT_EQ(names,
              (QStringList{"mSearchError", "mTotalNumberOfRecords", "mNumRecordsDownloaded", "mIndex", "mOldIndex",
                           "mChunkSize", "mFirstSearchCompleted", "mRecords", "mLocalModification"}));
}

}  // namespace

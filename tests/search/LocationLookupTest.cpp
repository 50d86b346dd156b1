// Finding a reference in a location list by its match key gives what a walk
// of the list gives (the first match in list order, removed records never
// matching) through stores, removals and restorations, without comparing
// the reference with every record.
#include "search/pipeline/SearchResultsForLocation.h"
#include "tests/search/SearchResultsSupport.h"
#include "tests/support/FakeErrorReport.h"

#include <gtest/gtest.h>

#include <functional>

using namespace quillo;
using namespace quillo::search;
using namespace quillo::searchtest;

namespace {

// The same list twice: one read with match keys, one walked.
struct TwoLists {
    DatabaseParser keyed, walking;
    SearchResultsForLocation byKey, byWalk;
    TwoLists() { walking.keys = false; }

    void both(const std::function<void(SearchResultsForLocation&, DatabaseParser&)>& step)
    {
        step(byKey, keyed);
        step(byWalk, walking);
    }
    // RecordIndex of author and title in both lists.
    std::pair<qint16, qint16> find(const QString& author, const QString& title)
    {
        keyed.setAuthorTitleComparator(author, title);
        walking.setAuthorTitleComparator(author, title);
        return {byKey.RecordIndex(&keyed), byWalk.RecordIndex(&walking)};
    }
};

TEST(LocationLookup, TheKeyLookupAnswersAsTheWalkThroughEveryChange)
{
    test::FakeErrorReport::Installation fake;
    TwoLists t;
    const QString smith = dbRecord("", "Smith", "Civil War");
    t.both([&](auto& list, auto&) {
        list.process(10,
                     StringArray::fromList({dbRecord("", "Jones", "Rivers"), dbRecord("", "Lee", "Roads"), smith,
                                            dbRecord("", "Ng", "Maps"), dbRecord("", "SMITH", "civil war")}),
                     QString(), 0);
    });
    struct Step {
        const char* name;
        std::function<void(SearchResultsForLocation&, DatabaseParser&)> change;
        qint16 smithAt;  // where "smith", "Civil war" is found afterwards
    };
    const Step steps[] = {
        {"first of two copies", [](auto&, auto&) {}, 2},
        {"the first copy removed", [](auto& l, auto&) { l.remove(2); }, 4},
        {"the second copy removed too", [](auto& l, auto&) { l.remove(4); }, -1},
        {"a restoration brings back the first", [&](auto& l, auto& p) { l.AddSearchResults(&p, smith, false); }, 2},
        {"a store over it", [](auto& l, auto&) { l.setRecords(2, dbRecord("", "Other", "Book")); }, -1},
        {"a store that makes one", [&](auto& l, auto&) { l.setRecords(3, smith); }, 3},
        {"a later chunk with a copy",
         [&](auto& l, auto&) {
             l.process(10, StringArray::fromList({dbRecord("", "Ab", "Cd"), smith}), QString(), 5);
         },
         3},
        {"the own copy appended after removals",
         [&](auto& l, auto& p) {
             l.remove(3);
             l.remove(6);
             l.AddSearchResults(&p, dbRecord("7", "Nobody", "Else"), true);
         },
         -1},
    };
    for (const Step& s : steps) {
        t.both(s.change);
        const auto [byKey, byWalk] = t.find(QStringLiteral("smith"), QStringLiteral("Civil war"));
        EXPECT_EQ(byKey, s.smithAt) << s.name;
        EXPECT_EQ(byWalk, s.smithAt) << s.name;
        const auto [jonesKey, jonesWalk] = t.find(QStringLiteral("JONES"), QStringLiteral("rivers"));
        EXPECT_EQ(jonesKey, 0) << s.name;
        EXPECT_EQ(jonesWalk, 0) << s.name;
        // Same lengths only: a prefix never matches.
        EXPECT_EQ(t.find(QStringLiteral("Smit"), QStringLiteral("Civil War")).first, -1) << s.name;
    }
    EXPECT_TRUE(fake->questions.isEmpty());
}

TEST(LocationLookup, AKeyedLookupComparesOnlyTheRecordsOfItsKey)
{
    DatabaseParser parser;
    SearchResultsForLocation list;
    QStringList records;
    for (int i = 0; i < 1000; ++i)
        records << dbRecord("", QStringLiteral("Author %1").arg(i), QStringLiteral("Title %1").arg(i));
    ASSERT_TRUE(list.process(1000, StringArray::fromList(records), QString(), 0));
    for (int i : {999, 500, 0}) {
        parser.comparisons = 0;
        parser.setAuthorTitleComparator(QStringLiteral("author %1").arg(i), QStringLiteral("TITLE %1").arg(i));
        EXPECT_EQ(list.RecordIndex(&parser), i);
        EXPECT_EQ(parser.comparisons, 1) << i;
    }
    parser.comparisons = 0;
    parser.setAuthorTitleComparator(QStringLiteral("Nobody"), QStringLiteral("Nothing"));
    EXPECT_EQ(list.RecordIndex(&parser), -1);
    EXPECT_EQ(parser.comparisons, 0);
}

}  // namespace

// The background run with scripted searchers: the chunk's records, empty
// records dropped, the one reset and retry, the totals the search can carry,
// and the cancel tests.
#include "tests/search/worker/WorkerTestSupport.h"

#include <gtest/gtest.h>

using namespace quillo;
using namespace quillo::huntworkertest;

namespace {

QStringList numbered(int n)
{
    QStringList records;
    for (int i = 0; i < n; ++i)
        records << QStringLiteral("r%1").arg(i);
    return records;
}

}  // namespace

TEST(RunSearch, ChunksTotalsAndRetries)
{
    struct Case {
        const char* name;
        SearcherScript script;
        qint16 start;
        qint16 count;
        QStringList records;  // empty: no storage
        QString message;
        int searchers;
    };
    const QString outOfRange = QStringLiteral("Subscript out of range");
    const QList<Case> cases = {
        {"fewer hits than wanted", {QStringLiteral("3"), numbered(3)}, 0, 5, numbered(3), QStringLiteral("3"), 1},
        {"a chunk in the middle", {QStringLiteral("12"), numbered(12)}, 10, 5, {"r10", "r11"}, QStringLiteral("12"), 1},
        {"start at the total", {QStringLiteral("12"), numbered(12)}, 12, 5, {}, outOfRange, 2},
        {"an empty record dropped", {QStringLiteral("3"), {"a", "", "c"}}, 0, 5, {"a", "c"}, QStringLiteral("3"), 1},
        {"every record empty", {QStringLiteral("5"), {"", "", "", "", ""}}, 0, 5, {}, QStringLiteral("0"), 1},
        {"no hits", {QStringLiteral("0")}, 0, 5, {}, QStringLiteral("0"), 1},
        {"a failure text",
         {QStringLiteral("Could not connect to server")},
         0,
         5,
         {},
         QStringLiteral("Could not connect to server"),
         1},
        {"more claimed than held", {QStringLiteral("3"), numbered(2)}, 0, 5, {}, outOfRange, 2},
        // Totals past 16 bits count as 32,767: the first hits reach the user.
        {"40000 hits", {QStringLiteral("40000"), numbered(5)}, 0, 5, numbered(5), QStringLiteral("32767"), 1},
        {"1e9 hits", {QStringLiteral("1e9"), numbered(5)}, 0, 5, numbered(5), QStringLiteral("32767"), 1},
        {"a negative total", {QStringLiteral("-5"), numbered(5)}, 0, 5, {}, outOfRange, 2},
        {"a total below 16 bits", {QStringLiteral("-40000"), numbered(5)}, 0, 5, {}, QStringLiteral("Overflow"), 2},
    };
    for (const Case& c : cases) {
        ScriptedSearchers searchers;
        searchers.script(c.script);
        const RunOutcome out = runChunk(*parametersOf(QStringLiteral("2")), c.start, c.count);
        EXPECT_EQ(out.message, c.message) << c.name;
        EXPECT_EQ(out.records.hasStorage(), !c.records.isEmpty()) << c.name;
        EXPECT_EQ(out.records.values(), c.records) << c.name;
        if (out.records.hasStorage()) {
            EXPECT_EQ(out.records.lBound(), 0) << c.name;
        }
        EXPECT_EQ(searchers.made(), c.searchers) << c.name;
        EXPECT_EQ(searchers.resets(), c.searchers - 1) << c.name;  // the first is reset before the retry
    }
}

TEST(RunSearch, RecordsAreReadInOrderUpToTheLastWanted)
{
    ScriptedSearchers searchers;
    searchers.script({QStringLiteral("40000"), numbered(40)});
    const RunOutcome out = runChunk(*parametersOf(QStringLiteral("1")), 30, 5);
    EXPECT_EQ(searchers.read(), (QList<qint16>{30, 31, 32, 33, 34}));
    EXPECT_EQ(out.records.size(), 5);
}

TEST(RunSearch, SearchTypeThatIsNoNumberRaisesOutsideTheRetry)
{
    ScriptedSearchers searchers;
    searchers.script({QStringLiteral("3"), numbered(3)});
    try {
        runChunk(*parametersOf(QStringLiteral("catalogue")), 0, 5);
        FAIL() << "no error";
    } catch (const Error& e) {
        EXPECT_EQ(e.number(), 13);
    }
}

TEST(RunSearch, RealSearcherIsChosenByTheSearchTypeAsANumber)
{
    struct Case {
        Variant searchType;
        const char* kind;
    };
    const QList<Case> cases = {{QStringLiteral("2"), "SearcherLibrary"},    {qint32(2), "SearcherLibrary"},
                               {QStringLiteral("0"), "SearcherMyDatabase"}, {qint16(0), "SearcherMyDatabase"},
                               {QStringLiteral("1"), "SearcherDatabase"},   {QStringLiteral("7"), "SearcherDatabase"}};
    for (const Case& c : cases) {
        auto searcher = huntworker::makeRealSearcher(c.searchType);
        ASSERT_TRUE(searcher);
        const auto& made = *searcher;
        const std::string name = typeid(made).name();
        EXPECT_NE(name.find(c.kind), std::string::npos) << c.kind << " " << name;
        if (std::string(c.kind) == "SearcherDatabase") {
            EXPECT_EQ(name.find("SearcherMyDatabase"), std::string::npos);
        }
    }
}

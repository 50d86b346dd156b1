// The two database searchers: the shared database's request and reply over
// the HTTP client against a scripted service, hostile replies, and the own
// database through its search object.
#include "platform/automation/ObjectFactory.h"
#include "search/interfaces/IOwnDatabaseSearch.h"
#include "search/worker/SearcherDatabase.h"
#include "search/worker/SearcherMyDatabase.h"
#include "services/http/Main2.h"
#include "tests/search/worker/WorkerTestSupport.h"
#include "tests/support/SharedDatabasePeer.h"

#include <QElapsedTimer>
#include <gtest/gtest.h>

using namespace quillo;
using namespace quillo::huntworkertest;
using quillo::test::FakeResponse;
using quillo::test::SharedDatabasePeer;

namespace {

// A shared-database search of `term` against the peer's page.
std::shared_ptr<Dictionary> sharedSearch(const SharedDatabasePeer& peer, const QString& term)
{
    registerHTTP(ObjectFactory::instance());
    return parametersOf(QStringLiteral("1"), {{1, term}, {6, peer.pageAddress()}});
}

QString record(const QString& payload, const QString& votes = QStringLiteral("2"),
               const QString& kind = QStringLiteral("0"))
{
    return QStringList{QStringLiteral("1"), votes, kind, payload}.join(QStringLiteral("^^^"));
}

// An own-database search object that answers a fixed list and notes the
// thread it was called on.
class ListedOwnDatabase : public Object, public search::IOwnDatabaseSearch {
public:
    explicit ListedOwnDatabase(QStringList matches) : matches_(std::move(matches)) {}
    void search(const QString& searchTerm, StringArray& records) override
    {
        terms << searchTerm;
        calledOn = QThread::currentThread();
        if (!matches_.isEmpty())
            records = StringArray::fromList(matches_);
    }
    QStringList terms;
    QThread* calledOn = nullptr;

private:
    QStringList matches_;
};

}  // namespace

TEST(SearcherDatabase, RiversFromTheServiceInTheFormBody)
{
    SharedDatabasePeer peer;
    peer.hold(QStringLiteral("1"), {QStringLiteral("0"), QStringLiteral("P1"), QStringLiteral("rivers lakes")});
    peer.hold(QStringLiteral("2"), {QStringLiteral("3"), QStringLiteral("P2"), QStringLiteral("Rivers")});
    peer.hold(QStringLiteral("3"), {QStringLiteral("0"), QStringLiteral("P3"), QStringLiteral("mountains")});
    const RunOutcome out = runChunk(*sharedSearch(peer, QStringLiteral("rivers")), 0, 5);
    EXPECT_EQ(out.message, QStringLiteral("2"));
    EXPECT_EQ(out.records.values(), (QStringList{record("P1", ""), record("P2", "", "3")}));

    const auto requests = peer.service().requests();
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].path, "/zorirozozazuvo.duz");
    EXPECT_TRUE(requests[0].query.isEmpty());  // nothing in the address line
    EXPECT_EQ(requests[0].field("cmd"), "search");
    EXPECT_EQ(requests[0].field("location"), "1");
    EXPECT_EQ(requests[0].field("keywords"), "rivers");
}

TEST(SearcherDatabase, TermGoesOutAsOneKeywordsValue)
{
    struct Case {
        QString term;
        QByteArray keywords;
    };
    const QList<Case> cases = {
        {QStringLiteral("rivers and lakes"), "rivers and lakes"},
        {QStringLiteral("a&b"), "a_and_b"},
        {QStringLiteral("a&cmd=x"), "a_and_cmd=x"},
    };
    for (const Case& c : cases) {
        SharedDatabasePeer peer;
        runChunk(*sharedSearch(peer, c.term), 0, 5);
        const auto requests = peer.service().requests();
        ASSERT_EQ(requests.size(), 1) << c.term.toStdString();
        QList<QByteArray> names;
        for (const auto& [name, value] : requests[0].formFields)
            names << name;
        EXPECT_EQ(names, (QList<QByteArray>{"cmd", "location", "keywords"})) << c.term.toStdString();
        EXPECT_EQ(requests[0].field("keywords"), c.keywords) << c.term.toStdString();
        EXPECT_EQ(requests[0].field("cmd"), "search") << c.term.toStdString();
    }
}

TEST(SearcherDatabase, RepliesAndTheirOutcomes)
{
    struct Case {
        const char* name;
        QString reply;
        QString message;
        QStringList records;
        int requests;
    };
    const QString r = record(QStringLiteral("P"));
    const QString outOfRange = QStringLiteral("Subscript out of range");
    const QList<Case> cases = {
        {"no hits", QStringLiteral("0"), QStringLiteral("0"), {}, 1},
        {"an empty reply", QString(), QStringLiteral("Could not connect to server"), {}, 1},
        {"a service message", QStringLiteral("no_email"), QStringLiteral("no_email"), {}, 1},
        {"a message with records", QStringLiteral("busy~~~") + r, QStringLiteral("busy~~~") + r, {}, 1},
        {"more records than the count", QStringLiteral("2~~~%1~~~%1~~~%1").arg(r), QStringLiteral("2"), {r, r}, 1},
        {"fewer records than the count", QStringLiteral("3~~~%1~~~%1").arg(r), outOfRange, {}, 2},
        {"a bare count", QStringLiteral("5"), outOfRange, {}, 2},
        {"a count of 0 with one empty record", QStringLiteral("0~~~"), QStringLiteral("0"), {}, 1},
    };
    for (const Case& c : cases) {
        SharedDatabasePeer peer;
        peer.service().setHandler(
            [&](const test::FakeRequest&) { return FakeResponse::text(SharedDatabasePeer::formEncode(c.reply)); });
        const RunOutcome out = runChunk(*sharedSearch(peer, QStringLiteral("x")), 0, 5);
        EXPECT_EQ(out.message, c.message) << c.name;
        EXPECT_EQ(out.records.values(), c.records) << c.name;
        EXPECT_EQ(peer.service().requests().size(), c.requests) << c.name;
    }
}

TEST(SearcherDatabase, HostileRepliesGiveAClearTextOrTheWellFormedRecordsOnly)
{
    struct Case {
        const char* name;
        QString reply;
        QString message;
        qsizetype records;
    };
    const QString good = record(QStringLiteral("P"));
    QStringList many(100000, good);
    const QString outOfRange = QStringLiteral("Subscript out of range");
    const QList<Case> cases = {
        {"a negative count", QStringLiteral("-3~~~") + good, outOfRange, 0},
        {"a huge count", QStringLiteral("99999999999~~~") + good, outOfRange, 0},
        {"a count with a fraction", QStringLiteral("1.5~~~%1~~~%1").arg(good), QStringLiteral("2"), 2},
        {"100,000 records", QStringLiteral("100000~~~") + many.join(QStringLiteral("~~~")), QStringLiteral("32767"),
         32767},
        {"one record of 10 MB", QStringLiteral("1~~~") + record(QString(10 * 1024 * 1024, QLatin1Char('p'))),
         QStringLiteral("1"), 1},
        {"records with three fields", QStringLiteral("2~~~1^^^2^^^0~~~") + good, QStringLiteral("2"), 1},
        {"votes that are no number", QStringLiteral("2~~~%1~~~%2").arg(record("P", "x"), good), QStringLiteral("2"), 1},
        {"a kind beyond e-mail", QStringLiteral("2~~~%1~~~%2").arg(record("P", "1", "9"), good), QStringLiteral("2"),
         1},
        {"a source that is no number", QStringLiteral("1~~~s^^^1^^^0^^^P"), QStringLiteral("0"), 0},
        {"control characters", QStringLiteral("1~~~") + record(QStringLiteral("\x01\x02\x1f")), QStringLiteral("1"), 1},
    };
    for (const Case& c : cases) {
        SharedDatabasePeer peer;
        const QByteArray body = SharedDatabasePeer::formEncode(c.reply);
        peer.service().setHandler([&](const test::FakeRequest&) { return FakeResponse::text(body); });
        QElapsedTimer timer;
        timer.start();
        const RunOutcome out = runChunk(*sharedSearch(peer, QStringLiteral("x")), 0, 32767);
        EXPECT_EQ(out.message, c.message) << c.name;
        EXPECT_EQ(out.records.size(), c.records) << c.name;
        for (const QString& kept : out.records)
            ASSERT_TRUE(huntworker::SearcherDatabase::isReadableRecord(kept)) << c.name;
        EXPECT_LT(timer.elapsed(), 20000) << c.name;
    }
}

TEST(SearcherDatabase, RecordsAreCheckedAsTheResultParserReadsThem)
{
    struct Case {
        QString record;
        bool readable;
    };
    const QList<Case> cases = {
        {QStringLiteral("1^^^3^^^0^^^P"), true},     {QStringLiteral("1^^^^^^4^^^P"), true},
        {QStringLiteral("1^^^3^^^0^^^P^^^x"), true}, {QStringLiteral("1^^^3^^^0"), false},
        {QStringLiteral("^^^3^^^0^^^P"), false},     {QStringLiteral("1^^^40000^^^0^^^P"), false},
        {QStringLiteral("1^^^3^^^-1^^^P"), false},   {QStringLiteral("1^^^3^^^x^^^P"), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(huntworker::SearcherDatabase::isReadableRecord(c.record), c.readable) << c.record.toStdString();
}

TEST(SearcherMyDatabase, OwnDatabaseGivesEveryMatchInOneChunk)
{
    for (const QStringList& matches :
         {QStringList(), QStringList{"0^^^^^^0^^^A", "0^^^^^^1^^^B", "0^^^1^^^2^^^C", "0^^^^^^3^^^D"}}) {
        auto own = std::make_shared<ListedOwnDatabase>(matches);
        auto parameters = parametersOf(QStringLiteral("0"), {{1, QStringLiteral("rivers")}, {2, Variant(own)}});
        huntworker::SearcherMyDatabase searcher;
        qint16 wanted = 5;
        const QString total = searcher.startBlockingSearch(*parameters, 0, wanted);
        EXPECT_EQ(total, QString::number(matches.size()));
        EXPECT_EQ(own->terms, QStringList{QStringLiteral("rivers")});
        EXPECT_EQ(wanted, matches.isEmpty() ? 5 : 4);  // set to the total when there are hits

        const RunOutcome out = runChunk(*parameters, 0, 1);
        EXPECT_EQ(out.records.values(), matches);
    }
}

TEST(SearcherMyDatabase, SearchObjectOfAnotherKindIsATypeMismatch)
{
    auto parameters = parametersOf(QStringLiteral("0"), {{1, QStringLiteral("x")}, {2, QStringLiteral("parser")}});
    huntworker::SearcherMyDatabase searcher;
    qint16 wanted = 5;
    try {
        searcher.startBlockingSearch(*parameters, 0, wanted);
        FAIL() << "no error";
    } catch (const Error& e) {
        EXPECT_EQ(e.number(), 13);
    }
    EXPECT_THROW(searcher.Record(0), Error);
}

// The catalogue searcher against yaz-ztest: chunks, the connection kept for
// the run, failure texts, set-up errors raised, and hostile catalogues.
#include "platform/automation/Dictionary.h"
#include "platform/automation/Error.h"
#include "search/worker/SearcherLibrary.h"
#include "search/worker/zoom/ZoomConnection.h"
#include "tests/support/ErrorOf.h"
#include "tests/support/FakeService.h"
#include "tests/support/ZTestServer.h"

#include <QElapsedTimer>
#include <gtest/gtest.h>

using namespace quillo;
using namespace quillo::huntworker;
using quillo::test::errorOf;
using quillo::test::ZTestServer;

namespace {

constexpr long kZoomError102 = long(qint32(0x800400CA));

struct CatalogueParameters {
    QString database = QStringLiteral("Default");
    QString host = QStringLiteral("127.0.0.1");
    QString port{};
    QString query = QStringLiteral("@attr 1=4 12");
};

// The search parameters as the catalogue source fills them.
void fillParameters(Dictionary& parameters, const CatalogueParameters& p)
{
    parameters.RemoveAll();
    parameters.Add(qint32(0), QStringLiteral("2"));
    parameters.Add(qint32(2), p.database);
    parameters.Add(qint32(3), p.host);
    parameters.Add(qint32(4), p.port);
    parameters.Add(qint32(6), p.query);
}

QString catalogueSearch(SearcherLibrary& searcher, const CatalogueParameters& p, qint16 start = 0, qint16 count = 5)
{
    Dictionary parameters;
    fillParameters(parameters, p);
    qint16 wanted = count;
    const QString result = searcher.startBlockingSearch(parameters, start, wanted);
    EXPECT_EQ(wanted, count);  // the catalogue searcher leaves the chunk size alone
    return result;
}

CatalogueParameters on(const ZTestServer& server, QString query = QStringLiteral("@attr 1=4 12"))
{
    CatalogueParameters p;
    p.host = server.host();
    p.port = QString::number(server.port());
    p.query = std::move(query);
    return p;
}

}  // namespace

TEST(SearcherLibrary, ChunkGivesCountAndRecordsUpToTheHits)
{
    ZTestServer server;
    ASSERT_TRUE(server.isRunning());
    SearcherLibrary searcher;
    EXPECT_EQ(catalogueSearch(searcher, on(server), 10, 5), QStringLiteral("12"));
    for (qint16 index : {10, 11}) {
        const QString record = searcher.Record(index);
        EXPECT_TRUE(record.contains(QStringLiteral("\n245 "))) << index;
    }
    const QStringList first = searcher.Record(0).split(QLatin1Char('\n'));
    EXPECT_TRUE(first.contains(QStringLiteral("100 10 $a Jack Collins")));
    EXPECT_TRUE(first.contains(QStringLiteral("245 10 $a How to program a computer")));
    EXPECT_EQ(errorOf([&] { searcher.Record(12); }), long(qint32(0x800400CC)));

    // Counts the run cannot take are still told; one beyond 32 bits is a
    // failure the user sees, never an empty answer.
    for (const char* hits : {"40000", "2147483647"}) {
        SearcherLibrary large;
        EXPECT_EQ(catalogueSearch(large, on(server, QStringLiteral("@attr 1=4 ") + QLatin1String(hits))),
                  QLatin1String(hits));
    }
    SearcherLibrary beyond;
    EXPECT_EQ(catalogueSearch(beyond, on(server, QStringLiteral("@attr 1=4 3000000000"))), QStringLiteral("Overflow"));
}

TEST(SearcherLibrary, FailureTextsOfTheCatalogue)
{
    ZTestServer server;
    ASSERT_TRUE(server.isRunning());
    SearcherLibrary refused;
    CatalogueParameters p = on(server);
    p.database = QStringLiteral("Nothing");
    EXPECT_EQ(catalogueSearch(refused, p), QStringLiteral("Database unavailable"));

    SearcherLibrary zero;
    EXPECT_EQ(catalogueSearch(zero, on(server, QStringLiteral("@attr 1=4 0"))), QStringLiteral("0"));
}

TEST(SearcherLibrary, ClosedPortFailsThenTheSameSearcherSucceeds)
{
    const quint16 port = ZTestServer::freePort();
    CatalogueParameters p;
    p.port = QString::number(port);
    SearcherLibrary searcher;
    EXPECT_EQ(catalogueSearch(searcher, p), QStringLiteral("Connect failed"));
    ZTestServer server(port);
    ASSERT_TRUE(server.isRunning());
    EXPECT_EQ(catalogueSearch(searcher, p), QStringLiteral("12"));
    EXPECT_FALSE(searcher.Record(0).isEmpty());
}

TEST(SearcherLibrary, HostAndPortFromTheParameters)
{
    ZTestServer server(0, QStringLiteral("localhost"));
    ASSERT_TRUE(server.isRunning());
    CatalogueParameters p = on(server);
    p.host.clear();  // kept "localhost"
    SearcherLibrary emptyHost;
    EXPECT_EQ(catalogueSearch(emptyHost, p), QStringLiteral("12"));
    EXPECT_EQ(emptyHost.connection()->Host(), QStringLiteral("localhost"));

    SearcherLibrary zeroPort;
    p.port = QStringLiteral("0");
    EXPECT_EQ(catalogueSearch(zeroPort, p), QStringLiteral("Connect failed"));
    EXPECT_EQ(zeroPort.connection()->Port(), 210);
    EXPECT_TRUE(zeroPort.connection()->AdditionalInfo().contains(QStringLiteral(":210")))
        << zeroPort.connection()->AdditionalInfo().toStdString();

    SearcherLibrary badPort;
    p.port = QStringLiteral("abc");
    EXPECT_EQ(errorOf([&] { catalogueSearch(badPort, p); }), 13);
    EXPECT_EQ(badPort.connection(), nullptr);
}

TEST(SearcherLibrary, SetUpErrorsAreRaised)
{
    ZTestServer server;
    ASSERT_TRUE(server.isRunning());
    struct Case {
        const char* query;
        long number;
    };
    for (const Case c : {Case{"", long(qint32(0x800400CB))}, Case{"@or x", long(qint32(0x800400CB))}}) {
        SCOPED_TRACE(c.query);
        SearcherLibrary searcher;
        EXPECT_EQ(errorOf([&] { catalogueSearch(searcher, on(server, QString::fromUtf8(c.query))); }), c.number);
    }
    SearcherLibrary unsearched;
    EXPECT_NE(errorOf([&] { unsearched.Record(0); }), 0);
}

TEST(SearcherLibrary, TwoSearchesKeepOneConnectionAndSetTheChunkAgain)
{
    ZTestServer server;
    ASSERT_TRUE(server.isRunning());
    SearcherLibrary searcher;
    EXPECT_EQ(catalogueSearch(searcher, on(server), 0, 5), QStringLiteral("12"));
    const ZoomConnection* first = searcher.connection();
    EXPECT_EQ(catalogueSearch(searcher, on(server, QStringLiteral("@attr 1=4 30")), 20, 3), QStringLiteral("30"));
    EXPECT_EQ(searcher.connection(), first);
    EXPECT_STREQ(ZOOM_connection_option_get(first->Handle(), "start"), "20");
    EXPECT_STREQ(ZOOM_connection_option_get(first->Handle(), "count"), "3");
    EXPECT_FALSE(searcher.Record(22).isEmpty());
    EXPECT_EQ(server.sessions(), 1);
    EXPECT_EQ(server.log().count("[request] Search"), 2);

    searcher.Reset();
    EXPECT_EQ(searcher.connection(), nullptr);
    EXPECT_EQ(catalogueSearch(searcher, on(server)), QStringLiteral("12"));
    EXPECT_EQ(server.sessions(), 2);
}

TEST(SearcherLibrary, OtherRecordSyntaxGivesEmptyRecords)
{
    ZTestServer server;
    ASSERT_TRUE(server.isRunning());
    SearcherLibrary searcher(QStringLiteral("SUTRS"));
    EXPECT_EQ(catalogueSearch(searcher, on(server)), QStringLiteral("12"));
    EXPECT_EQ(searcher.Record(0), QString());
}

TEST(SearcherLibrary, ServerStoppedBeforeTheRecordRaises)
{
    auto server = std::make_unique<ZTestServer>();
    ASSERT_TRUE(server->isRunning());
    SearcherLibrary searcher;
    EXPECT_EQ(catalogueSearch(searcher, on(*server), 0, 1), QStringLiteral("12"));
    server->stop();
    EXPECT_EQ(errorOf([&] { searcher.Record(5); }), kZoomError102);
}

TEST(SearcherLibrary, TermsGoAsUtf8AndHostileQueriesDoNotCrash)
{
    ZTestServer server;
    ASSERT_TRUE(server.isRunning());
    SearcherLibrary accented;
    const QString result = catalogueSearch(accented, on(server, QStringLiteral("@attr 1=4 Mu\u0308ller")));
    bool isCount = false;
    result.toInt(&isCount);
    EXPECT_TRUE(isCount) << result.toStdString();
    EXPECT_TRUE(server.log().contains("@attr 1=4 M\xC3\xBCller")) << server.log().toStdString();

    SearcherLibrary beyond;
    catalogueSearch(beyond, on(server, QStringLiteral("@attr 1=4 \u65E5\u672C\U0001F600")));
    EXPECT_TRUE(server.log().contains("\xE6\x97\xA5\xE6\x9C\xAC\xF0\x9F\x98\x80"));

    // A very long term is searched or refused, never a crash.
    SearcherLibrary longQuery;
    const QString term = QString(100000, QLatin1Char('a'));
    try {
        EXPECT_FALSE(catalogueSearch(longQuery, on(server, QStringLiteral("@attr 1=4 ") + term)).isEmpty());
    } catch (const Error& e) {
        EXPECT_FALSE(e.description().isEmpty());
    }
}

TEST(SearcherLibrary, ServerThatIsNotZ3950GivesAFailureText)
{
    quillo::test::FakeService http;
    CatalogueParameters p;
    p.port = QString::number(http.port());
    SearcherLibrary searcher;
    QElapsedTimer clock;
    clock.start();
    const QString result = catalogueSearch(searcher, p);
    EXPECT_FALSE(result.isEmpty());
    bool isCount = false;
    result.toInt(&isCount);
    EXPECT_FALSE(isCount) << result.toStdString();
    EXPECT_LT(clock.elapsed(), 40000);
}

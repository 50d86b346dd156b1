// The Z39.50 binding: its numbered errors, option names, copies of the
// toolkit's strings, and connections, result sets and records against yaz-ztest.
#include "platform/automation/Error.h"
#include "search/worker/zoom/ZoomConnection.h"
#include "search/worker/zoom/ZoomFactory.h"
#include "search/worker/zoom/ZoomQuery.h"
#include "search/worker/zoom/ZoomRecord.h"
#include "search/worker/zoom/ZoomResultSet.h"
#include "search/worker/zoom/ZoomUtil.h"
#include "tests/support/ZTestServer.h"

#include <QTcpServer>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

using namespace quillo;
using namespace quillo::huntworker;
using quillo::test::ZTestServer;

namespace {

std::optional<Error> raisedBy(const std::function<void()>& call)
{
    try {
        call();
    } catch (const Error& e) {
        return e;
    }
    return std::nullopt;
}

std::shared_ptr<ZoomResultSet> searchOn(const ZTestServer& server, const QString& pqf,
                                        const QString& database = QStringLiteral("Default"))
{
    ZoomFactory factory;
    auto connection = factory.CreateZoomConnection(server.host(), server.port());
    connection->SetOption(QStringLiteral("databaseName"), database);
    connection->SetOption(QStringLiteral("preferredRecordSyntax"), QStringLiteral("USmarc"));
    return connection->Search(*factory.CreateZoomQuery(pqf));
}

}  // namespace

TEST(ZoomErrors, NumberSourceAndDescriptionOfEachMessage)
{
    struct Case {
        int message;
        QStringList arguments;
        long number;
        QString description;
    };
    const Case cases[] = {
        {101, {"1"}, long(qint32(0x800400C9)), "Invalid query type '1'"},
        {102, {"5", "M", "A"}, long(qint32(0x800400CA)), "ZOOM Error 5: M (A)"},
        {103, {""}, long(qint32(0x800400CB)), "Invalid query ''"},
        {104, {"7"}, long(qint32(0x800400CC)), "No record at position 7"},
        {105, {"Count"}, long(qint32(0x800400CD)), "'Count' not a valid option name"},
        {111, {"5"}, long(qint32(0x800400D3)), "'5' is not a supported raw data type"},
        {180, {"Unable to copy bytes"}, long(qint32(0x80040118)), "WIN32 API Error: Unable to copy bytes"},
        {199, {}, long(qint32(0x8004012B)), "Unknown error code: 199"},
        // An argument holding "%s" is filled by the next one, scanning from the start.
        {102, {"%s", "M", "A"}, long(qint32(0x800400CA)), "ZOOM Error M: A (%s)"},
        // Arguments beyond the placeholders are dropped.
        {104, {"1", "2"}, long(qint32(0x800400CC)), "No record at position 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        const auto e = raisedBy([&] { RaiseZoomError(QStringLiteral("ZoomRecord"), c.message, c.arguments); });
        ASSERT_TRUE(e);
        EXPECT_EQ(e->number(), c.number);
        EXPECT_LT(e->number(), 0);
        EXPECT_EQ(e->description(), c.description);
        EXPECT_EQ(e->source(), QStringLiteral("QuilloHuntWorker.ZoomRecord"));
    }
}

TEST(ZoomErrors, RaisedByTheLayerForTheRightObject)
{
    ZoomFactory factory;
    struct Case {
        const char* what;
        std::function<void()> call;
        long number;
        QString source;
        QString description;
    };
    const Case cases[] = {
        {"empty query", [&] { factory.CreateZoomQuery(QString()); }, long(qint32(0x800400CB)),
         "QuilloHuntWorker.ZoomQuery", "Invalid query ''"},
        {"query type 1", [&] { factory.CreateZoomQuery(QStringLiteral("@attr 1=4 x"), 1); }, long(qint32(0x800400C9)),
         "QuilloHuntWorker.ZoomFactory", "Invalid query type '1'"},
        {"refused query", [&] { factory.CreateZoomQuery(QStringLiteral("@and x")); }, long(qint32(0x800400CB)),
         "QuilloHuntWorker.ZoomQuery", "Invalid query '@and x'"},
        {"option in another case",
         [&] { factory.CreateZoomConnection()->SetOption(QStringLiteral("DatabaseName"), QStringLiteral("x")); },
         long(qint32(0x800400CD)), "QuilloHuntWorker.ZoomConnection", "'DatabaseName' not a valid option name"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto e = raisedBy(c.call);
        ASSERT_TRUE(e);
        EXPECT_EQ(e->number(), c.number);
        EXPECT_EQ(e->source(), c.source);
        EXPECT_EQ(e->description(), c.description);
    }
}

TEST(ZoomUtil, OptionNamesAreExact)
{
    for (const char* name : {"databaseName", "preferredRecordSyntax", "elementSetName", "start", "count", "timeout",
                             "implementationName", "scanStatus"})
        EXPECT_FALSE(raisedBy([&] { ValidateOptionName(QStringLiteral("ZoomConnection"), QLatin1String(name)); }))
            << name;
    for (const char* name : {"databasename", "Start", "COUNT", "", "charset ", "databaseNames"})
        EXPECT_TRUE(raisedBy([&] { ValidateOptionName(QStringLiteral("ZoomConnection"), QLatin1String(name)); }))
            << name;
}

TEST(ZoomUtil, CopiesReadWindows1252AndEndBytesWithZero)
{
    const char text[] = "\xE9t\xE9 \x80";
    EXPECT_EQ(CopyAnsiString(text, -1), QStringLiteral("été €"));
    EXPECT_EQ(CopyAnsiString(text, 2), QStringLiteral("ét"));
    EXPECT_EQ(CopyAnsiString(nullptr, -1), QString());
    EXPECT_EQ(CopyAnsiBytes(text, 2), QByteArray("\xE9t\0", 3));
    EXPECT_EQ(CopyAnsiBytes(text, -1), QByteArray("\xE9t\xE9 \x80\0", 6));
    EXPECT_TRUE(CopyAnsiBytes(nullptr, 4).isEmpty());
}

TEST(ZoomFactoryConnections, HostAndPortKeptUnlessGiven)
{
    ZoomFactory factory;
    EXPECT_EQ(factory.Z_PQF, 0);
    EXPECT_EQ(factory.Class(), QStringLiteral("ZoomFactory"));
    auto kept = factory.CreateZoomConnection(QString(), 0);
    EXPECT_EQ(kept->Host(), QStringLiteral("localhost"));
    EXPECT_EQ(kept->Port(), 210);
    EXPECT_EQ(factory.CreateZoomConnection(QString(), -5)->Port(), 210);
    auto given = factory.CreateZoomConnection(QStringLiteral("z.example"), 7090);
    EXPECT_EQ(given->Host(), QStringLiteral("z.example"));
    EXPECT_EQ(given->Port(), 7090);
    EXPECT_FALSE(given->isConnected());
    EXPECT_EQ(given->ErrorCode(), 0);
    EXPECT_EQ(given->errorMessage(), QStringLiteral("No error"));
    const auto query = factory.CreateZoomQuery(QStringLiteral("@attr 1=4 12"));
    EXPECT_EQ(query->QueryString(), QStringLiteral("@attr 1=4 12"));
    EXPECT_EQ(query->QueryType(), 0);
}

TEST(ZoomAgainstServer, RecordFormsOfTheFirstRecord)
{
    ZTestServer server;
    ASSERT_TRUE(server.isRunning());
    auto set = searchOn(server, QStringLiteral("@attr 1=4 12"));
    EXPECT_EQ(set->GetSize(), 12);
    EXPECT_EQ(set->Connection()->Class(), QStringLiteral("ZoomConnection"));
    const ZoomRecord record = set->GetRecord(0);
    EXPECT_EQ(record.GetRecordSyntax(), QStringLiteral("USmarc"));
    EXPECT_EQ(record.Database(), QStringLiteral("Default"));
    const QStringList lines = record.RenderRecord().split(QLatin1Char('\n'));
    EXPECT_TRUE(lines.contains(QStringLiteral("100 10 $a Jack Collins")));
    EXPECT_TRUE(lines.contains(QStringLiteral("245 10 $a How to program a computer")));

    int kind = kZoomRawLength;
    EXPECT_EQ(std::get<qint32>(record.RawData(kind)), 366);
    kind = kZoomRawText;
    const QString raw = std::get<QString>(record.RawData(kind));
    EXPECT_EQ(kind, kZoomRawString);
    EXPECT_EQ(raw.size(), 366);
    EXPECT_TRUE(raw.startsWith(QStringLiteral("00366")));
    kind = kZoomRawBytes;
    const QByteArray bytes = std::get<QByteArray>(record.RawData(kind));
    EXPECT_EQ(bytes.size(), 367);
    EXPECT_EQ(bytes.back(), '\0');
    EXPECT_EQ(QString::fromLatin1(bytes.left(366)), raw);
    kind = kZoomRawAddress;
    EXPECT_NE(std::get<qintptr>(record.RawData(kind)), 0);
    kind = 5;
    const auto e = raisedBy([&] { record.RawData(kind); });
    ASSERT_TRUE(e);
    EXPECT_EQ(e->number(), long(qint32(0x800400D3)));
    EXPECT_EQ(e->source(), QStringLiteral("QuilloHuntWorker.ZoomRecord"));
}

TEST(ZoomAgainstServer, PositionsWithoutARecordRaise)
{
    ZTestServer server;
    ASSERT_TRUE(server.isRunning());
    auto set = searchOn(server, QStringLiteral("@attr 1=4 3"));
    EXPECT_FALSE(set->GetRecord(2).RenderRecord().isEmpty());
    // The toolkit knows the hit count and asks nothing past it.
    const auto past = raisedBy([&] { set->GetRecord(3); });
    ASSERT_TRUE(past);
    EXPECT_EQ(past->number(), long(qint32(0x800400CC)));
    EXPECT_EQ(past->source(), QStringLiteral("QuilloHuntWorker.ZoomResultSet"));
    EXPECT_EQ(past->description(), QStringLiteral("No record at position 3"));
    const auto negative = raisedBy([&] { set->GetRecord(-1); });
    ASSERT_TRUE(negative);
    EXPECT_EQ(negative->number(), long(qint32(0x800400CC)));
    EXPECT_EQ(negative->description(), QStringLiteral("No record at position -1"));
}

TEST(ZoomAgainstServer, ARecordKeepsItsSetAndConnection)
{
    ZTestServer server;
    ASSERT_TRUE(server.isRunning());
    std::optional<ZoomRecord> record;
    {
        auto set = searchOn(server, QStringLiteral("@attr 1=4 2"));
        record.emplace(set->GetRecord(1));
    }  // the record is the last holder of its result set and connection
    EXPECT_TRUE(record->RenderRecord().contains(QStringLiteral("245 ")));
}

TEST(ZoomAgainstServer, ServerDiagnosticRaisedBySearch)
{
    ZTestServer server;
    ASSERT_TRUE(server.isRunning());
    const auto e = raisedBy([&] { searchOn(server, QStringLiteral("@attr 1=4 12"), QStringLiteral("Nothing")); });
    ASSERT_TRUE(e);
    EXPECT_EQ(e->number(), long(qint32(0x800400CA)));
    EXPECT_TRUE(e->description().contains(QStringLiteral("Database unavailable"))) << e->description().toStdString();
}

TEST(ZoomAgainstServer, FailedConnectIsRetriedByTheNextSearch)
{
    const quint16 port = ZTestServer::freePort();
    ZoomFactory factory;
    auto connection = factory.CreateZoomConnection(QStringLiteral("127.0.0.1"), port);
    connection->SetOption(QStringLiteral("databaseName"), QStringLiteral("Default"));
    const auto query = factory.CreateZoomQuery(QStringLiteral("@attr 1=4 12"));
    const auto e = raisedBy([&] { connection->Search(*query); });
    ASSERT_TRUE(e);
    EXPECT_EQ(e->number(), long(qint32(0x800400CA)));
    EXPECT_TRUE(e->description().startsWith(QStringLiteral("ZOOM Error 10000: Connect failed (")))
        << e->description().toStdString();
    EXPECT_FALSE(connection->isConnected());

    ZTestServer server(port);
    ASSERT_TRUE(server.isRunning());
    // Options are taken after the failed attempt, as before a search of the next chunk.
    connection->SetOption(QStringLiteral("start"), QStringLiteral("0"));
    EXPECT_EQ(connection->Search(*query)->GetSize(), 12);
    EXPECT_TRUE(connection->isConnected());
}

// A port that another listener holds is never taken for the test server's:
// the server counts as running only on a socket of its own process.
TEST(ZoomAgainstServer, TestServerOnAPortHeldByAnotherListenerDoesNotRun)
{
    QTcpServer holder;
    ASSERT_TRUE(holder.listen(QHostAddress::LocalHost, 0));
    ZTestServer server(holder.serverPort());
    EXPECT_FALSE(server.isRunning());
    EXPECT_FALSE(server.startFailure().isEmpty());

    ZTestServer own;
    ASSERT_TRUE(own.isRunning()) << own.startFailure().toStdString();
    EXPECT_NE(own.port(), holder.serverPort());
}

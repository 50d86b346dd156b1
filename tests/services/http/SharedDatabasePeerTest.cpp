// The stand-in shared-database service, reached through the real HTTP
// client as the local database reaches it: what it answers each kind of
// sync value, and that texts survive the trip in Windows-1252.
#include "services/http/IHttp.h"
#include "services/http/Main2.h"
#include "tests/support/SharedDatabasePeer.h"

#include "common/errortrap/rirProtector.h"

#include <gtest/gtest.h>

using quillo::http::appendQuery;
using quillo::http::Main2;
using quillo::test::SharedDatabasePeer;

namespace {

class SharedDatabasePeerTest : public ::testing::Test {
protected:
    void SetUp() override { quillo::rirResetProtector(quillo::http::context()); }
    QString sync(Main2& http, const QString& payload)
    {
        return http.post(appendQuery(peer.pageAddress(), QStringLiteral("cmd=sync&payload=")) + payload);
    }
    SharedDatabasePeer peer;
};

}  // namespace

TEST_F(SharedDatabasePeerTest, AnswersEachSyncValueAndSendsWhatTheRequestDidNotName)
{
    peer.hold(QStringLiteral("12"), {QStringLiteral("3"), QStringLiteral("P12"), QStringLiteral("k")});
    peer.hold(QStringLiteral("20"), {QStringLiteral("1"), QStringLiteral("P20"), QStringLiteral("w")});
    Main2 http;
    // A deletion, a changed record (its "&" sent as "amp;"), an old epoch of
    // a held record, a record the peer does not hold, and nothing of key 20.
    const QString reply = sync(http, QStringLiteral("7^^^-1^^^5~~~9^^^0^^^0^^^Tom amp; Jerry, caf\u00E9 \u2603^^^tom~~~"
                                                    "12^^^3^^^0~~~30^^^2^^^4"));
    EXPECT_EQ(reply, QStringLiteral("5~~~7^^^0~~~9^^^0^^^3~~~12^^^3^^^1^^^P12^^^k^^^0^^^~~~30^^^2~~~"
                                    "20^^^1^^^2^^^P20^^^w^^^0^^^"));
    ASSERT_EQ(peer.service().requestCount(), 1);
    const auto request = peer.service().requests().at(0);
    EXPECT_EQ(request.path, QByteArray("/zorirozozazuvo.duz"));
    EXPECT_EQ(request.query, QByteArray());
    EXPECT_TRUE(request.body.startsWith("cmd=sync&payload=7%5E%5E%5E-1")) << request.body.constData();
    EXPECT_TRUE(request.body.contains("caf%E9")) << request.body.constData();
    ASSERT_TRUE(peer.record(QStringLiteral("9")).has_value());
    EXPECT_EQ(peer.record(QStringLiteral("9"))->payload, QStringLiteral("Tom & Jerry, caf\u00E9 ?"));
    EXPECT_EQ(peer.record(QStringLiteral("9"))->epoch, 3);
    EXPECT_EQ(peer.keys(), (QStringList{QStringLiteral("12"), QStringLiteral("20"), QStringLiteral("9")}));

    // An empty payload gets every record; a current epoch gets nothing.
    EXPECT_EQ(sync(http, QString()), QStringLiteral("3~~~12^^^3^^^1^^^P12^^^k^^^0^^^~~~20^^^1^^^2^^^P20^^^w^^^0^^^~~~"
                                                    "9^^^0^^^3^^^Tom & Jerry, caf\u00E9 ?^^^tom^^^0^^^"));
    EXPECT_EQ(sync(http, QStringLiteral("12^^^3^^^1~~~20^^^1^^^2~~~9^^^0^^^3")), QStringLiteral("0"));
    EXPECT_EQ(peer.payloads().size(), 3);
}

TEST_F(SharedDatabasePeerTest, AnswersAStatusOrNothingWhenTold)
{
    Main2 http;
    peer.answerStatus(QStringLiteral("no_email"));
    EXPECT_EQ(sync(http, QString()), QStringLiteral("no_email"));
    peer.answerEmpty();
    EXPECT_EQ(sync(http, QString()), QString());
    EXPECT_EQ(sync(http, QString()), QStringLiteral("0"));
    EXPECT_EQ(http.post(peer.pageAddress() + QStringLiteral("?cmd=search&keywords=x")), QString());
}

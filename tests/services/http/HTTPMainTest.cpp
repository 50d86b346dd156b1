// The entry class's states and the foremen's rules, over scripted
// components: nothing leaves the process.
#include "services/http/HTTPForeman.h"
#include "services/http/Main2.h"
#include "services/http/URLEncoder.h"

#include "common/errortrap/rirProtector.h"
#include "platform/automation/LibraryContext.h"
#include "tests/services/http/ScriptedComponent.h"
#include "tests/support/FakeErrorReport.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>

using namespace quillo::http;
using quillo::http::test::Caller;
using quillo::http::test::pumpFor;
using quillo::http::test::pumpUntil;
using quillo::http::test::Script;
using quillo::http::test::ScriptedComponent;
using quillo::http::test::ScriptedNet;
using quillo::test::FakeErrorReport;

namespace {

// A caller that does one thing more when its reply comes.
struct ActingCaller : Caller {
    std::function<void()> act;
    void PostComplete(QString& str) override
    {
        Caller::PostComplete(str);
        if (const auto once = std::exchange(act, nullptr))
            once();
    }
};

struct NotACaller : quillo::Object {};

class HTTPMain : public ::testing::Test {
protected:
    void SetUp() override { quillo::rirResetProtector(context()); }
    void TearDown() override { quillo::rirResetProtector(context()); }

    // Brings the object to the Running state and leaves no foreman behind.
    void makeRunning(Main2& http)
    {
        auto warmup = std::make_shared<Caller>();
        ASSERT_EQ(http.post(QStringLiteral("http://h/warmup?a=1"), warmup), kReplyPending);
        ASSERT_TRUE(pumpUntil([&] { return !warmup->replies.isEmpty(); }));
        ASSERT_TRUE(http.firstHTTPCallHasReturned());
        http.post(QStringLiteral("http://h/warmup?a=1"), warmup);  // hands out the reply: retired
        ASSERT_EQ(http.foremanCount(), 0);
    }

    ScriptedNet net;
};

}  // namespace

TEST_F(HTTPMain, EmptySiteGoesToTheErrorHandlerAsError11)
{
    FakeErrorReport::Installation report;
    Main2 http(net.factory());
    EXPECT_EQ(http.post(QString()), QString());
    ASSERT_EQ(report->questions.size(), 1);
    EXPECT_EQ(report->questions[0].number, 11);
    EXPECT_EQ(report->questions[0].description, QStringLiteral("site is null"));
    EXPECT_EQ(report->questions[0].project, QStringLiteral("HTTP"));
    EXPECT_EQ(report->questions[0].procedure, QStringLiteral("post"));
    EXPECT_EQ(net.count(), 0);
}

TEST_F(HTTPMain, QueryWithoutAValueToJoinGoesToTheErrorHandler)
{
    FakeErrorReport::Installation report;
    Main2 http(net.factory());
    EXPECT_EQ(http.post(QStringLiteral("http://h/x?alone&b=1")), QString());
    ASSERT_EQ(report->questions.size(), 1);
    EXPECT_EQ(report->questions[0].number, 9);
    EXPECT_EQ(net.count(), 0);
}

TEST_F(HTTPMain, SynchronousPostOnAFreshObjectSendsAtOnceAndDecodes)
{
    net.script = [](const auto&) { return Script{Script::Reply, QStringLiteral(" caf%E9+au+lait\r\n")}; };
    Main2 http(net.factory());
    EXPECT_EQ(http.post(QStringLiteral("http://h/s.php?q=é&x=a b")), QStringLiteral("café au lait"));
    ASSERT_EQ(net.count(), 1);
    EXPECT_EQ(net.startedUrls[0], QStringLiteral("http://h/s.php"));
    EXPECT_EQ(net.startedBodies[0], QByteArray("q=%E9&x=a+b"));
    EXPECT_FALSE(http.calledBefore());
    EXPECT_EQ(http.foremanCount(), 0);
}

TEST_F(HTTPMain, FirstAsynchronousPostIsSentOnlyFromTheEventLoop)
{
    net.script = [](const auto&) { return Script{Script::Reply, QStringLiteral("r%E9ponse")}; };
    Main2 http(net.factory());
    auto caller = std::make_shared<Caller>();
    EXPECT_EQ(http.post(QStringLiteral("http://h/a?x=1"), caller), kReplyPending);
    EXPECT_EQ(net.count(), 0) << "nothing is sent within the call";
    EXPECT_TRUE(http.calledBefore());
    EXPECT_FALSE(http.firstHTTPCallHasReturned());

    ASSERT_TRUE(pumpUntil([&] { return !caller->replies.isEmpty(); }));
    EXPECT_EQ(caller->replies, QStringList{QStringLiteral("réponse")});
    EXPECT_TRUE(http.firstHTTPCallHasReturned());
    pumpFor(30);
    EXPECT_EQ(caller->replies.size(), 1);
}

TEST_F(HTTPMain, RequestsPostedWhileStartingAreHeldAndSentInOrderAfterTheFirst)
{
    net.script = [](const auto&) { return Script{Script::Hold, {}}; };
    Main2 http(net.factory());
    auto a = std::make_shared<Caller>();
    auto b = std::make_shared<Caller>();
    auto c = std::make_shared<Caller>();
    EXPECT_EQ(http.post(QStringLiteral("http://h/a?x=1"), a), kReplyPending);
    EXPECT_EQ(http.post(QStringLiteral("http://h/b?x=1"), b), kReplyPending);
    EXPECT_EQ(http.post(QStringLiteral("http://h/c?x=1"), c), kReplyPending);
    EXPECT_EQ(net.count(), 0);
    EXPECT_TRUE(http.foremanAt(1)->hasReserveWorker());

    ASSERT_TRUE(pumpUntil([&] { return net.count() == 3; }));
    EXPECT_EQ(net.startedUrls, (QList<QString>{QStringLiteral("http://h/a"), QStringLiteral("http://h/b"),
                                               QStringLiteral("http://h/c")}));
    net.at(1)->finish(QStringLiteral("B"));
    net.at(0)->finish(QStringLiteral("A"));
    net.at(2)->finish(QStringLiteral("C"));
    ASSERT_TRUE(pumpUntil([&] { return a->replies.size() + b->replies.size() + c->replies.size() == 3; }));
    EXPECT_EQ(a->replies, QStringList{QStringLiteral("A")});
    EXPECT_EQ(b->replies, QStringList{QStringLiteral("B")});
    EXPECT_EQ(c->replies, QStringList{QStringLiteral("C")});
}

TEST_F(HTTPMain, AForemanHoldingAReplyHandsItOutOnceAndIsRetired)
{
    Main2 http(net.factory());
    makeRunning(http);
    net.script = [](const auto&) { return Script{Script::Reply, QStringLiteral("R1")}; };
    auto first = std::make_shared<Caller>();
    auto second = std::make_shared<Caller>();
    const int before = net.count();
    EXPECT_EQ(http.post(QStringLiteral("http://h/s?q=1"), first), kReplyPending);
    ASSERT_TRUE(pumpUntil([&] { return !first->replies.isEmpty(); }));
    EXPECT_EQ(http.foremanCount(), 1);

    EXPECT_EQ(http.post(QStringLiteral("http://h/s?q=1"), second), QStringLiteral("R1"));
    EXPECT_TRUE(second->replies.isEmpty()) << "the reply came as the result";
    EXPECT_EQ(http.foremanCount(), 0);
    EXPECT_EQ(net.count(), before + 1);

    EXPECT_EQ(http.post(QStringLiteral("http://h/s?q=1"), second), kReplyPending);
    ASSERT_TRUE(pumpUntil([&] { return !second->replies.isEmpty(); }));
    EXPECT_EQ(net.count(), before + 2) << "a new request once the old foreman is retired";
}

TEST_F(HTTPMain, TwoPostsOfOneRequestWhileRunningRaceAndEveryCallerGetsTheFirstReplyOnce)
{
    Main2 http(net.factory());
    makeRunning(http);
    net.script = [](const auto&) { return Script{Script::Hold, {}}; };
    auto c1 = std::make_shared<Caller>();
    auto c2 = std::make_shared<Caller>();
    const int before = net.count();
    EXPECT_EQ(http.post(QStringLiteral("http://h/s?q=1"), c1), kReplyPending);
    EXPECT_EQ(http.post(QStringLiteral("http://h/s?q=1"), c2), kReplyPending);
    ASSERT_EQ(net.count(), before + 2) << "a second worker for the same request";
    EXPECT_EQ(http.foremanCount(), 1);
    EXPECT_EQ(net.startedBodies[before], net.startedBodies[before + 1]);

    net.at(before + 1)->finish(QStringLiteral("second"));
    ASSERT_TRUE(pumpUntil([&] { return !c1->replies.isEmpty() && !c2->replies.isEmpty(); }));
    EXPECT_TRUE(net.ended(before)) << "the other worker was aborted";
    EXPECT_EQ(net.aborts, 1);
    if (net.at(before))
        net.at(before)->finish(QStringLiteral("first"));
    pumpFor(30);
    EXPECT_EQ(c1->replies, QStringList{QStringLiteral("second")});
    EXPECT_EQ(c2->replies, QStringList{QStringLiteral("second")});
}

TEST_F(HTTPMain, RequestsWithDifferentFormFieldsAreNeverMerged)
{
    Main2 http(net.factory());
    makeRunning(http);
    net.script = [](const ScriptedComponent& c) {
        return Script{Script::Reply, QString::fromLatin1(c.body.contains("\r\n1\r\n") ? "one" : "two")};
    };
    auto c1 = std::make_shared<Caller>();
    auto c2 = std::make_shared<Caller>();
    const QString site = QStringLiteral("http://h/up.php?id=7");
    EXPECT_EQ(http.postFields(site, c1, FormFields{{QStringLiteral("n"), QStringLiteral("1")}}, QString()),
              kReplyPending);
    EXPECT_EQ(http.postFields(site, c2, FormFields{{QStringLiteral("n"), QStringLiteral("2")}}, QString()),
              kReplyPending);
    EXPECT_EQ(http.foremanCount(), 2);
    ASSERT_TRUE(pumpUntil([&] { return !c1->replies.isEmpty() && !c2->replies.isEmpty(); }));
    EXPECT_EQ(c1->replies, QStringList{QStringLiteral("one")});
    EXPECT_EQ(c2->replies, QStringList{QStringLiteral("two")});
}

TEST_F(HTTPMain, AFailedRequestIsNotKeptAsTheAnswer)
{
    Main2 http(net.factory());
    makeRunning(http);
    net.script = [](const auto&) { return Script{Script::FailUnsent, {}}; };
    auto caller = std::make_shared<Caller>();
    const int before = net.count();
    EXPECT_EQ(http.post(QStringLiteral("http://h/s?q=1"), caller), kReplyPending);
    ASSERT_TRUE(pumpUntil([&] { return !caller->replies.isEmpty(); }));
    EXPECT_EQ(caller->replies, QStringList{QString()});

    net.script = [](const auto&) { return Script{Script::Reply, QStringLiteral("fine")}; };
    EXPECT_EQ(http.post(QStringLiteral("http://h/s?q=1"), caller), kReplyPending);
    EXPECT_EQ(net.count(), before + 2);
    ASSERT_TRUE(pumpUntil([&] { return caller->replies.size() == 2; }));
    EXPECT_EQ(caller->replies[1], QStringLiteral("fine"));
}

TEST_F(HTTPMain, CancelPostAbandonsRequestsAndCallsNobodyBack)
{
    Main2 http(net.factory());
    http.CancelPost();
    EXPECT_FALSE(http.calledBefore()) << "a cancel without foremen changes no flag";

    makeRunning(http);
    net.script = [](const auto&) { return Script{Script::Hold, {}}; };
    auto caller = std::make_shared<Caller>();
    const int before = net.count();
    http.post(QStringLiteral("http://h/s?q=1"), caller);
    ASSERT_EQ(net.count(), before + 1);
    http.CancelPost();
    EXPECT_EQ(http.foremanCount(), 0);
    EXPECT_TRUE(net.ended(before));
    EXPECT_EQ(net.aborts, 1);
    if (net.at(before))
        net.at(before)->finish(QStringLiteral("late"));
    pumpFor(50);
    EXPECT_TRUE(caller->replies.isEmpty());
    EXPECT_TRUE(http.firstHTTPCallHasReturned()) << "later requests still start at once";

    net.script = [](const auto&) { return Script{Script::Reply, QStringLiteral("again")}; };
    EXPECT_EQ(http.post(QStringLiteral("http://h/s?q=1"), caller), kReplyPending);
    ASSERT_TRUE(pumpUntil([&] { return !caller->replies.isEmpty(); }));
    EXPECT_EQ(caller->replies, QStringList{QStringLiteral("again")});
}

TEST_F(HTTPMain, ARequestCancelledBeforeItsDeferredStartIsNeverSent)
{
    Main2 http(net.factory());
    auto caller = std::make_shared<Caller>();
    http.post(QStringLiteral("http://h/s?q=1"), caller);
    http.CancelPost();
    ASSERT_TRUE(pumpUntil([&] { return http.firstHTTPCallHasReturned(); }));
    pumpFor(30);
    EXPECT_EQ(net.count(), 0);
    EXPECT_TRUE(caller->replies.isEmpty());
}

// Three requests held while the first starts, all answered at once: the
// first reply comes while the client is still starting the held ones.
TEST_F(HTTPMain, ACancelFromACallbackCallsNoCancelledRequestBackLater)
{
    Main2 http(net.factory());
    auto a = std::make_shared<ActingCaller>();
    auto b = std::make_shared<Caller>();
    auto c = std::make_shared<Caller>();
    a->act = [&] { http.CancelPost(); };
    http.post(QStringLiteral("http://h/a?x=1"), a);
    http.post(QStringLiteral("http://h/b?x=1"), b);
    http.post(QStringLiteral("http://h/c?x=1"), c);
    ASSERT_TRUE(pumpUntil([&] { return !a->replies.isEmpty(); }));
    pumpFor(50);
    EXPECT_EQ(a->replies, QStringList{QStringLiteral("OK")});
    EXPECT_TRUE(b->replies.isEmpty()) << "an aborted worker's late end reached its caller";
    EXPECT_TRUE(c->replies.isEmpty());
    EXPECT_EQ(http.foremanCount(), 0);

    auto d = std::make_shared<Caller>();
    EXPECT_EQ(http.post(QStringLiteral("http://h/b?x=1"), d), kReplyPending);
    ASSERT_TRUE(pumpUntil([&] { return !d->replies.isEmpty(); }));
    EXPECT_EQ(d->replies, QStringList{QStringLiteral("OK")}) << "a new request after the cancel is answered";
}

TEST_F(HTTPMain, ACallbackThatReleasesTheClientEndsItOnlyOnceItsOwnCallHasReturned)
{
    // Its own allocation, apart from the count block that `watch` keeps, so
    // that a use after the end shows under the address sanitizer.
    std::shared_ptr<Main2> http(new Main2(net.factory()));
    const std::weak_ptr<Main2> watch = http;
    bool aliveAfterRelease = false;
    auto a = std::make_shared<ActingCaller>();
    auto b = std::make_shared<Caller>();
    auto c = std::make_shared<Caller>();
    a->act = [&] {
        http.reset();  // the last reference, while the client starts its held requests
        aliveAfterRelease = !watch.expired();
    };
    http->post(QStringLiteral("http://h/a?x=1"), a);
    http->post(QStringLiteral("http://h/b?x=1"), b);
    http->post(QStringLiteral("http://h/c?x=1"), c);
    ASSERT_TRUE(pumpUntil([&] { return watch.expired(); }));
    EXPECT_TRUE(aliveAfterRelease) << "the client ended inside its own call";
    pumpFor(50);
    EXPECT_EQ(a->replies, QStringList{QStringLiteral("OK")});
    for (const auto& caller : {b, c}) {
        EXPECT_LE(caller->replies.size(), 1);
        EXPECT_FALSE(caller->replies.contains(QString())) << "a cancelled request was called back";
    }
    for (const auto& component : net.started)
        EXPECT_TRUE(component.isNull()) << "every component went with the client";
}

TEST_F(HTTPMain, CancelWaitsForAWorkerThatDoesNotEndAtOnceAndDropsItsReport)
{
    Main2 http(net.factory());
    makeRunning(http);
    net.script = [](const auto&) { return Script{Script::Stubborn, {}}; };
    auto caller = std::make_shared<Caller>();
    const int before = net.count();
    http.post(QStringLiteral("http://h/s?q=1"), caller);
    ASSERT_EQ(net.count(), before + 1);
    http.CancelPost();
    EXPECT_EQ(net.lateEndings, 1) << "the cancel returned only once the worker had ended";
    EXPECT_TRUE(net.ended(before));
    pumpFor(30);
    EXPECT_TRUE(caller->replies.isEmpty());
}

TEST_F(HTTPMain, ReleasingTheObjectCancelsItsRequests)
{
    auto caller = std::make_shared<Caller>();
    {
        Main2 http(net.factory());
        makeRunning(http);
        net.script = [](const auto&) { return Script{Script::Hold, {}}; };
        http.post(QStringLiteral("http://h/s?q=1"), caller);
    }
    pumpFor(30);
    EXPECT_TRUE(caller->replies.isEmpty());
    for (const auto& c : net.started)
        EXPECT_TRUE(c.isNull()) << "every component went with its worker";
}

TEST(HTTPForeman, HeldRequestsAndRepliesFollowTheForemanRules)
{
    ScriptedNet net;
    net.script = [](const auto&) { return Script{Script::Hold, {}}; };
    auto encoder = std::make_shared<URLEncoder>();
    auto caller = std::make_shared<Caller>();
    auto foreman = std::make_shared<HTTPForeman>(net.factory());
    foreman->initialize(QStringLiteral("http://h/s?q=1"), std::nullopt, QString(), encoder, caller);

    bool finished = false;
    foreman->postReserveWorker(finished);
    EXPECT_FALSE(finished);
    EXPECT_EQ(foreman->post(finished, true), kReplyPending);
    EXPECT_EQ(foreman->post(finished, true), kReplyPending);
    EXPECT_EQ(foreman->workerCount(), 0);
    foreman->postReserveWorker(finished);
    EXPECT_EQ(foreman->workerCount(), 1) << "one held request however often it was marked";
    EXPECT_FALSE(finished);
    foreman->post(finished, false);
    EXPECT_EQ(foreman->workerCount(), 2);

    QString reply = QStringLiteral("a%2Bb+c");
    foreman->mCallbackToMe_PostComplete(reply);
    EXPECT_EQ(caller->replies, QStringList{QStringLiteral("a+b c")});
    EXPECT_EQ(foreman->workerCount(), 0) << "the other workers were aborted";
    QString later = QStringLiteral("other");
    foreman->mCallbackToMe_PostComplete(later);
    EXPECT_EQ(caller->replies.size(), 1);
    EXPECT_EQ(foreman->result(), QStringLiteral("a+b c"));

    EXPECT_EQ(foreman->post(finished, false), QStringLiteral("a+b c"));
    EXPECT_TRUE(finished);
    EXPECT_EQ(foreman->workerCount(), 0);
    EXPECT_EQ(caller->replies.size(), 1);
}

TEST(HTTPForeman, CallbackWithoutPostCompleteFailsWithError438AndKeepsTheReply)
{
    quillo::rirResetProtector(context());
    FakeErrorReport::Installation report;
    ScriptedNet net;
    auto foreman = std::make_shared<HTTPForeman>(net.factory());
    foreman->initialize(QStringLiteral("http://h/s"), std::nullopt, QString(), std::make_shared<URLEncoder>(),
                        std::make_shared<NotACaller>());
    QString reply = QStringLiteral("ok");
    foreman->mCallbackToMe_PostComplete(reply);
    ASSERT_EQ(report->questions.size(), 1);
    EXPECT_EQ(report->questions[0].number, 438);
    EXPECT_EQ(foreman->result(), QStringLiteral("ok"));
    quillo::rirResetProtector(context());
}

TEST_F(HTTPMain, ASecondWorkerBuildsTheSameMultipartRequestAgain)
{
    Main2 http(net.factory());
    makeRunning(http);
    net.script = [](const auto&) { return Script{Script::Hold, {}}; };
    auto caller = std::make_shared<Caller>();
    const FormFields fields{{QStringLiteral("user"), QStringLiteral("ann")}};
    const int before = net.count();
    http.postFields(QStringLiteral("http://h/up.php?id=7"), caller, fields, QString());
    http.postFields(QStringLiteral("http://h/up.php?id=7"), caller, fields, QString());
    ASSERT_EQ(net.count(), before + 2) << "the query's pairs did not stay behind in the fields";
    EXPECT_TRUE(net.startedBodies[before + 1].contains("name=\"id\"\r\n\r\n7\r\n"));
    EXPECT_EQ(net.startedBodies[before + 1].count("name=\"id\""), 1);
    net.at(before)->finish(QStringLiteral("done"));
    ASSERT_TRUE(pumpUntil([&] { return !caller->replies.isEmpty(); }));
    pumpFor(30);
    EXPECT_EQ(caller->replies, QStringList{QStringLiteral("done")}) << "one caller, one reply";
}

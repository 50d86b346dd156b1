#include "services/defer/QuilloDefer.h"

#include "common/errortrap/rirProtector.h"
#include "platform/automation/Error.h"
#include "platform/automation/LibraryContext.h"
#include "tests/support/FakeErrorReport.h"
#include "platform/automation/ObjectFactory.h"
#include "platform/automation/PendingWork.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <functional>

// Inside the library's namespace, so that its names need no qualification
// and this file's own names stay apart from the other files of its program.
namespace quillo::defer {

using quillo::test::FakeErrorReport;

namespace {

struct Token : quillo::Object {
    explicit Token(int v = 0) : value(v) {}
    int value;
};

// Runs the event loop until `done` holds or two seconds have passed.
bool pumpUntil(const std::function<bool()>& done, int timeoutMs = 2000)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 10);
    }
    return true;
}

// Lets every timer that is due now fire.
void pumpBriefly(int ms = 30)
{
    QDeadlineTimer deadline(ms);
    while (!deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

struct Received {
    QList<ObjectPtr> params;
    void connect(Main2* defer)
    {
        QObject::connect(defer, &Main2::PostReturned, defer, [this](const ObjectPtr& p) { params.append(p); });
    }
};

}  // namespace

TEST(QuilloDefer, ZeroDelayComesBackFromTheEventLoopNotFromPost)
{
    auto defer = Main2::create();
    Received got;
    got.connect(defer.get());
    auto token = std::make_shared<Token>(7);

    defer->Post(token, 0);
    EXPECT_TRUE(got.params.isEmpty());
    EXPECT_EQ(defer->pendingCount(), 1);

    ASSERT_TRUE(pumpUntil([&] { return !got.params.isEmpty(); }));
    ASSERT_EQ(got.params.size(), 1);
    EXPECT_EQ(got.params[0], token);
    EXPECT_EQ(defer->pendingCount(), 0);
    pumpBriefly();
    EXPECT_EQ(got.params.size(), 1) << "a post fires once";
}

TEST(QuilloDefer, NothingComesBackAsNothingAndTwoPostsOfOneObjectComeBackTwice)
{
    auto defer = Main2::create();
    Received got;
    got.connect(defer.get());
    auto token = std::make_shared<Token>();

    defer->Post(nullptr, 0);
    defer->Post(token, 0);
    defer->Post(token, 5);
    ASSERT_TRUE(pumpUntil([&] { return got.params.size() == 3; }));
    EXPECT_EQ(got.params.count(nullptr), 1);
    EXPECT_EQ(got.params.count(token), 2);
}

TEST(QuilloDefer, DelayIsAMinimum)
{
    auto defer = Main2::create();
    Received got;
    got.connect(defer.get());
    QElapsedTimer clock;
    clock.start();
    defer->Post(nullptr, 80);
    ASSERT_TRUE(pumpUntil([&] { return !got.params.isEmpty(); }));
    EXPECT_GE(clock.elapsed(), 79);
}

TEST(QuilloDefer, PostsComeBackOnlyToTheObjectThatMadeThem)
{
    auto first = Main2::create();
    auto second = Main2::create();
    Received gotFirst, gotSecond;
    gotFirst.connect(first.get());
    gotSecond.connect(second.get());
    auto a = std::make_shared<Token>(1);
    auto b = std::make_shared<Token>(2);

    first->Post(a, 0);
    second->Post(b, 0);
    ASSERT_TRUE(pumpUntil([&] { return gotFirst.params.size() + gotSecond.params.size() == 2; }));
    EXPECT_EQ(gotFirst.params, QList<ObjectPtr>{a});
    EXPECT_EQ(gotSecond.params, QList<ObjectPtr>{b});
}

TEST(QuilloDefer, ReceiverMayPostAgainFromInsideTheEvent)
{
    auto defer = Main2::create();
    int count = 0;
    QObject::connect(defer.get(), &Main2::PostReturned, defer.get(), [&, d = defer.get()](const ObjectPtr& p) {
        if (++count < 3)
            d->Post(p, 0);
    });
    defer->Post(nullptr, 0);
    ASSERT_TRUE(pumpUntil([&] { return count == 3; }));
    pumpBriefly();
    EXPECT_EQ(count, 3);
    EXPECT_EQ(defer->pendingCount(), 0);
}

TEST(QuilloDefer, ReceiverMayDropTheLastReferenceInsideTheEvent)
{
    auto defer = Main2::create();
    std::weak_ptr<Main2> watch = defer;
    bool stillAliveDuringRaise = false;
    bool raised = false;
    QObject receiver;
    QObject::connect(defer.get(), &Main2::PostReturned, &receiver, [&](const ObjectPtr&) {
        defer.reset();  // the receiver's last reference
        stillAliveDuringRaise = !watch.expired();
        raised = true;
    });
    defer->Post(nullptr, 0);
    ASSERT_TRUE(pumpUntil([&] { return raised; }));
    EXPECT_TRUE(stillAliveDuringRaise);
    EXPECT_TRUE(watch.expired()) << "released once the raise has returned";
}

TEST(QuilloDefer, ReleasedPosterGetsNothingAndItsPostsLeaveNothingBehind)
{
    auto defer = Main2::create();
    bool raised = false;
    QObject receiver;
    QObject::connect(defer.get(), &Main2::PostReturned, &receiver, [&](const ObjectPtr&) { raised = true; });
    auto token = std::make_shared<Token>();
    std::weak_ptr<Token> watchToken = token;
    defer->Post(token, 0);
    defer->Post(token, 10);
    token.reset();
    defer.reset();
    EXPECT_FALSE(watchToken.expired()) << "a pending post holds its object";

    ASSERT_TRUE(pumpUntil([&] { return watchToken.expired(); }))
        << "the timers fire once each and hand their object over to nobody";
    EXPECT_FALSE(raised);
}

TEST(QuilloDefer, PendingPostDoesNotKeepItsPosterAlive)
{
    auto defer = Main2::create();
    std::weak_ptr<Main2> watch = defer;
    defer->Post(nullptr, 1000);
    defer.reset();
    EXPECT_TRUE(watch.expired());
}

// A post is the program's pending work until its event has been raised, and
// a released poster's post until its timer has fired: a run without a person
// waits for both before it saves.
TEST(QuilloDefer, APostIsPendingWorkUntilItComesBack)
{
    ASSERT_TRUE(pumpUntil([] { return quillo::PendingWork::count() == 0; }, 3000)) << "earlier tests' posts";
    auto defer = Main2::create();
    int pendingDuringRaise = -1;
    QObject receiver;
    QObject::connect(defer.get(), &Main2::PostReturned, &receiver,
                     [&](const ObjectPtr&) { pendingDuringRaise = quillo::PendingWork::count(); });
    defer->Post(nullptr, 0);
    auto released = Main2::create();
    released->Post(nullptr, 50);
    released.reset();
    EXPECT_EQ(quillo::PendingWork::count(), 2);

    ASSERT_TRUE(pumpUntil([] { return quillo::PendingWork::count() == 0; }));
    EXPECT_GE(pendingDuringRaise, 1) << "still pending while its receivers run";
}

TEST(QuilloDefer, NegativeDelayGoesToTheErrorHandlerAndKeepsNothing)
{
    quillo::rirResetProtector(quillo::defer::context());
    FakeErrorReport::Installation report;
    auto defer = Main2::create();
    const int pending = quillo::PendingWork::count();
    defer->Post(nullptr, -1);
    EXPECT_EQ(quillo::PendingWork::count(), pending) << "a post that can never come back is not waited for";
    ASSERT_EQ(report->questions.size(), 1);
    EXPECT_EQ(report->questions[0].number, 5);
    EXPECT_EQ(report->questions[0].project, QStringLiteral("QuilloDefer"));
    EXPECT_EQ(report->questions[0].procedure, QStringLiteral("Post"));
    EXPECT_EQ(defer->pendingCount(), 0);
    quillo::rirResetProtector(quillo::defer::context());
}

TEST(QuilloDefer, RegistersByProgIdAndClassId)
{
    quillo::ObjectFactory factory;
    quillo::registerQuilloDefer(factory);
    EXPECT_TRUE(factory.createAs<Main2>("QuilloDefer.Main2"));
    EXPECT_TRUE(factory.createAs<Main2>("{80a6bf50-daB6-4EA4-A964-3C66BD8CCE51}"));
}

}  // namespace quillo::defer

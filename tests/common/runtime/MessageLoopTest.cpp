#include "common/runtime/MessageLoop.h"

#include "tests/support/FakeErrorReport.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <gtest/gtest.h>

using namespace quillo;

namespace {

class Loops : public ::testing::Test {
protected:
    LibraryContext ctx{QStringLiteral("QuilloToolbar")};
    test::FakeErrorReport::Installation fake;
    QObject guard;  // timers of a test never outlive it
    ~Loops() override { rirResetProtector(ctx); }
};

}  // namespace

TEST_F(Loops, WaitDeliversEventsAndReturnsAfterItsTime)
{
    int delivered = 0;
    QTimer::singleShot(20, &guard, [&] { ++delivered; });
    QTimer::singleShot(0, &guard, [&] { ++delivered; });
    QElapsedTimer clock;
    clock.start();
    Wait(ctx, 200, 0);
    EXPECT_GE(clock.elapsed(), 200);
    EXPECT_LT(clock.elapsed(), 2000);
    EXPECT_EQ(delivered, 2);
    EXPECT_EQ(waitInProgress(ctx), nullptr);
    EXPECT_EQ(activeWaitTimers(ctx), 0);

    Wait(ctx, 1, 0);
    Wait(ctx, 50, 1234);  // a window's timer
    EXPECT_EQ(activeWaitTimers(ctx), 0);
    EXPECT_TRUE(fake->questions.isEmpty());
}

TEST_F(Loops, NestedWaitsAreServedOneAfterTheOther)
{
    QElapsedTimer clock;
    clock.start();
    qint64 innerReturned = -1;
    QTimer::singleShot(100, &guard, [&] {
        Wait(ctx, 50, 0);
        innerReturned = clock.elapsed();
    });
    Wait(ctx, 500, 0);
    const qint64 outerReturned = clock.elapsed();
    // The inner wait starts when the outer one's time is up: about 550 ms.
    EXPECT_GE(innerReturned, 550);
    EXPECT_LT(innerReturned, 3000);
    EXPECT_GE(outerReturned, innerReturned);
    EXPECT_EQ(waitInProgress(ctx), nullptr);
    EXPECT_EQ(activeWaitTimers(ctx), 0);
}

TEST_F(Loops, ExitFromAHandlerEndsTheLoop)
{
    auto loop = std::make_shared<MessageLoop>(ctx);
    loop->ExitBlockingLoop();  // before entering: lost
    bool ranAfter = false;
    QTimer::singleShot(30, &guard, [&] { loop->ExitBlockingLoop(); });
    // Far enough behind the exit that a loaded machine still runs them apart.
    QTimer::singleShot(1000, &guard, [&] { ranAfter = true; });
    QElapsedTimer clock;
    clock.start();
    loop->EnterBlockingLoop();
    EXPECT_GE(clock.elapsed(), 30);
    EXPECT_FALSE(ranAfter);
    EXPECT_FALSE(loop->inBlockingLoop());
    EXPECT_TRUE(loop->finishedBlocking());
}

TEST_F(Loops, TheLoopLivesUntilItsLoopReturns)
{
    auto owner = std::make_shared<MessageLoop>(ctx);
    std::weak_ptr<MessageLoop> watch = owner;
    bool aliveAfterDrop = false;
    QTimer::singleShot(10, &guard, [&] {
        owner->ExitBlockingLoop();
        owner.reset();
        aliveAfterDrop = !watch.expired();
    });
    MessageLoop* raw = owner.get();
    raw->EnterBlockingLoop();
    EXPECT_TRUE(aliveAfterDrop);
    EXPECT_TRUE(watch.expired());
}

TEST_F(Loops, OneExitEndsNestedLoopsOfTheSameObject)
{
    auto loop = std::make_shared<MessageLoop>(ctx);
    bool innerReturned = false;
    QTimer::singleShot(10, &guard, [&] {
        QTimer::singleShot(10, &guard, [&] { loop->ExitBlockingLoop(); });
        loop->EnterBlockingLoop();
        innerReturned = true;
    });
    loop->EnterBlockingLoop();
    EXPECT_TRUE(innerReturned);
}

TEST_F(Loops, TimerExpiredWithoutAWaitDoesNothing)
{
    TimerExpired(ctx, 0, 0x113, 77, 0);
    EXPECT_EQ(waitInProgress(ctx), nullptr);
    EXPECT_TRUE(fake->questions.isEmpty());
}

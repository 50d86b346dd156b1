#include "common/runtime/MessageLoop.h"

#include "common/runtime/LanguageExtensions.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QEventLoop>
#include <QHash>
#include <QTimer>

namespace quillo {

namespace {

const Module kLoopModule("MessageLoop");

constexpr qint32 WM_TIMER = 0x113;

struct SleepState {
    std::shared_ptr<MessageLoop> mMessageLoop;
    // Timers of Wait by (window, identifier).
    QHash<QPair<qint32, qint32>, QTimer*> timers;
    qint32 nextThreadTimerId = 1;
};

void dumpSleep(LibraryContext& ctx, DumpVariables& d) { d("mMessageLoop", ctx.threadState<SleepState>().mMessageLoop); }

const Module kSleepModule("SleepReplacement", &dumpSleep);

void killTimer(SleepState& st, qint32 hwnd, qint32 id)
{
    if (QTimer* timer = st.timers.take({hwnd, id})) {
        timer->stop();
        timer->deleteLater();
    }
}

}  // namespace

// ---- MessageLoop ------------------------------------------------------------

MessageLoop::~MessageLoop()
{
    Frame f(ctx_, kLoopModule, "Class_Terminate", {}, this);
    f.run([&] { ExitBlockingLoop(); });
}

void MessageLoop::dumpModuleVariables(DumpVariables& d) const
{
    d("mFinishedBlocking", mFinishedBlocking)("mInBlockingLoop", mInBlockingLoop);
}

void MessageLoop::EnterBlockingLoop()
{
    // Holds this object while its loop runs, whoever lets go of it meanwhile.
    const std::shared_ptr<MessageLoop> self = weak_from_this().lock();
    Frame f(ctx_, kLoopModule, "EnterBlockingLoop", {}, this);
    f.run([&] {
        mInBlockingLoop = true;
        mFinishedBlocking = false;
        QEventLoop loop;
        loops_.append(&loop);
        loop.exec();
        loops_.removeOne(&loop);
        mInBlockingLoop = false;
    });
}

void MessageLoop::ExitBlockingLoop()
{
    Frame f(ctx_, kLoopModule, "ExitBlockingLoop", {}, this);
    f.run([&] {
        mFinishedBlocking = true;
        // The flag stays set when a nested loop returns, so every running loop
        // of this object ends once control is back in it.
        for (QEventLoop* loop : loops_)
            loop->exit();
    });
}

// ---- SleepReplacement ---------------------------------------------------------

void Wait(LibraryContext& ctx, qint32 timeInMs, qint32 hwnd)
{
    Frame f(ctx, kSleepModule, "Wait", {{"timeInMs", timeInMs}, {"hwnd", hwnd}});
    f.run([&] {
        SleepState& st = ctx.threadState<SleepState>();
        // Another wait lower on this thread's stack: deliver events, sleeping
        // while there are none, until its timer has fired.
        while (st.mMessageLoop)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);

        const qint32 drawn = RandomNumber(ctx, 442, 6000);
        const qint32 id = hwnd != 0 ? drawn : st.nextThreadTimerId++;
        killTimer(st, hwnd, id);  // a timer of the window with that identifier is replaced
        auto* timer = new QTimer;
        timer->setTimerType(Qt::PreciseTimer);
        timer->setInterval(std::max(timeInMs, 0));
        LibraryContext* c = &ctx;
        QObject::connect(timer, &QTimer::timeout, timer, [c, hwnd, id] {
            TimerExpired(*c, hwnd, WM_TIMER, id, qint32(QDateTime::currentMSecsSinceEpoch() & 0x7fffffff));
        });
        st.timers.insert({hwnd, id}, timer);
        timer->start();

        auto loop = std::make_shared<MessageLoop>(ctx);
        st.mMessageLoop = loop;
        loop->EnterBlockingLoop();
    });
}

void TimerExpired(LibraryContext& ctx, qint32 hwnd, qint32 uint1, qint32 nEventId, qint32 dwParam)
{
    Frame f(ctx, kSleepModule, "TimerExpired",
            {{"hwnd", hwnd}, {"uint1", uint1}, {"nEventId", nEventId}, {"dwParam", dwParam}});
    f.run([&] {
        SleepState& st = ctx.threadState<SleepState>();
        if (!st.mMessageLoop)
            return;
        killTimer(st, hwnd, nEventId);
        st.mMessageLoop->ExitBlockingLoop();
        st.mMessageLoop.reset();
    });
}

std::shared_ptr<MessageLoop> waitInProgress(LibraryContext& ctx) { return ctx.threadState<SleepState>().mMessageLoop; }

int activeWaitTimers(LibraryContext& ctx) { return int(ctx.threadState<SleepState>().timers.size()); }

}  // namespace quillo

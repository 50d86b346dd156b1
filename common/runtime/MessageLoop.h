#pragma once
// A private blocking loop (class `MessageLoop`) and the timed wait (module
// `SleepReplacement`), both on the Qt event loop of the calling thread.
//
// EnterBlockingLoop runs a nested event loop until ExitBlockingLoop is called
// from something that loop dispatched; events of the thread (timers, network
// replies, window events) keep being delivered meanwhile. Wait(ms) returns
// after a timer of at least that many milliseconds has fired, with every
// event of the thread delivered meanwhile. Waits that nest on one thread are
// served one after the other: an inner wait starts when the outer wait's
// timer has fired, and the outer wait returns after the inner one.
#include "common/errortrap/rirProtector.h"
#include "platform/automation/LibraryContext.h"
#include "platform/automation/Object.h"

#include <QList>

#include <memory>

class QEventLoop;

namespace quillo {

class MessageLoop : public Object, public ModuleVariables, public std::enable_shared_from_this<MessageLoop> {
public:
    explicit MessageLoop(LibraryContext& ctx) : ctx_(ctx) {}
    ~MessageLoop() override;  // Class_Terminate
    MessageLoop(const MessageLoop&) = delete;
    MessageLoop& operator=(const MessageLoop&) = delete;

    // Runs the loop on the calling thread until ExitBlockingLoop (or the
    // application quits). A loop object owned by a shared pointer stays
    // alive while its loop runs, even when its owner lets go of it.
    void EnterBlockingLoop();
    // Ends this object's running loop (and any loop of this object it is
    // nested in) once the current event has been handled. Before the loop is
    // entered it has no effect.
    void ExitBlockingLoop();

    bool finishedBlocking() const { return mFinishedBlocking; }
    bool inBlockingLoop() const { return mInBlockingLoop; }

    void dumpModuleVariables(DumpVariables& d) const override;

private:
    LibraryContext& ctx_;
    bool mFinishedBlocking = false;
    bool mInBlockingLoop = false;
    QList<QEventLoop*> loops_;
};

// SleepReplacement.Wait: pauses for timeInMs milliseconds while the thread's
// events are delivered. hwnd names the window the timer belongs to (0:
// none); with a window the timer's identifier is drawn from 442 to 6000.
void Wait(LibraryContext& ctx, qint32 timeInMs, qint32 hwnd = 0);

// The timer callback of Wait: ends the wait in progress on this thread.
void TimerExpired(LibraryContext& ctx, qint32 hwnd, qint32 uint1, qint32 nEventId, qint32 dwParam);

// The loop of the wait in progress on this thread, or none.
std::shared_ptr<MessageLoop> waitInProgress(LibraryContext& ctx);
// Number of Wait timers set on this thread and not yet killed.
int activeWaitTimers(LibraryContext& ctx);

}  // namespace quillo

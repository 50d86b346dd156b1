#pragma once
// Pending work: what the program has set itself to do later from the event
// loop, such as a deferred post that has not come back yet or a timer that
// polls for an event. Each piece of such work holds a PendingWork while it is
// pending, so that a run without a person (the host's drain before it saves
// and ends) can wait for exactly that work instead of for a stretch of quiet.
//
//     PendingWork busy;              // counted from here ...
//     busy.finish();                 // ... to here, or until it is destroyed
//     if (PendingWork::count() == 0) // nothing left that the loop must run
//
// The count is the whole process's, on every thread. When it falls to zero
// on another thread, the main thread's event loop is woken so that a wait for
// the count sees it.
namespace quillo {

class PendingWork {
public:
    PendingWork();
    ~PendingWork();
    PendingWork(PendingWork&& other) noexcept;
    PendingWork& operator=(PendingWork&& other) noexcept;
    PendingWork(const PendingWork&) = delete;
    PendingWork& operator=(const PendingWork&) = delete;

    // The work is done (or dropped); a second call does nothing.
    void finish();
    bool isPending() const { return pending_; }

    // The number of pieces of work pending now.
    static int count();

private:
    bool pending_ = true;
};

}  // namespace quillo

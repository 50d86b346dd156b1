#pragma once
// A blocking loop of the calling thread's events that one object owns: it
// runs until `ExitBlockingLoop` is called on it (a request worker waits in
// one for its request, a cancelling foreman for its workers). Loops nest: an
// outer loop that is told to end returns only after the inner ones.
#include <QEventLoop>

namespace quillo::http {

class BlockingLoop {
public:
    // Runs the thread's events until ExitBlockingLoop, or at once when the
    // thread is quitting. An exit made before the call has no effect on it.
    void EnterBlockingLoop()
    {
        mFinishedBlocking = false;
        mInBlockingLoop = true;
        while (!mFinishedBlocking)
            if (loop_.exec() < 0)
                break;  // the thread is quitting
        mInBlockingLoop = false;
    }
    void ExitBlockingLoop()
    {
        mFinishedBlocking = true;
        loop_.quit();
    }
    bool inBlockingLoop() const { return mInBlockingLoop; }

private:
    QEventLoop loop_;
    bool mInBlockingLoop = false;
    bool mFinishedBlocking = false;
};

}  // namespace quillo::http

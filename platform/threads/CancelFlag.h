#pragma once
// Cancel flags of asynchronous calls: a process-wide table that names each
// call's flag by a 32-bit handle (handles are never reused in a run), and the
// worker's side of a flag, `CancelFlag`.
//
//     CancelFlag cancel;
//     cancel.bind(cancelHandle);            // the handle the call handed the job
//     if (cancel.cancelRequested()) {       // polled by the job now and then
//         cancel.acknowledge();             // the call then ends as cancelled
//         return {};
//     }
//
// Asking and acknowledging are plain atomics: no lock is taken while a job
// polls. Only binding looks the handle up in the table.
#include <QtGlobal>

#include <atomic>
#include <memory>

namespace quillo::threads {

// The state behind one handle.
struct CancelState {
    std::atomic<bool> requested{false};
    std::atomic<bool> acknowledged{false};
};

// A new flag in the table with a handle of its own; the table forgets it when
// the last holder lets go.
std::pair<qint32, std::shared_ptr<CancelState>> newCancelState();
// The flag of a handle, or nothing when no call holds it any more.
std::shared_ptr<CancelState> cancelState(qint32 handle);

class CancelFlag {
public:
    // Error 5 (invalid procedure call) when no call holds that handle.
    void bind(qint32 handle);
    // False while unbound.
    bool cancelRequested() const;
    // Tells the call that its job stops because of the cancel.
    void acknowledge();

private:
    std::shared_ptr<CancelState> state_;
};

}  // namespace quillo::threads

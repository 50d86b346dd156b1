#include "platform/threads/CancelFlag.h"

#include "platform/automation/Error.h"

#include <QHash>

#include <mutex>

namespace quillo::threads {

namespace {

struct CancelTable {
    std::mutex mutex;
    QHash<qint32, std::weak_ptr<CancelState>> flags;
    qint32 lastHandle = 0;
};

CancelTable& cancelTable()
{
    static CancelTable table;
    return table;
}

}  // namespace

std::pair<qint32, std::shared_ptr<CancelState>> newCancelState()
{
    CancelTable& table = cancelTable();
    auto state = std::make_shared<CancelState>();
    std::lock_guard lock(table.mutex);
    // Drop the entries of calls that are gone, so the table stays as small
    // as the number of live calls.
    for (auto it = table.flags.begin(); it != table.flags.end();)
        it = it->expired() ? table.flags.erase(it) : std::next(it);
    const qint32 handle = ++table.lastHandle;
    table.flags.insert(handle, state);
    return {handle, state};
}

std::shared_ptr<CancelState> cancelState(qint32 handle)
{
    CancelTable& table = cancelTable();
    std::lock_guard lock(table.mutex);
    return table.flags.value(handle).lock();
}

void CancelFlag::bind(qint32 handle)
{
    auto state = cancelState(handle);
    if (!state)
        throw Error::invalidProcedureCall(QStringLiteral("QuilloThreads.CancelFlag"));
    state_ = std::move(state);
}

bool CancelFlag::cancelRequested() const { return state_ && state_->requested.load(std::memory_order_acquire); }

void CancelFlag::acknowledge()
{
    if (state_)
        state_->acknowledged.store(true, std::memory_order_release);
}

}  // namespace quillo::threads

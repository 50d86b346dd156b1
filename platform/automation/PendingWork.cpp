#include "platform/automation/PendingWork.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QThread>

#include <atomic>

namespace quillo {

namespace {

std::atomic<int> pendingCount{0};

void wakeMainThread()
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || QThread::currentThread() == app->thread())
        return;
    if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance(app->thread()))
        dispatcher->wakeUp();
}

}  // namespace

PendingWork::PendingWork() { pendingCount.fetch_add(1); }

PendingWork::~PendingWork() { finish(); }

PendingWork::PendingWork(PendingWork&& other) noexcept : pending_(other.pending_) { other.pending_ = false; }

PendingWork& PendingWork::operator=(PendingWork&& other) noexcept
{
    if (this != &other) {
        finish();
        pending_ = other.pending_;
        other.pending_ = false;
    }
    return *this;
}

void PendingWork::finish()
{
    if (!pending_)
        return;
    pending_ = false;
    if (pendingCount.fetch_sub(1) == 1)
        wakeMainThread();
}

int PendingWork::count() { return pendingCount.load(); }

}  // namespace quillo

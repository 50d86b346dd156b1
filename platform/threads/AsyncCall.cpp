#include "platform/threads/AsyncCall.h"

#include "platform/automation/Error.h"
#include "platform/automation/ObjectFactory.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QHash>
#include <QSet>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <mutex>

namespace quillo::threads {

namespace {

const QString kSource = QStringLiteral("QuilloThreads.AsyncCall");
// The number of the failure that is no quillo::Error.
constexpr qint32 kOtherFailure = 440;

struct JobEntry {
    QString name;
    Job job;
};

// The jobs of every worker class, by ProgID and then by job name, both case-folded.
struct JobRegistry {
    std::mutex mutex;
    QHash<QString, QHash<QString, JobEntry>> byClass;
};

JobRegistry& jobRegistry()
{
    static JobRegistry registry;
    return registry;
}

std::atomic<int> liveCount{0};

// Calls whose thread runs, held so that a call outlives its holders until
// its thread has ended. Only the threads that make calls touch it.
struct RunningCalls {
    std::mutex mutex;
    QHash<AsyncCall*, std::shared_ptr<AsyncCall>> calls;
    bool quitHooked = false;
};

RunningCalls& runningCalls()
{
    static RunningCalls running;
    return running;
}

}  // namespace

void registerJobs(const QString& progId, const QList<std::pair<QString, Job>>& jobs)
{
    QHash<QString, JobEntry> table;
    for (const auto& [name, job] : jobs)
        table.insert(name.toCaseFolded(), {name, job});
    JobRegistry& registry = jobRegistry();
    std::lock_guard lock(registry.mutex);
    registry.byClass.insert(progId.toCaseFolded(), std::move(table));
}

struct AsyncCall::Run {
    QString progId;
    JobEntry job;
    QList<Variant> arguments;
    std::shared_ptr<CancelState> cancel;
    // Written by the thread before it ends, read afterwards on the caller's.
    Variant result;
    enum Outcome { Finished, Cancelled, Failed } outcome = Finished;
    qint32 number = 0;
    QString source;
    QString description;

    void execute()
    {
        try {
            // The worker object lives and dies on this thread.
            ObjectPtr worker = ObjectFactory::instance().create(progId);
            if (!worker)
                throw Error::cannotCreateObject(kSource);
            result = job.job(*worker, arguments);
        } catch (const Error& e) {
            fail(qint32(e.number()), e.source(), e.description());
        } catch (const std::exception& e) {
            fail(kOtherFailure, kSource, QString::fromLocal8Bit(e.what()));
        } catch (...) {
            fail(kOtherFailure, kSource, QStringLiteral("Unknown failure"));
        }
        if (cancel->acknowledged.load(std::memory_order_acquire)) {
            outcome = Cancelled;
            result = Variant();
        }
    }
    void fail(qint32 n, const QString& s, const QString& d)
    {
        outcome = Failed;
        number = n;
        source = s;
        description = d;
        result = Variant();
    }
};

std::shared_ptr<AsyncCall> AsyncCall::create() { return std::shared_ptr<AsyncCall>(new AsyncCall()); }

AsyncCall::AsyncCall()
{
    auto [handle, state] = newCancelState();
    cancelHandle_ = handle;
    cancel_ = std::move(state);
    ++liveCount;
}

AsyncCall::~AsyncCall() { --liveCount; }

int AsyncCall::liveCalls() { return liveCount.load(); }

void AsyncCall::createObject(const QString& progId)
{
    if (!ObjectFactory::instance().isRegistered(progId))
        throw Error::cannotCreateObject(kSource);
    progId_ = progId;
}

void AsyncCall::begin(const QString& job, QList<Variant> arguments)
{
    if (running_ || progId_.isEmpty())
        throw Error::invalidProcedureCall(kSource);
    JobEntry entry;
    {
        JobRegistry& registry = jobRegistry();
        std::lock_guard lock(registry.mutex);
        const auto table = registry.byClass.constFind(progId_.toCaseFolded());
        if (table == registry.byClass.constEnd() || !table->contains(job.toCaseFolded()))
            throw Error::notSupported(job, kSource);
        entry = table->value(job.toCaseFolded());
    }
    auto run = std::make_shared<Run>();
    run->progId = progId_;
    run->job = std::move(entry);
    run->arguments = std::move(arguments);
    run->cancel = cancel_;

    QThread* thread = QThread::create([run] { run->execute(); });
    thread->setObjectName(QStringLiteral("AsyncCall ") + run->job.name);
    // The end is queued to this call's thread; the thread object goes there too.
    connect(thread, &QThread::finished, this, &AsyncCall::threadEnded);
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);

    RunningCalls& runningList = runningCalls();
    {
        std::lock_guard lock(runningList.mutex);
        runningList.calls.insert(this, shared_from_this());
        if (!runningList.quitHooked && QCoreApplication::instance()) {
            runningList.quitHooked = true;
            connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, QCoreApplication::instance(),
                    [] { AsyncCall::cancelAllAndWait(); });
        }
    }
    run_ = run;
    running_ = true;
    thread->start();
}

void AsyncCall::threadEnded()
{
    running_ = false;
    std::shared_ptr<AsyncCall> hold;
    {
        RunningCalls& runningList = runningCalls();
        std::lock_guard lock(runningList.mutex);
        hold = runningList.calls.take(this);
    }
    if (!detached_ && run_) {
        const QString name = run_->job.name;
        switch (run_->outcome) {
        case Run::Finished:
            emit finished(name);
            break;
        case Run::Cancelled:
            emit cancelled(name);
            break;
        case Run::Failed:
            emit failed(name, run_->number, run_->source, run_->description);
            break;
        }
    }
    // A call nobody holds any more goes once this handler has returned,
    // never inside it.
    if (hold)
        QMetaObject::invokeMethod(
            this, [hold] {}, Qt::QueuedConnection);
}

Variant AsyncCall::finish(QList<Variant>& arguments) const
{
    if (!run_ || running_)
        return {};
    arguments = run_->arguments;
    return run_->result;
}

void AsyncCall::setCancelRequested(bool cancel)
{
    if (cancel)
        cancel_->requested.store(true, std::memory_order_release);
}

void AsyncCall::setDetached(bool detached)
{
    if (!detached)
        return;
    detached_ = true;
    disconnect(this, nullptr, nullptr, nullptr);
}

void AsyncCall::release(bool freeNow)
{
    if (!freeNow || running_)
        return;
    setDetached(true);
    run_.reset();
    progId_.clear();
}

void AsyncCall::cancelAllAndWait()
{
    RunningCalls& runningList = runningCalls();
    auto anyRunning = [&] {
        std::lock_guard lock(runningList.mutex);
        for (const auto& call : std::as_const(runningList.calls))
            call->cancel_->requested.store(true, std::memory_order_release);
        return !runningList.calls.isEmpty();
    };
    if (!anyRunning())
        return;
    // The event loop keeps running: a job may be waiting for this thread,
    // and each thread's end arrives here as an event.
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (!anyRunning())
            loop.quit();
    });
    poll.start(10);
    loop.exec();
}

void letGoOfCall(const std::shared_ptr<AsyncCall>& call, bool running)
{
    if (!call)
        return;
    call->setCancelRequested(true);
    call->setDetached(true);
    if (!running)
        call->release(true);
}

}  // namespace quillo::threads

#pragma once
// Fixtures of the catalogue search worker's tests: scripted searchers put in
// through the searcher factory, a recording search callback, and one chunk of
// the run called directly on the test's thread.
//
//     ScriptedSearchers searchers;                        // the factory until the scope ends
//     searchers.script({"3", {"a", "", "c"}});
//     RunOutcome out = runChunk(parameters, 0, 5);        // out.records {"a", "c"}, out.message "3"
//     searchers.made()                                    // searchers created: 2 after a retry
#include "platform/automation/Dictionary.h"
#include "platform/automation/Error.h"
#include "platform/threads/AsyncCall.h"
#include "search/interfaces/ISearchCallback.h"
#include "search/worker/SearcherFactory.h"
#include "search/worker/ThreadFactoryWorker.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QStringList>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <functional>
#include <mutex>

namespace quillo::huntworkertest {

// What every scripted searcher answers.
struct SearcherScript {
    QString answer;         // startBlockingSearch's text
    QStringList records{};  // Record(i) is records[i]; error 9 past them
    // Called in Record before it answers (on the run's thread).
    std::function<void(qint16 index)> onRecord{};
};

class ScriptedSearchers {
public:
    ScriptedSearchers()
    {
        huntworker::setSearcherFactory([this](const Variant&) -> std::unique_ptr<huntworker::ISearcher> {
            ++made_;
            return std::make_unique<Searcher>(*this);
        });
    }
    ~ScriptedSearchers() { huntworker::setSearcherFactory({}); }
    ScriptedSearchers(const ScriptedSearchers&) = delete;
    ScriptedSearchers& operator=(const ScriptedSearchers&) = delete;

    void script(SearcherScript s)
    {
        std::lock_guard lock(mutex_);
        script_ = std::move(s);
    }
    int made() const { return made_; }
    int resets() const { return resets_; }
    // The indices Record was asked for, in order.
    QList<qint16> read() const
    {
        std::lock_guard lock(mutex_);
        return read_;
    }

private:
    class Searcher : public huntworker::ISearcher {
    public:
        explicit Searcher(ScriptedSearchers& owner) : owner_(owner) {}
        QString startBlockingSearch(const Dictionary&, qint16, qint16&) override { return owner_.current().answer; }
        QString Record(qint16 index) override
        {
            const SearcherScript s = owner_.current();
            {
                std::lock_guard lock(owner_.mutex_);
                owner_.read_ << index;
            }
            if (s.onRecord)
                s.onRecord(index);
            if (index < 0 || index >= s.records.size())
                throw Error::subscriptOutOfRange();
            return s.records.at(index);
        }
        void Reset() override { ++owner_.resets_; }

    private:
        ScriptedSearchers& owner_;
    };
    SearcherScript current() const
    {
        std::lock_guard lock(mutex_);
        return script_;
    }

    mutable std::mutex mutex_;
    SearcherScript script_;
    QList<qint16> read_;
    std::atomic<int> made_{0};
    std::atomic<int> resets_{0};
};

// A callback that notes each report as text, and the thread it came on.
class RecordingCallback : public search::ISearchCallback {
public:
    void FinishedSearching(StringArray& results, qint16& totalNumRecords, QString& libraryName,
                           qint16& startIndex) override
    {
        note(QStringLiteral("finished total %1 library '%2' start %3 records %4")
                 .arg(totalNumRecords)
                 .arg(libraryName)
                 .arg(startIndex)
                 .arg(results.hasStorage() ? QString::number(results.size()) : QStringLiteral("none")));
        records = results.values();
        lowerBound = results.hasStorage() ? results.lBound() : -1;
        if (throws)
            throw Error(5, QStringLiteral("The listener failed"));
    }
    void FailedSearching(QString& errorMessage, QString& libraryName) override
    {
        note(QStringLiteral("failed '%1' library '%2'").arg(errorMessage, libraryName));
        if (throws)
            throw Error(5, QStringLiteral("The listener failed"));
    }
    void note(const QString& text)
    {
        reports << text;
        onMainThread = onMainThread && QThread::currentThread() == QCoreApplication::instance()->thread();
    }

    QStringList reports;
    QStringList records;
    qint32 lowerBound = -1;
    bool onMainThread = true;
    bool throws = false;
};

// Runs the event loop until `done` answers true or `ms` have passed.
inline bool runUntil(const std::function<bool()>& done, int ms = 10000)
{
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return done();
}

struct RunOutcome {
    StringArray records;
    QString message;
};

// One chunk of the run, on this thread, with the cancel flag of a call that
// is never started.
inline RunOutcome runChunk(const Dictionary& parameters, qint16 start, qint16 count)
{
    auto call = threads::AsyncCall::create();
    huntworker::ThreadFactoryWorker worker;
    RunOutcome out;
    out.records = worker.SearchInBackgroundThread(parameters, start, count, out.message, call->cancelHandle());
    return out;
}

// Search parameters of one location: key 0, the term, and further keys.
inline std::shared_ptr<Dictionary> parametersOf(const QString& searchType,
                                                const QList<std::pair<qint32, Variant>>& more = {})
{
    auto parameters = std::make_shared<Dictionary>();
    parameters->Add(qint32(0), searchType);
    for (const auto& [key, value] : more)
        parameters->Add(key, value);
    return parameters;
}

}  // namespace quillo::huntworkertest

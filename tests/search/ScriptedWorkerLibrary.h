#pragma once
// A scripted catalogue search worker library for the search pipeline's
// tests: registers "QuilloHuntWorker.Main2" with the object factory for its
// scope, makes one scripted worker object per creation, and has each chunk
// report from the event loop, after SearchInBackgroundThread has returned,
// what its script answers for the chunk's start and size.
//
//     ScriptedWorkerLibrary library;                       // registered until the scope ends
//     library.script([](qint16 start, qint16 n) { return ScriptedChunk{30, {"r0", "r1"}}; });
//     worker.Initialize(parameters, callback);             // a SearchWorker: one object
//     worker.SearchInBackgroundThread(0, 5);               // working, nothing reported yet
//     waitUntil([&] { return !worker.isWorking(); });      // the chunk has reached the callback
//
// A worker stays busy until its report to the callback has returned, and
// keeps itself alive while its chunk is pending. A script that answers an
// error text reports FailedSearching with it instead. The library's `mode`
// chooses when a chunk reports: from the event loop (the default), at once
// inside SearchInBackgroundThread, or only when the test calls the worker's
// finish or fail.
#include "platform/automation/ObjectFactory.h"
#include "search/interfaces/IQuilloHuntWorker.h"
#include "search/pipeline/SearchCallback.h"
#include "search/sources/SearchParameters.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QList>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <memory>

namespace quillo::searchtest {

// What a scripted chunk reports: the total and the records, or an error.
struct ScriptedChunk {
    qint16 total = 0;
    QStringList records;
    QString error;
};

// When a scripted chunk reports.
enum class ReportMode { Queued, Synchronous, Manual };

class ScriptedHuntWorker : public Object,
                           public search::IQuilloHuntWorker,
                           public std::enable_shared_from_this<ScriptedHuntWorker> {
public:
    using Script = std::function<ScriptedChunk(qint16 startIndex, qint16 numRecs)>;
    ScriptedHuntWorker(std::shared_ptr<Script> script, std::shared_ptr<ReportMode> mode)
        : script_(std::move(script)), mode_(std::move(mode))
    {
    }

    void Initialize(const std::shared_ptr<Dictionary>& searchParameters,
                    const search::ISearchCallbackPtr& callback) override
    {
        parameters = searchParameters;
        callback_ = callback;
    }
    void SearchInBackgroundThread(qint16 startIndex, qint16 numRecs) override
    {
        working_ = true;
        chunks << std::pair{startIndex, numRecs};
        switch (*mode_) {
        case ReportMode::Queued:
            QTimer::singleShot(0, [self = shared_from_this(), startIndex, numRecs] {
                self->report(startIndex, (*self->script_)(startIndex, numRecs));
            });
            break;
        case ReportMode::Synchronous:
            report(startIndex, (*script_)(startIndex, numRecs));
            break;
        case ReportMode::Manual:
            break;
        }
    }
    bool isWorking() override { return working_; }

    // Reports the last chunk asked for, now: its records and total, or a
    // failure.
    void finish(const QStringList& records, qint16 total) { report(chunks.last().first, {total, records, {}}); }
    void fail(const QString& error) { report(chunks.last().first, {0, {}, error}); }

    std::shared_ptr<Dictionary> parameters;
    QList<std::pair<qint16, qint16>> chunks;  // (start, size) of each chunk asked for
    const search::ISearchCallbackPtr& callback() const { return callback_; }

private:
    void report(qint16 startIndex, const ScriptedChunk& chunk)
    {
        QString library = parameters ? search::searchParameterText(*parameters, search::kSearchLibraryName) : QString();
        if (callback_) {
            if (!chunk.error.isEmpty()) {
                QString message = chunk.error;
                callback_->FailedSearching(message, library);
            } else {
                StringArray records = chunk.records.isEmpty() ? StringArray() : StringArray::fromList(chunk.records);
                qint16 total = chunk.total;
                qint16 start = startIndex;
                callback_->FinishedSearching(records, total, library, start);
            }
        }
        working_ = false;
    }

    std::shared_ptr<Script> script_;
    std::shared_ptr<ReportMode> mode_;
    search::ISearchCallbackPtr callback_;
    bool working_ = false;
};

class ScriptedWorkerLibrary {
public:
    ScriptedWorkerLibrary()
        : script_(std::make_shared<ScriptedHuntWorker::Script>()), mode_(std::make_shared<ReportMode>())
    {
        *script_ = [](qint16, qint16) { return ScriptedChunk{}; };
        ObjectFactory::instance().registerClass(search::kQuilloHuntWorkerProgId, {}, [this] {
            auto worker = std::make_shared<ScriptedHuntWorker>(script_, mode_);
            created << worker;
            return worker;
        });
    }
    ~ScriptedWorkerLibrary() { ObjectFactory::instance().unregisterClass(search::kQuilloHuntWorkerProgId); }
    ScriptedWorkerLibrary(const ScriptedWorkerLibrary&) = delete;
    ScriptedWorkerLibrary& operator=(const ScriptedWorkerLibrary&) = delete;

    // What every chunk from now on reports.
    void script(ScriptedHuntWorker::Script s) { *script_ = std::move(s); }
    // When the chunks from now on report.
    void mode(ReportMode m) { *mode_ = m; }

    // Every object the factory made, in order.
    QList<std::shared_ptr<ScriptedHuntWorker>> created;

private:
    std::shared_ptr<ScriptedHuntWorker::Script> script_;
    std::shared_ptr<ReportMode> mode_;
};

// A foreman's side of its callback: records the reports that reach it.
class RecordingForeman : public search::SearchCallbackEvents {
public:
    void FinishedSearching(StringArray& results, qint16& totalNumRecords, QString& libraryName,
                           qint16& startIndex) override
    {
        reports << QStringLiteral("FinishedSearching %1 %2 %3 %4")
                       .arg(results.hasStorage() ? results.size() : 0)
                       .arg(totalNumRecords)
                       .arg(libraryName)
                       .arg(startIndex);
    }
    void FailedSearching(QString& errorMessage, QString& libraryName) override
    {
        reports << QStringLiteral("FailedSearching %1 %2").arg(errorMessage, libraryName);
    }
    QStringList reports;
};

// Runs the event loop until `done` answers true or a second has passed;
// answers `done`.
inline bool waitUntil(const std::function<bool()>& done)
{
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < 1000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return done();
}

}  // namespace quillo::searchtest

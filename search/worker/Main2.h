#pragma once
// QuilloHuntWorker.Main2: the entry class of the catalogue search worker. It
// runs each chunk of a search on a thread of its own (ThreadFactoryWorker
// through the worker-thread library) and turns the call's end into one report
// to the search library's callback, on the thread that made this object.
//
//     auto worker = ObjectFactory::instance().createAs<search::IQuilloHuntWorker>("QuilloHuntWorker.Main2");
//     worker->Initialize(parameters, callback);
//     worker->SearchInBackgroundThread(10, 5);   // returns at once; isWorking() true
//     ... FinishedSearching(records, 12, "Library of Congress", 10) on this thread ...
//
// The search parameters are held by reference, not copied: this object reads
// key 5 (the library name) on its own thread at each report, and the run
// reads keys 0 to 4 and 6 on the worker thread while the chunk runs. That is
// safe because the dictionary is the foreman's copy, which nothing writes
// after the foreman's Initialize.
//
// Ends of a chunk: finished with a total reports FinishedSearching (results
// from index 0, or no storage when none was kept); finished with a failure
// text, or a failed call, reports FailedSearching ("Unsupported Use
// attribute" is replaced by a text the user understands); a cancelled call
// reports nothing. A failure of the callback is ignored. `isWorking` is true
// from SearchInBackgroundThread until the callback call has returned; a start
// that fails raises to the caller and leaves it true.
//
// Released while a chunk runs, the object asks the run to cancel and the
// chunk's end reaches nobody; the call frees itself when its thread ends.
#include "platform/automation/Dictionary.h"
#include "platform/automation/Object.h"
#include "search/interfaces/IQuilloHuntWorker.h"
#include "search/interfaces/ISearchCallback.h"

#include <memory>

namespace quillo::threads {
class AsyncCall;
}

namespace quillo::huntworker {

class Main2 : public Object, public search::IQuilloHuntWorker, public std::enable_shared_from_this<Main2> {
public:
    ~Main2() override;

    void Initialize(const std::shared_ptr<Dictionary>& searchParameters,
                    const search::ISearchCallbackPtr& callback) override;
    void SearchInBackgroundThread(qint16 startIndex, qint16 numRecsToDownload) override;
    bool isWorking() override { return mIsWorking; }

    // The failure text that replaces the catalogues' "Unsupported Use attribute".
    static QString unsupportedSearchText();

private:
    void m_oAsyncObject_OnFinish(const QString& sName);
    void m_oAsyncObject_OnCancel(const QString& sName);
    void m_oAsyncObject_OnError(const QString& sName, qint32 lErrCode, const QString& sErrSource,
                                const QString& sErrDescription);
    void ReportFinished(StringArray& results, qint16 total);
    void ReportFailed(QString message);
    QString libraryName() const;

    std::shared_ptr<Dictionary> mSearchParameters;
    search::ISearchCallbackPtr mCallback;
    bool mIsWorking = false;
    qint16 mStartIndex = 0;
    std::shared_ptr<threads::AsyncCall> m_oAsyncObject;
};

}  // namespace quillo::huntworker

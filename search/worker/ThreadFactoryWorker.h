#pragma once
// ThreadFactoryWorker ("QuilloHuntWorker.ThreadFactoryWorker"): the run of
// one chunk of a search, made and called by the worker-thread library on a
// thread of its own. It asks a searcher for the total, fetches the wanted
// records one by one and answers them; `errorMessage` ends as the total in
// decimal or as a failure text.
//
//     QString message;
//     StringArray records = worker.SearchInBackgroundThread(parameters, 10, 5, message, cancelHandle);
//     // catalogue of 12 hits: records 10 and 11, message "12"
//
// One reset and retry with a new searcher follows a raised error; a cancel is
// tested after the count, after each record whose index is a multiple of 5
// and at the start of the error path, and ends the run at once. Empty records
// are dropped; when none is kept the message is "0". A total above 32,767
// counts as 32,767.
#include "platform/automation/Dictionary.h"
#include "platform/automation/Object.h"
#include "platform/automation/ObjectFactory.h"
#include "platform/automation/Variant.h"
#include "platform/threads/CancelFlag.h"

#include <QLatin1StringView>

#include <memory>

namespace quillo::huntworker {

inline constexpr QLatin1StringView kThreadFactoryWorkerProgId{"QuilloHuntWorker.ThreadFactoryWorker"};
// The one job the worker-thread library may start on it.
inline constexpr QLatin1StringView kSearchJob{"SearchInBackgroundThread"};

class ThreadFactoryWorker : public Object {
public:
    // Error 5 when the handle names no call; error 13 when key 0 is no number.
    StringArray SearchInBackgroundThread(const Dictionary& searchParameters, qint16 startIndex,
                                         qint16 numRecsToDownload, QString& errorMessage, qint32 cancelHandle);

    // Registers the class and its job.
    static void registerClass(ObjectFactory& factory);

private:
    void RunSearch(const Dictionary& searchParameters, qint16 startIndex, qint16& numRecsToDownload,
                   QString& errorMessage, StringArray& results, bool retryAllowed);
    bool IsCancelled();

    threads::CancelFlag mCancel;
};

}  // namespace quillo::huntworker

#include "search/worker/ThreadFactoryWorker.h"

#include "platform/automation/Error.h"
#include "platform/automation/ObjectFactory.h"
#include "platform/automation/RequiredAs.h"
#include "platform/automation/VbConvert.h"
#include "platform/threads/AsyncCall.h"
#include "search/worker/SearchTotals.h"
#include "search/worker/SearcherFactory.h"
#include "search/worker/Library.h"

#include <limits>

namespace quillo::huntworker {

namespace {

constexpr qint32 kRunSearchType = 0;
// The cancel is tested after each record whose index is a multiple of this.
constexpr qint16 kCancelStride = 5;

// 16-bit arithmetic: error 6 outside the range.
qint16 checked16(qint32 value)
{
    if (value < std::numeric_limits<qint16>::min() || value > std::numeric_limits<qint16>::max())
        throw Error::overflow();
    return qint16(value);
}

}  // namespace

StringArray ThreadFactoryWorker::SearchInBackgroundThread(const Dictionary& searchParameters, qint16 startIndex,
                                                          qint16 numRecsToDownload, QString& errorMessage,
                                                          qint32 cancelHandle)
{
    mCancel.bind(cancelHandle);
    StringArray results;
    RunSearch(searchParameters, startIndex, numRecsToDownload, errorMessage, results, true);
    return results;
}

void ThreadFactoryWorker::RunSearch(const Dictionary& searchParameters, qint16 startIndex, qint16& numRecsToDownload,
                                    QString& errorMessage, StringArray& results, bool retryAllowed)
{
    // Choosing the searcher is outside the error path's cover: its failure
    // ends the call as failed.
    std::unique_ptr<ISearcher> searcher = makeSearcher(searchParameters.Item(kRunSearchType));
    try {
        const QString text = searcher->startBlockingSearch(searchParameters, startIndex, numRecsToDownload);
        errorMessage = text;
        if (!vb::IsNumeric(Variant(text)))
            return;
        const qint16 total = readTotal(text);
        errorMessage = QString::number(total);
        if (IsCancelled() || total == 0)
            return;
        const qint16 last = checked16(qint32(qMin(checked16(qint32(startIndex) + numRecsToDownload), total)) - 1);
        const qint32 size = qint32(last) - startIndex + 1;
        if (size <= 0)
            throw Error::subscriptOutOfRange();
        results.reDim(0, size - 1);
        qint32 kept = 0;
        for (qint32 index = startIndex; index <= last; ++index) {
            results(kept) = searcher->Record(qint16(index));
            if (!results(kept).isEmpty())
                ++kept;
            if (index % kCancelStride == 0 && IsCancelled())
                return;
        }
        if (kept == 0) {
            results = StringArray();
            errorMessage = QStringLiteral("0");
        } else if (kept < size) {
            results.reDimPreserve(kept - 1);
        }
    } catch (const std::exception& failure) {
        if (IsCancelled())
            return;
        results = StringArray();
        if (retryAllowed) {
            searcher->Reset();
            searcher.reset();
            RunSearch(searchParameters, startIndex, numRecsToDownload, errorMessage, results, false);
            return;
        }
        const auto* error = dynamic_cast<const Error*>(&failure);
        errorMessage = error ? error->description() : QString::fromLocal8Bit(failure.what());
    }
}

bool ThreadFactoryWorker::IsCancelled()
{
    if (!mCancel.cancelRequested())
        return false;
    mCancel.acknowledge();
    return true;
}

void ThreadFactoryWorker::registerClass(ObjectFactory& factory)
{
    factory.registerClass(kThreadFactoryWorkerProgId, {}, [] { return std::make_shared<ThreadFactoryWorker>(); });
    // The job's arguments: the search parameters, the start, the number
    // wanted, the message (in/out) and the cancel handle.
    threads::registerJobs(kThreadFactoryWorkerProgId,
                          {{kSearchJob, [](Object& object, QList<Variant>& args) {
                                auto& worker = dynamic_cast<ThreadFactoryWorker&>(object);
                                auto parameters = requiredAs<Dictionary>(
                                    args.value(0).object(), CastErrors::alike(CastError::TypeMismatch, kLibraryName));
                                QString message = args.value(3).isEmpty() ? QString() : vb::CStr(args.value(3));
                                StringArray records = worker.SearchInBackgroundThread(
                                    *parameters, vb::CInt(args.value(1)), vb::CInt(args.value(2)), message,
                                    vb::CLng(args.value(4)));
                                args[3] = message;
                                return Variant(std::move(records));
                            }}});
}

}  // namespace quillo::huntworker

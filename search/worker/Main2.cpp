#include "search/worker/Main2.h"

#include "platform/automation/Error.h"
#include "platform/automation/ResumeNext.h"
#include "platform/automation/VbConvert.h"
#include "platform/threads/AsyncCall.h"
#include "search/worker/ThreadFactoryWorker.h"

namespace quillo::huntworker {

namespace {

constexpr qint32 kReportLibraryName = 5;
constexpr qsizetype kMessageArgument = 3;

// The statements skipped on failure (resumeNext) run in the worker's event
// handlers, which must return to the thread's loop: a reply that cannot be
// read leaves its message empty, which the search form is told as a failed
// search. The library has no error layer to report through.

}  // namespace

QString Main2::unsupportedSearchText()
{
    return QStringLiteral("This library does not support your search request.  Please try another library");
}

Main2::~Main2()
{
    threads::letGoOfCall(m_oAsyncObject, mIsWorking);
    m_oAsyncObject.reset();
}

void Main2::Initialize(const std::shared_ptr<Dictionary>& searchParameters, const search::ISearchCallbackPtr& callback)
{
    mSearchParameters = searchParameters;
    mCallback = callback;
}

void Main2::SearchInBackgroundThread(qint16 startIndex, qint16 numRecsToDownload)
{
    mIsWorking = true;
    mStartIndex = startIndex;

    // The previous call's end, should it still come, reaches nobody; the
    // handlers hold this object while they run: a callback may let go of the
    // last reference to it.
    auto call = threads::replaceCall(
        m_oAsyncObject, weak_from_this(),
        {&Main2::m_oAsyncObject_OnFinish, &Main2::m_oAsyncObject_OnCancel, &Main2::m_oAsyncObject_OnError});
    call->createObject(kThreadFactoryWorkerProgId);
    call->begin(kSearchJob,
                {Variant(mSearchParameters), startIndex, numRecsToDownload, QString(), call->cancelHandle()});
}

void Main2::m_oAsyncObject_OnFinish(const QString& sName)
{
    if (sName == kSearchJob) {
        StringArray results;
        QString message;
        resumeNext<AnyException>([&] {
            QList<Variant> arguments;
            const Variant value = m_oAsyncObject->finish(arguments);
            message = vb::CStr(arguments.value(kMessageArgument));
            if (value.isArray())
                results = value.toArray<QString>();
        });
        if (vb::IsNumeric(Variant(message))) {
            resumeNext<AnyException>([&] { ReportFinished(results, vb::CInt(Variant(message))); });
        } else {
            if (message == QLatin1String("Unsupported Use attribute"))
                message = unsupportedSearchText();
            ReportFailed(message);
        }
    }
    mIsWorking = false;
}

void Main2::m_oAsyncObject_OnCancel(const QString&)
{
    resumeNext<AnyException>([&] {
        QList<Variant> scratch;
        m_oAsyncObject->finish(scratch);
    });
    mIsWorking = false;
}

void Main2::m_oAsyncObject_OnError(const QString& sName, qint32, const QString&, const QString& sErrDescription)
{
    if (sName == kSearchJob) {
        resumeNext<AnyException>([&] {
            QList<Variant> scratch;
            m_oAsyncObject->finish(scratch);
        });
    }
    ReportFailed(sErrDescription);
    mIsWorking = false;
}

void Main2::ReportFinished(StringArray& results, qint16 total)
{
    resumeNext<AnyException>([&] {
        QString library = libraryName();
        qint16 start = mStartIndex;
        if (mCallback)
            mCallback->FinishedSearching(results, total, library, start);
    });
}

void Main2::ReportFailed(QString message)
{
    resumeNext<AnyException>([&] {
        QString library = libraryName();
        if (mCallback)
            mCallback->FailedSearching(message, library);
    });
}

QString Main2::libraryName() const
{
    if (!mSearchParameters)
        return {};
    const Variant value = mSearchParameters->Item(kReportLibraryName);
    return value.isEmpty() ? QString() : vb::CStr(value);
}

}  // namespace quillo::huntworker

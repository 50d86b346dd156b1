#include "search/worker/Main2.h"

#include "platform/automation/Error.h"
#include "platform/automation/VbConvert.h"
#include "platform/threads/AsyncCall.h"
#include "search/worker/ThreadFactoryWorker.h"

namespace quillo::huntworker {

namespace {

constexpr qint32 kReportLibraryName = 5;
constexpr qsizetype kMessageArgument = 3;

// A statement whose failure is skipped: the library has no error layer.
template <class F>
void skipFailure(F&& statement)
{
    try {
        statement();
    } catch (...) {
        // The statements run in the worker's event handlers, which must return
        // to the thread's loop: a reply that cannot be read leaves its message
        // empty, which the search form is told as a failed search.
    }
}

}  // namespace

QString Main2::unsupportedSearchText()
{
    return QStringLiteral("This library does not support your search request.  Please try another library");
}

Main2::~Main2()
{
    if (!m_oAsyncObject)
        return;
    m_oAsyncObject->setCancelRequested(true);
    m_oAsyncObject->setDetached(true);
    if (!mIsWorking)
        m_oAsyncObject->release(true);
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

    auto call = threads::AsyncCall::create();
    if (m_oAsyncObject) {
        // The previous call's end, should it still come, reaches nobody.
        m_oAsyncObject->setDetached(true);
        m_oAsyncObject->release(true);
    }
    m_oAsyncObject = call;
    // The handlers hold this object while they run: a callback may let go of
    // the last reference to it.
    std::weak_ptr<Main2> self = weak_from_this();
    auto* context = call.get();
    QObject::connect(context, &threads::AsyncCall::finished, context, [self](const QString& sName) {
        if (auto me = self.lock())
            me->m_oAsyncObject_OnFinish(sName);
    });
    QObject::connect(context, &threads::AsyncCall::cancelled, context, [self](const QString& sName) {
        if (auto me = self.lock())
            me->m_oAsyncObject_OnCancel(sName);
    });
    QObject::connect(context, &threads::AsyncCall::failed, context,
                     [self](const QString& sName, qint32 number, const QString& source, const QString& description) {
                         if (auto me = self.lock())
                             me->m_oAsyncObject_OnError(sName, number, source, description);
                     });

    call->createObject(kThreadFactoryWorkerProgId);
    call->begin(kSearchJob,
                {Variant(mSearchParameters), startIndex, numRecsToDownload, QString(), call->cancelHandle()});
}

void Main2::m_oAsyncObject_OnFinish(const QString& sName)
{
    if (sName == kSearchJob) {
        StringArray results;
        QString message;
        skipFailure([&] {
            QList<Variant> arguments;
            const Variant value = m_oAsyncObject->finish(arguments);
            message = vb::CStr(arguments.value(kMessageArgument));
            if (value.isArray())
                results = value.toArray<QString>();
        });
        if (vb::IsNumeric(Variant(message))) {
            skipFailure([&] { ReportFinished(results, vb::CInt(Variant(message))); });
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
    skipFailure([&] {
        QList<Variant> scratch;
        m_oAsyncObject->finish(scratch);
    });
    mIsWorking = false;
}

void Main2::m_oAsyncObject_OnError(const QString& sName, qint32, const QString&, const QString& sErrDescription)
{
    if (sName == kSearchJob) {
        skipFailure([&] {
            QList<Variant> scratch;
            m_oAsyncObject->finish(scratch);
        });
    }
    ReportFailed(sErrDescription);
    mIsWorking = false;
}

void Main2::ReportFinished(StringArray& results, qint16 total)
{
    skipFailure([&] {
        QString library = libraryName();
        qint16 start = mStartIndex;
        if (mCallback)
            mCallback->FinishedSearching(results, total, library, start);
    });
}

void Main2::ReportFailed(QString message)
{
    skipFailure([&] {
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

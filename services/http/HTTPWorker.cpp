#include "services/http/HTTPWorker.h"

#include "common/errortrap/rirProtector.h"
#include "platform/automation/Error.h"
#include "services/http/Main2.h"
#include "services/string/KwString.h"
#include "platform/automation/Ansi.h"
#include "services/http/HTTPForeman.h"
#include "services/http/HttpLog.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

namespace quillo::http {

Q_LOGGING_CATEGORY(lcHttp, "quillo.http", QtInfoMsg)

namespace {
const Module kWorkerModule("HTTPWorker");

QString superTrim(const QString& text) { return kwstring::instanceFor(context()).superTrim(text); }
}  // namespace

HTTPWorker::HTTPWorker(ComponentFactory factory) : factory_(std::move(factory))
{
    mMessageLoop = std::make_shared<MessageLoop>(context());
    mHTTPWrapper = factory_();
    mHTTPWrapper->setTimeLimit(HttpComponent::kDefaultTimeLimit);
    mHTTPWrapper->onState = [this] { mHTTPWrapper_State(); };
}

HTTPWorker::~HTTPWorker() { mHTTPWrapper->onState = nullptr; }

void HTTPWorker::post(QString& retValue, QString site, const std::optional<FormFields>& keyValues,
                      const QString& fileName, const std::shared_ptr<HTTPCallback>& callback)
{
    const auto self = shared_from_this();  // alive until the exchange has been handled
    mCallbackToForeman = callback;
    mResult.clear();
    const QString address = parseSite(site);
    HeaderList reqHeaders;
    const std::optional<QByteArray> multiPartRequest =
        BuildMultiPart(keyValues, site, fileName, reqHeaders, GetBoundary());
    mHTTPWrapper->setUrl(address);
    if (multiPartRequest)
        mHTTPWrapper->post(*multiPartRequest, reqHeaders);
    else
        mHTTPWrapper->post(toAnsi(site));
    mMessageLoop->EnterBlockingLoop();
    if (isAsync())
        Log(QStringLiteral("Dart finished initializing for ") + mHTTPWrapper->url().left(40));
    else
        retValue = superTrim(mResult);
}

QString HTTPWorker::parseSite(QString& site)
{
    if (site.isEmpty())
        return {};
    const qsizetype mark = site.indexOf(QLatin1Char('?'));
    const QString address = mark < 0 ? site : site.left(mark);
    site = mark < 0 ? QString() : site.mid(mark + 1);
    return address;
}

QString HTTPWorker::GetBoundary()
{
    static const char kHex[] = "0123456789abcdef";
    QString boundary(27, QLatin1Char('-'));
    for (int i = 0; i < 16; ++i) {
        const float r = float(QRandomGenerator::global()->generateDouble());
        boundary.append(QLatin1Char(kHex[qRound(r * 15.0f)]));
    }
    return boundary;
}

void HTTPWorker::addUrlParams(FormFields& keyValues, const QString& urlParams)
{
    if (urlParams.isEmpty())
        return;
    for (const QString& piece : urlParams.split(QLatin1Char('&'))) {
        if (piece.isEmpty())
            continue;
        const qsizetype eq = piece.indexOf(QLatin1Char('='));
        const QString name = eq < 0 ? piece : piece.left(eq);
        const QString value = eq < 0 ? QString() : piece.mid(eq + 1);
        for (const auto& field : keyValues)
            if (field.first == name)
                throw Error(
                    457,
                    QStringLiteral("This key is already associated with an element of this collection: %1").arg(name),
                    QStringLiteral("HTTP.HTTPWorker"));
        keyValues.append({name, value});
    }
}

std::optional<QByteArray> HTTPWorker::BuildMultiPart(const std::optional<FormFields>& keyValues,
                                                     const QString& urlParams, const QString& fileName,
                                                     HeaderList& reqHeaders, const QString& boundary)
{
    if (!keyValues && fileName.isEmpty())
        return std::nullopt;
    // The query's pairs join a copy: the caller's fields stay as they were,
    // so the same request can be built again.
    FormFields fields = keyValues.value_or(FormFields());
    addUrlParams(fields, urlParams);

    const QByteArray bndry = boundary.toLatin1();
    reqHeaders.clear();
    reqHeaders.append({QByteArrayLiteral("Content-Type"), "multipart/form-data; boundary=" + bndry});

    QByteArray body;
    for (const auto& field : fields) {
        body += "--" + bndry + "\r\n";
        body += "Content-Disposition: form-data; name=\"" + toAnsi(field.first) + "\"\r\n\r\n";
        body += toAnsi(field.second) + "\r\n";
    }
    if (!fileName.isEmpty()) {
        QFile file(fileName);
        if (!file.open(QIODevice::ReadOnly))
            throw Error(file.exists() ? 75 : 53,
                        QStringLiteral("Cannot read the file to upload \"%1\": %2").arg(fileName, file.errorString()),
                        QStringLiteral("HTTP.HTTPWorker"));
        const QByteArray content = file.readAll();
        body += "--" + bndry + "\r\n";
        // The service gets the file's own name, not where it lies on this
        // machine.
        body += "Content-Disposition: form-data; name=\"fileToUpload\"; filename=\"" +
                toAnsi(QFileInfo(fileName).fileName()) + "\"\r\n";
        body += "Content-Type: application/octet-stream\r\n\r\n";
        body += content + "\r\n";
    }
    body += "--" + bndry + "--\r\n";
    return body;
}

void HTTPWorker::mHTTPWrapper_State()
{
    const auto self = shared_from_this();  // a report may drop this worker from its chain
    Frame f(context(), kWorkerModule, "mHTTPWrapper_State", {}, this);
    f.run([&] {
        LogHttpWrapperState(mHTTPWrapper->state());
        const int state = mHTTPWrapper->state();
        if (state == HttpComponent::httpRequestSent) {
            if (isAsync())
                mMessageLoop->ExitBlockingLoop();  // post returns while the answer is on its way
        } else if (state == HttpComponent::httpCompleted) {
            mResult = mHTTPWrapper->response();
            FinishWait();
        }
    });
}

void HTTPWorker::dumpModuleVariables(DumpVariables& d) const
{
    d("mResult", mResult)("mHTTPWrapper", HttpComponent::stateName(mHTTPWrapper->state()))(
        "mCallbackToForeman", QString::fromLatin1(mCallbackToForeman ? "HTTPCallback" : "Nothing"))(
        "mNext", QString::fromLatin1(mNext ? "HTTPWorker" : "Nothing"))("mMessageLoop", mMessageLoop);
}

void HTTPWorker::LogHttpWrapperState(int state) { Log(HttpComponent::stateName(state)); }

void HTTPWorker::FinishWait()
{
    Log(QStringLiteral("FinishWait"));
    mMessageLoop->ExitBlockingLoop();
    if (isAsync()) {
        QString str = superTrim(mResult);
        mResult.clear();
        if (const auto callback = mCallbackToForeman)
            callback->PostComplete(str);
    }
}

std::shared_ptr<HTTPWorker> HTTPWorker::CancelPost()
{
    const auto self = shared_from_this();
    if (mHTTPWrapper->state() != HttpComponent::httpCompleted) {
        Log(QStringLiteral("Aborting %1").arg(mHTTPWrapper->state()));
        mHTTPWrapper->abort();
        Log(QStringLiteral("Done Aborting"));
        if (mHTTPWrapper->state() != HttpComponent::httpCompleted) {
            if (mNext)
                mNext = mNext->CancelPost();
            return self;  // still ending: it stays in the chain
        }
    }
    return mNext ? mNext->CancelPost() : nullptr;
}

std::shared_ptr<HTTPWorker> HTTPWorker::addWorker()
{
    if (!mNext) {
        mNext = std::make_shared<HTTPWorker>(factory_);
        return mNext;
    }
    return mNext->addWorker();
}

QString HttpComponent::stateName(int state)
{
    static const char* const kNames[15] = {
        "httpCompleted", "httpStartingRequest", "httpResolvingHost", "httpHostResolved",      "httpConnecting",
        "httpConnected", "httpRequesting",      "httpRequestSent",   "httpReceivingResponse", "httpResponseReceived",
        "httpClosing",   "httpClosed",          "httpError",         "httpResponseCompleted", "httpAborting",
    };
    return state >= 0 && state < 15 ? QString::fromLatin1(kNames[state]) : QString::number(state);
}

}  // namespace quillo::http

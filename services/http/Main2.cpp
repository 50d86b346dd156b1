#include "services/http/Main2.h"

#include "common/errortrap/rirProtector.h"
#include "platform/automation/Dictionary.h"
#include "platform/automation/Error.h"
#include "platform/automation/RequiredAs.h"
#include "platform/automation/VbConvert.h"
#include "platform/automation/LibraryContext.h"
#include "platform/automation/ObjectFactory.h"
#include "services/defer/QuilloDefer.h"
#include "services/http/HTTPForeman.h"
#include "services/http/HttpLog.h"
#include "services/http/URLEncoder.h"

namespace quillo::http {

LibraryContext& context()
{
    static LibraryContext ctx(QStringLiteral("HTTP"));
    return ctx;
}

namespace {

const QString kSource = QStringLiteral("HTTP.Main2");
const Module kModule("Main2");

// The foreman map's key: requests are merged only when site, form fields
// and upload file are all the same.
QString foremanKey(const QString& site, const std::optional<FormFields>& keyValues, const QString& fileName)
{
    QString key = site;
    key += QChar(0x1E);
    if (keyValues) {
        key += QLatin1Char('F');
        for (const auto& field : *keyValues)
            key += field.first + QChar(0x1F) + field.second + QChar(0x1F);
    }
    key += QChar(0x1E) + fileName;
    return key;
}

std::shared_ptr<defer::Main2> createQuilloDefer()
{
    return ObjectFactory::instance().require<defer::Main2>(QString::fromLatin1(defer::kClassId), registerQuilloDefer,
                                                           kSource);
}

}  // namespace

Main2::Main2(ComponentFactory components) : components_(std::move(components))
{
    OpenLog(context(), 0, QStringLiteral("QuilloPaper"), QStringLiteral("HTTP"), QStringLiteral("Vendrake"));
    mURLEncoder = std::make_shared<URLEncoder>();
    mQuilloDefer = createQuilloDefer();
    QObject::connect(mQuilloDefer.get(), &defer::Main2::PostReturned, &deferReceiver_,
                     [this](const ObjectPtr& param) { mQuilloDefer_postReturned(param); });
}

Main2::~Main2()
{
    CancelPost();
    CloseLog(context(), -1);
}

QString Main2::post(QString site, const ObjectPtr& callback, const ObjectPtr& keyValuesObj, const QString& fileName)
{
    return postWith(
        std::move(site), callback, [&] { return formFieldsOf(keyValuesObj); }, fileName);
}

QString Main2::postFields(QString site, const ObjectPtr& callback, const std::optional<FormFields>& keyValues,
                          const QString& fileName)
{
    return postWith(
        std::move(site), callback, [&] { return keyValues; }, fileName);
}

std::optional<FormFields> Main2::formFieldsOf(const ObjectPtr& keyValuesObj)
{
    if (!keyValuesObj)
        return std::nullopt;
    const auto dictionary = requiredAs<Dictionary>(keyValuesObj, CastErrors::alike(CastError::TypeMismatch, kSource));
    const VariantArray keys = dictionary->Keys();
    const VariantArray items = dictionary->Items();
    FormFields fields;
    for (qsizetype i = 0; i < keys.values().size(); ++i)
        fields.append({vb::CStr(keys.values()[i]), vb::CStr(items.values()[i])});
    return fields;
}

QString Main2::postWith(QString site, const ObjectPtr& callback,
                        const std::function<std::optional<FormFields>()>& fields, const QString& fileName)
{
    const auto self = keepAlive();
    Frame f(context(), kModule, "post", {{"site", site}, {"fileName", fileName}}, this);
    std::optional<FormFields> keyValues;
    QString result;
    f.run([&] {
        if (site.isEmpty())
            throw Error(11, QStringLiteral("site is null"), kSource);
    }) &&
        f.run([&] { site = mURLEncoder->encode(site); })  //
        && f.run([&] { keyValues = fields(); })           //
        && f.run([&] { result = send(site, callback, keyValues, fileName); });
    return result;
}

QString Main2::send(const QString& site, const ObjectPtr& callback, const std::optional<FormFields>& keyValues,
                    const QString& fileName)
{
    if (!callback) {
        // Synchronous: a worker of its own, no foreman and no state.
        const auto worker = std::make_shared<HTTPWorker>(components_);
        QString reply;
        worker->post(reply, site, keyValues, fileName, nullptr);
        return mURLEncoder->decode(reply);
    }

    const std::shared_ptr<HTTPForeman> foreman = hireForeman(site, keyValues, fileName, callback);
    bool cleanup = false;
    QString result;
    if (calledBefore_) {
        result = foreman->post(cleanup, !mFirstHTTPCallHasReturned);
    } else {
        calledBefore_ = true;
        mQuilloDefer->Post(foreman, 0);
        result = kReplyPending;
    }
    if (cleanup)
        removeForeman(foreman);  // it has handed out its reply: retired
    return result;
}

void Main2::dumpModuleVariables(DumpVariables& d) const
{
    d("mIsCancelling", mIsCancelling)("mFirstHTTPCallHasReturned", mFirstHTTPCallHasReturned)(
        "mURLEncoder", QStringLiteral("URLEncoder"))("mHTTPForemen", qint32(mHTTPForemen.size()))("mQuilloDefer",
                                                                                                  mQuilloDefer);
}

std::shared_ptr<HTTPForeman> Main2::hireForeman(const QString& site, const std::optional<FormFields>& keyValues,
                                                const QString& fileName, const ObjectPtr& callback)
{
    const QString key = foremanKey(site, keyValues, fileName);
    for (qsizetype i = 0; i < mHTTPForemen.size(); ++i) {
        if (mHTTPForemen[i].first != key)
            continue;
        const std::shared_ptr<HTTPForeman> existing = mHTTPForemen[i].second;
        if (!existing->hasFailed() && !existing->isCancelled()) {
            existing->addCaller(callback);
            return existing;
        }
        // A failed request is no answer for later callers, and a cancelled
        // one (still listed while its cancel waits) calls nobody back: ask
        // again.
        mHTTPForemen.removeAt(i);
        break;
    }
    auto foreman = std::make_shared<HTTPForeman>(components_);
    foreman->initialize(site, keyValues, fileName, mURLEncoder, callback);
    mHTTPForemen.append({key, foreman});
    return foreman;
}

int Main2::indexOf(const std::shared_ptr<HTTPForeman>& foreman) const
{
    for (qsizetype i = 0; i < mHTTPForemen.size(); ++i)
        if (mHTTPForemen[i].second == foreman)
            return int(i);
    return -1;
}

void Main2::removeForeman(const std::shared_ptr<HTTPForeman>& foreman)
{
    const int i = indexOf(foreman);
    if (i >= 0)
        mHTTPForemen.removeAt(i);
}

void Main2::mQuilloDefer_postReturned(const ObjectPtr& param)
{
    // Starting the requests runs the event loop, where a reply's callback
    // may release this object.
    const auto self = keepAlive();
    Frame f(context(), kModule, "mQuilloDefer_postReturned", {}, this);
    const auto foreman = std::dynamic_pointer_cast<HTTPForeman>(param);
    f.run([&] {
        // A request cancelled before its deferred start is not sent.
        if (foreman && indexOf(foreman) >= 0) {
            bool ignore = false;
            foreman->post(ignore, false);
        }
    }) &&
        f.run([&] { DartHasFinishedInitializing(); });
}

void Main2::DartHasFinishedInitializing()
{
    trap(context(), kModule, "DartHasFinishedInitializing", {}, [&] { startHeldRequests(); });
}

void Main2::startHeldRequests()
{
    Log(QStringLiteral("DartHasFinishedInitializing"));
    mFirstHTTPCallHasReturned = true;
    if (mHTTPForemen.isEmpty())
        return;
    // Starting a held request runs the event loop, so the map can change
    // between two steps: each step reads the map afresh.
    const qsizetype count = mHTTPForemen.size();
    QList<std::shared_ptr<HTTPForeman>> toBeCleaned;
    for (qsizetype i = 0; i < count && i < mHTTPForemen.size(); ++i) {
        const std::shared_ptr<HTTPForeman> foreman = mHTTPForemen[i].second;
        bool finished = false;
        foreman->postReserveWorker(finished);
        if (finished)
            toBeCleaned.append(foreman);
    }
    for (const auto& foreman : toBeCleaned)
        removeForeman(foreman);
}

void Main2::CancelPost()
{
    const auto self = keepAlive();  // the cancel waits in the event loop
    Frame f(context(), kModule, "CancelPost", {}, this);
    f.run([&] { cancelAll(); });
}

void Main2::cancelAll()
{
    Log(QStringLiteral("User requested cancel"));
    mIsCancelling = true;
    // Only the foremen that exist now are cancelled and dropped; a request
    // posted while the cancel waits is left running.
    QList<std::shared_ptr<HTTPForeman>> snapshot;
    for (const auto& entry : mHTTPForemen)
        snapshot.append(entry.second);
    for (const auto& foreman : snapshot)
        foreman->CancelPost();
    for (const auto& foreman : snapshot)
        removeForeman(foreman);
    mIsCancelling = false;
}

}  // namespace quillo::http

namespace quillo {

void registerHTTP(ObjectFactory& factory)
{
    factory.registerClass(QString::fromLatin1(http::kProgId), QString::fromLatin1(http::kClassId),
                          [] { return std::static_pointer_cast<Object>(std::make_shared<http::Main2>()); });
}

}  // namespace quillo

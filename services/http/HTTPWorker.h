#pragma once
// A request worker: carries out one request at a time over its own HTTP
// component. It splits the URL into address and query, builds the body (a
// form post of the query, or a multipart post when form fields or a file
// are given), posts it and waits in its own blocking loop.
//
// Without a callback the post is synchronous: `post` returns with the
// trimmed reply in `retValue`. With one it is asynchronous: `post` returns
// once the request has been sent (or has ended), and the trimmed reply goes
// to the callback when the request ends. A failed request ends like any
// other, with an empty reply.
//
// Workers form chains through their next worker; a foreman keeps one chain.
#include "common/errortrap/rirProtector.h"
#include "common/runtime/MessageLoop.h"
#include "services/http/HttpComponent.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

namespace quillo::http {

// Form fields in their order: field name to value.
using FormFields = QList<QPair<QString, QString>>;

class HTTPCallback;

class HTTPWorker : public std::enable_shared_from_this<HTTPWorker>, public ModuleVariables {
public:
    explicit HTTPWorker(ComponentFactory factory);
    HTTPWorker(const HTTPWorker&) = delete;
    HTTPWorker& operator=(const HTTPWorker&) = delete;
    ~HTTPWorker() override;

    // `site` is the encoded URL. `keyValues` are never changed.
    void post(QString& retValue, QString site, const std::optional<FormFields>& keyValues, const QString& fileName,
              const std::shared_ptr<HTTPCallback>& callback);

    // Aborts the requests of this worker and of the rest of its chain, and
    // returns the chain of the workers still busy after their abort (none
    // with the components this library uses, which end at once).
    std::shared_ptr<HTTPWorker> CancelPost();

    // Appends a new worker at the end of the chain and returns it.
    std::shared_ptr<HTTPWorker> addWorker();

    std::shared_ptr<HTTPWorker> next() const { return mNext; }
    bool isBusy() const { return mHTTPWrapper->state() != HttpComponent::httpCompleted; }
    const HttpComponent& component() const { return *mHTTPWrapper; }

    // The address (up to the first "?"); `site` becomes the query, or empty.
    static QString parseSite(QString& site);
    // 27 "-" and 16 random lower-case hexadecimal digits.
    static QString GetBoundary();
    // Adds the query's name=value pairs (values as they stand, encoded)
    // behind the fields; a name already present is error 457.
    static void addUrlParams(FormFields& keyValues, const QString& urlParams);
    // The multipart body, or nothing for a form post (no fields and no
    // file). Fields go first (the caller's, then the query's), then the
    // file part "fileToUpload" under the file's base name, then the closing
    // line. `reqHeaders` receives the Content-Type. Throws when the file
    // cannot be read.
    static std::optional<QByteArray> BuildMultiPart(const std::optional<FormFields>& keyValues,
                                                    const QString& urlParams, const QString& fileName,
                                                    HeaderList& reqHeaders, const QString& boundary);
    void dumpModuleVariables(DumpVariables& d) const override;

private:
    bool isAsync() const { return bool(mCallbackToForeman); }
    void mHTTPWrapper_State();
    void LogHttpWrapperState(int state);
    void FinishWait();

    QString mResult;
    std::unique_ptr<HttpComponent> mHTTPWrapper;
    std::shared_ptr<HTTPCallback> mCallbackToForeman;
    std::shared_ptr<HTTPWorker> mNext;
    std::shared_ptr<MessageLoop> mMessageLoop;
    ComponentFactory factory_;
};

}  // namespace quillo::http

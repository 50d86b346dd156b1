#pragma once
// HTTP.Main2: the HTTP client's entry class (see IHttp.h for its callers'
// view).
//
// Asynchronous requests go through foremen, one per distinct request (site,
// form fields and upload file together), kept in insertion order. An
// object's asynchronous side goes through three states, one way:
//   Fresh    - the first asynchronous post hires its foreman, defers its
//              start by 0 ms to the thread's event loop and returns the
//              reply-pending marker: nothing is sent within the call;
//   Starting - until that first request has been sent, later asynchronous
//              requests are held back;
//   Running  - once it has been sent, the held requests are started in
//              order, and later ones start at once.
// Synchronous posts use a worker of their own and no state.
//
// The members that wait run the thread's event loop, and a caller's
// callback may drop the caller's last reference from there. An object owned
// by a shared pointer therefore holds itself for the length of such a
// member: it ends (and cancels what is left) once that member has returned.
#include "common/errortrap/rirProtector.h"
#include "platform/automation/Object.h"
#include "services/http/HttpComponent.h"
#include "services/http/HTTPWorker.h"
#include "services/http/IHttp.h"

#include <QList>
#include <QObject>
#include <QPair>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace quillo {
class LibraryContext;
class ObjectFactory;

// Registers HTTP.Main2 with the object factory (the library's
// DllRegisterServer).
void registerHTTP(ObjectFactory& factory);
}  // namespace quillo

namespace quillo::defer {
class Main2;
}

namespace quillo::http {

// This library's own state.
LibraryContext& context();

class HTTPForeman;
class URLEncoder;

class Main2 : public quillo::Object, public IHttp, public ModuleVariables, public std::enable_shared_from_this<Main2> {
public:
    // `components` makes the HTTP components of the workers and of the
    // connectivity test (the network by default; tests script their own).
    explicit Main2(ComponentFactory components = networkComponentFactory());
    ~Main2() override;
    Main2(const Main2&) = delete;
    Main2& operator=(const Main2&) = delete;

    void Browse(QString& path) override;
    QString DownloadFile(QString& myUrl) override;
    bool ConnectedToInternet() override;
    QString post(QString site, const ObjectPtr& callback = nullptr, const ObjectPtr& keyValuesObj = nullptr,
                 const QString& fileName = QString()) override;
    void CancelPost() override;

    // `post` with the form fields already taken out of their dictionary.
    QString postFields(QString site, const ObjectPtr& callback, const std::optional<FormFields>& keyValues,
                       const QString& fileName);

    // The address that ConnectedToInternet probes: the user setting
    // HKEY_CURRENT_USER\SOFTWARE\QuilloPaper "ConnectivityProbeUrl" when it
    // is set (read when the object is created), else a plain-HTTP home page.
    static QString defaultProbeAddress();
    const QString& probeAddress() const { return probeAddress_; }
    void setProbeAddress(const QString& address) { probeAddress_ = address; }

    // For tests and the error dump.
    bool calledBefore() const { return calledBefore_; }
    bool firstHTTPCallHasReturned() const { return mFirstHTTPCallHasReturned; }
    int foremanCount() const { return int(mHTTPForemen.size()); }
    std::shared_ptr<HTTPForeman> foremanAt(int i) const { return mHTTPForemen.value(i).second; }
    void dumpModuleVariables(DumpVariables& d) const override;

private:
    // This object, held while one of its members runs the event loop;
    // nothing when no shared pointer owns it.
    std::shared_ptr<Main2> keepAlive() { return weak_from_this().lock(); }
    QString postWith(QString site, const ObjectPtr& callback, const std::function<std::optional<FormFields>()>& fields,
                     const QString& fileName);
    QString send(const QString& site, const ObjectPtr& callback, const std::optional<FormFields>& keyValues,
                 const QString& fileName);
    static std::optional<FormFields> formFieldsOf(const ObjectPtr& keyValuesObj);
    void startHeldRequests();
    void openInBrowser(QString& path);
    void cancelAll();
    std::shared_ptr<HTTPForeman> hireForeman(const QString& site, const std::optional<FormFields>& keyValues,
                                             const QString& fileName, const ObjectPtr& callback);
    void mQuilloDefer_postReturned(const ObjectPtr& param);
    void DartHasFinishedInitializing();
    void removeForeman(const std::shared_ptr<HTTPForeman>& foreman);
    int indexOf(const std::shared_ptr<HTTPForeman>& foreman) const;

    bool mIsCancelling = false;
    bool mFirstHTTPCallHasReturned = false;
    std::shared_ptr<const URLEncoder> mURLEncoder;
    // key (site, form fields and file) -> foreman, in insertion order
    QList<QPair<QString, std::shared_ptr<HTTPForeman>>> mHTTPForemen;
    std::shared_ptr<defer::Main2> mQuilloDefer;
    QObject deferReceiver_;  // connection context of mQuilloDefer's event
    bool calledBefore_ = false;
    ComponentFactory components_;
    QString probeAddress_ = defaultProbeAddress();
};

}  // namespace quillo::http

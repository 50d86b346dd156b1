#pragma once
// The HTTP client as other libraries see it: `HTTP.Main2`, created through
// the object factory by its ProgID and cast to `quillo::http::IHttp`.
//
//     auto http = quillo::ObjectFactory::instance().createAs<quillo::http::IHttp>("HTTP.Main2");
//     QString reply = http->post(site);                          // synchronous
//     QString reply = http->post(site, nullptr, fields, path);   // multipart upload
//     QString r = http->post(site, callbackObject);              // asynchronous
//
// An asynchronous post returns "__UNINITIALIZED__" (kReplyPending) while the
// reply is still to come; the reply then reaches the callback object's
// `PostComplete` once. Any other result is the reply itself. An empty reply
// means that the service could not be reached or did not answer with
// success.
#include "platform/automation/Object.h"

#include <QString>

namespace quillo::http {

inline constexpr const char* kProgId = "HTTP.Main2";
inline constexpr const char* kClassId = "{E7925C40-1B24-4D56-9FE7-C7EB93EA96D4}";

// The reply-pending marker.
inline const QString kReplyPending = QStringLiteral("__UNINITIALIZED__");

// The address with `parameters` ("name=value&...", no leading "&") added to
// its query: after a "?" when it has none, else after an "&"; an address
// that already ends in "?" or "&" takes them as they are. The client sends
// what follows the "?" as the form body, never in the address line.
//
//     appendQuery("https://host/page", "cmd=sync")        // "https://host/page?cmd=sync"
//     appendQuery("https://host/page?a=1", "cmd=sync")    // "https://host/page?a=1&cmd=sync"
inline QString appendQuery(const QString& address, const QString& parameters)
{
    if (address.endsWith(QLatin1Char('?')) || address.endsWith(QLatin1Char('&')))
        return address + parameters;
    return address + (address.contains(QLatin1Char('?')) ? QLatin1Char('&') : QLatin1Char('?')) + parameters;
}

// What an asynchronous caller's callback object implements. A callback
// object that does not implement it fails, when the reply comes, with error
// 438 (the member is missing).
class IPostComplete {
public:
    virtual ~IPostComplete() = default;
    virtual void PostComplete(QString& str) = 0;
};

class IHttp {
public:
    virtual ~IHttp() = default;

    // Opens an http, https or file address (or an absolute local path) in
    // the user's browser or viewer. A text without a scheme gets "http://";
    // the caller's `path` holds the prefixed text afterwards.
    virtual void Browse(QString& path) = 0;

    // Downloads an http or https address into the user's cache folder and
    // returns the local file's path, or an empty text when it failed.
    // Blocks the calling thread (any thread) until the download is over.
    virtual QString DownloadFile(QString& myUrl) = 0;

    // Whether the probe address (a setting) can be connected to.
    virtual bool ConnectedToInternet() = 0;

    // Sends a request to `site` (a URL with its query; it must not be
    // empty: error 11 "site is null"). Without `callback` it is synchronous
    // and returns the decoded reply. With one it is asynchronous (see
    // above). `keyValuesObj` is nothing or a Dictionary of form fields (any
    // other object is a type mismatch, error 13); with form fields or a
    // `fileName` to upload the request is a multipart post, else a form
    // post of the query.
    virtual QString post(QString site, const ObjectPtr& callback = nullptr, const ObjectPtr& keyValuesObj = nullptr,
                         const QString& fileName = QString()) = 0;

    // Abandons every asynchronous request of this object; no callback of
    // theirs is called afterwards.
    virtual void CancelPost() = 0;
};

}  // namespace quillo::http

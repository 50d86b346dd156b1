#pragma once
// HTTP.Main2, the HTTP client, as the libraries that post to the service and
// open pages see it. The client library registers its Main2 under the ProgID
// "HTTP.Main2"; callers create it through the object factory and cast it to
// this interface.
#include "platform/automation/Object.h"

#include <QList>
#include <QPair>
#include <QString>

namespace quillo::http {

// Form fields of a post, sent in this order.
using FormFields = QList<QPair<QString, QString>>;

inline const char* const kHttpProgId = "HTTP.Main2";

class IHttpClient : public Object {
public:
    // Posts to `site` (the full address, query included). Without a callback
    // object the call blocks, keeping the user interface alive, until the
    // exchange is over, and returns the reply body (URL-decoded; empty when
    // no reply came). With fields, they go as a multipart form; a non-empty
    // `fileName` goes with them as the part "fileToUpload". An empty `site`
    // fails with the description "site is null".
    virtual QString post(const QString& site, ObjectPtr callback = {}, const FormFields* keyValuesObj = nullptr,
                         const QString& fileName = {}) = 0;

    // Opens `path` in a web browser window and brings it to the front.
    virtual void Browse(const QString& path) = 0;
};

}  // namespace quillo::http

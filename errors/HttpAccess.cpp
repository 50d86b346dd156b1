// The HTTP client as this library uses it: a new HTTP.Main2 for each post
// and each browse, let go afterwards.
#include "errors/Submission.h"

#include "platform/automation/Dictionary.h"
#include "platform/automation/ObjectFactory.h"
#include "services/http/IHttp.h"

namespace quillo::errors {

namespace {

std::shared_ptr<http::IHttp> newHttpClient()
{
    return ObjectFactory::instance().createAs<http::IHttp>(QString::fromLatin1(http::kProgId));
}

}  // namespace

QString postToService(const QString& site, const FormFields& fields, const QString& fileName)
{
    try {
        auto client = newHttpClient();
        if (!client)
            return {};
        auto keyValues = std::make_shared<Dictionary>();
        for (const auto& [key, value] : fields)
            keyValues->Add(key, value);
        return client->post(site, nullptr, keyValues, fileName);
    } catch (...) {
        return {};
    }
}

void browse(const QString& address)
{
    try {
        if (auto client = newHttpClient()) {
            QString path = address;
            client->Browse(path);
        }
    } catch (...) {
        // The error report has no report of its own failures: a page that does
        // not open leaves the form as it was.
    }
}

}  // namespace quillo::errors

#include "search/worker/zoom/ZoomConnection.h"

#include "platform/automation/Ansi.h"
#include "search/worker/zoom/ZoomQuery.h"
#include "search/worker/zoom/ZoomResultSet.h"
#include "search/worker/zoom/ZoomUtil.h"

namespace quillo::huntworker {

ZoomConnection::ZoomConnection() : handle_(ZOOM_connection_create(nullptr)) { CheckError(); }

ZoomConnection::~ZoomConnection()
{
    if (handle_)
        ZOOM_connection_destroy(handle_);
}

void ZoomConnection::Connect()
{
    if (connected_)
        return;
    ZOOM_connection_connect(handle_, toAnsi(host_).constData(), port_);
    CheckError();
    connected_ = true;
}

std::shared_ptr<ZoomResultSet> ZoomConnection::Search(const ZoomQuery& query)
{
    Connect();
    ZOOM_resultset handle = ZOOM_connection_search(handle_, query.Handle());
    // The set owns the toolkit's handle before the error check, so a raised
    // error frees it.
    auto set = std::make_shared<ZoomResultSet>(shared_from_this());
    set->setHandle(handle);
    CheckError();
    return set;
}

void ZoomConnection::SetOption(const QString& name, const QString& value)
{
    ValidateOptionName(Class(), name);
    // The toolkit keeps the error of the last failed call (a connect that
    // failed) until the next connect or search; only an error this call
    // leaves is raised, so a connection that failed to open can be set up
    // for the next try.
    const int before = ErrorCode();
    ZOOM_connection_option_set(handle_, toAnsi(name).constData(), toAnsi(value).constData());
    if (ErrorCode() != before)
        CheckError();
}

int ZoomConnection::ErrorCode() const { return ZOOM_connection_errcode(handle_); }

QString ZoomConnection::errorMessage() const { return CopyAnsiString(ZOOM_connection_errmsg(handle_), -1); }

QString ZoomConnection::AdditionalInfo() const { return CopyAnsiString(ZOOM_connection_addinfo(handle_), -1); }

void ZoomConnection::CheckError() const
{
    const int code = ErrorCode();
    if (code != 0)
        RaiseZoomError(Class(), kZoomToolkitError, {QString::number(code), errorMessage(), AdditionalInfo()});
}

}  // namespace quillo::huntworker

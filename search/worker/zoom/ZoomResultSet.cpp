#include "search/worker/zoom/ZoomResultSet.h"

#include "platform/automation/Error.h"
#include "search/worker/zoom/ZoomConnection.h"
#include "search/worker/zoom/ZoomUtil.h"

#include <limits>

namespace quillo::huntworker {

ZoomResultSet::ZoomResultSet(std::shared_ptr<ZoomConnection> connection) : connection_(std::move(connection)) {}

ZoomResultSet::~ZoomResultSet()
{
    if (handle_)
        ZOOM_resultset_destroy(handle_);
}

void ZoomResultSet::setHandle(ZOOM_resultset handle)
{
    if (handle_) {
        ZOOM_resultset_destroy(handle_);
        handle_ = nullptr;
        connection_->CheckError();
    }
    handle_ = handle;
}

qint32 ZoomResultSet::GetSize() const
{
    connection_->CheckError();
    const size_t size = ZOOM_resultset_size(handle_);
    if (size > size_t(std::numeric_limits<qint32>::max()))
        throw Error::overflow();
    return qint32(size);
}

ZoomRecord ZoomResultSet::GetRecord(qint32 which)
{
    ZOOM_record record = which < 0 ? nullptr : ZOOM_resultset_record(handle_, size_t(which));
    connection_->CheckError();
    if (!record)
        RaiseZoomError(Class(), kZoomNoRecord, {QString::number(which)});
    return ZoomRecord(shared_from_this(), record);
}

int ZoomResultSet::ErrorCode() const { return connection_->ErrorCode(); }
QString ZoomResultSet::errorMessage() const { return connection_->errorMessage(); }
QString ZoomResultSet::AdditionalInfo() const { return connection_->AdditionalInfo(); }

}  // namespace quillo::huntworker

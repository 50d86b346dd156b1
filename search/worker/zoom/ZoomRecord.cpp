#include "search/worker/zoom/ZoomRecord.h"

#include "search/worker/zoom/ZoomResultSet.h"
#include "search/worker/zoom/ZoomUtil.h"

namespace quillo::huntworker {

QString zoomRenderingText(const char* bytes, int length)
{
    if (!bytes || length <= 0)
        return {};
    return QString::fromUtf8(bytes, length).normalized(QString::NormalizationForm_C);
}

ZoomRecord::ZoomRecord(std::shared_ptr<ZoomResultSet> set, ZOOM_record handle) : set_(std::move(set)), handle_(handle)
{
}

QString ZoomRecord::GetRecordSyntax() const { return CopyAnsiString(ZOOM_record_get(handle_, "syntax", nullptr), -1); }

QString ZoomRecord::RenderRecord() const
{
    int length = 0;
    const char* bytes = ZOOM_record_get(handle_, kZoomRenderForm, &length);
    return zoomRenderingText(bytes, length);
}

QString ZoomRecord::Database() const { return CopyAnsiString(ZOOM_record_get(handle_, "database", nullptr), -1); }

ZoomRawValue ZoomRecord::RawData(int& kind) const
{
    int length = 0;
    const char* data = ZOOM_record_get(handle_, "raw", &length);
    if (kind == kZoomRawLength)
        return qint32(length);
    if (length == -1) {
        kind = kZoomRawAddress;
        return reinterpret_cast<qintptr>(data);
    }
    switch (kind) {
    case kZoomRawText:
    case kZoomRawString:
        kind = kZoomRawString;
        return CopyAnsiString(data, length);
    case kZoomRawBytes:
        return CopyAnsiBytes(data, length);
    case kZoomRawAddress:
        return reinterpret_cast<qintptr>(data);
    default:
        RaiseZoomError(Class(), kZoomInvalidRawKind, {QString::number(kind)});
    }
}

}  // namespace quillo::huntworker

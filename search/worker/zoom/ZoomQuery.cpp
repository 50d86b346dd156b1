#include "search/worker/zoom/ZoomQuery.h"

#include "search/worker/zoom/ZoomUtil.h"

namespace quillo::huntworker {

ZoomQuery::ZoomQuery() : handle_(ZOOM_query_create()) {}

ZoomQuery::~ZoomQuery()
{
    if (handle_)
        ZOOM_query_destroy(handle_);
}

void ZoomQuery::SetPrefixQuery(const QString& text)
{
    if (text.isEmpty())
        RaiseZoomError(Class(), kZoomInvalidQuery, {text});
    const QByteArray bytes = text.normalized(QString::NormalizationForm_C).toUtf8();
    if (ZOOM_query_prefix(handle_, bytes.constData()) == -1)
        RaiseZoomError(Class(), kZoomInvalidQuery, {text});
    queryString_ = text;
}

}  // namespace quillo::huntworker

#pragma once
// The log calls every library makes (module `CommonLogger`). They record
// nothing of their own: what remains of a call is the error-trapping layer's
// trace of it (the procedure on the call stack and, with parameter tracing,
// its arguments). OpenLog keeps the product's web-site address, which only a
// state dump reads.
#include "platform/automation/LibraryContext.h"

#include <QString>

namespace quillo {

void OpenLog(LibraryContext& ctx, qint32 level, const QString& productName, const QString& logPrefix,
             const QString& companyName);
void setInstanceName(LibraryContext& ctx, qint32 id, const QString& name);
void Log(LibraryContext& ctx, const QString& str, qint32 level = 0, bool outputTime = false, qint32 instanceId = -1);
void CloseLog(LibraryContext& ctx, qint32 instanceId = -1);
void DebugLogging(LibraryContext& ctx, qint32 uMsg, qint32 wParam, qint32 lParam, const QString& prefix,
                  qint32 instanceId = -1);

// The address OpenLog stored on this thread (empty before).
QString logWebsiteAddress(LibraryContext& ctx);

}  // namespace quillo

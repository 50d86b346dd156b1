#pragma once
// The HTTP client's log lines: the common log call, and debug output of the
// category "quillo.http", off unless QT_LOGGING_RULES switches it on.
#include "common/runtime/CommonLogger.h"

#include <QLoggingCategory>

namespace quillo::http {
Q_DECLARE_LOGGING_CATEGORY(lcHttp)
LibraryContext& context();
inline void Log(const QString& text)
{
    quillo::Log(context(), text);
    qCDebug(lcHttp).noquote() << text;
}
}  // namespace quillo::http

#pragma once
// The HTTP client's log lines. They are debug output of the category
// "quillo.http", off unless QT_LOGGING_RULES switches it on.
#include <QLoggingCategory>

namespace quillo::http {
Q_DECLARE_LOGGING_CATEGORY(lcHttp)
inline void Log(const QString& text)
{
    qCDebug(lcHttp).noquote() << text;
}
}  // namespace quillo::http

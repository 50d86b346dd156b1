#include "common/runtime/CommonLogger.h"

#include "common/errortrap/rirProtector.h"

namespace quillo {

namespace {

struct LoggerState {
    QString mWebsiteAddress;
};

void dumpLogger(LibraryContext& ctx, DumpVariables& d)
{
    d("mWebsiteAddress", ctx.threadState<LoggerState>().mWebsiteAddress);
}

const Module kModule("CommonLogger", &dumpLogger);

}  // namespace

void OpenLog(LibraryContext& ctx, qint32 level, const QString& productName, const QString& logPrefix,
             const QString& companyName)
{
    Frame f(ctx, kModule, "OpenLog",
            {{"level", level}, {"productName", productName}, {"logPrefix", logPrefix}, {"companyName", companyName}});
    f.run([&] {
        QString& address = ctx.threadState<LoggerState>().mWebsiteAddress;
        if (address.isEmpty())
            address = QStringLiteral("https://www.") + productName.toLower() + QStringLiteral(".com");
    });
}

void setInstanceName(LibraryContext& ctx, qint32 id, const QString& name)
{
    Frame f(ctx, kModule, "setInstanceName", {{"id", id}, {"name", name}});
}

void Log(LibraryContext& ctx, const QString& str, qint32 level, bool outputTime, qint32 instanceId)
{
    Frame f(ctx, kModule, "Log",
            {{"str", str}, {"level", level}, {"outputTime", outputTime}, {"instanceId", instanceId}});
}

void CloseLog(LibraryContext& ctx, qint32 instanceId)
{
    Frame f(ctx, kModule, "CloseLog", {{"instanceId", instanceId}});
}

void DebugLogging(LibraryContext& ctx, qint32 uMsg, qint32 wParam, qint32 lParam, const QString& prefix,
                  qint32 instanceId)
{
    Frame f(ctx, kModule, "DebugLogging",
            {{"uMsg", uMsg}, {"wParam", wParam}, {"lParam", lParam}, {"prefix", prefix}, {"instanceId", instanceId}});
}

QString logWebsiteAddress(LibraryContext& ctx) { return ctx.threadState<LoggerState>().mWebsiteAddress; }

}  // namespace quillo

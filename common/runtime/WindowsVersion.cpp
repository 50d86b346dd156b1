#include "common/runtime/WindowsVersion.h"

#include "common/errortrap/rirProtector.h"

#include <QStringList>

namespace quillo {

namespace {

const Module kModule("WindowsVersion");

bool isNoneOf(const QString& name, std::initializer_list<const char*> older)
{
    for (const char* o : older)
        if (name == QLatin1String(o))
            return false;
    return true;
}

}  // namespace

void rirReport(DumpVariables& d, const QString& prefix, const OSVERSIONINFO& r, qint32 indent)
{
    rirReportField(d, prefix, "dwOSVersionInfoSize", qint32(r.dwOSVersionInfoSize), indent);
    rirReportField(d, prefix, "dwMajorVersion", qint32(r.dwMajorVersion), indent);
    rirReportField(d, prefix, "dwMinorVersion", qint32(r.dwMinorVersion), indent);
    rirReportField(d, prefix, "dwBuildNumber", qint32(r.dwBuildNumber), indent);
    rirReportField(d, prefix, "dwPlatformId", qint32(r.dwPlatformId), indent);
    rirReportField(d, prefix, "szCSDVersion", r.szCSDVersion, indent);
}

OSVERSIONINFO platformVersionInfo()
{
    OSVERSIONINFO info;
    info.dwOSVersionInfoSize = 148;
    info.dwPlatformId = 2;
    info.dwMajorVersion = 6;
    info.dwMinorVersion = 2;
    info.dwBuildNumber = 9200;
    return info;
}

QString windowsVersionName(quint32 platformId, quint32 major, quint32 minor)
{
    switch (platformId) {
    case 0:
        return QStringLiteral("Windows Unknown");
    case 1:
        switch (minor) {
        case 0:
            return QStringLiteral("Windows 95");
        case 10:
            return QStringLiteral("Windows 98");
        case 90:
            return QStringLiteral("Windows ME");
        default:
            return {};
        }
    case 2:
        if (major == 4)
            return QStringLiteral("Windows NT");
        if (major == 5) {
            switch (minor) {
            case 0:
                return QStringLiteral("Windows 2000");
            case 1:
                return QStringLiteral("Windows XP");
            case 2:
                return QStringLiteral("Windows 2003 Server");
            default:
                return {};
            }
        }
        if (major == 6)
            return QStringLiteral("Windows Vista");
        return {};
    default:
        return {};
    }
}

bool isWindows2000OrHigher(const QString& name)
{
    return isNoneOf(name, {"Windows 95", "Windows 98", "Windows ME", "Windows NT"});
}

bool isWindowsXPOrHigher(const QString& name)
{
    return isNoneOf(name, {"Windows 95", "Windows 98", "Windows ME", "Windows NT", "Windows 2000"});
}

bool isWindowsVistaOrHigher(const QString& name)
{
    return isNoneOf(name, {"Windows 95", "Windows 98", "Windows ME", "Windows NT", "Windows 2000", "Windows XP"});
}

bool isWindows98OrMe(const QString& name)
{
    return name == QLatin1String("Windows 98") || name == QLatin1String("Windows ME");
}

QString WindowsVersion(LibraryContext& ctx)
{
    Frame f(ctx, kModule, "WindowsVersion");
    OSVERSIONINFO info;
    f.locals({{"info", info}});
    QString name;
    f.run([&] {
        info = platformVersionInfo();
        name = windowsVersionName(info.dwPlatformId, info.dwMajorVersion, info.dwMinorVersion);
    });
    return name;
}

bool IsWindows2000OrHigher(LibraryContext& ctx)
{
    return trap(ctx, kModule, "IsWindows2000OrHigher", {}, [&] { return isWindows2000OrHigher(WindowsVersion(ctx)); });
}

bool IsWindowsXPOrHigher(LibraryContext& ctx)
{
    return trap(ctx, kModule, "IsWindowsXPOrHigher", {}, [&] { return isWindowsXPOrHigher(WindowsVersion(ctx)); });
}

bool IsWindowsVistaOrHigher(LibraryContext& ctx)
{
    return trap(ctx, kModule, "IsWindowsVistaOrHigher", {},
                [&] { return isWindowsVistaOrHigher(WindowsVersion(ctx)); });
}

bool IsWindows98OrMe(LibraryContext& ctx)
{
    return trap(ctx, kModule, "IsWindows98OrMe", {}, [&] { return isWindows98OrMe(WindowsVersion(ctx)); });
}

}  // namespace quillo

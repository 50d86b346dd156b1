#include "errors/SystemInfo.h"

#include "errors/Settings.h"
#include "errors/WordAccess.h"
#include "common/runtime/WindowsVersion.h"
#include "platform/automation/Error.h"
#include "platform/automation/VbConvert.h"

#include <QStringList>
#include <QSysInfo>

#include <cmath>
#include <csignal>

#include <functional>

namespace quillo::errors {

namespace {

struct NamedCode {
    quint32 code;
    const char* name;
};

constexpr NamedCode kExceptionNames[] = {
    {0x80000001u, "Exception: Guard Page"},
    {0x80000002u, "Exception: Datatype Misalignment"},
    {0x80000003u, "Exception: Breakpoint"},
    {0x80000004u, "Exception: Single Step"},
    {0xC0000005u, "Exception: Access Violation"},
    {0xC0000006u, "Exception: In Page Error"},
    {0xC0000008u, "Exception: Invalid Handle"},
    {0xC000001Du, "Exception: Illegal Instruction"},
    {0xC0000025u, "Exception: Non Continuable Exception"},
    {0xC0000026u, "Exception: Invalid Disposition"},
    {0xC000008Cu, "Exception: Array Bounds Exceeded"},
    {0xC000008Du, "Exception: Float Denormal Operand"},
    {0xC000008Eu, "Exception: Float Divide By Zero"},
    {0xC000008Fu, "Exception: Float Inexact Result"},
    {0xC0000090u, "Exception: Float Invalid Operation"},
    {0xC0000091u, "Exception: Float Overflow"},
    {0xC0000092u, "Exception: Float Stack Check"},
    {0xC0000093u, "Exception: Float Underflow"},
    {0xC0000094u, "Exception: Integer Divide By Zero"},
    {0xC0000095u, "Exception: Integer Overflow"},
    {0xC0000096u, "Exception: Priv Instruction"},
    {0xC00000FDu, "Exception: Stack Overflow"},
    {0xC000013Au, "Exception: Control C Exit"},
};

// Service packs by Word major version: the first build each reaches.
struct ServicePackRow {
    short major;
    int sp3, sp2, sp1, sp0;  // 0: no such service pack
};
constexpr ServicePackRow kServicePacks[] = {
    {9, 6926, 4402, 3821, 2717},
    {10, 6612, 4219, 3416, 2627},
    {11, 8237, 6568, 6359, 5604},
    {12, 0, 6425, 6331, 4518},
};

// VB's CInt of a text; false where CInt fails.
bool toInteger16(const QString& text, short* out)
{
    try {
        *out = vb::CInt(Variant(text));
        return true;
    } catch (const Error&) {
        return false;
    }
}

QString wordBuild()
{
    auto word = CommonWordInteractionFunctions::Application();
    if (!word)
        throw Error::objectRequired(QStringLiteral("SystemInfo"));
    return word->build();
}

// One line of the description; a line whose parts fail is left empty.
QString line(const std::function<QString()>& build)
{
    try {
        return build();
    } catch (...) {
        return {};
    }
}

}  // namespace

const char* exceptionNameText(quint32 code)
{
    for (const auto& e : kExceptionNames)
        if (e.code == code)
            return e.name;
    return "Unknown Exception";
}

QString ExceptionName(quint32 code) { return QString::fromLatin1(exceptionNameText(code)); }

quint32 exceptionCodeForSignal(int signal, int code)
{
    switch (signal) {
    case SIGSEGV:
        return 0xC0000005u;
    case SIGBUS:
        return code == BUS_ADRALN ? 0x80000002u : 0xC0000006u;
    case SIGILL:
        return (code == ILL_PRVOPC || code == ILL_PRVREG) ? 0xC0000096u : 0xC000001Du;
    case SIGFPE:
        switch (code) {
        case FPE_INTDIV:
            return 0xC0000094u;
        case FPE_INTOVF:
            return 0xC0000095u;
        case FPE_FLTDIV:
            return 0xC000008Eu;
        case FPE_FLTOVF:
            return 0xC0000091u;
        case FPE_FLTUND:
            return 0xC0000093u;
        case FPE_FLTRES:
            return 0xC000008Fu;
        case FPE_FLTINV:
            return 0xC0000090u;
        case FPE_FLTSUB:
            return 0xC000008Cu;
        default:
            return 0xC0000090u;
        }
    default:
        return 0;
    }
}

QString wordServicePackForBuild(const QString& build)
{
    const int split = build.indexOf(QLatin1String(".0."));
    if (split < 0)
        return QStringLiteral("SPUnknownBuild");
    short major = 0;
    bool buildOk = false;
    const int number = build.mid(split + 3).trimmed().toInt(&buildOk);
    if (!toInteger16(build.left(split), &major) || !buildOk)
        return QStringLiteral("SPUnknownBuild");
    for (const auto& row : kServicePacks) {
        if (row.major != major)
            continue;
        const int from[] = {row.sp3, row.sp2, row.sp1, row.sp0};
        for (int i = 0; i < 4; ++i)
            if (from[i] > 0 && number >= from[i])
                return QStringLiteral("SP%1").arg(3 - i);
    }
    return QStringLiteral("SPUnknown ") + build;
}

short wordMajorVersionOf(const QString& versionText)
{
    QString text = versionText;
    int p = text.indexOf(QLatin1Char('.')) + 1;  // VB positions, 0 when missing
    const int q = text.indexOf(QLatin1Char(',')) + 1;
    if (q > p)
        p = q;
    if (p > 1)
        text = text.left(p - 1);
    short major = 0;
    return toInteger16(text, &major) ? major : 0;
}

QString wordVersionNameFor(short majorVersion)
{
    switch (majorVersion) {
    case 8:
        return QStringLiteral("Word97");
    case 9:
        return QStringLiteral("Word2000");
    case 10:
        return QStringLiteral("WordXP");
    case 11:
        return QStringLiteral("Word2003");
    case 12:
        return QStringLiteral("Word2007");
    default:
        return QStringLiteral("Other");
    }
}

short WordMajorVersion()
{
    QString text;
    try {
        if (auto word = CommonWordInteractionFunctions::Application())
            text = word->version();
    } catch (...) {
        // No Word to ask: the version stored in the settings serves below.
    }
    if (text.isEmpty())
        text = readSetting(SettingsRoot::CurrentUser, QStringLiteral("WordVersion"));
    return wordMajorVersionOf(text);
}

QString WordServicePack()
{
    try {
        return wordServicePackForBuild(wordBuild());
    } catch (...) {
        return QStringLiteral("SPUnknownBuild");
    }
}

QString WordVersionName(bool withDetails)
{
    QString name = wordVersionNameFor(WordMajorVersion());
    if (withDetails)
        name += QLatin1Char(' ') + WordServicePack() + QLatin1Char(' ') + wordBuild();
    return name;
}

QString InstalledAddins()
{
    try {
        QStringList names;
        for (const auto& addIn : CommonWordInteractionFunctions::AddIns())
            if (addIn.installed)
                names.append(addIn.name);
        return names.join(QStringLiteral(", "));
    } catch (const Error& e) {
        return QStringLiteral("{Cannot load Word}: ") + e.description();
    } catch (const std::exception& e) {
        return QStringLiteral("{Cannot load Word}: ") + QString::fromLocal8Bit(e.what());
    }
}

QString windowsVersionName()
{
    const OSVERSIONINFO info = platformVersionInfo();
    return quillo::windowsVersionName(info.dwPlatformId, info.dwMajorVersion, info.dwMinorVersion);
}

QString windowsServicePack() { return QSysInfo::prettyProductName(); }

bool IsWindows2000OrLower()
{
    static const QStringList old = {QStringLiteral("Windows 2000"), QStringLiteral("Windows 95"),
                                    QStringLiteral("Windows 98"), QStringLiteral("Windows ME"),
                                    QStringLiteral("Windows NT")};
    return old.contains(windowsVersionName());
}

bool IsWindowsVistaOrHigher() { return isWindowsVistaOrHigher(windowsVersionName()); }

QString SystemDescription()
{
    const QStringList lines = {
        QStringLiteral("*** QuilloPaper ***"),
        line(
            [] { return QStringLiteral("QuilloPaperVersion: ") + readSetting(SettingsRoot::LocalMachine, "version"); }),
        line([] {
            return QStringLiteral("QuilloPaperBuildTimeStamp: ") + readSetting(SettingsRoot::LocalMachine, "timestamp");
        }),
        line([] { return QStringLiteral("FormatType: ") + readSetting(SettingsRoot::CurrentUser, "FormatType"); }),
        line([] { return QStringLiteral("Addins: ") + InstalledAddins(); }),
        line([] { return QStringLiteral("WordVersion: ") + WordVersionName(true); }),
        line([] {
            return QStringLiteral("WindowsVersion: ") + windowsVersionName() + QLatin1Char(' ') + windowsServicePack();
        }),
    };
    return lines.join(QStringLiteral("\r\n"));
}

}  // namespace quillo::errors

#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

namespace quillo::errors {

bool CaptureScreen(const QString& path)
{
    try {
        QScreen* screen = QGuiApplication::primaryScreen();
        if (!screen)
            return false;
        const QPixmap picture = screen->grabWindow(0);
        if (picture.isNull())
            return false;
        return picture.save(path, "BMP");
    } catch (...) {
        return false;
    }
}

}  // namespace quillo::errors

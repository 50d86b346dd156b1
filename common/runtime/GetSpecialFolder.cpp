#include "common/runtime/GetSpecialFolder.h"

#include "common/errortrap/rirProtector.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QStandardPaths>

namespace quillo {

namespace {

const Module kModule("GetSpecialFolder");

// The folder of the identifier, empty when this platform has none.
QString folderOf(qint32 csidl)
{
    switch (csidl) {
    case CSIDL_APPDATA:
        return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    case CSIDL_COMMON_APPDATA:
    case CSIDL_PROGRAM_FILES_COMMON:
        return installPrefix() + QStringLiteral("/share");
    case CSIDL_SYSTEM:
        return installPrefix() + QStringLiteral("/lib");
    case CSIDL_PROGRAM_FILES:
        return installPrefix();
    default:
        return {};
    }
}

void showMessage(LibraryContext& ctx, const QString& text)
{
    auto box = ctx.state<SpecialFolderConfig>().messageBox;
    if (box)
        box(text);
    else if (qobject_cast<QApplication*>(QCoreApplication::instance()))
        QMessageBox::information(nullptr, ctx.name(), text, QMessageBox::Ok);
    else
        qWarning("%s: %s", qPrintable(ctx.name()), qPrintable(text));  // a program without windows
}

}  // namespace

QString installPrefix()
{
    const QString build = QStringLiteral(QUILLO_BUILD_DIR);
    const QString app = QCoreApplication::applicationDirPath();
    if (!app.isEmpty() && (app == build || app.startsWith(build + QLatin1Char('/'))))
        return build;
    return QStringLiteral(QUILLO_INSTALL_PREFIX);
}

QString fGetSpecialFolder(LibraryContext& ctx, qint32 CSIDL)
{
    Frame f(ctx, kModule, "fGetSpecialFolder", {{"CSIDL", CSIDL}});
    QString result;
    f.run([&] {
        const QString folder = folderOf(CSIDL);
        if (!folder.isEmpty()) {
            result = folder + QLatin1Char('/');
        } else if (CSIDL == CSIDL_PROGRAM_FILES_COMMON) {
            result = QStringLiteral(QUILLO_INSTALL_PREFIX "/share/");
        } else if (CSIDL == CSIDL_PROGRAM_FILES) {
            result = QStringLiteral(QUILLO_INSTALL_PREFIX "/");
        } else {
            showMessage(ctx, QStringLiteral("Could not get special folder"));
        }
    });
    return result;
}

bool fileExists(LibraryContext& ctx, const QString& path)
{
    Frame f(ctx, kModule, "fileExists", {{"path", path}});
    bool exists = false;
    f.run([&] {
        const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
        const QString folder = slash < 0 ? QStringLiteral(".") : (slash == 0 ? QStringLiteral("/") : path.left(slash));
        QString pattern = path.mid(slash + 1);
        if (pattern.isEmpty())
            pattern = QStringLiteral("*");
        // Only the first match is asked for.
        QDir dir(folder);
        const QStringList found =
            dir.entryList({pattern}, QDir::Files | QDir::NoDotAndDotDot | QDir::CaseSensitive, QDir::NoSort);
        exists = !found.isEmpty();
    });
    return exists;
}

}  // namespace quillo

#include "errors/ReportPackage.h"

#include "platform/automation/Error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <zip.h>

namespace quillo::errors {

QString safeFileNamePart(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.unicode() < 32 || c == QLatin1Char(':'))
            out.append(QLatin1Char('_'));
        else
            out.append(c);
    }
    while (out.contains(QLatin1String("..")))
        out.replace(QLatin1String(".."), QLatin1String("."));
    return out;
}

bool zipFiles(const QString& archive, const QStringList& files)
{
    int error = 0;
    zip_t* zip = zip_open(QFile::encodeName(archive).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!zip)
        return false;
    int added = 0;
    for (const QString& path : files) {
        const QFileInfo info(path);
        if (!info.exists())
            continue;
        zip_source_t* source = zip_source_file(zip, QFile::encodeName(path).constData(), 0, -1);
        if (!source) {
            zip_discard(zip);
            return false;
        }
        if (zip_file_add(zip, info.fileName().toUtf8().constData(), source, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE) < 0) {
            zip_source_free(source);
            zip_discard(zip);
            return false;
        }
        ++added;
    }
    if (added == 0) {
        zip_discard(zip);
        return false;
    }
    if (zip_close(zip) != 0) {
        zip_discard(zip);
        QFile::remove(archive);
        return false;
    }
    return true;
}

bool addTextToPackage(const QString& archive, const QString& baseName, const QByteArray& text)
{
    int error = 0;
    zip_t* zip = zip_open(QFile::encodeName(archive).constData(), 0, &error);
    if (!zip)
        return false;
    QByteArray name;
    for (int n = 1;; ++n) {
        name = (baseName + QStringLiteral(" %1.txt").arg(n)).toUtf8();
        if (zip_name_locate(zip, name.constData(), ZIP_FL_ENC_UTF_8) < 0)
            break;
    }
    // libzip reads the buffer when the archive is closed; `text` outlives that.
    zip_source_t* source = zip_source_buffer(zip, text.constData(), zip_uint64_t(text.size()), 0);
    if (!source || zip_file_add(zip, name.constData(), source, ZIP_FL_ENC_UTF_8) < 0) {
        if (source)
            zip_source_free(source);
        zip_discard(zip);
        return false;
    }
    if (zip_close(zip) != 0) {
        zip_discard(zip);
        return false;
    }
    return true;
}

QString buildReportPackage(const QString& reportFolder, const QString& errorFile, const QString& author,
                           const QString& project)
{
    const QDir folder(reportFolder);
    QString name = safeFileNamePart(author.trimmed());
    if (name.isEmpty())
        name = safeFileNamePart(project.trimmed());
    if (name.isEmpty())
        name = QStringLiteral("Quillo Paper");
    const QString base = QStringLiteral("Error for ") + name;
    const QString textFile = folder.filePath(base + QStringLiteral(".txt"));
    if (!QFileInfo::exists(errorFile))
        throw Error(53, QStringLiteral("File not found"), errorFile);
    if (textFile != errorFile) {
        QFile::remove(textFile);
        if (!QFile::copy(errorFile, textFile))
            throw Error(75, QStringLiteral("Path/File access error"), textFile);
        QFile::remove(errorFile);
    }
    const QString package = folder.filePath(base + QStringLiteral(".zip"));
    if (!zipFiles(package, {textFile, folder.filePath(QStringLiteral("Screenshot.bmp"))}))
        return {};
    return package;
}

}  // namespace quillo::errors

#pragma once
// What a PDF file holds, as an outside reader sees it: the number of its
// pages, counted from its page objects (-1 when the file cannot be read),
// and its text and fonts as poppler's pdftotext and pdffonts read them
// (std::nullopt when the tool is not installed).
//
// Example: `EXPECT_TRUE(pdfText(file)->contains("Section"))`.
#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

#include <optional>

namespace quillo::test {

inline int pdfPageCount(const QString& file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray data = f.readAll();
    return int(data.count("/Type /Page\n") + data.count("/Type /Page ") + data.count("/Type /Page>") +
               data.count("/Type /Page/"));
}

// What a poppler tool prints for file; nothing when it is missing or fails.
inline std::optional<QString> popplerOutput(const char* tool, const QStringList& args, const QString& file)
{
    const QString program = QStandardPaths::findExecutable(QString::fromLatin1(tool));
    if (program.isEmpty())
        return std::nullopt;
    QProcess p;
    p.start(program, QStringList(args) << file << QStringLiteral("-"));
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The text of the PDF as pdftotext extracts it, in reading order.
inline std::optional<QString> pdfText(const QString& file, const QStringList& args = {})
{
    return popplerOutput("pdftotext", QStringList(args) << QStringLiteral("-enc") << QStringLiteral("UTF-8"), file);
}

// The table pdffonts prints of the PDF's fonts.
inline std::optional<QString> pdfFonts(const QString& file)
{
    const QString program = QStandardPaths::findExecutable(QStringLiteral("pdffonts"));
    if (program.isEmpty())
        return std::nullopt;
    QProcess p;
    p.start(program, {file});
    if (!p.waitForFinished(60000))
        return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

}  // namespace quillo::test

#pragma once
// The number of pages in a PDF file, counted from its page objects; -1 when
// the file cannot be read.
#include <QByteArray>
#include <QFile>
#include <QString>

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

}  // namespace quillo::test

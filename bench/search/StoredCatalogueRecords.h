#pragma once
// Stored catalogue records for the catalogue benchmarks: renderings of
// yaz-ztest's sample records (tests/search/data/ztest/), each followed by
// U+0008 and a library's name, as the result list stores them.
#include <QChar>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>

namespace quillo::bench {

// `count` stored records, cycling through the fixtures.
inline QStringList storedCatalogueRecords(int count)
{
    static const QStringList fixtures = [] {
        QStringList texts;
        const QDir dir(QStringLiteral(QUILLO_SEARCH_TEST_DATA "/ztest"));
        for (const QString& name : dir.entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name)) {
            QFile f(dir.filePath(name));
            if (f.open(QIODevice::ReadOnly))
                texts << QString::fromUtf8(f.readAll());
        }
        return texts;
    }();
    QStringList records;
    for (int i = 0; i < count && !fixtures.isEmpty(); ++i)
        records << fixtures.at(i % fixtures.size()) + QChar(0x0008) + QStringLiteral("Library %1").arg(i % 7);
    return records;
}

}  // namespace quillo::bench

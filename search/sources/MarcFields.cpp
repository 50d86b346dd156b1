// The catalogue source's reading of MARC fields: finding a field of the
// current record by its tag and splitting a field into the subfield slots a,
// b, c, h and v.
#include "search/sources/KwLibraryInterface.h"

#include "search/Library.h"
#include "services/string/KwString.h"
#include "services/string/Main2.h"

namespace quillo::search {

namespace {

const Module kModule("KwLibraryInterface");

// The slot of a subfield code (a 0, b 1, c 2, h 3, v 4), -1 for any other.
qint32 marcSlotOfCode(QChar code)
{
    switch (code.unicode()) {
    case u'a':
        return 0;
    case u'b':
        return 1;
    case u'c':
        return 2;
    case u'h':
        return 3;
    case u'v':
        return 4;
    default:
        return -1;
    }
}

constexpr qint32 kMarcSlotCount = 5;

}  // namespace

QString KwLibraryInterface::getField(const QString& key)
{
    return trap(context(), kModule, "getField", {{"key", key}}, this, [&]() -> QString {
        const qsizetype found = mRecord.indexOf(QLatin1Char('\n') + key, 0, Qt::CaseSensitive);
        if (found < 0)
            return {};
        const qsizetype start = found + 1;
        qsizetype end = mRecord.indexOf(QLatin1Char('\n'), start);
        if (end < 0)
            end = mRecord.size();
        qsizetype last = end;
        while (last > start && mRecord.at(last - 1) == QLatin1Char(' '))
            --last;
        return mRecord.mid(start, last - start);
    });
}

void KwLibraryInterface::parseRecordEntry(QString& marcIndex, QString& marcStr)
{
    trap(context(), kModule, "parseRecordEntry", {{"marcIndex", marcIndex}, {"marcStr", marcStr}}, this, [&] {
        auto& strings = kwstring::instanceFor(context());
        QString controlField;
        if (marcIndex == QStringLiteral("-1")) {
            marcIndex = strings.parseString(marcStr, QStringLiteral(" "), 2)(0);
            controlField = strings.parseString(marcStr, QStringLiteral("$"), 2)(0);
        } else {
            marcStr = getField(marcIndex);
        }
        const StringArray pieces = strings.parseString(marcStr, QStringLiteral("$"), -1);
        mTitleAttributes = StringArray(0, kMarcSlotCount - 1);
        // The first piece is the tag and the indicators.
        for (qint32 i = pieces.lBound() + 1; i <= pieces.uBound(); ++i) {
            const QString& piece = pieces(i);
            const qint32 slot = piece.isEmpty() ? -1 : marcSlotOfCode(piece.at(0));
            if (slot < 0)
                continue;
            QString value = piece.mid(2);
            strings.removePostfix2(value, controlField);
            strings.removePostfix2(value, marcIndex);
            strings.removePostfix2(value, QStringLiteral("/"));
            if (!strings.endsWith(value, QStringLiteral("ed.")))
                strings.removePostfix2(value, QStringLiteral("."));
            addToMarcTitleField(slot, value);
        }
    });
}

void KwLibraryInterface::addToMarcTitleField(qint32 index, const QString& value)
{
    trap(context(), kModule, "addToMarcTitleField", {{"index", index}, {"value", value}}, this, [&] {
        QString& slot = mTitleAttributes(index);
        if (slot.isEmpty())
            slot = value;
        else
            slot += QChar(0x0008) + value;
    });
}

}  // namespace quillo::search

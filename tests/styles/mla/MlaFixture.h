#pragma once
// What the MLA library's tests share: the style's paper fixture over an MLA
// entry object (today pinned to 5 March 2009) and a readable form of a
// metadata dictionary.
#include "platform/automation/Dictionary.h"
#include "platform/automation/VbDate.h"
#include "styles/mla/Main2.h"
#include "tests/paper/builder/StyleSkeletonFixture.h"

#include <QMap>
#include <QStringList>

namespace quillo::test {

// Every entry of a metadata dictionary as "key=value", an integer key as
// "#n", a string key quoted, an array value as its items joined by "|".
inline QMap<QString, QString> entriesOf(const Dictionary& m)
{
    QMap<QString, QString> out;
    const VariantArray keys = m.Keys();
    for (qint32 i = keys.lBound(); i <= keys.uBound(); ++i) {
        const Variant key = keys(i);
        const QString name = key.isString() ? QLatin1Char('"') + key.toString() + QLatin1Char('"')
                                            : QLatin1Char('#') + key.toString();
        const Variant value = m.Item(key);
        QString text;
        if (const auto* items = value.arrayOf<QString>()) {
            QStringList parts;
            for (qint32 k = items->lBound(); k <= items->uBound(); ++k)
                parts << (*items)(k);
            text = QStringLiteral("[") + parts.join(QLatin1Char('|')) + QStringLiteral("]");
        } else {
            text = value.toString();
        }
        out.insert(name, text);
    }
    return out;
}

struct MlaFixture : StyleSkeletonFixture<mla::Main2> {
    // Today for the submission date and the copyright year.
    vb::ScopedNow now{QDateTime(QDate(2009, 3, 5), QTime(10, 0))};
};

}  // namespace quillo::test

#pragma once
// A readable form of a style's metadata dictionary, for comparing it with a
// table: every entry as "key=value", an integer key as "#n", a string key
// quoted, an array value as its items joined by "|" in brackets.
//
//     EXPECT_EQ(entriesOf(*m), (QMap<QString, QString>{{"#1", "False"}, {"\"outputTypes\"", "[citation]"}}));
#include "platform/automation/Dictionary.h"

#include <QMap>
#include <QStringList>

namespace quillo::test {

inline QMap<QString, QString> entriesOf(const Dictionary& m)
{
    QMap<QString, QString> out;
    const VariantArray keys = m.Keys();
    for (qint32 i = keys.lBound(); i <= keys.uBound(); ++i) {
        const Variant key = keys(i);
        const QString name =
            key.isString() ? QLatin1Char('"') + key.toString() + QLatin1Char('"') : QLatin1Char('#') + key.toString();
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

}  // namespace quillo::test

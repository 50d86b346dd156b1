#pragma once
// What the MLA library's tests share: an MLA entry object with the error
// layer's reports recorded, and readable forms of the builder's instructions
// and of a metadata dictionary.
#include "paper/builder/KwPPage.h"
#include "platform/automation/Dictionary.h"
#include "styles/mla/Main2.h"
#include "tests/support/FakeErrorReport.h"

#include <gtest/gtest.h>

#include <QMap>
#include <QStringList>

namespace quillo::test {

// An instruction as the builder page records it: its code, U+0008, its text.
inline QString instr(int code, const QString& param = {}) { return QString::number(code) + QChar(0x0008) + param; }

inline QStringList recorded(const builder::KwPPage& p)
{
    QStringList out;
    for (qint16 i = 1; i <= p.instructionCount(); ++i)
        out << p.instruction(i);
    return out;
}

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

struct MlaFixture : ::testing::Test {
    FakeErrorReport::Installation errors;
    std::shared_ptr<mla::Main2> style = std::make_shared<mla::Main2>();

    QStringList questions() const
    {
        QStringList out;
        for (const auto& q : errors->questions)
            out << QStringLiteral("%1 %2 in %3").arg(q.number).arg(q.description, q.procedure);
        return out;
    }
};

}  // namespace quillo::test

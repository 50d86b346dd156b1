#pragma once
// What the AMA library's tests share: an AMA entry object with the error
// layer's reports recorded, and the items of the arrays the style fills.
#include "platform/automation/Variant.h"
#include "styles/ama/Main2.h"
#include "tests/support/FakeErrorReport.h"

#include <gtest/gtest.h>

#include <QList>
#include <QString>
#include <QStringList>

// QStrings in failure messages as their text.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace quillo::test {

template <class T>
QList<T> amaItemsOf(const Array<T>& a)
{
    QList<T> out;
    if (a.hasStorage())
        for (qint32 i = a.lBound(); i <= a.uBound(); ++i)
            out << a(i);
    return out;
}

struct AmaFixture : ::testing::Test {
    FakeErrorReport::Installation errors;
    std::shared_ptr<ama::Main2> style = std::make_shared<ama::Main2>();

    // The error layer's reports, one to a line, for a failure message.
    std::string reports() const
    {
        QStringList out;
        for (const auto& q : errors->questions)
            out << QStringLiteral("%1 %2 in %3").arg(q.number).arg(q.description, q.procedure);
        return out.join(QLatin1Char('\n')).toStdString();
    }
};

}  // namespace quillo::test

#pragma once
// What the Turabian tests share: the style's paper fixture over a Turabian
// entry object, today pinned for the title pages' dates.
#include "platform/automation/VbDate.h"
#include "styles/turabian/Main2.h"
#include "styles/turabian/Sequence.h"
#include "styles/turabian/TitlePage.h"
#include "tests/paper/builder/StyleSkeletonFixture.h"

#include <QMap>

namespace quillo::test {

inline const QString CR = QStringLiteral("\r");
inline const QString CRLF = QStringLiteral("\r\n");
inline QString returns(int n) { return instr(0, QString(n, QLatin1Char('\r'))); }

struct TurabianFixture : StyleSkeletonFixture<turabian::Main2> {
    // Today for the title pages' dates.
    vb::ScopedNow now{QDateTime(QDate(2026, 3, 5), QTime(10, 0))};
};

template <class T>
QList<T> listOf(const Array<T>& a)
{
    QList<T> out;
    if (a.hasStorage())
        for (qint32 i = a.lBound(); i <= a.uBound(); ++i)
            out << a(i);
    return out;
}

}  // namespace quillo::test

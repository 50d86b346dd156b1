#pragma once
// Every text of 1 to maxLength units drawn from units, shortest first: the
// inputs of the tests that compare a reading done in place with the long
// way over all short texts.
#include <QString>
#include <QStringList>

namespace quillo::test {

inline QStringList everyShortText(const QString& units, int maxLength)
{
    QStringList texts;
    QStringList shorter{QString()};
    for (int length = 1; length <= maxLength; ++length) {
        QStringList longer;
        for (const QString& text : shorter)
            for (QChar unit : units)
                longer << text + unit;
        texts << longer;
        shorter = longer;
    }
    return texts;
}

}  // namespace quillo::test

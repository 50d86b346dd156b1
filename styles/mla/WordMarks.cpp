#include "styles/mla/WordMarks.h"

#include <QRegularExpression>

namespace quillo::mla {

namespace {

bool beginsWord(const QString& str, qsizetype at) { return at == 0 || str.at(at - 1).unicode() < 33; }

}  // namespace

QString withCurlyPartQuotes(const QString& str)
{
    const QChar open(0x201C);
    const QChar close(0x201D);
    if (str.contains(open) || str.contains(close))
        return str;
    static const QString ends = QStringLiteral(".,?!");
    for (qsizetype at = str.indexOf(QLatin1Char('"')); at >= 0; at = str.indexOf(QLatin1Char('"'), at + 1)) {
        if (!beginsWord(str, at))
            continue;
        const qsizetype end = str.indexOf(QLatin1Char('"'), at + 1);
        if (end < 0)
            return str;
        const bool closes =
            end > at + 1 && ends.contains(str.at(end - 1)) && (end + 1 == str.size() || str.at(end + 1).unicode() < 33);
        if (!closes) {
            at = end;
            continue;
        }
        QString curly = str;
        curly[at] = open;
        curly[end] = close;
        return curly;
    }
    return str;
}

bool cutAtLastMark(QString& str, const QString& marker)
{
    for (qsizetype at = str.lastIndexOf(marker); at >= 0; at = at > 0 ? str.lastIndexOf(marker, at - 1) : -1) {
        if (beginsWord(str, at)) {
            while (at > 0 && str.at(at - 1).unicode() < 33)
                --at;
            str.truncate(at);
            return true;
        }
    }
    return false;
}

qsizetype firstMarkAt(const QString& str, const QString& marker)
{
    for (qsizetype at = str.indexOf(marker); at >= 0; at = str.indexOf(marker, at + 1)) {
        if (beginsWord(str, at))
            return at;
    }
    return -1;
}

QString withoutMonthPeriods(const QString& str)
{
    static const QRegularExpression dated(
        QStringLiteral(R"((\b\d{1,2} (Jan|Feb|Mar|Apr|Aug|Sept|Sep|Oct|Nov|Dec))\. (?=\d{4}\b))"));
    if (!str.contains(QLatin1Char('.')))
        return str;
    QString text = str;
    return text.replace(dated, QStringLiteral("\\1 "));
}

QString withMonthPeriods(const QString& date)
{
    static const QRegularExpression dated(
        QStringLiteral(R"(^(\d{1,2} (Jan|Feb|Mar|Apr|Aug|Sept|Sep|Oct|Nov|Dec)) (\d{4})$)"));
    QString text = date;
    return text.replace(dated, QStringLiteral("\\1. \\3"));
}

}  // namespace quillo::mla

#include "styles/interface/EntrySentences.h"

#include <QRegularExpression>

namespace quillo::styles {

namespace {

bool isAsciiDigitAt(const QString& text, qsizetype at)
{
    return at >= 0 && at < text.size() && text.at(at) >= u'0' && text.at(at) <= u'9';
}

}  // namespace

bool isDecimalPoint(const QString& text, qsizetype at)
{
    return at >= 0 && at < text.size() && text.at(at) == u'.' && isAsciiDigitAt(text, at - 1) &&
           isAsciiDigitAt(text, at + 1);
}

QStringList entrySentences(const QString& text)
{
    QStringList out;
    qsizetype from = 0;
    for (qsizetype at = firstEntryPeriod(text); at >= 0; at = firstEntryPeriod(text, at + 1)) {
        out << text.mid(from, at - from);
        from = at + 1;
    }
    out << text.mid(from);
    return out;
}

QStringList entryTitleSentences(const QString& text)
{
    static const QRegularExpression mark(QStringLiteral("(?<=[?!]) "));
    QStringList out;
    for (const QString& piece : entrySentences(text))
        out << piece.split(mark);
    return out;
}

qsizetype firstEntryPeriod(const QString& text, qsizetype from)
{
    for (qsizetype at = text.indexOf(u'.', from); at >= 0; at = text.indexOf(u'.', at + 1))
        if (!isDecimalPoint(text, at))
            return at;
    return -1;
}

qsizetype lastEntryPeriod(const QString& text, qsizetype before)
{
    qsizetype at = before < 0 ? text.size() - 1 : before - 1;
    for (; at >= 0; --at)
        if (text.at(at) == u'.' && !isDecimalPoint(text, at))
            return at;
    return -1;
}

}  // namespace quillo::styles

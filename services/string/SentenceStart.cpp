#include "services/string/SentenceStart.h"

#include <QStringList>

namespace kwstring {

namespace {

// A paragraph mark, a manual line break, a page or section break.
bool isBreak(QChar c) { return c == QChar(13) || c == QChar(11) || c == QChar(12); }

bool isClosing(QChar c)
{
    return c == QLatin1Char('"') || c == QLatin1Char('\'') || c == QLatin1Char(')') || c == QLatin1Char(']') ||
           c == QChar(0x201D) || c == QChar(0x2019);
}

// The short forms whose period ends no sentence, compared without case.
bool isShortForm(QStringView word)
{
    static const QStringList forms{
        QStringLiteral("al"),  QStringLiteral("ed"),   QStringLiteral("eds"), QStringLiteral("trans"),
        QStringLiteral("vol"), QStringLiteral("vols"), QStringLiteral("p"),   QStringLiteral("pp"),
        QStringLiteral("Dr"),  QStringLiteral("St"),   QStringLiteral("Mr"),  QStringLiteral("Mrs"),
        QStringLiteral("Ms"),  QStringLiteral("Prof"), QStringLiteral("Jr"),  QStringLiteral("Sr"),
        QStringLiteral("no"),  QStringLiteral("ch"),   QStringLiteral("cf"),  QStringLiteral("vs"),
        QStringLiteral("rev"),
    };
    for (const QString& form : forms)
        if (word.compare(form, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// Whether the period at `dot` closes a word that is an initial or a short
// form. A number is a word like others: "written in 1816. The novel" ends a
// sentence.
bool periodOfAShortForm(QStringView text, qsizetype dot)
{
    qsizetype from = dot;
    while (from > 0 && !text.at(from - 1).isSpace() && text.at(from - 1) != QLatin1Char('(') &&
           text.at(from - 1) != QChar(0x201C) && text.at(from - 1) != QLatin1Char('"'))
        --from;
    const QStringView word = text.mid(from, dot - from);
    if (word.isEmpty())
        return false;
    // An initial: one letter, also after another initial ("J.-P.", "e.g.").
    const bool joined = word.size() >= 2 &&
                        (word.at(word.size() - 2) == QLatin1Char('.') || word.at(word.size() - 2) == QLatin1Char('-'));
    if (word.back().isLetter() && (word.size() == 1 || joined))
        return true;
    return isShortForm(word);
}

}  // namespace

qsizetype sentenceStart(QStringView text)
{
    for (qsizetype i = text.size() - 1; i >= 0; --i) {
        const QChar c = text.at(i);
        if (isBreak(c))
            return i + 1;
        if (!c.isSpace())
            continue;
        // A blank: does a sentence end before it?
        qsizetype mark = i - 1;
        while (mark >= 0 && isClosing(text.at(mark)))
            --mark;
        if (mark < 0)
            continue;
        const QChar end = text.at(mark);
        if (end != QLatin1Char('.') && end != QLatin1Char('?') && end != QLatin1Char('!'))
            continue;
        if (end == QLatin1Char('.') && periodOfAShortForm(text, mark))
            continue;
        qsizetype next = i + 1;
        while (next < text.size() && text.at(next).isSpace())
            ++next;
        // "'Who am I?' asks the creature": a word in lower case goes on the
        // sentence.
        if (next < text.size() && text.at(next).isLower())
            continue;
        return next;
    }
    return 0;
}

}  // namespace kwstring

#include "styles/turabian/ShortTitle.h"

#include <QRegularExpression>
#include <QStringList>

namespace quillo::turabian {

namespace {

constexpr qsizetype kMostWords = 4;

bool isArticle(const QString& word)
{
    for (const char* article : {"a", "an", "the"})
        if (word.compare(QLatin1String(article), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// Words that open a phrase of their own: a short title ends before one of
// them rather than keep half of its phrase ("Printing Revolution", not
// "Printing Revolution in Early"). "of" binds its phrase to the word before
// it and is no such cut.
bool opensPhrase(const QString& word)
{
    static const char* const words[] = {"about",  "after",   "against", "among",  "and",   "as",      "at",
                                        "before", "between", "by",      "during", "for",   "from",    "in",
                                        "into",   "on",      "or",      "over",   "since", "through", "to",
                                        "toward", "towards", "under",   "upon",   "with",  "within",  "without"};
    for (const char* w : words)
        if (word.compare(QLatin1String(w), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

bool isLittleWord(const QString& word)
{
    return isArticle(word) || opensPhrase(word) || word.compare(QLatin1String("of"), Qt::CaseInsensitive) == 0;
}

QStringList wordsOf(const QString& text)
{
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    return text.trimmed().split(blanks, Qt::SkipEmptyParts);
}

}  // namespace

QString shortTitle(const QString& title)
{
    if (wordsOf(title).size() <= kMostWords)
        return title;
    QString main = title;
    if (const qsizetype colon = main.indexOf(QLatin1Char(':')); colon > 0)
        main.truncate(colon);
    QStringList words = wordsOf(main);
    if (words.size() > 1 && isArticle(words.first()))
        words.removeFirst();
    if (words.size() > kMostWords) {
        words = words.mid(0, kMostWords);
        for (qsizetype i = words.size() - 1; i >= 1; --i) {
            if (opensPhrase(words.at(i))) {
                words = words.mid(0, i);
                break;
            }
        }
    }
    while (words.size() > 1 && isLittleWord(words.last()))
        words.removeLast();
    QString result = words.join(QLatin1Char(' '));
    // A comma or other mark the cut left at the end goes with the rest.
    while (!result.isEmpty() && (result.back() == QLatin1Char(',') || result.back() == QLatin1Char(';')))
        result.chop(1);
    return result.isEmpty() ? title : result;
}

}  // namespace quillo::turabian

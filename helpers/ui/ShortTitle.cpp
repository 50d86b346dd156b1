#include "helpers/ui/ShortTitle.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>

namespace quillo {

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
    static const char* const words[] = {"about",  "after",   "against", "among",      "and",    "as",      "at",
                                        "before", "between", "by",      "during",     "for",    "from",    "in",
                                        "across", "along",   "beyond",  "throughout", "into",   "on",      "or",
                                        "over",   "since",   "through", "to",         "toward", "towards", "under",
                                        "upon",   "with",    "within",  "without"};
    for (const char* w : words)
        if (word.compare(QLatin1String(w), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// The little words of the other languages a title is typed in: a cut
// falls before one of them too, and a short title never ends on one ("Le
// petit livre", not "Le petit livre de").
bool isForeignLittleWord(const QString& word)
{
    static const char* const words[] = {"à",   "au",  "aux",  "con", "dans", "das", "de",  "del", "della", "der", "des",
                                        "di",  "du",  "el",   "en",  "et",   "für", "il",  "la",  "las",   "le",  "les",
                                        "los", "mit", "para", "por", "pour", "sur", "und", "von", "y",     "zu"};
    for (const char* w : words)
        if (word.compare(QString::fromUtf8(w), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// A word cut short at its hyphen waits for the word that completes it
// ("Alpha-, Beta-, and Gamma-Ray"): no short title ends on it.
bool isUnfinished(const QString& word)
{
    static const QRegularExpression hanging(QStringLiteral("-[,;]?$"));
    return hanging.match(word).hasMatch();
}

bool isLittleWord(const QString& word)
{
    return isUnfinished(word) || isArticle(word) || opensPhrase(word) ||
           word.compare(QLatin1String("of"), Qt::CaseInsensitive) == 0 || isForeignLittleWord(word);
}

// Whether a short title may end after `last` when `next` follows: before a
// little word or after a mark that closes a phrase. Between two other words
// the cut would fall inside a name or a phrase ("Complete Works of Edgar",
// "Neural Network Design and").
bool closesPhrase(const QString& word)
{
    static const QString closing = QStringLiteral(",;\u2014");
    return closing.contains(word.back());
}

bool endsPhrase(const QString& last, const QString& next) { return isLittleWord(next) || closesPhrase(last); }

QStringList wordsOf(const QString& text)
{
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    return text.trimmed().split(blanks, Qt::SkipEmptyParts);
}

// How many of the first words hold at most kMostWords words other than
// articles and the first parts of a compound ("Masque of the Red Death" and
// "Alpha-, Beta-, and Gamma-Ray Spectroscopy" are four words long).
qsizetype longestRun(const QStringList& words)
{
    qsizetype counted = 0;
    qsizetype n = 0;
    for (; n < words.size(); ++n) {
        if (!isArticle(words.at(n)) && !isUnfinished(words.at(n)) && ++counted > kMostWords)
            break;
    }
    return n;
}

// The mark of a reply or a forwarded message that opens a posted message's
// subject ("Re: Disputed Estimates of IQ"): it is no main title, and the
// short title keeps it before the key words of the subject.
bool isReplyMark(const QString& text)
{
    for (const char* mark : {"re", "fw", "fwd"})
        if (text.compare(QLatin1String(mark), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

}  // namespace

QString shortTitle(const QString& title)
{
    if (const qsizetype colon = title.indexOf(QLatin1Char(':')); colon > 0 && isReplyMark(title.left(colon).trimmed()))
        return title.left(colon + 1) + QLatin1Char(' ') + shortTitle(title.mid(colon + 1).trimmed());
    if (wordsOf(title).size() <= kMostWords)
        return title;
    QString main = title;
    if (const qsizetype colon = main.indexOf(QLatin1Char(':')); colon > 0)
        main.truncate(colon);
    // A double title's second part ("Walden; or, Life in the Woods") is left
    // out as a subtitle is.
    static const QRegularExpression doubleTitle(QStringLiteral(";\\s+or\\b"),
                                                QRegularExpression::CaseInsensitiveOption);
    if (const QRegularExpressionMatch m = doubleTitle.match(main); m.hasMatch() && m.capturedStart() > 0)
        main.truncate(m.capturedStart());
    QStringList words = wordsOf(main);
    if (words.size() > 1 && isArticle(words.first()))
        words.removeFirst();
    // The longest run of up to four words from the start that ends on a key
    // word where a phrase ends; where no phrase ends that soon, the first
    // four words without the little words at their end.
    const qsizetype most = longestRun(words);
    qsizetype kept = 0;
    for (qsizetype n = most; n >= 1 && kept == 0; --n)
        if (!isLittleWord(words.at(n - 1)) && (n == words.size() || endsPhrase(words.at(n - 1), words.at(n))))
            kept = n;
    // Where no phrase ends that soon but a mark or the main title ends
    // the next word, the short title runs on to it rather than break the phrase ("Evanston
    // Public Library Strategic Plan", the manual's own short title of
    // "Evanston Public Library Strategic Plan, 2000-2010").
    if (kept == 0 && most < words.size() && !isLittleWord(words.at(most)) &&
        (most + 1 == words.size() || closesPhrase(words.at(most))))
        kept = most + 1;
    if (kept == 0) {
        kept = most;
        while (kept > 1 && isLittleWord(words.at(kept - 1)))
            --kept;
    }
    QString result = words.mid(0, kept).join(QLatin1Char(' '));
    // A comma or other mark the cut left at the end goes with the rest.
    while (!result.isEmpty() && (result.back() == QLatin1Char(',') || result.back() == QLatin1Char(';') ||
                                 result.back() == QChar(0x2014) || result.back().isSpace()))
        result.chop(1);
    return result.isEmpty() ? title : result;
}

}  // namespace quillo

#include "helpers/ui/CommonTestingFunctions.h"

#include "platform/automation/VbConvert.h"
#include "platform/automation/VbDate.h"
#include "services/string/KwString.h"

#include <QHash>
#include <QRegularExpression>

namespace quillo::CommonTestingFunctions {

namespace {

QStringView trimmedOfBlanks(QStringView s)
{
    while (s.startsWith(QLatin1Char(' ')))
        s = s.mid(1);
    while (s.endsWith(QLatin1Char(' ')))
        s.chop(1);
    return s;
}

}  // namespace

bool isInitial(const QString& str)
{
    if (str.isEmpty())
        return false;
    kwstring::Main2& strings = kwstring::instance();
    if (!strings.endsWith(str, QStringLiteral(".")))
        return str.size() <= 2 && str == str.toUpper();
    // The pieces between the periods, trimmed of blanks, the empty ones
    // left out (the first piece as it stands when all are empty), as the
    // string functions' parseString cuts them: each is one letter, or
    // begins with a hyphen ("J.-P.").
    auto longWord = [](QStringView piece) { return piece.size() >= 2 && !piece.startsWith(QLatin1Char('-')); };
    bool anyKept = false;
    for (const QStringView piece : QStringView(str).tokenize(QLatin1Char('.'))) {
        const QStringView word = trimmedOfBlanks(piece);
        if (word.isEmpty())
            continue;
        anyKept = true;
        if (longWord(word))
            return false;
    }
    return anyKept || !longWord(QStringView(str).left(str.indexOf(QLatin1Char('.'))));
}

bool endsInInitialOfLaterName(const QString& namesBeforePeriod)
{
    const QString lastWord = namesBeforePeriod.section(QLatin1Char(' '), -1);
    if (lastWord.size() != 1 || !lastWord.at(0).isUpper())
        return false;
    const QStringList names = namesBeforePeriod.split(QStringLiteral(", "));
    const QStringList words = names.last().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.size() < 2)
        return false;
    return names.size() >= 3 || words.contains(QLatin1String("and")) || words.contains(QLatin1String("&"));
}

bool isRomanNumeral(QString roman)
{
    if (roman.isEmpty())
        return false;
    roman = roman.toUpper();
    for (QChar c : roman) {
        if (!QStringLiteral("IVXLCDM").contains(c))
            return false;
    }
    return true;
}

bool isCapitalized(const QString& str)
{
    if (str.isEmpty())
        return false;
    return qint16(str.at(0).unicode()) < 97;
}

// ---- Web addresses -----------------------------------------------------------

bool hasScheme(const QString& site)
{
    if (site.startsWith(QStringLiteral("news:"), Qt::CaseInsensitive))
        return true;
    const auto isAsciiLetter = [](QChar c) {
        return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
    };
    if (site.isEmpty() || !isAsciiLetter(site.at(0)))
        return false;
    qsizetype i = 1;
    while (i < site.size()) {
        const QChar c = site.at(i);
        if (!isAsciiLetter(c) && !(c >= QLatin1Char('0') && c <= QLatin1Char('9')) && c != QLatin1Char('+') &&
            c != QLatin1Char('-') && c != QLatin1Char('.'))
            break;
        ++i;
    }
    return site.mid(i, 3) == QStringLiteral("://");
}

QString webAddress(const QString& site)
{
    static const QString doiLabel = QStringLiteral("doi:");
    if (site.isEmpty() || hasScheme(site))
        return site;
    if (site.startsWith(doiLabel, Qt::CaseInsensitive))
        return doiLabel + site.mid(doiLabel.size()).trimmed();
    // "10." and the registrant's digits (dots between them), then "/".
    static const QRegularExpression doi(QStringLiteral(R"(^10\.\d+(\.\d+)*/\S)"));
    if (doi.match(site).hasMatch())
        return doiLabel + site;
    return QStringLiteral("http://") + site;
}

bool isDoiAddress(const QString& site)
{
    static const QRegularExpression resolver(QStringLiteral(R"(^(?:https?://)?(?:dx\.)?doi\.org/10\.)"),
                                             QRegularExpression::CaseInsensitiveOption);
    const QString trimmed = site.trimmed();
    return webAddress(trimmed).startsWith(QStringLiteral("doi:")) || resolver.match(trimmed).hasMatch();
}

QStringList splitAtWebAddress(const QString& text)
{
    const QString plainScheme = QStringLiteral("http://");
    const QString secureScheme = QStringLiteral("https://");
    const qsizetype plain = text.indexOf(plainScheme, 0, Qt::CaseInsensitive);
    const qsizetype secure = text.indexOf(secureScheme, 0, Qt::CaseInsensitive);
    const bool isSecure = secure >= 0 && (plain < 0 || secure < plain);
    const qsizetype at = isSecure ? secure : plain;
    // The scheme as written: its first exact occurrence is the one found.
    const QString scheme = at < 0 ? plainScheme : text.mid(at, isSecure ? secureScheme.size() : plainScheme.size());
    QStringList pair = kwstring::instance().parseString(text, scheme, 2).values();
    if (isSecure && !pair[1].isEmpty())
        pair[1] = scheme + pair[1];
    return pair;
}

// ---- Months, seasons and dates ---------------------------------------------

bool isMonth(const QString& possibleMonth)
{
    if (vb::IsNumeric(Variant(possibleMonth)))
        return false;
    const auto date = vb::parseDate(possibleMonth + QStringLiteral(" 1"));
    return date && vb::IsNumeric(Variant(vb::formatDate(*date, QStringLiteral("m"))));
}

bool isSeason(QString& possibleSeason)
{
    static const QStringList seasons[3] = {
        {QStringLiteral("Spring"), QStringLiteral("Summer"), QStringLiteral("Fall"), QStringLiteral("Winter")},
        {QStringLiteral("Spr"), QStringLiteral("Sum"), QStringLiteral("Fal"), QStringLiteral("Win")},
        {QStringLiteral("Sp"), QStringLiteral("S"), QStringLiteral("F"), QStringLiteral("W")},
    };
    for (const QStringList& list : seasons) {
        for (qsizetype i = 0; i < list.size(); ++i) {
            if (list[i].compare(possibleSeason, Qt::CaseInsensitive) == 0) {
                possibleSeason = seasons[0][i];
                return true;
            }
        }
    }
    return false;
}

QString convertToLongMonthNameIfNecessary(const QString& str)
{
    static const QHash<QString, QString> months = [] {
        // Short form, full name.
        static const std::pair<const char*, const char*> table[] = {
            {"ja", "January"},     {"jan", "January"},  {"fe", "February"}, {"feb", "February"}, {"ma", "March"},
            {"mar", "March"},      {"a", "April"},      {"ap", "April"},    {"apr", "April"},    {"m", "May"},
            {"j", "June"},         {"jn", "June"},      {"jun", "June"},    {"jl", "July"},      {"ju", "July"},
            {"jul", "July"},       {"au", "August"},    {"aug", "August"},  {"se", "September"}, {"sep", "September"},
            {"sept", "September"}, {"o", "October"},    {"oc", "October"},  {"oct", "October"},  {"n", "November"},
            {"no", "November"},    {"nov", "November"}, {"d", "December"},  {"de", "December"},  {"dec", "December"},
        };
        QHash<QString, QString> map;
        for (auto [key, name] : table)
            map.insert(QString::fromLatin1(key), QString::fromLatin1(name));
        return map;
    }();
    return months.value(str.toLower(), str);
}

QString FormatDate(const QString& Text, const QString& formatString)
{
    QStringList words = kwstring::instance().parseString(Text, QStringLiteral(" "), -1).values();
    QString pattern = formatString;
    if (words.size() == 2) {
        // A month and a year: the pattern loses its day, for this call only,
        // and the comma that followed the day: "March 2018", never "March,
        // 2018" (Chicago 16, 6.38); a comma before the month stays ("2018,
        // March").
        static const QRegularExpression day(QStringLiteral("d+,?"), QRegularExpression::CaseInsensitiveOption);
        pattern.remove(day);
        pattern = pattern.simplified();
        pattern.replace(QStringLiteral(" ,"), QStringLiteral(","));
    }
    for (QString& word : words)
        word = convertToLongMonthNameIfNecessary(word);
    const QString joined = words.join(QLatin1Char(' '));
    // Only a date with a year of its own is formatted: a day and month alone
    // would take this year, which the reference never said.
    const auto date = vb::parseDateWithOwnYear(joined);
    if (!date)
        return joined;
    QString formatted = vb::formatDate(*date, pattern);
    FormatForMLA(formatted, pattern);
    return formatted;
}

void FormatForMLA(QString& str, const QString& formatString)
{
    if (formatString.contains(QLatin1String("mmmm")) || !formatString.contains(QLatin1String("mmm")))
        return;
    static const std::pair<const char*, const char*> forms[] = {
        {"Jan", "Jan."}, {"Feb", "Feb."},  {"Mar", "Mar."}, {"Apr", "Apr."}, {"Jun", "June"}, {"Jul", "July"},
        {"Aug", "Aug."}, {"Sep", "Sept."}, {"Oct", "Oct."}, {"Nov", "Nov."}, {"Dec", "Dec."},
    };
    for (auto [abbreviation, form] : forms)
        str.replace(QLatin1String(abbreviation), QLatin1String(form));
}

bool isPartPageRange(const QString& page)
{
    static const QRegularExpression range(
        QStringLiteral("(^|[^0-9A-Za-z])([0-9]+|[ivxlcdm]+|[IVXLCDM]+)\\s*[-\u2013\u2014]+\\s*([0-9]+|[ivxlcdm]+|["
                       "IVXLCDM]+)($|[^0-9A-Za-z])"));
    return range.match(page).hasMatch();
}

}  // namespace quillo::CommonTestingFunctions

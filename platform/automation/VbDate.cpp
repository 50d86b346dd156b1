#include "platform/automation/VbDate.h"

#include "platform/automation/VbConvert.h"

#include <array>
#include <cctype>
#include <cmath>

namespace quillo::vb {

namespace {

constexpr qint64 SecondsPerDay = 86400;
// Julian day of 1899-12-30, day 0 of VB's dates.
const qint64 BaseJulianDay = QDate(1899, 12, 30).toJulianDay();
// Serials of 100-01-01 and of 9999-12-31, the ends of VB's Date range.
constexpr double MinSerial = -657434.0;
constexpr double MaxSerial = 2958465.99999999;

const std::array<const char*, 12> MonthNames = {"January", "February", "March",     "April",   "May",      "June",
                                                "July",    "August",   "September", "October", "November", "December"};
const std::array<const char*, 7> DayNames = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                             "Thursday", "Friday", "Saturday"};

thread_local std::optional<QDateTime> injectedNow;

qint64 floorDiv(qint64 a, qint64 b)
{
    qint64 q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0)))
        --q;
    return q;
}

qint64 floorMod(qint64 a, qint64 b) { return a - floorDiv(a, b) * b; }

DateValue fromDaysAndSeconds(qint64 days, qint64 seconds)
{
    const double t = double(seconds) / SecondsPerDay;
    return DateValue{days >= 0 ? double(days) + t : double(days) - t};
}

int twoDigitYear(int year) { return year < 30 ? 2000 + year : 1900 + year; }

bool validYear(int year) { return year >= 100 && year <= 9999; }

}  // namespace

// ---------------------------------------------------------------------------

DateParts dateParts(DateValue date)
{
    const double s = date.serial;
    if (!std::isfinite(s) || s < MinSerial - 1 || s > MaxSerial + 1)
        throw Error::overflow();
    const double whole = std::trunc(s);
    qint64 seconds = std::llround(std::fabs(s - whole) * SecondsPerDay);
    QDate day = QDate::fromJulianDay(BaseJulianDay + qint64(whole));
    if (seconds >= SecondsPerDay) {
        seconds -= SecondsPerDay;
        day = day.addDays(1);
    }
    DateParts p;
    p.year = day.year();
    p.month = day.month();
    p.day = day.day();
    p.hour = int(seconds / 3600);
    p.minute = int(seconds / 60 % 60);
    p.second = int(seconds % 60);
    return p;
}

DateValue dateFromParts(const DateParts& p)
{
    const QDate day(p.year, p.month, p.day);
    if (!day.isValid() || !validYear(p.year) || p.hour < 0 || p.hour > 23 || p.minute < 0 || p.minute > 59 ||
        p.second < 0 || p.second > 59)
        throw Error::invalidProcedureCall();
    return fromDaysAndSeconds(day.toJulianDay() - BaseJulianDay, p.hour * 3600 + p.minute * 60 + p.second);
}

DateValue fromQDate(QDate date)
{
    if (!date.isValid() || !validYear(date.year()))
        throw Error::overflow();
    return DateValue{double(date.toJulianDay() - BaseJulianDay)};
}

DateValue fromQDateTime(const QDateTime& dateTime)
{
    const QDate d = dateTime.date();
    if (!d.isValid() || !validYear(d.year()))
        throw Error::overflow();
    const QTime t = dateTime.time();
    return fromDaysAndSeconds(d.toJulianDay() - BaseJulianDay, t.hour() * 3600 + t.minute() * 60 + t.second());
}

QDateTime toQDateTime(DateValue date)
{
    const DateParts p = dateParts(date);
    return QDateTime(QDate(p.year, p.month, p.day), QTime(p.hour, p.minute, p.second));
}

// ---------------------------------------------------------------------------

QDateTime currentDateTime() { return injectedNow ? *injectedNow : QDateTime::currentDateTime(); }

ScopedNow::ScopedNow(QDateTime now) : previous_(injectedNow) { injectedNow = std::move(now); }

ScopedNow::~ScopedNow() { injectedNow = previous_; }

DateValue Now() { return fromQDateTime(currentDateTime()); }

DateValue Date() { return fromQDate(currentDateTime().date()); }

DateValue Time()
{
    const QTime t = currentDateTime().time();
    return fromDaysAndSeconds(0, t.hour() * 3600 + t.minute() * 60 + t.second());
}

DateValue DateSerial(int year, int month, int day)
{
    if (year >= 0 && year < 100)
        year = twoDigitYear(year);
    const qint64 m0 = qint64(month) - 1;
    const qint64 y = year + floorDiv(m0, 12);
    if (y < 0 || y > 20000)
        throw Error::invalidProcedureCall();
    const QDate first(int(y), int(floorMod(m0, 12)) + 1, 1);
    const QDate result = first.addDays(qint64(day) - 1);
    if (!result.isValid() || !validYear(result.year()))
        throw Error::invalidProcedureCall();
    return DateValue{double(result.toJulianDay() - BaseJulianDay)};
}

DateValue TimeSerial(int hour, int minute, int second)
{
    const qint64 total = qint64(hour) * 3600 + qint64(minute) * 60 + second;
    const qint64 days = floorDiv(total, SecondsPerDay);
    if (days < qint64(MinSerial) || days > qint64(MaxSerial))
        throw Error::overflow();
    return fromDaysAndSeconds(days, floorMod(total, SecondsPerDay));
}

int Year(const Variant& v) { return dateParts(CDate(v)).year; }
int Month(const Variant& v) { return dateParts(CDate(v)).month; }
int Day(const Variant& v) { return dateParts(CDate(v)).day; }
int Hour(const Variant& v) { return dateParts(CDate(v)).hour; }
int Minute(const Variant& v) { return dateParts(CDate(v)).minute; }
int Second(const Variant& v) { return dateParts(CDate(v)).second; }

int Weekday(const Variant& v, int firstDayOfWeek)
{
    if (firstDayOfWeek < 1 || firstDayOfWeek > 7)
        throw Error::invalidProcedureCall();
    const DateParts p = dateParts(CDate(v));
    const int sundayBased = QDate(p.year, p.month, p.day).dayOfWeek() % 7 + 1;  // Sunday 1 ... Saturday 7
    return int(floorMod(sundayBased - firstDayOfWeek, 7)) + 1;
}

QString MonthName(int month, bool abbreviate)
{
    if (month < 1 || month > 12)
        throw Error::invalidProcedureCall();
    const QString name = QString::fromLatin1(MonthNames[month - 1]);
    return abbreviate ? name.left(3) : name;
}

QString WeekdayName(int weekday, bool abbreviate, int firstDayOfWeek)
{
    if (weekday < 1 || weekday > 7 || firstDayOfWeek < 1 || firstDayOfWeek > 7)
        throw Error::invalidProcedureCall();
    const QString name = QString::fromLatin1(DayNames[(weekday - 1 + firstDayOfWeek - 1) % 7]);
    return abbreviate ? name.left(3) : name;
}

// ---------------------------------------------------------------------------
// Reading dates.

namespace {

struct Token {
    enum Kind { Number, Month, AmPm, Colon } kind;
    int value = 0;   // the number, the month (1-12), or 0 for AM and 1 for PM
    int digits = 0;  // digits of a number
};

// The month a word names: a full English name or its first three or more
// letters.
// Whether a lower-case word is the start of an English name (at least
// three letters), compared against the Latin-1 name without building strings.
bool isPrefixOfName(QStringView lower, const char* name)
{
    qsizetype i = 0;
    for (; i < lower.size() && name[i] != '\0'; ++i)
        if (lower[i] != QLatin1Char(char(std::tolower(static_cast<unsigned char>(name[i])))))
            return false;
    return i == lower.size();
}

int monthOfWord(const QString& lower)
{
    if (lower.size() < 3)
        return 0;
    for (int m = 0; m < 12; ++m)
        if (isPrefixOfName(lower, MonthNames[m]))
            return m + 1;
    return 0;
}

bool isDayName(const QString& lower)
{
    if (lower.size() < 3)
        return false;
    for (const char* d : DayNames)
        if (isPrefixOfName(lower, d))
            return true;
    return false;
}

bool tokenize(const QString& text, QList<Token>& tokens)
{
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n;) {
        const QChar c = text[i];
        if (c == u' ' || c == u'\t' || c == u',' || c == u'/' || c == u'-' || c == u'.') {
            ++i;
        } else if (c == u':') {
            tokens.append(Token{Token::Colon});
            ++i;
        } else if (c >= u'0' && c <= u'9') {
            qsizetype j = i;
            while (j < n && text[j] >= u'0' && text[j] <= u'9')
                ++j;
            if (j - i > 4)
                return false;
            tokens.append(Token{Token::Number, text.mid(i, j - i).toInt(), int(j - i)});
            i = j;
        } else if (c.isLetter()) {
            qsizetype j = i;
            while (j < n && text[j].isLetter())
                ++j;
            const QString word = text.mid(i, j - i).toLower();
            i = j;
            if (word == u"am" || word == u"a")
                tokens.append(Token{Token::AmPm, 0});
            else if (word == u"pm" || word == u"p")
                tokens.append(Token{Token::AmPm, 1});
            else if (int m = monthOfWord(word))
                tokens.append(Token{Token::Month, m});
            else if (!isDayName(word))
                return false;
        } else {
            return false;
        }
    }
    return true;
}

bool yearLike(const Token& t) { return t.digits >= 3 || t.value > 31; }

int fullYear(const Token& t) { return t.digits <= 2 ? twoDigitYear(t.value) : t.value; }

bool validDate(int y, int m, int d) { return validYear(y) && QDate(y, m, d).isValid(); }

}  // namespace

std::optional<DateValue> parseDate(const QString& text, const QDateTime& now)
{
    // A date has a handful of tokens: room for them at once.
    QList<Token> all;
    all.reserve(8);
    if (!tokenize(text, all) || all.isEmpty())
        return std::nullopt;

    // Take the time out first: h:mm[:ss] [AM|PM], or h AM|PM.
    bool hasTime = false;
    int hour = 0, minute = 0, second = 0;
    QList<Token> dateTokens;
    dateTokens.reserve(all.size());
    for (qsizetype i = 0; i < all.size(); ++i) {
        const Token& t = all[i];
        const bool colonNext = i + 1 < all.size() && all[i + 1].kind == Token::Colon;
        const bool ampmNext = i + 1 < all.size() && all[i + 1].kind == Token::AmPm;
        if (t.kind == Token::Number && (colonNext || ampmNext)) {
            if (hasTime || t.digits > 2)
                return std::nullopt;
            hasTime = true;
            hour = t.value;
            qsizetype j = i + 1;
            for (int part = 0; part < 2 && j + 1 < all.size() && all[j].kind == Token::Colon; ++part) {
                const Token& v = all[j + 1];
                if (v.kind != Token::Number || v.digits > 2)
                    return std::nullopt;
                (part == 0 ? minute : second) = v.value;
                j += 2;
            }
            if (j < all.size() && all[j].kind == Token::Colon)
                return std::nullopt;
            if (j < all.size() && all[j].kind == Token::AmPm) {
                if (hour > 12)
                    return std::nullopt;
                if (all[j].value == 1 && hour < 12)
                    hour += 12;
                else if (all[j].value == 0 && hour == 12)
                    hour = 0;
                ++j;
            }
            if (hour > 23 || minute > 59 || second > 59)
                return std::nullopt;
            i = j - 1;
        } else if (t.kind == Token::Colon || t.kind == Token::AmPm) {
            return std::nullopt;
        } else {
            dateTokens.append(t);
        }
    }

    QList<Token> numbers;
    int month = 0;
    for (const Token& t : dateTokens) {
        if (t.kind == Token::Month) {
            if (month)
                return std::nullopt;
            month = t.value;
        } else {
            numbers.append(t);
        }
    }

    const int thisYear = now.date().year();
    int y = 0, m = 0, d = 0;
    if (numbers.isEmpty() && !month) {
        if (!hasTime)
            return std::nullopt;
        return fromDaysAndSeconds(0, hour * 3600 + minute * 60 + second);
    }
    if (month) {
        m = month;
        if (numbers.size() == 1) {
            if (yearLike(numbers[0])) {
                y = fullYear(numbers[0]);
                d = 1;
            } else {
                y = thisYear;
                d = numbers[0].value;
            }
        } else if (numbers.size() == 2) {
            const Token& a = numbers[0];
            const Token& b = numbers[1];
            if (yearLike(a) && yearLike(b))
                return std::nullopt;
            if (yearLike(a)) {
                y = fullYear(a);
                d = b.value;
            } else {
                d = a.value;
                y = fullYear(b);
            }
        } else {
            return std::nullopt;
        }
        if (!validDate(y, m, d))
            return std::nullopt;
    } else if (numbers.size() == 2) {
        const Token& a = numbers[0];
        const Token& b = numbers[1];
        if (yearLike(a)) {
            y = fullYear(a);
            m = b.value;
            d = 1;
        } else if (yearLike(b)) {
            m = a.value;
            y = fullYear(b);
            d = 1;
        } else {
            y = thisYear;
            m = a.value;
            d = b.value;
            if (!validDate(y, m, d))
                std::swap(m, d);
        }
        if (!validDate(y, m, d))
            return std::nullopt;
    } else if (numbers.size() == 3) {
        const Token& a = numbers[0];
        if (yearLike(a)) {
            y = fullYear(a);
            m = numbers[1].value;
            d = numbers[2].value;
        } else {
            m = a.value;
            d = numbers[1].value;
            y = fullYear(numbers[2]);
            if (!validDate(y, m, d))
                std::swap(m, d);
        }
        if (!validDate(y, m, d))
            return std::nullopt;
    } else {
        return std::nullopt;
    }
    const QDate day(y, m, d);
    return fromDaysAndSeconds(day.toJulianDay() - BaseJulianDay, hour * 3600 + minute * 60 + second);
}

std::optional<DateValue> parseDate(const QString& text) { return parseDate(text, currentDateTime()); }

std::optional<DateValue> parseDateWithOwnYear(const QString& text)
{
    // Read at two different "now"s: a year taken from the clock follows it.
    // Fixed UTC times, so that no time zone is looked up.
    static const QDateTime first(QDate(2000, 6, 15), QTime(12, 0), Qt::UTC);
    static const QDateTime second(QDate(2001, 6, 15), QTime(12, 0), Qt::UTC);
    const auto a = parseDate(text, first);
    if (!a)
        return std::nullopt;
    // A year other than the first clock's is the text's own; only 2000
    // needs the second reading.
    if (dateParts(*a).year != 2000)
        return a;
    const auto b = parseDate(text, second);
    if (!b || *a != *b)
        return std::nullopt;
    return a;
}

bool hasOwnYear(const QString& text) { return parseDateWithOwnYear(text).has_value(); }

bool IsDate(const Variant& v)
{
    if (v.get<DateValue>())
        return true;
    if (const QString* s = v.get<QString>())
        return parseDate(*s).has_value();
    return false;
}

DateValue CDate(const Variant& v)
{
    switch (v.type()) {
    case VariantType::Date:
        return *v.get<DateValue>();
    case VariantType::String: {
        if (auto d = parseDate(*v.get<QString>()))
            return *d;
        // A numeric text is a serial, as VB reads "36896.5".
        if (auto n = parseNumber(*v.get<QString>()))
            return CDate(Variant(*n));
        throw Error::typeMismatch();
    }
    case VariantType::Empty:
        return DateValue{0};
    case VariantType::Null:
        throw invalidUseOfNull();
    case VariantType::Boolean:
        return DateValue{*v.get<bool>() ? -1.0 : 0.0};
    case VariantType::Integer:
    case VariantType::Long:
    case VariantType::Single:
    case VariantType::Double:
    case VariantType::Currency:
    case VariantType::Byte: {
        const double s = CDbl(v);
        if (!std::isfinite(s) || s < MinSerial || s >= MaxSerial + 1e-8)
            throw Error::overflow();
        return DateValue{s};
    }
    default:
        throw Error::typeMismatch();
    }
}

// ---------------------------------------------------------------------------
// Writing dates.

namespace {

QString twoDigits(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

QString shortDate(const DateParts& p) { return QStringLiteral("%1/%2/%3").arg(p.month).arg(p.day).arg(p.year); }

QString longTime(const DateParts& p)
{
    const int h12 = p.hour % 12 == 0 ? 12 : p.hour % 12;
    return QStringLiteral("%1:%2:%3 %4")
        .arg(h12)
        .arg(twoDigits(p.minute), twoDigits(p.second), p.hour < 12 ? QStringLiteral("AM") : QStringLiteral("PM"));
}

int dayOfWeekSunday(const DateParts& p) { return QDate(p.year, p.month, p.day).dayOfWeek() % 7 + 1; }

// The AM/PM forms a pattern may hold at position i, with what they write.
// Returns the length matched, 0 when there is none.
int matchAmPm(const QString& pattern, qsizetype i, int hour, QString& out)
{
    // Every marker starts with an A; most pattern characters do not.
    if (pattern[i] != u'A' && pattern[i] != u'a')
        return 0;
    const QStringView rest = QStringView(pattern).mid(i);
    const bool pm = hour >= 12;
    if (rest.startsWith(u"AM/PM", Qt::CaseInsensitive)) {
        const bool upper = rest[0].isUpper();
        out = pm ? (upper ? QStringLiteral("PM") : QStringLiteral("pm"))
                 : (upper ? QStringLiteral("AM") : QStringLiteral("am"));
        return 5;
    }
    if (rest.startsWith(u"A/P", Qt::CaseInsensitive)) {
        const bool upper = rest[0].isUpper();
        out = pm ? (upper ? QStringLiteral("P") : QStringLiteral("p"))
                 : (upper ? QStringLiteral("A") : QStringLiteral("a"));
        return 3;
    }
    if (rest.startsWith(u"AMPM", Qt::CaseInsensitive)) {
        out = pm ? QStringLiteral("PM") : QStringLiteral("AM");
        return 4;
    }
    return 0;
}

bool hasAmPm(const QString& pattern)
{
    QString ignored;
    bool quoted = false;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == u'"')
            quoted = !quoted;
        else if (!quoted && pattern[i] == u'\\')
            ++i;
        else if (!quoted && matchAmPm(pattern, i, 0, ignored))
            return true;
    }
    return false;
}

}  // namespace

QString dateText(DateValue date)
{
    const DateParts p = dateParts(date);
    const bool hasDay = std::trunc(date.serial) != 0 || p.year != 1899 || p.month != 12 || p.day != 30;
    const bool hasClock = p.hour || p.minute || p.second;
    if (hasDay && !hasClock)
        return shortDate(p);
    if (!hasDay)
        return longTime(p);
    return shortDate(p) + QLatin1Char(' ') + longTime(p);
}

bool isDatePattern(const QString& pattern)
{
    bool quoted = false;
    QString ignored;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        if (c == u'"') {
            quoted = !quoted;
            continue;
        }
        if (quoted)
            continue;
        if (c == u'\\') {
            ++i;
            continue;
        }
        switch (c.toLower().unicode()) {
        case 'd':
        case 'm':
        case 'y':
        case 'h':
        case 'n':
        case 's':
        case 'w':
        case 'q':
        case 'c':
        case '/':
        case ':':
            return true;
        default:
            if (matchAmPm(pattern, i, 0, ignored))
                return true;
        }
    }
    return false;
}

QString formatDate(DateValue date, const QString& pattern)
{
    const DateParts p = dateParts(date);
    const bool twelveHour = hasAmPm(pattern);
    QString out;
    bool lastWasHour = false;
    const qsizetype n = pattern.size();
    for (qsizetype i = 0; i < n;) {
        const QChar c = pattern[i];
        if (c == u'"') {
            qsizetype j = pattern.indexOf(u'"', i + 1);
            if (j < 0)
                j = n;
            out += pattern.mid(i + 1, j - i - 1);
            i = j + 1;
            continue;
        }
        if (c == u'\\') {
            if (i + 1 < n)
                out += pattern[i + 1];
            i += 2;
            continue;
        }
        QString ampm;
        if (int len = matchAmPm(pattern, i, p.hour, ampm)) {
            out += ampm;
            i += len;
            continue;
        }
        const char16_t lc = c.toLower().unicode();
        qsizetype run = 1;
        while (i + run < n && pattern[i + run].toLower() == c.toLower())
            ++run;
        qsizetype used = run;
        switch (lc) {
        case u'd':
            used = std::min<qsizetype>(run, 6);
            switch (used) {
            case 1:
                out += QString::number(p.day);
                break;
            case 2:
                out += twoDigits(p.day);
                break;
            case 3:
                out += WeekdayName(dayOfWeekSunday(p), true);
                break;
            case 4:
                out += WeekdayName(dayOfWeekSunday(p));
                break;
            case 5:
                out += shortDate(p);
                break;
            default:
                out += WeekdayName(dayOfWeekSunday(p)) + QStringLiteral(", ") + MonthName(p.month) + QLatin1Char(' ') +
                       QString::number(p.day) + QStringLiteral(", ") + QString::number(p.year);
            }
            lastWasHour = false;
            break;
        case u'm':
            if (lastWasHour && run <= 2) {
                out += run == 1 ? QString::number(p.minute) : twoDigits(p.minute);
            } else {
                used = std::min<qsizetype>(run, 4);
                switch (used) {
                case 1:
                    out += QString::number(p.month);
                    break;
                case 2:
                    out += twoDigits(p.month);
                    break;
                case 3:
                    out += MonthName(p.month, true);
                    break;
                default:
                    out += MonthName(p.month);
                }
            }
            lastWasHour = false;
            break;
        case u'y':
            if (run >= 4) {
                used = 4;
                out += QStringLiteral("%1").arg(p.year, 4, 10, QLatin1Char('0'));
            } else if (run >= 2) {
                used = 2;
                out += twoDigits(p.year % 100);
            } else {
                out += QString::number(QDate(p.year, p.month, p.day).dayOfYear());
            }
            lastWasHour = false;
            break;
        case u'h': {
            used = std::min<qsizetype>(run, 2);
            const int h = twelveHour ? (p.hour % 12 == 0 ? 12 : p.hour % 12) : p.hour;
            out += used == 1 ? QString::number(h) : twoDigits(h);
            lastWasHour = true;
            break;
        }
        case u'n':
            used = std::min<qsizetype>(run, 2);
            out += used == 1 ? QString::number(p.minute) : twoDigits(p.minute);
            lastWasHour = false;
            break;
        case u's':
            used = std::min<qsizetype>(run, 2);
            out += used == 1 ? QString::number(p.second) : twoDigits(p.second);
            lastWasHour = false;
            break;
        case u'w': {
            used = std::min<qsizetype>(run, 2);
            const int wd = dayOfWeekSunday(p);
            if (used == 1) {
                out += QString::number(wd);
            } else {
                // Week 1 is the week (Sunday to Saturday) that holds January 1.
                const QDate jan1(p.year, 1, 1);
                const int jan1wd = jan1.dayOfWeek() % 7;  // Sunday 0
                out += QString::number((QDate(p.year, p.month, p.day).dayOfYear() - 1 + jan1wd) / 7 + 1);
            }
            lastWasHour = false;
            break;
        }
        case u'q':
            used = 1;
            out += QString::number((p.month - 1) / 3 + 1);
            lastWasHour = false;
            break;
        case u'c':
            used = 1;
            out += dateText(date);
            lastWasHour = false;
            break;
        case u't':
            if (run >= 5) {
                used = 5;
                out += longTime(p);
            } else {
                out += pattern.mid(i, run);
            }
            lastWasHour = false;
            break;
        default:
            // Separators and every other character are copied; they do not
            // break the hour-minute link ("h:mm").
            used = 1;
            out += c;
            if (c.isLetterOrNumber())
                lastWasHour = false;
        }
        i += used;
    }
    return out;
}

}  // namespace quillo::vb

#include "platform/automation/VbConvert.h"

#include "platform/automation/VbDate.h"

#include <QLocale>

#include <cfloat>
#include <cmath>

namespace quillo::vb {

Error invalidUseOfNull() { return Error(94, QStringLiteral("Invalid use of Null")); }

double roundHalfEven(double value)
{
    if (!std::isfinite(value))
        return value;
    const double lower = std::floor(value);
    const double diff = value - lower;
    if (diff > 0.5)
        return lower + 1;
    if (diff < 0.5)
        return lower;
    return std::fmod(lower, 2.0) == 0 ? lower : lower + 1;
}

namespace {

bool isBlank(QChar c) { return c == u' ' || c == u'\t'; }

bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

int digitValue(QChar c, int radix)
{
    int d = -1;
    if (isDigit(c))
        d = c.unicode() - '0';
    else if (c >= u'a' && c <= u'f')
        d = c.unicode() - 'a' + 10;
    else if (c >= u'A' && c <= u'F')
        d = c.unicode() - 'A' + 10;
    return d >= 0 && d < radix ? d : -1;
}

// "&H" and "&O" numbers: 16-bit when they fit the 16-bit form, else 32-bit.
std::optional<double> radixValue(quint64 value, int digits, int radix)
{
    const bool fitsShort = radix == 16 ? digits <= 4 : value <= 0177777;
    if (fitsShort)
        return double(qint16(quint16(value)));
    if (value <= 0xFFFFFFFFull)
        return double(qint32(quint32(value)));
    return std::nullopt;
}

// Reads "&H..."/"&O..." at the start of `s` (after the "&"); returns the
// number of characters used, or 0.
qsizetype readRadix(QStringView s, double& out, bool whole)
{
    if (s.size() < 2 || s[0] != u'&')
        return 0;
    int radix = 8;
    qsizetype i = 1;
    if (s[1] == u'H' || s[1] == u'h') {
        radix = 16;
        i = 2;
    } else if (s[1] == u'O' || s[1] == u'o') {
        i = 2;
    }
    quint64 value = 0;
    int digits = 0;
    while (i < s.size() && digitValue(s[i], radix) >= 0) {
        value = value * radix + digitValue(s[i], radix);
        if (value > 0xFFFFFFFFull)
            throw Error::overflow();
        ++digits;
        ++i;
    }
    if (digits == 0 || (whole && i != s.size()))
        return 0;
    auto v = radixValue(value, digits, radix);
    if (!v)
        throw Error::overflow();
    out = *v;
    return i;
}

double numericValue(const Variant& v)
{
    switch (v.type()) {
    case VariantType::Empty:
        return 0;
    case VariantType::Null:
        throw invalidUseOfNull();
    case VariantType::Integer:
        return *v.get<qint16>();
    case VariantType::Long:
        return *v.get<qint32>();
    case VariantType::Single:
        return *v.get<float>();
    case VariantType::Double:
        return *v.get<double>();
    case VariantType::Currency:
        return v.get<Currency>()->toDouble();
    case VariantType::Date:
        return v.get<DateValue>()->serial;
    case VariantType::Boolean:
        return *v.get<bool>() ? -1 : 0;
    case VariantType::Byte:
        return *v.get<quint8>();
    case VariantType::String: {
        // A text must read as a number; one that reads as a date does not
        // turn into its serial (CDate does that).
        if (auto n = parseNumber(*v.get<QString>()))
            return *n;
        throw Error::typeMismatch();
    }
    case VariantType::Object:
        if (v.isNothing())
            throw Error::objectNotSet();
        throw Error::typeMismatch();
    default:
        throw Error::typeMismatch();
    }
}

double roundedInRange(const Variant& v, double lo, double hi)
{
    const double r = roundHalfEven(numericValue(v));
    if (!std::isfinite(r) || r < lo || r > hi)
        throw Error::overflow();
    return r;
}

QString doubleText(double d, int precision)
{
    if (d == 0)
        return QStringLiteral("0");
    QString s = QString::number(d, 'G', precision);
    // Qt writes at least two exponent digits, as VB does ("1E-05").
    return s;
}

QString currencyText(Currency c)
{
    const bool negative = c.scaled < 0;
    const quint64 a = negative ? quint64(0) - quint64(c.scaled) : quint64(c.scaled);
    QString s = QString::number(a / Currency::Scale);
    quint64 frac = a % Currency::Scale;
    if (frac) {
        QString f = QStringLiteral("%1").arg(frac, 4, 10, QLatin1Char('0'));
        while (f.endsWith(u'0'))
            f.chop(1);
        s += QLatin1Char('.') + f;
    }
    return negative ? QLatin1Char('-') + s : s;
}

}  // namespace

std::optional<double> parseNumber(const QString& text)
{
    QStringView s(text);
    while (!s.isEmpty() && isBlank(s.front()))
        s = s.mid(1);
    while (!s.isEmpty() && isBlank(s.back()))
        s.chop(1);
    if (s.isEmpty())
        return std::nullopt;
    if (s[0] == u'&') {
        double out = 0;
        try {
            if (readRadix(s, out, true))
                return out;
        } catch (const Error&) {
            // A radix literal past 32 bits is no number: the caller is told so, as
            // for any other text that is not one.
        }
        return std::nullopt;
    }
    QString plain;
    qsizetype i = 0;
    if (s[i] == u'+' || s[i] == u'-')
        plain += s[i++];
    int digits = 0;
    while (i < s.size() && (isDigit(s[i]) || (s[i] == u',' && i > 0 && isDigit(s[i - 1])))) {
        if (s[i] != u',') {
            plain += s[i];
            ++digits;
        }
        ++i;
    }
    if (i > 0 && s[i - 1] == u',')
        return std::nullopt;
    if (i < s.size() && s[i] == u'.') {
        plain += u'.';
        ++i;
        while (i < s.size() && isDigit(s[i])) {
            plain += s[i++];
            ++digits;
        }
    }
    if (digits == 0)
        return std::nullopt;
    if (i < s.size() && (s[i] == u'e' || s[i] == u'E' || s[i] == u'd' || s[i] == u'D')) {
        plain += u'e';
        ++i;
        if (i < s.size() && (s[i] == u'+' || s[i] == u'-'))
            plain += s[i++];
        int expDigits = 0;
        while (i < s.size() && isDigit(s[i])) {
            plain += s[i++];
            ++expDigits;
        }
        if (expDigits == 0)
            return std::nullopt;
    }
    if (i != s.size())
        return std::nullopt;
    bool ok = false;
    const double d = QLocale::c().toDouble(plain, &ok);
    if (!ok || !std::isfinite(d))
        return std::nullopt;
    return d;
}

bool IsNumeric(const Variant& v)
{
    switch (v.type()) {
    case VariantType::Empty:
    case VariantType::Boolean:
        return true;
    case VariantType::String:
        return parseNumber(*v.get<QString>()).has_value();
    default:
        return v.isNumber();
    }
}

double Val(const QString& text)
{
    QString s;
    s.reserve(text.size());
    for (QChar c : text)
        if (c != u' ' && c != u'\t' && c != u'\n')
            s += c;
    QStringView v(s);
    if (v.startsWith(u'&')) {
        double out = 0;
        return readRadix(v, out, false) ? out : 0;
    }
    QString plain;
    qsizetype i = 0;
    if (i < v.size() && (v[i] == u'+' || v[i] == u'-'))
        plain += v[i++];
    int digits = 0;
    while (i < v.size() && isDigit(v[i])) {
        plain += v[i++];
        ++digits;
    }
    if (i < v.size() && v[i] == u'.') {
        plain += u'.';
        ++i;
        while (i < v.size() && isDigit(v[i])) {
            plain += v[i++];
            ++digits;
        }
    }
    if (digits == 0)
        return 0;
    if (i + 1 < v.size() && (v[i] == u'e' || v[i] == u'E' || v[i] == u'd' || v[i] == u'D')) {
        QString exp = QStringLiteral("e");
        qsizetype j = i + 1;
        if (v[j] == u'+' || v[j] == u'-')
            exp += v[j++];
        int expDigits = 0;
        while (j < v.size() && isDigit(v[j])) {
            exp += v[j++];
            ++expDigits;
        }
        if (expDigits)
            plain += exp;
    }
    bool ok = false;
    const double d = QLocale::c().toDouble(plain, &ok);
    if (!ok || !std::isfinite(d))
        throw Error::overflow();
    return d;
}

qint16 CInt(const Variant& v) { return qint16(roundedInRange(v, -32768, 32767)); }

qint32 CLng(const Variant& v) { return qint32(roundedInRange(v, -2147483648.0, 2147483647.0)); }

quint8 CByte(const Variant& v) { return quint8(roundedInRange(v, 0, 255)); }

float CSng(const Variant& v)
{
    if (auto* f = v.get<float>())
        return *f;
    const double d = numericValue(v);
    if (!std::isfinite(d) || std::fabs(d) > double(FLT_MAX))
        throw Error::overflow();
    return float(d);
}

double CDbl(const Variant& v) { return numericValue(v); }

Currency CCur(const Variant& v)
{
    if (auto* c = v.get<Currency>())
        return *c;
    if (auto* l = v.get<qint32>())
        return Currency{qint64(*l) * Currency::Scale};
    return Currency::fromDouble(numericValue(v));
}

bool CBool(const Variant& v)
{
    if (auto* b = v.get<bool>())
        return *b;
    if (auto* s = v.get<QString>()) {
        const QString t = s->trimmed();
        if (t.compare(u"True", Qt::CaseInsensitive) == 0)
            return true;
        if (t.compare(u"False", Qt::CaseInsensitive) == 0)
            return false;
    }
    return numericValue(v) != 0;
}

QString CStr(const Variant& v)
{
    switch (v.type()) {
    case VariantType::Empty:
        return {};
    case VariantType::Null:
        throw invalidUseOfNull();
    case VariantType::Integer:
        return QString::number(*v.get<qint16>());
    case VariantType::Long:
        return QString::number(*v.get<qint32>());
    case VariantType::Single:
        return doubleText(*v.get<float>(), 7);
    case VariantType::Double:
        return doubleText(*v.get<double>(), 15);
    case VariantType::Currency:
        return currencyText(*v.get<Currency>());
    case VariantType::Date:
        return dateText(*v.get<DateValue>());
    case VariantType::String:
        return *v.get<QString>();
    case VariantType::Error:
        return QStringLiteral("Error %1").arg(v.get<ErrorValue>()->code);
    case VariantType::Boolean:
        return *v.get<bool>() ? QStringLiteral("True") : QStringLiteral("False");
    case VariantType::Byte:
        return QString::number(*v.get<quint8>());
    case VariantType::Object:
        if (v.isNothing())
            throw Error::objectNotSet();
        throw Error::typeMismatch();
    default:
        throw Error::typeMismatch();
    }
}

QString Str(const Variant& v)
{
    if (v.get<bool>())
        return CStr(v);
    QString s;
    if (v.isNumber() || v.get<DateValue>())
        s = v.get<DateValue>() ? CStr(Variant(v.get<DateValue>()->serial)) : CStr(v);
    else
        s = CStr(Variant(numericValue(v)));
    return s.startsWith(u'-') ? s : QLatin1Char(' ') + s;
}

namespace {

QString radixText(const Variant& v, int radix)
{
    if (v.isNull())
        throw invalidUseOfNull();
    if (auto* i = v.get<qint16>())
        return QString::number(quint16(*i), radix).toUpper();
    if (auto* b = v.get<quint8>())
        return QString::number(*b, radix).toUpper();
    const qint32 n = CLng(v);
    if (v.isString() && n >= -32768 && n <= 32767 && n < 0)
        return QString::number(quint16(qint16(n)), radix).toUpper();
    return QString::number(quint32(n), radix).toUpper();
}

}  // namespace

QString Hex(const Variant& v) { return radixText(v, 16); }

QString Oct(const Variant& v) { return radixText(v, 8); }

// ---------------------------------------------------------------------------
// Format.

namespace {

// Splits a pattern at ";" outside quotes and escapes.
QStringList sections(const QString& pattern)
{
    QStringList out;
    QString cur;
    bool quoted = false;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        if (c == u'"')
            quoted = !quoted;
        if (!quoted && c == u'\\' && i + 1 < pattern.size()) {
            cur += c;
            cur += pattern[++i];
            continue;
        }
        if (!quoted && c == u';') {
            out.append(cur);
            cur.clear();
            continue;
        }
        cur += c;
    }
    out.append(cur);
    return out;
}

bool hasDigitPlaceholder(const QString& pattern)
{
    bool quoted = false;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        if (c == u'"')
            quoted = !quoted;
        else if (!quoted && c == u'\\')
            ++i;
        else if (!quoted && (c == u'0' || c == u'#'))
            return true;
    }
    return false;
}

struct NumToken {
    enum Kind { Literal, IntDigit, FracDigit, Point, GroupComma, ScaleComma, Percent, Exp, ExpDigit } kind;
    QChar ch;      // '0' or '#' for digits; '+' or '-' for Exp; 'E' or 'e'
    QString text;  // literal text
};

// The decimal digits of |value| rounded half away from zero to `decimals`
// places, read from its 15 significant digits as VB does.
void decimalDigits(double value, int decimals, QString& intPart, QString& fracPart)
{
    if (!std::isfinite(value))
        throw Error::overflow();
    const QString e = QString::number(std::fabs(value), 'e', 14);  // d.ddddddddddddddde+XX
    const qsizetype ePos = e.indexOf(u'e');
    QString digits = e.left(ePos).remove(u'.');
    const int exponent = e.mid(ePos + 1).toInt();
    // digits represent 0.d1d2... x 10^(exponent + 1)
    int pointPos = exponent + 1;  // digits before the decimal point
    if (pointPos < 0) {
        digits = QString(-pointPos, u'0') + digits;
        pointPos = 0;
    }
    if (digits.size() < pointPos + decimals)
        digits += QString(pointPos + decimals - digits.size(), u'0');
    // Round at pointPos + decimals.
    const qsizetype keep = pointPos + decimals;
    const bool up = keep < digits.size() && digits[keep] >= u'5';
    digits.truncate(keep);
    if (up) {
        qsizetype k = digits.size() - 1;
        while (k >= 0) {
            if (digits[k] == u'9') {
                digits[k] = u'0';
                --k;
            } else {
                digits[k] = QChar(digits[k].unicode() + 1);
                break;
            }
        }
        if (k < 0) {
            digits.prepend(u'1');
            ++pointPos;
        }
    }
    intPart = digits.left(pointPos);
    fracPart = digits.mid(pointPos);
    while (intPart.startsWith(u'0'))
        intPart.remove(0, 1);
}

QString formatNumberSection(double value, const QString& section, bool negativeSign)
{
    // Tokenise.
    QList<NumToken> tokens;
    bool seenPoint = false;
    bool seenExp = false;
    for (qsizetype i = 0; i < section.size(); ++i) {
        const QChar c = section[i];
        if (c == u'"') {
            qsizetype j = section.indexOf(u'"', i + 1);
            if (j < 0)
                j = section.size();
            tokens.append({NumToken::Literal, {}, section.mid(i + 1, j - i - 1)});
            i = j;
        } else if (c == u'\\') {
            if (i + 1 < section.size())
                tokens.append({NumToken::Literal, {}, QString(section[++i])});
        } else if (c == u'0' || c == u'#') {
            tokens.append(
                {seenExp ? NumToken::ExpDigit : (seenPoint ? NumToken::FracDigit : NumToken::IntDigit), c, {}});
        } else if (c == u'.' && !seenPoint && !seenExp) {
            seenPoint = true;
            tokens.append({NumToken::Point, c, {}});
        } else if (c == u',' && !seenPoint && !seenExp) {
            tokens.append({NumToken::GroupComma, c, {}});
        } else if (c == u'%') {
            tokens.append({NumToken::Percent, c, {}});
        } else if ((c == u'E' || c == u'e') && !seenExp && i + 1 < section.size() &&
                   (section[i + 1] == u'+' || section[i + 1] == u'-')) {
            seenExp = true;
            tokens.append({NumToken::Exp, section[i + 1], QString(c)});
            ++i;
        } else {
            tokens.append({NumToken::Literal, {}, QString(c)});
        }
    }

    // Commas: grouping when a digit placeholder stands on both sides in the
    // integer part; scaling (divide by 1000) when right before the point or
    // the end of the integer part.
    qsizetype lastIntDigit = -1, firstIntDigit = -1;
    for (qsizetype i = 0; i < tokens.size(); ++i)
        if (tokens[i].kind == NumToken::IntDigit) {
            if (firstIntDigit < 0)
                firstIntDigit = i;
            lastIntDigit = i;
        }
    bool grouping = false;
    int scaling = 0;
    for (qsizetype i = 0; i < tokens.size(); ++i) {
        if (tokens[i].kind != NumToken::GroupComma)
            continue;
        if (i > firstIntDigit && i < lastIntDigit && firstIntDigit >= 0) {
            grouping = true;
        } else if (i > lastIntDigit && lastIntDigit >= 0) {
            tokens[i].kind = NumToken::ScaleComma;
            ++scaling;
        } else {
            tokens[i] = {NumToken::Literal, {}, QStringLiteral(",")};
        }
    }

    int nInt = 0, nFrac = 0, nExp = 0, minInt = 0;
    bool expPlus = false;
    bool hasExp = false;
    for (const NumToken& t : tokens) {
        if (t.kind == NumToken::IntDigit) {
            ++nInt;
            // Every place from the first "0" on is always written.
            if (t.ch == u'0' || minInt > 0)
                ++minInt;
        } else if (t.kind == NumToken::FracDigit) {
            ++nFrac;
        } else if (t.kind == NumToken::ExpDigit) {
            if (t.ch == u'0')
                ++nExp;
        } else if (t.kind == NumToken::Exp) {
            hasExp = true;
            expPlus = t.ch == u'+';
        } else if (t.kind == NumToken::Percent) {
            value *= 100;
        }
    }
    for (int i = 0; i < scaling; ++i)
        value /= 1000;

    QString intPart, fracPart;
    int exponent = 0;
    if (hasExp) {
        const int lead = std::max(nInt, 1);
        if (value != 0)
            exponent = int(std::floor(std::log10(std::fabs(value)))) - (lead - 1);
        double mantissa = value / std::pow(10.0, exponent);
        decimalDigits(mantissa, nFrac, intPart, fracPart);
        if (intPart.size() > lead) {  // rounding carried into a new digit
            ++exponent;
            decimalDigits(value / std::pow(10.0, exponent), nFrac, intPart, fracPart);
        }
    } else {
        decimalDigits(value, nFrac, intPart, fracPart);
    }
    if (negativeSign && intPart.isEmpty() && fracPart.count(u'0') == fracPart.size())
        negativeSign = false;  // rounded to zero: no sign
    if (intPart.size() < minInt)
        intPart = QString(minInt - intPart.size(), u'0') + intPart;
    // '#' places at the end of the fraction drop trailing zeros.
    {
        QList<QChar> fracKinds;
        for (const NumToken& t : tokens)
            if (t.kind == NumToken::FracDigit)
                fracKinds.append(t.ch);
        while (!fracPart.isEmpty() && fracPart.back() == u'0' && fracKinds[fracPart.size() - 1] == u'#')
            fracPart.chop(1);
    }
    if (grouping) {
        for (qsizetype p = intPart.size() - 3; p > 0; p -= 3)
            intPart.insert(p, u',');
    }

    QString out;
    if (negativeSign)
        out += u'-';
    int intSeen = 0;
    int fracSeen = 0;
    int expSeen = 0;
    QString expText = QString::number(std::abs(exponent));
    if (expText.size() < nExp)
        expText = QString(nExp - expText.size(), u'0') + expText;
    int nExpPlaces = 0;
    for (const NumToken& t : tokens)
        if (t.kind == NumToken::ExpDigit)
            ++nExpPlaces;
    for (const NumToken& t : tokens) {
        switch (t.kind) {
        case NumToken::Literal:
            out += t.text;
            break;
        case NumToken::IntDigit: {
            if (grouping) {
                if (intSeen == 0)
                    out += intPart;
            } else {
                // Right-aligned: placeholder k (from 0) takes the digit that
                // lines up with it; the first also takes any overflow.
                const qsizetype offset = intPart.size() - nInt;  // digits beyond the placeholders
                if (intSeen == 0 && offset > 0)
                    out += intPart.left(offset);
                const qsizetype idx = offset + intSeen;
                if (idx >= 0 && idx < intPart.size())
                    out += intPart[idx];
            }
            ++intSeen;
            break;
        }
        case NumToken::FracDigit:
            if (fracSeen < fracPart.size())
                out += fracPart[fracSeen];
            ++fracSeen;
            break;
        case NumToken::Point:
            out += u'.';
            break;
        case NumToken::Percent:
            out += u'%';
            break;
        case NumToken::Exp:
            out += t.text;
            if (exponent < 0)
                out += u'-';
            else if (expPlus)
                out += u'+';
            break;
        case NumToken::ExpDigit:
            if (expSeen == 0 && expText.size() > nExpPlaces)
                out += expText.left(expText.size() - nExpPlaces);
            {
                const qsizetype idx = expText.size() - nExpPlaces + expSeen;
                if (idx >= 0 && idx < expText.size())
                    out += expText[idx];
            }
            ++expSeen;
            break;
        case NumToken::GroupComma:
        case NumToken::ScaleComma:
            break;
        }
    }
    return out;
}

QString formatNumber(double value, const QString& pattern)
{
    const QStringList parts = sections(pattern);
    if (value < 0 && parts.size() >= 2 && !parts[1].isEmpty())
        return formatNumberSection(-value, parts[1], false);
    if (value == 0 && parts.size() >= 3 && !parts[2].isEmpty())
        return formatNumberSection(0, parts[2], false);
    return formatNumberSection(std::fabs(value), parts[0], value < 0);
}

QString namedPattern(const QString& name, bool& isDate, bool& special)
{
    struct Named {
        const char* name;
        const char* pattern;
        bool date;
    };
    static const Named table[] = {
        {"Currency", "$#,##0.00;($#,##0.00)", false},
        {"Fixed", "0.00", false},
        {"Standard", "#,##0.00", false},
        {"Percent", "0.00%", false},
        {"Scientific", "0.00E+00", false},
        {"Long Date", "dddd, mmmm d, yyyy", true},
        {"Medium Date", "dd-mmm-yy", true},
        {"Short Date", "m/d/yyyy", true},
        {"Long Time", "h:mm:ss AM/PM", true},
        {"Medium Time", "hh:mm AM/PM", true},
        {"Short Time", "hh:mm", true},
    };
    special = false;
    for (const Named& n : table)
        if (name.compare(QLatin1StringView(n.name), Qt::CaseInsensitive) == 0) {
            isDate = n.date;
            return QString::fromLatin1(n.pattern);
        }
    static const char* const specials[] = {"General Number", "General Date", "Yes/No", "True/False", "On/Off"};
    for (const char* s : specials)
        if (name.compare(QLatin1StringView(s), Qt::CaseInsensitive) == 0)
            special = true;
    return name;
}

QString formatAsText(const QString& text, const QString& pattern)
{
    bool quoted = false;
    for (QChar c : pattern) {
        if (c == u'"')
            quoted = !quoted;
        else if (!quoted && c == u'<')
            return text.toLower();
        else if (!quoted && c == u'>')
            return text.toUpper();
    }
    return text;
}

}  // namespace

QString Format(const Variant& value, const QString& pattern)
{
    if (value.isNull()) {
        const QStringList parts = sections(pattern);
        return parts.size() >= 4 ? formatNumberSection(0, parts[3], false) : QString();
    }
    if (value.isEmpty())
        return {};

    bool namedDate = false, special = false;
    const QString p = namedPattern(pattern, namedDate, special);
    if (special) {
        const QString name = pattern.toLower();
        if (name == u"general date")
            return dateText(CDate(value));
        const double n = numericValue(value);
        if (name == u"general number")
            return CStr(Variant(n));
        if (name == u"yes/no")
            return n != 0 ? QStringLiteral("Yes") : QStringLiteral("No");
        if (name == u"true/false")
            return n != 0 ? QStringLiteral("True") : QStringLiteral("False");
        return n != 0 ? QStringLiteral("On") : QStringLiteral("Off");
    }

    // Decide what the value is: a number, a date, or text.
    std::optional<double> number;
    std::optional<DateValue> date;
    switch (value.type()) {
    case VariantType::String: {
        const QString& s = *value.get<QString>();
        if ((number = parseNumber(s))) {
        } else if ((date = parseDate(s))) {
        } else {
            return formatAsText(s, p);
        }
        break;
    }
    case VariantType::Date:
        date = *value.get<DateValue>();
        break;
    case VariantType::Boolean:
        if (p.isEmpty())
            return CStr(value);
        number = numericValue(value);
        break;
    case VariantType::Single:
        // A Single carries seven significant digits; its binary tail is noise.
        number = QString::number(*value.get<float>(), 'g', 7).toDouble();
        break;
    default:
        number = numericValue(value);
    }

    if (p.isEmpty())
        return value.isString() ? *value.get<QString>() : date ? dateText(*date) : CStr(value);
    const bool numberPattern = hasDigitPlaceholder(p);
    if (date) {
        if (numberPattern)
            return formatNumber(date->serial, p);
        return formatDate(*date, p);
    }
    if (!numberPattern && (namedDate || isDatePattern(p)))
        return formatDate(CDate(Variant(*number)), p);
    return formatNumber(*number, p);
}

}  // namespace quillo::vb

#include "platform/automation/VbText.h"

#include "platform/automation/Ansi.h"
#include "platform/automation/VbConvert.h"

namespace quillo::vb {

namespace {

Qt::CaseSensitivity sensitivity(Compare c) { return c == Compare::Text ? Qt::CaseInsensitive : Qt::CaseSensitive; }

}  // namespace

QString Mid(const QString& s, qsizetype start)
{
    if (start < 1)
        throw Error::invalidProcedureCall();
    return start > s.size() ? QString() : s.mid(start - 1);
}

QString Mid(const QString& s, qsizetype start, qsizetype length)
{
    if (start < 1 || length < 0)
        throw Error::invalidProcedureCall();
    return start > s.size() ? QString() : s.mid(start - 1, length);
}

void MidAssign(QString& target, qsizetype start, const QString& replacement, qsizetype length)
{
    if (start < 1 || start > target.size() || length < -1)
        throw Error::invalidProcedureCall();
    qsizetype n = replacement.size();
    if (length >= 0)
        n = std::min(n, length);
    n = std::min(n, target.size() - (start - 1));
    target.replace(start - 1, n, replacement.left(n));
}

QString Left(const QString& s, qsizetype length)
{
    if (length < 0)
        throw Error::invalidProcedureCall();
    return s.left(length);
}

QString Right(const QString& s, qsizetype length)
{
    if (length < 0)
        throw Error::invalidProcedureCall();
    return s.right(length);
}

qsizetype InStr(const QString& s1, const QString& s2, Compare compare) { return InStr(1, s1, s2, compare); }

qsizetype InStr(qsizetype start, const QString& s1, const QString& s2, Compare compare)
{
    if (start < 1)
        throw Error::invalidProcedureCall();
    if (s1.isEmpty() || start > s1.size())
        return 0;
    if (s2.isEmpty())
        return start;
    return s1.indexOf(s2, start - 1, sensitivity(compare)) + 1;
}

qsizetype InStrRev(const QString& s1, const QString& s2, qsizetype start, Compare compare)
{
    if (start == 0 || start < -1)
        throw Error::invalidProcedureCall();
    if (s1.isEmpty())
        return 0;
    if (start == -1)
        start = s1.size();
    if (start > s1.size())
        return 0;
    if (s2.isEmpty())
        return start;
    const qsizetype from = start - s2.size();  // last 0-based position whose match ends by `start`
    if (from < 0)
        return 0;
    return s1.lastIndexOf(s2, from, sensitivity(compare)) + 1;
}

QString LCase(const QString& s) { return s.toLower(); }

QString UCase(const QString& s) { return s.toUpper(); }

QString LTrim(const QString& s)
{
    qsizetype i = 0;
    while (i < s.size() && s[i] == u' ')
        ++i;
    return s.mid(i);
}

QString RTrim(const QString& s)
{
    qsizetype n = s.size();
    while (n > 0 && s[n - 1] == u' ')
        --n;
    return s.left(n);
}

QString Trim(const QString& s) { return LTrim(RTrim(s)); }

QString Replace(const QString& expression, const QString& find, const QString& replacement, qsizetype start,
                qsizetype count, Compare compare)
{
    if (start < 1 || count < -1)
        throw Error::invalidProcedureCall();
    if (start > expression.size())
        return {};
    const QString text = expression.mid(start - 1);
    if (find.isEmpty() || count == 0)
        return text;
    QString out;
    out.reserve(text.size());
    qsizetype pos = 0;
    qsizetype done = 0;
    const auto cs = sensitivity(compare);
    while (count == -1 || done < count) {
        const qsizetype hit = text.indexOf(find, pos, cs);
        if (hit < 0)
            break;
        out += QStringView(text).mid(pos, hit - pos);
        out += replacement;
        pos = hit + find.size();
        ++done;
    }
    out += QStringView(text).mid(pos);
    return out;
}

StringArray Split(const QString& expression, const QString& delimiter, qsizetype limit, Compare compare)
{
    if (limit < -1)
        throw Error::invalidProcedureCall();
    if (expression.isEmpty() || limit == 0)
        return StringArray::fromList({});
    if (delimiter.isEmpty() || limit == 1)
        return StringArray::fromList({expression});
    QStringList parts;
    const auto cs = sensitivity(compare);
    qsizetype pos = 0;
    while (limit == -1 || parts.size() < limit - 1) {
        const qsizetype hit = expression.indexOf(delimiter, pos, cs);
        if (hit < 0)
            break;
        parts.append(expression.mid(pos, hit - pos));
        pos = hit + delimiter.size();
    }
    parts.append(expression.mid(pos));
    return StringArray::fromList(std::move(parts));
}

QString Join(const StringArray& values, const QString& delimiter)
{
    if (!values.hasStorage())
        return {};
    if (values.dimensions() != 1)
        throw Error::invalidProcedureCall();
    return values.values().join(delimiter);
}

QString Join(const Variant& values, const QString& delimiter)
{
    if (auto* s = values.arrayOf<QString>())
        return Join(*s, delimiter);
    const AnyArray* a = values.array();
    if (!a)
        throw Error::typeMismatch();
    if (!a->shape().hasStorage())
        return {};
    if (a->shape().dimensions() != 1)
        throw Error::invalidProcedureCall();
    QString out;
    for (qsizetype i = 0; i < a->size(); ++i) {
        if (i)
            out += delimiter;
        out += CStr(a->element(i));
    }
    return out;
}

int StrComp(const QString& s1, const QString& s2, Compare compare)
{
    const int c = compare == Compare::Text ? s1.toCaseFolded().compare(s2.toCaseFolded()) : s1.compare(s2);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

QString Space(qsizetype count)
{
    if (count < 0)
        throw Error::invalidProcedureCall();
    return QString(count, u' ');
}

QString String(qsizetype count, QChar character)
{
    if (count < 0)
        throw Error::invalidProcedureCall();
    return QString(count, character);
}

QString String(qsizetype count, const QString& firstCharacterOf)
{
    if (firstCharacterOf.isEmpty())
        throw Error::invalidProcedureCall();
    return String(count, firstCharacterOf[0]);
}

QString StrReverse(const QString& s)
{
    QString r(s.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < s.size(); ++i)
        r[s.size() - 1 - i] = s[i];
    return r;
}

int Asc(const QString& s)
{
    if (s.isEmpty())
        throw Error::invalidProcedureCall();
    const int code = ansiCode(s[0]);
    return code < 0 ? '?' : code;
}

qint16 AscW(const QString& s)
{
    if (s.isEmpty())
        throw Error::invalidProcedureCall();
    return qint16(s[0].unicode());
}

QString Chr(int code)
{
    if (code < 0 || code > 255)
        throw Error::invalidProcedureCall();
    return QString(ansiChar(static_cast<unsigned char>(code)));
}

QString ChrW(int code)
{
    if (code < -32768 || code > 65535)
        throw Error::invalidProcedureCall();
    return QString(QChar(char16_t(code < 0 ? code + 65536 : code)));
}

// ---------------------------------------------------------------------------

namespace {

struct LikeMatcher {
    QStringView text;
    QStringView pattern;
    bool text_;

    QChar fold(QChar c) const { return text_ ? c.toCaseFolded() : c; }

    // Matches the bracket list at pattern[p] (just after "["); returns the
    // position after "]" and whether `c` is in it.
    qsizetype bracket(qsizetype p, QChar c, bool& in) const
    {
        bool negate = false;
        if (p < pattern.size() && pattern[p] == u'!') {
            negate = true;
            ++p;
        }
        bool found = false;
        const QChar fc = fold(c);
        while (true) {
            if (p >= pattern.size())
                throw Error(93, QStringLiteral("Invalid pattern string"));
            if (pattern[p] == u']')
                break;
            QChar lo = pattern[p];
            QChar hi = lo;
            if (p + 2 < pattern.size() && pattern[p + 1] == u'-' && pattern[p + 2] != u']') {
                hi = pattern[p + 2];
                p += 3;
            } else {
                ++p;
            }
            if (hi < lo)
                throw Error(93, QStringLiteral("Invalid pattern string"));
            if (text_) {
                if ((c >= lo && c <= hi) || (fc >= fold(lo) && fc <= fold(hi)) ||
                    (c.toUpper() >= lo && c.toUpper() <= hi) || (c.toLower() >= lo && c.toLower() <= hi))
                    found = true;
            } else if (c >= lo && c <= hi) {
                found = true;
            }
        }
        in = found != negate;
        return p + 1;
    }

    bool match(qsizetype t, qsizetype p) const
    {
        while (p < pattern.size()) {
            const QChar pc = pattern[p];
            if (pc == u'*') {
                while (p < pattern.size() && pattern[p] == u'*')
                    ++p;
                if (p == pattern.size())
                    return true;
                for (qsizetype k = t; k <= text.size(); ++k)
                    if (match(k, p))
                        return true;
                return false;
            }
            if (t >= text.size())
                return false;
            const QChar tc = text[t];
            if (pc == u'?') {
                ++p;
            } else if (pc == u'#') {
                if (tc < u'0' || tc > u'9')
                    return false;
                ++p;
            } else if (pc == u'[') {
                bool in = false;
                p = bracket(p + 1, tc, in);
                if (!in)
                    return false;
            } else {
                if (fold(pc) != fold(tc))
                    return false;
                ++p;
            }
            ++t;
        }
        return t == text.size();
    }

    // A list without its "]" anywhere in the pattern is an error, whether or
    // not matching would reach it.
    void validateRest(qsizetype p) const
    {
        for (; p < pattern.size(); ++p)
            if (pattern[p] == u'[') {
                const qsizetype close = pattern.indexOf(u']', p + 1);
                if (close < 0)
                    throw Error(93, QStringLiteral("Invalid pattern string"));
                p = close;
            }
    }
};

}  // namespace

bool Like(const QString& text, const QString& pattern, Compare compare)
{
    LikeMatcher m{text, pattern, compare == Compare::Text};
    m.validateRest(0);
    return m.match(0, 0);
}

}  // namespace quillo::vb

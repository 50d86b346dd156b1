#include "platform/automation/RegExp.h"

#include "platform/automation/Error.h"

#include <QHash>

namespace quillo {

namespace {

bool isHexDigit(QChar c)
{
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('a') && c <= QLatin1Char('f')) ||
           (c >= QLatin1Char('A') && c <= QLatin1Char('F'));
}

bool hexRun(const QString& s, qsizetype from, int count)
{
    if (from + count > s.size())
        return false;
    for (int k = 0; k < count; ++k)
        if (!isHexDigit(s[from + k]))
            return false;
    return true;
}

bool isAsciiLetter(QChar c)
{
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
}

// PCRE2 refuses a subject that is not valid UTF-16 and then finds nothing
// at all. A lone surrogate (possible in text taken from documents) becomes
// U+FFFD for matching; positions do not move, and the matched text is taken
// from the original.
QString matchableText(const QString& text)
{
    QString out;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        bool lone = false;
        if (c.isHighSurrogate()) {
            if (i + 1 < n && text[i + 1].isLowSurrogate())
                ++i;
            else
                lone = true;
        } else if (c.isLowSurrogate()) {
            lone = true;
        }
        if (lone) {
            if (out.isNull())
                out = text;
            out[i] = QChar::ReplacementCharacter;
        }
    }
    return out.isNull() ? text : out;
}

QString captured(const QString& text, const QRegularExpressionMatch& m, int group = 0)
{
    return text.mid(m.capturedStart(group), m.capturedLength(group));
}

Error syntaxError()
{
    return Error(5017, QStringLiteral("Syntax error in regular expression"), QStringLiteral("RegExp"));
}

}  // namespace

QString RegExp::translatePattern(const QString& pattern, bool multiLine)
{
    // Escapes whose meaning VBScript and PCRE share.
    static const QString shared = QStringLiteral("dDwWsSbBnrtf0123456789");
    QString out;
    out.reserve(pattern.size() + 16);
    bool inClass = false;
    const qsizetype n = pattern.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = pattern[i];
        if (c == QLatin1Char('\\')) {
            if (i + 1 >= n) {
                out += c;  // a lone trailing backslash: PCRE refuses it too
                continue;
            }
            const QChar e = pattern[++i];
            if (e == QLatin1Char('u') && hexRun(pattern, i + 1, 4)) {
                out += QStringLiteral("\\x{") + pattern.mid(i + 1, 4) + QLatin1Char('}');
                i += 4;
            } else if (e == QLatin1Char('x') && hexRun(pattern, i + 1, 2)) {
                out += QStringLiteral("\\x") + pattern.mid(i + 1, 2);
                i += 2;
            } else if (e == QLatin1Char('v')) {
                out += QStringLiteral("\\x0B");
            } else if (e == QLatin1Char('c') && i + 1 < n && isAsciiLetter(pattern[i + 1])) {
                out += QStringLiteral("\\c") + pattern[++i];
            } else if (shared.contains(e)) {
                out += QLatin1Char('\\') + e;
            } else if (e.isLetterOrNumber()) {
                out += e;  // an escape VBScript does not know is the character itself
            } else {
                out += QLatin1Char('\\') + e;
            }
            continue;
        }
        if (inClass) {
            if (c == QLatin1Char(']'))
                inClass = false;
            if (c == QLatin1Char('['))
                out += QStringLiteral("\\[");  // never a POSIX class such as [:alpha:]
            else
                out += c;
            continue;
        }
        switch (c.unicode()) {
        case '[':
            if (pattern.mid(i, 2) == QLatin1String("[]")) {
                out += QStringLiteral("(?!)");
                i += 1;
            } else if (pattern.mid(i, 3) == QLatin1String("[^]")) {
                out += QStringLiteral("[\\s\\S]");
                i += 2;
            } else {
                inClass = true;
                out += c;
                if (i + 1 < n && pattern[i + 1] == QLatin1Char('^'))
                    out += pattern[++i];
            }
            break;
        case '.':
            out += QStringLiteral("[^\\n\\r]");
            break;
        case '^':
            out += multiLine ? QStringLiteral("(?:^|(?<=[\\n\\r]))") : QStringLiteral("^");
            break;
        case '$':
            out += multiLine ? QStringLiteral("(?=[\\n\\r]|\\z)") : QStringLiteral("\\z");
            break;
        default:
            out += c;
        }
    }
    return out;
}

namespace {

// Patterns compiled on this thread, by pattern and flags. Code that makes a
// RegExp object per call (a style's recognition asks a dozen patterns of
// every pasted reference) would otherwise translate and compile each
// pattern anew on every call; a QRegularExpression copy shares its compiled
// form. The cache is emptied when it grows past a bound, as a program that
// builds patterns from text (a search) could make any number of them.
QRegularExpression sharedCompiled(const QString& pattern, bool ignoreCase, bool multiLine)
{
    constexpr qsizetype kMostPatterns = 512;
    thread_local QHash<QString, QRegularExpression> cache;
    const QString key = QString(QChar(u'0' + (ignoreCase ? 1 : 0) + (multiLine ? 2 : 0))) + pattern;
    if (const auto it = cache.constFind(key); it != cache.cend())
        return it.value();
    QRegularExpression::PatternOptions options = QRegularExpression::NoPatternOption;
    if (ignoreCase)
        options |= QRegularExpression::CaseInsensitiveOption;
    QRegularExpression re(RegExp::translatePattern(pattern, multiLine), options);
    if (cache.size() >= kMostPatterns)
        cache.clear();
    cache.insert(key, re);
    return re;
}

}  // namespace

const QRegularExpression& RegExp::compiled() const
{
    if (!compiledOnce_ || compiledPattern_ != Pattern || compiledIgnoreCase_ != IgnoreCase ||
        compiledMultiLine_ != MultiLine) {
        regex_ = sharedCompiled(Pattern, IgnoreCase, MultiLine);
        compiledPattern_ = Pattern;
        compiledIgnoreCase_ = IgnoreCase;
        compiledMultiLine_ = MultiLine;
        compiledOnce_ = true;
    }
    if (!regex_.isValid())
        throw syntaxError();
    return regex_;
}

template <class Visit>
void RegExp::forEachMatch(const QString& text, bool all, Visit visit) const
{
    const QRegularExpression& re = compiled();
    const QString subject = matchableText(text);
    qsizetype pos = 0;
    while (pos <= subject.size()) {
        const QRegularExpressionMatch m = re.match(subject, pos);
        if (!m.hasMatch())
            return;
        visit(m);
        if (!all)
            return;
        pos = m.capturedEnd();
        if (m.capturedLength() == 0) {
            // Move on by one character, never into the middle of a pair.
            pos += (pos + 1 < subject.size() && subject[pos].isHighSurrogate() && subject[pos + 1].isLowSurrogate())
                       ? 2
                       : 1;
        }
    }
}

bool RegExp::Test(const QString& text) const { return compiled().match(matchableText(text)).hasMatch(); }

RegExpMatches RegExp::Execute(const QString& text) const
{
    RegExpMatches matches;
    forEachMatch(text, Global, [&](const QRegularExpressionMatch& m) {
        RegExpMatch match;
        match.FirstIndex = int(m.capturedStart());
        match.Length = int(m.capturedLength());
        match.Value = captured(text, m);
        const int groups = regex_.captureCount();
        for (int g = 1; g <= groups; ++g) {
            if (m.capturedStart(g) < 0)
                match.SubMatches.append(Variant());
            else
                match.SubMatches.append(captured(text, m, g));
        }
        matches.append(std::move(match));
    });
    return matches;
}

QString RegExp::Replace(const QString& text, const QString& replacement) const
{
    QString out;
    qsizetype last = 0;
    forEachMatch(text, Global, [&](const QRegularExpressionMatch& m) {
        const int groups = regex_.captureCount();
        out += QStringView(text).mid(last, m.capturedStart() - last);
        const qsizetype r = replacement.size();
        for (qsizetype i = 0; i < r; ++i) {
            const QChar c = replacement[i];
            if (c != QLatin1Char('$') || i + 1 >= r) {
                out += c;
                continue;
            }
            const QChar t = replacement[i + 1];
            if (t == QLatin1Char('$')) {
                out += QLatin1Char('$');
                ++i;
            } else if (t == QLatin1Char('&')) {
                out += captured(text, m);
                ++i;
            } else if (t == QLatin1Char('`')) {
                out += QStringView(text).left(m.capturedStart());
                ++i;
            } else if (t == QLatin1Char('\'')) {
                out += QStringView(text).mid(m.capturedEnd());
                ++i;
            } else if (t.isDigit() && t.unicode() < 128) {
                // Two digits when they name a group, else one; $0 and a
                // group the pattern does not have stay as written.
                int group = t.digitValue();
                qsizetype used = 1;
                if (i + 2 < r && replacement[i + 2].isDigit() && replacement[i + 2].unicode() < 128) {
                    const int two = group * 10 + replacement[i + 2].digitValue();
                    if (two >= 1 && two <= groups) {
                        group = two;
                        used = 2;
                    }
                }
                if (group >= 1 && group <= groups) {
                    out += captured(text, m, group);  // empty when the group took no part
                    i += used;
                } else {
                    out += c;
                }
            } else {
                out += c;
            }
        }
        last = m.capturedEnd();
    });
    out += QStringView(text).mid(last);
    return out;
}

}  // namespace quillo

#include "services/http/URLEncoder.h"

#include "platform/automation/Error.h"
#include "platform/automation/Ansi.h"

#include <QStringList>

namespace quillo::http {

URLEncoder::URLEncoder()
{
    for (int c = '0'; c <= '9'; ++c)
        mUnreservedChars[c] = true;
    for (int c = 'A'; c <= 'Z'; ++c)
        mUnreservedChars[c] = true;
    for (int c = 'a'; c <= 'z'; ++c)
        mUnreservedChars[c] = true;
    for (char c : {'-', '_', '.', '~'})
        mUnreservedChars[static_cast<unsigned char>(c)] = true;
}

QString URLEncoder::encode(QString text) const
{
    if (text.isEmpty())
        return {};
    const QString anchor = parseAnchor(text);
    const qsizetype mark = text.indexOf(QLatin1Char('?'));
    if (mark < 0)
        return text;  // without a query the anchor is not put back
    const QString address = text.left(mark);
    const QString query = text.mid(mark + 1);
    if (query.isEmpty())
        return address + QLatin1Char('?') + anchor;

    QStringList stored;
    const QStringList pieces = query.split(QLatin1Char('&'));
    for (const QString& piece : pieces) {
        if (piece.isEmpty())
            continue;
        const qsizetype eq = piece.indexOf(QLatin1Char('='));
        if (eq >= 0) {
            stored.append(piece.left(eq) + QLatin1Char('=') + URLEncodeImpl(piece.mid(eq + 1)));
        } else if (stored.isEmpty()) {
            throw Error(9,
                        QStringLiteral("The query piece \"%1\" has no \"=\" and no value in front of it: \"%2\"")
                            .arg(piece, text),
                        QStringLiteral("HTTP.URLEncoder"));
        } else {
            stored.last() += QStringLiteral("_and_") + URLEncodeImpl(piece);
        }
    }
    const QString newQuery = stored.isEmpty() ? query : stored.join(QLatin1Char('&'));
    return address + QLatin1Char('?') + newQuery + anchor;
}

QString URLEncoder::parseAnchor(QString& text)
{
    const qsizetype hash = text.lastIndexOf(QLatin1Char('#'));
    if (hash <= 0)
        return {};
    const QString candidate = text.mid(hash);
    if (candidate.contains(QLatin1Char('&')) || candidate.contains(QLatin1Char('=')) || candidate.size() > 30)
        return {};
    text.truncate(hash);
    return candidate;
}

QString URLEncoder::URLEncodeImpl(const QString& queryString) const
{
    static const char kHex[] = "0123456789ABCDEF";
    QString result;
    result.reserve(queryString.size() * 3);
    for (qsizetype i = 0; i < queryString.size(); ++i) {
        const QChar c = queryString[i];
        int code = ansiCode(c);
        if (c.isHighSurrogate() && i + 1 < queryString.size() && queryString[i + 1].isLowSurrogate())
            ++i;
        if (code < 0)
            code = '?';  // the code page lacks it
        if (mUnreservedChars[code]) {
            result.append(c);
        } else if (code == ' ') {
            result.append(QLatin1Char('+'));
        } else {
            result.append(QLatin1Char('%'));
            result.append(QLatin1Char(kHex[code >> 4]));
            result.append(QLatin1Char(kHex[code & 15]));
        }
    }
    return result;
}

QString URLEncoder::decode(const QString& StringToDecode) const
{
    const QString& s = StringToDecode;
    QString result;
    result.reserve(s.size());
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s[i];
        if (c == QLatin1Char('+')) {
            result.append(QLatin1Char(' '));
        } else if (c == QLatin1Char('%')) {
            int value = 0;
            for (const QChar d : s.mid(i + 1, 2)) {
                if (d == QLatin1Char(' ') || d == QLatin1Char('\t') || d == QLatin1Char('\n'))
                    continue;
                const int digit = d.isDigit() && d.unicode() < 128             ? d.unicode() - '0'
                                  : (d.unicode() >= 'a' && d.unicode() <= 'f') ? d.unicode() - 'a' + 10
                                  : (d.unicode() >= 'A' && d.unicode() <= 'F') ? d.unicode() - 'A' + 10
                                                                               : -1;
                if (digit < 0)
                    break;
                value = value * 16 + digit;
            }
            result.append(ansiChar(static_cast<unsigned char>(value)));
            i += 2;
        } else {
            result.append(c);
        }
    }
    return result;
}

}  // namespace quillo::http

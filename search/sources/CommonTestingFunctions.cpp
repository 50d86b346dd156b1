#include "search/sources/CommonTestingFunctions.h"

#include "common/errortrap/rirProtector.h"
#include "platform/automation/VbText.h"
#include "search/Library.h"
#include "services/string/KwString.h"

namespace quillo::search::CommonTestingFunctions {

namespace {

const Module kModule("CommonTestingFunctions");

bool isAsciiDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// The value of a character in a place a check sum reads: error 13 for
// anything but an ASCII digit.
int digitAt(const QString& isbn, qsizetype place)
{
    const QChar c = isbn.at(place - 1);
    if (!isAsciiDigit(c))
        throw Error::typeMismatch();
    return c.unicode() - '0';
}

}  // namespace

QString convertToISBNPureNumbers(const QString& isbn)
{
    return trap(context(), kModule, "convertToISBNPureNumbers", {{"isbn", isbn}}, [&] {
        kwstring::Main2& strings = kwstring::instanceFor(context());
        QString s = vb::UCase(isbn);
        strings.removeBefore(s, QStringLiteral("ISBN"));
        strings.removeBefore(s, QStringLiteral(":"));
        s.remove(QLatin1Char('-'));
        s.remove(QLatin1Char(' '));
        return s;
    });
}

bool isISBN(const QString& isbn)
{
    return trap(context(), kModule, "isISBN", {{"isbn", isbn}}, [&] {
        const QString s = convertToISBNPureNumbers(isbn);
        if (s.size() != 10 && s.size() != 13)
            return false;
        const qint16 c = getISBNCheckDigit(s);
        if (c == -1)
            return false;
        for (qsizetype i = 0; i + 1 < s.size(); ++i)
            if (!isAsciiDigit(s.at(i)))
                return false;
        const qint16 expected = s.size() == 10 ? calculateISBNCheckSum10(s) : calculateISBNCheckSum13(s);
        return expected == c;
    });
}

qint16 getISBNCheckDigit(const QString& isbn)
{
    return trap(context(), kModule, "getISBNCheckDigit", {{"isbn", isbn}}, [&]() -> qint16 {
        if (isbn.isEmpty())
            return -1;
        const QChar last = isbn.back();
        if (isAsciiDigit(last))
            return qint16(last.unicode() - '0');
        return last == QLatin1Char('X') ? qint16(10) : qint16(-1);
    });
}

qint16 calculateISBNCheckSum10(const QString& isbn)
{
    return trap(context(), kModule, "calculateISBNCheckSum10", {{"isbn", isbn}}, [&] {
        qint64 sum = 0;
        for (qsizetype i = 1; i < isbn.size(); ++i)
            sum += qint64(digitAt(isbn, i)) * (11 - i);
        // Past the tenth place the weights turn negative and so may the sum;
        // the remainder is taken in 0 to 10, which gives what VB's Mod of
        // the same sum gives in the final step.
        const qint64 r = ((sum % 11) + 11) % 11;
        return qint16((11 - r) % 11);
    });
}

qint16 calculateISBNCheckSum13(const QString& isbn)
{
    return trap(context(), kModule, "calculateISBNCheckSum13", {{"isbn", isbn}}, [&] {
        qint64 sum = 0;
        for (qsizetype i = 1; i < isbn.size(); ++i)
            sum += qint64(digitAt(isbn, i)) * (i % 2 == 1 ? 1 : 3);
        return qint16((10 - sum % 10) % 10);
    });
}

}  // namespace quillo::search::CommonTestingFunctions

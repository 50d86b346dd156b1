#include "helpers/ui/CommonTestingFunctions.h"

#include "services/string/KwString.h"

namespace quillo::CommonTestingFunctions {

bool isInitial(const QString& str)
{
    if (str.isEmpty())
        return false;
    kwstring::Main2& strings = kwstring::instance();
    if (!strings.endsWith(str, QStringLiteral(".")))
        return str == str.toUpper() && str.size() <= 2;
    const kwstring::TextArray pieces = strings.parseString(str, QStringLiteral("."), -1);
    for (const QString& piece : pieces.values()) {
        if (piece.size() >= 2 && !strings.startsWith(piece, QStringLiteral("-")))
            return false;
    }
    return true;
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

}  // namespace quillo::CommonTestingFunctions

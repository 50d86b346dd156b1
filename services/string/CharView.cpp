#include "services/string/CharView.h"

namespace kwstring {

bool fastEquals(QStringView fullString1, QStringView fullString2, int command)
{
    const qsizetype length1 = fullString1.size();
    const qsizetype length2 = fullString2.size();
    switch (command) {
    case EqualsWhole:
        if (length1 != length2)
            return false;
        return length1 == 0 || fullString1 == fullString2;
    case StartsWith:
        if (length1 < length2)
            return false;
        return length2 == 0 || fullString1.first(length2) == fullString2;
    case EndsWith:
        if (length1 < length2)
            return false;
        return length2 == 0 || fullString1.last(length2) == fullString2;
    default:
        return false;
    }
}

}  // namespace kwstring

#pragma once
// What the spin fields' check (validateSpinChange) would remember of a
// text, without touching the field: the text without the blanks at its
// ends when it is a number whose value, rounded as a 32-bit whole number,
// is at least floorLimit; nothing for an empty text, a text that is no
// number, a smaller number or one beyond the 32-bit range.
//
//     spinNumberPassing(" 12 ", 0);   // "12"
//     spinNumberPassing("1", 2);      // nullopt
#include "platform/automation/Error.h"
#include "platform/automation/Variant.h"
#include "platform/automation/VbConvert.h"

#include <QString>

#include <optional>

namespace quillo::frames {

inline std::optional<QString> spinNumberPassing(const QString& text, qint32 floorLimit)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text.at(first) == QLatin1Char(' '))
        ++first;
    while (last > first && text.at(last - 1) == QLatin1Char(' '))
        --last;
    const QString trimmed = text.mid(first, last - first);
    if (trimmed.isEmpty() || !vb::IsNumeric(Variant(trimmed)))
        return std::nullopt;
    try {
        if (vb::CLng(Variant(trimmed)) >= floorLimit)
            return trimmed;
    } catch (const Error&) {
        // Beyond the 32-bit range: the check would refuse it too.
    }
    return std::nullopt;
}

}  // namespace quillo::frames

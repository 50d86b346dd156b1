#pragma once
// The two years of a republished or translated work typed together in a
// record's Year, the original's first: "1814/1951" is a work first
// published in 1814 and republished in 1951. The later year may carry a
// same-author letter ("1814/1951a"). Anything else, a range such as
// "1990-91" or a pair whose first year is not the earlier, is no pair.
//
//     if (const auto pair = reference::republishedYears(record.Year()))
//         entryYear = pair->year;  // "1951"; pair->original is "1814"
#include <QRegularExpression>
#include <QString>

#include <optional>

namespace quillo::reference {

struct RepublishedYears {
    QString original;  // "1814"
    QString year;      // "1951" or "1951a": the year of the edition read
};

inline std::optional<RepublishedYears> republishedYears(const QString& typed)
{
    static const QRegularExpression pair(QStringLiteral(R"(^\s*([1-9][0-9]{3})\s*/\s*(([1-9][0-9]{3})[a-z]?)\s*$)"));
    const QRegularExpressionMatch m = pair.match(typed);
    if (!m.hasMatch() || m.captured(1).toInt() >= m.captured(3).toInt())
        return std::nullopt;
    return RepublishedYears{m.captured(1), m.captured(2)};
}

}  // namespace quillo::reference

#pragma once
// The MLA library's tests on single words: whether a word names a month
// ("January", "jan"; never a number), and whether a text is an issue number
// or a range of them ("3", "3-4", "10-12"; not "3-", "-4" or "3a").
//
//     CommonTestingFunctions::isIssueNumber(QStringLiteral("3-4"));   // true
#include <QString>

namespace quillo::mla::CommonTestingFunctions {

// The shared month test of the reference library's helpers.
bool isMonth(const QString& possibleMonth);
// False for an empty text; else every "-" piece (empty pieces kept) numeric.
bool isIssueNumber(const QString& str);

}  // namespace quillo::mla::CommonTestingFunctions

#pragma once
// Abbreviation marks of MLA entries ("ed.", "Ed.", "vers.") found only as
// words of their own: a mark begins the text or follows a blank, so the
// "ed." that ends "Beloved." or "Red." is no mark.
//
//     QString s = QStringLiteral("Beloved. 2nd ed. New York");
//     cutAtLastMark(s, QStringLiteral("ed."));   // true; s is "Beloved. 2nd"
#include <QString>

namespace quillo::mla {

// Cuts the text at the last `marker` that is a word of its own, with the
// blanks before it; false when there is none.
bool cutAtLastMark(QString& str, const QString& marker);
// Where the first `marker` that is a word of its own begins; -1 when there
// is none.
qsizetype firstMarkAt(const QString& str, const QString& marker);

}  // namespace quillo::mla

#pragma once
// CommonConstants, for the style libraries' reference formatting (the
// Turabian book and periodical classes are the first): the typographic double
// quotation marks and their fixed joins with punctuation, so that all
// reference formatting writes them alike.
#include <QString>

namespace quillo::CommonConstants {

inline QString leftQuote() { return QString(QChar(0x201C)); }
inline QString rightQuote() { return QString(QChar(0x201D)); }
// ", " + left mark
inline QString CO_LQ() { return QStringLiteral(", ") + leftQuote(); }
// ". " + left mark
inline QString PE_LQ() { return QStringLiteral(". ") + leftQuote(); }
// "," + right mark + " "
inline QString CO_RQ() { return QStringLiteral(",") + rightQuote() + QStringLiteral(" "); }
// "." + right mark + " "
inline QString PE_RQ() { return QStringLiteral(".") + rightQuote() + QStringLiteral(" "); }
// "." + right mark
inline QString R_END() { return QStringLiteral(".") + rightQuote(); }

}  // namespace quillo::CommonConstants

#pragma once
// The typographic double quotation marks and the fixed joins of them with
// punctuation that reference formatting writes, so that every style writes
// quotation marks the same way. The joins are built from the two marks, which
// are defined here once.
#include <QString>

namespace quillo::styles::CommonConstants {

// “ (U+201C)
inline QString leftQuote() { return QString(QChar(0x201C)); }
// ” (U+201D)
inline QString rightQuote() { return QString(QChar(0x201D)); }
// ", “"
inline QString CO_LQ() { return QStringLiteral(", ") + leftQuote(); }
// ",” "
inline QString CO_RQ() { return QStringLiteral(",") + rightQuote() + QStringLiteral(" "); }
// ".” "
inline QString PE_RQ() { return QStringLiteral(".") + rightQuote() + QStringLiteral(" "); }
// ". “"
inline QString PE_LQ() { return QStringLiteral(". ") + leftQuote(); }
// ".”"
inline QString R_END() { return QStringLiteral(".") + rightQuote(); }

}  // namespace quillo::styles::CommonConstants

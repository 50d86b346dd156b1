#pragma once
// CommonConstants: the names of the service's pages that several libraries
// ask the product's settings for (the shared database's page, which the
// reference library synchronises with and the search library searches, and
// the support page), and,
// for the style libraries' reference formatting (the Turabian book and
// periodical classes are the first), the typographic double quotation marks
// and their fixed joins with punctuation, so that all reference formatting
// writes them alike.
#include <QString>

namespace quillo::CommonConstants {

// The service's page for the shared database: its address, from the
// product's settings, takes the synchronisation's and the search's requests.
inline const QString kSharedDatabasePage = QStringLiteral("zorirozozazuvo.duz");
// The service's support page: the add-in's support link, the submit form's
// support address and the library help's support request.
inline const QString kSupportPage = QStringLiteral("support.cfm");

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

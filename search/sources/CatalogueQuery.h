#pragma once
// The prefix (PQF) queries a catalogue search sends, with Bib-1 attributes:
// an ISBN is searched in the form given and in the other standard's form;
// any other term as an author list or as a title (the whole term).
//
//     isbnQuery("0-306-40615-2")     -> "@or @attr 1=7 0306406152 @attr 1=7 9780306406157"
//     getQueryString("smith history", {"smith"})
//         -> "@attr 4=1 @attr 2=3 @or @attr 1=1 \"smith\" @attr 1=4 \"smith history\""
//     RemoveInitials("Smith, J. R.") -> "Smith"
//
// Names and the title go between double quotes; a backslash or a double
// quote in them, and an "@" that starts them, get a backslash before them,
// the prefix format's own escape, so that the catalogue reads the typed
// text. At most seven authors are used. A term from which no author was read
// is searched as a title alone; an empty term gives an empty query.
#include "platform/automation/Variant.h"

#include <QString>

namespace quillo::search::CatalogueQuery {

// The query of a term that isISBN accepts.
QString isbnQuery(const QString& searchTerm);
// The author-or-title query of a term and the authors read out of it (an
// array without storage when none was read).
QString getQueryString(const QString& searchTerm, const StringArray& authors);
// The and-operators (one fewer than the authors used); `output` stays when
// no author was read.
void getAuthorAndString(QString& output, const StringArray& authors);
// The author terms; `output` stays when no author was read.
void getAuthorString(QString& output, const StringArray& authors);
// The title term; `output` stays for an empty title.
void getTitleString(QString& output, const QString& title);
// The name without the run of initials at its end (the first word always
// stays) and without a trailing comma.
QString RemoveInitials(const QString& str);

// The same ISBN in the other standard (978 prefix only), or empty.
QString convertISBNToOtherStandard(const QString& isbn);
// A twelve-digit body with its ISBN-13 check digit.
QString convertToISBN13(const QString& isbn);
// A nine-digit body with its ISBN-10 check character ("X" for ten).
QString convertToISBN10(const QString& isbn);

}  // namespace quillo::search::CatalogueQuery

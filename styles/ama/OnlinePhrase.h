#pragma once
// The online phrase of an AMA book or periodical: written after a rendering
// from the record's site and access date, and cut off a typed entry into
// those two fields.
//
//     getWebString("S/b", "May 5, 2008");   // "Available at: http://S/b. Accessed May 5, 2008."
//     getWebString("https://S/b", "");      // "Available at: https://S/b."
//
//     QString entry = "Smith J. Title. Available at: http://S/b. Accessed May 5, 2008.";
//     parseAndRemoveWeb(record, entry);     // entry "Smith J. Title.", site "S/b", date "May 5, 2008"
//
// Sites keep a secure scheme: an "http://" site is stored without it and
// written with it, an "https://" site (or one of any other scheme) is stored
// and written as it is.
#include "references/interfaces/IReferenceRecord.h"

#include <QString>

namespace quillo::ama::FormatterImplementation {

// "" without a site, even with a date; else "Available at: ", "http://"
// when the site names no scheme, the site and "."; then, with a date,
// " Accessed ", the date and ".".
QString getWebString(const QString& web, const QString& accessDate);

// The same phrase with the date the work was published online between the
// address and the access date, as a newspaper read online closes its entry:
// getWebString("www.nytimes.com", "June 1, 2011", "May 3, 2011") gives
// "http://www.nytimes.com. Published May 3, 2011. Accessed June 1, 2011."
// A DOI, or no date, gives getWebString's phrase.
QString getWebString(const QString& web, const QString& accessDate, const QString& publishedDate);

// Splits `str` at its first "http://" or "https://" (in any case). With
// nothing after it, or no address at all, the record's WebSite and
// AccessDate are emptied and `str` stays. Otherwise `str` becomes the text
// before the address less a final "Available at:"; the rest is split at
// " Accessed " (exactly, blanks on both sides) into the site and the
// access date, each less one final period.
void parseAndRemoveWeb(reference::IReferenceRecord& super, QString& str);

// `text` with "http://" before an address typed without a scheme, one that
// opens a sentence with "www." ("Harbour Notes. www.example.org/page.
// Accessed June 1, 2010."), so that it reads as the address (AMA 10, 3.15);
// the record stores an "http://" site without its scheme, as typed.
QString withSchemeBeforeBareAddress(const QString& text);

}  // namespace quillo::ama::FormatterImplementation

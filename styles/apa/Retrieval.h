#pragma once
// The APA retrieval statement of material found online, both ways: built
// from a record when a reference is rendered, and found, cut off and taken
// apart when an entry is parsed. A record keeps its site without a leading
// "http://"; the statement puts it back unless the site names its own
// scheme ("ftp://x", "https://x", "news:x", in any case).
//
//     getWebString(record);   // "Retrieved May 3, 2008, from http://server/path/file", or "doi:10.1234/abc"
//     parseAndRemoveWeb(str, website, accessDate);   // "Title. Retrieved from http://server/doc." -> "Title.",
//     "server/doc"
#include "references/interfaces/IReferenceRecord.h"

#include <QString>

namespace quillo::apa::FormatterImplementation {

// Empty for an empty site. A DOI (the record's isDOI, taken only when the
// site began with "doi:" or what the test leaves begins with "10.") gives
// "doi:" and the DOI, without a date. Otherwise "Retrieved " ("Abstract
// retrieved " when the site holds "Accession No" or the title "[Abstract"),
// the access date and ", " when there is one, "from ", "http://" unless the
// site has a scheme, and the site. Error 91 without a record.
QString getWebString(const reference::IReferenceRecordPtr& super);

// Cuts the statement ("Abstract retrieved" or else "Retrieved", exactly)
// and all after it from str: the date before "from" (a final "," removed)
// goes to accessDate, the site after it to website without a leading
// "http://" or a final ".". Without a statement, a DOI: website the DOI
// (parseAndRemoveDOI), else a bare address (parseAndRemoveAddress),
// accessDate empty. Both are always assigned.
void parseAndRemoveWeb(QString& str, QString& website, QString& accessDate);

// Cuts a bare address ("https://doi.org/10.1037/a0020", "http://x.org/y",
// "www.x.org") and all after it from str, as the style puts a DOI or an
// address after an article's pages or a page's title without "Retrieved
// from", and answers it without a final "." (and without a leading
// "http://", as the record keeps a site); "" and str as it is without one.
QString parseAndRemoveAddress(QString& str);

// Cuts "doi:" (lower case only) and all after it from str and answers what
// followed; without one, "" and str trimmed.
QString parseAndRemoveDOI(QString& str);

}  // namespace quillo::apa::FormatterImplementation

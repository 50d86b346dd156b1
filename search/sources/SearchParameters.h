#pragma once
// The search parameters: the record of one search's parameters that each
// search source keeps, that a foreman copies key by key when it starts a
// search, and that the catalogue search worker reads from that copy. A
// Dictionary whose keys are the numbers 0 to 6 (numbers, not texts: the
// number 1 and the text "1" are different keys); every value is text except
// key 2 of the two database sources, which holds their parser object. An
// absent key reads as the empty string.
//
// A catalogue search of one library:
//     0 "2"   1 "smith history"   2 "Voyager"   3 "z3950.loc.gov"   4 "7090"
//     5 "Library of Congress"     6 "@and @attr 1=1003 smith @attr 1=4 history"
// A shared-database search (no host, port or library name):
//     0 "1"   1 "smith history"   2 <parser>   6 "https://service.example/search.php?x=1"
// An own-database search (the worker calls search on the parser):
//     0 "0"   1 "smith history"   2 <parser>
//
//     QString library = searchParameterText(parameters, kSearchLibraryName);   // "" without key 5
//     if (searchLocation(parameters) == 2) ...                                  // "2" reads as 2
#include "platform/automation/Dictionary.h"

#include <QString>

namespace quillo::search {

enum SearchParameterKey : qint32 {
    kSearchLocation = 0,     // 0 own database, 1 shared database, 2 catalogue, as decimal text
    kSearchTerm = 1,         // the term as the controller prepares it for the location
    kSearchDatabase = 2,     // the Z39.50 database name, or the database parser object
    kSearchHost = 3,         // the catalogue server's host name or address
    kSearchPort = 4,         // the catalogue server's port, in decimal digits
    kSearchLibraryName = 5,  // the library's display name
    kSearchQuery = 6,        // the prefix (PQF) query, or the shared database's request address
};

// The text under `key`; the empty string when the key is absent.
QString searchParameterText(const Dictionary& parameters, SearchParameterKey key);
// Key 0 compared as a number: the texts "0", "1" and "2" are 0, 1 and 2.
// Error 13 when it holds no number (absent included).
qint32 searchLocation(const Dictionary& parameters);

}  // namespace quillo::search

#pragma once
// CitationSeries: the numbered citations that stand together at one place
// written as AMA writes them. Each citation stays its own REF field in the
// character style "Numbered Reference CrossReference" (so each one is still
// found and renumbered); citations next to each other are parted by a "," in
// that style; the citations stand in ascending order of their numbers (each
// with its page locator), and three or more consecutive numbers close into a
// series whose first and last numbers a hyphen joins, the numbers between
// hidden:
//
//     1,2,3,4,8      ->  "1-4,8"   (2, 3 and their separators hidden, the "," after 1 now "-")
//     2,3            ->  "2,3"     (two numbers are not a series)
//     3,4(p12),5,6,7 ->  "3,4(p12),5-7"  (a citation with its pages stands alone)
//     7,8,9,3        ->  "3,7-9"   (the citations change places: 3's field now stands first)
//
//     CitationSeries::join(doc);   // after every update of the citations' numbers
#include "platform/word/om/Word.h"

#include <QString>

#include <vector>

namespace quillo::CitationSeries {

// The character style of numbered citations and their separators.
inline const QString kCitationStyle = QStringLiteral("Numbered Reference CrossReference");

// What one citation of a run at one place is in the written numbers.
enum class Part {
    Alone,   // written as it stands, "," parting it from its neighbours
    Opens,   // the first number of a series: "-" follows it
    Inside,  // hidden, with the separator that follows it
    Closes,  // the last number of a series
};

// The parts of the citations standing together, from their numbers (0 for a
// result that is no number) and whether a page locator follows each: a
// series is three or more citations without locators whose numbers rise by
// one.
std::vector<Part> parts(const std::vector<int>& numbers, const std::vector<bool>& located);

// Brings the document's numbered citations in line with the rule above:
// the separators left by a citation that is gone (deleted by hand or with its
// entry) go, two separators between the same citations become one, every
// run is put in ascending order and written again from its current numbers. Call it after the REF fields are updated.
void join(const word::DocumentPtr& doc);

}  // namespace quillo::CitationSeries

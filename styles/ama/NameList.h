#pragma once
// AMA's way of writing a list of names (surname, then initials without
// periods, names apart by commas, "et al." after the third of a long list)
// turned into the author list the reference record keeps, one "Surname,
// Initials" a name, so that the shared author reading cannot take a
// surname for an initial.
//
//     ama::amaNamesAsList("Lee JS, Park D, Kim J, Cho KH");
//     // "Lee, JS, Park, D, Kim, J, and Cho, KH"
//     ama::amaNamesAsList("Novoselov KS, Geim AK, Morozov SV, et al.");
//     // "Novoselov, KS, Geim, AK, Morozov, SV, et al."
//     ama::amaNamesAsList("World Health Organization");   // as it is
//     ama::amaNamesGivenFirst("Eid M, Larsen RJ");         // "M Eid, RJ Larsen"
#include <QString>

namespace quillo::ama {

// `names` as the record's list, or `names` unchanged when it is not a list
// of AMA names (an organisation, names already with their commas).
QString amaNamesAsList(const QString& names);

// An AMA list of editors or translators ("Eid M, Larsen RJ") as the record's
// editor field keeps names, given names first ("M Eid, RJ Larsen"); `names`
// unchanged when it is not a list of AMA names.
QString amaNamesGivenFirst(const QString& names);

// The authors at the head of an entry ("Lee JS, Park D. Title. ...") given
// as amaNamesAsList writes them, the rest of the entry after them as it is.
QString withAmaAuthorList(const QString& entry);

}  // namespace quillo::ama

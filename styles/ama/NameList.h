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
//     ama::amaNamesSurnameFirst("K Jones, M Lee");          // "Jones K, Lee M"
#include <QString>

namespace quillo::ama {

// `names` as the record's list, or `names` unchanged when it is not a list
// of AMA names (an organisation, names already with their commas).
QString amaNamesAsList(const QString& names);

// A list of editors or translators as the style writes them, given names'
// initials first ("K Jones, M Lee"), as the record's editor field keeps
// them, surname first ("Jones K, Lee M"); `names` unchanged when a name is
// not written so (full given names, an organisation).
QString amaNamesSurnameFirst(const QString& names);

// The authors at the head of an entry ("Lee JS, Park D. Title. ...") given
// as amaNamesAsList writes them, the rest of the entry after them as it is.
QString withAmaAuthorList(const QString& entry);

// The authors at the head of an entry cut off it when they are AMA names
// ("Lee J. Title. ..." gives "Lee, J" and leaves "Title. ..."); "" and the
// entry as it is otherwise.
QString takeAmaAuthorList(QString& entry);

}  // namespace quillo::ama

#pragma once
// Inclusive page numbers as Turabian and APA write them: the two numbers of a
// range joined by an en dash, however the range was typed (a hyphen, several, or
// blanks around it); any other text stays as it is.
//
//   inclusivePages("269-83")    -> "269–83"
//   inclusivePages("65 - 83")   -> "65–83"
//   inclusivePages("xii--xv")   -> "xii–xv"
//   inclusivePages("67")        -> "67"
//   inclusivePages("A-1")       -> "A-1" (a page number with a letter, not a range)
#include <QString>

namespace quillo::styles {

QString inclusivePages(const QString& pages);
// The other way, as the reference form's page fields hold a range: the two
// numbers joined by one hyphen ("65–83" -> "65-83"); any other text as it is.
QString hyphenatedPages(const QString& pages);

}  // namespace quillo::styles

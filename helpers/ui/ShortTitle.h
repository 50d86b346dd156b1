#pragma once
// ShortTitle: the short form of a title, one rule for every style that cites
// a work by a shortened title: Turabian's short notes and MLA's citations of
// one of an author's several works ("(Shelley, Poetical Works ix)" for The
// Poetical Works of Percy Bysshe Shelley). A title of more than four words (articles
// not counted) is cut to its first four or fewer key words, its subtitle (or
// a double title's second part, "; or, ...") and an initial article left
// out, and never ends inside a name or a phrase or on a little word: it ends
// before a little word or after a comma, else on the fifth word where a
// comma or the main title ends it, else at the fourth word. A posted
// message's reply or forward mark ("Re:", "Fwd:") stays before the key words
// of the subject it opens.
//
//   shortTitle("The Printing Revolution in Early Modern Europe")  -> "Printing Revolution"
//   shortTitle("A History of the Book in America")                -> "History of the Book"
//   shortTitle("The Complete Works of Edgar Allan Poe")           -> "Complete Works"
//   shortTitle("The Structure of Scientific Revolutions")         -> "Structure of Scientific Revolutions"
//   shortTitle("The Gutenberg Galaxy Revisited")                  -> as it is (four words or fewer)
//   shortTitle("The Masque of the Red Death")                     -> "Masque of the Red Death"
//   shortTitle("Evanston Public Library Strategic Plan, 2000-2010") -> "Evanston Public Library Strategic Plan"
//   shortTitle("Re: Traditional Knowledge and Traditional Cultural Expressions") -> "Re: Traditional Knowledge"
#include <QString>

namespace quillo {

QString shortTitle(const QString& title);

}  // namespace quillo

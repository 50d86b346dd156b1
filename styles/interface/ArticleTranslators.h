#pragma once
// The translators an article names between its quoted title and its
// periodical, in the forms of Chicago 16 (14.187) and MLA 7 (5.4.2): the
// phrase a parser cuts before it reads the periodical's name, since a
// periodical's entry holds no translator.
//
//     styles::articleTranslatorsLength(" Translated by Ann Moor. Journal of Tides 29 (2006)");  // 26
//     styles::articleTranslatorsLength(", trans. Ann Moor, Journal of Tides 29 (2006)");        // 19
//     styles::articleTranslatorsLength(" Trans. A. K. Moor. Journal of Tides 29 (2006)");        // 20
#include <QString>

namespace quillo::styles {

// The length of the translator phrase that opens `afterTitle` ("Translated
// by <names>. ", "Trans. <names>. ", "trans. <names>, "), with the
// punctuation before it; 0 for none. The names' initials end no phrase.
qsizetype articleTranslatorsLength(const QString& afterTitle);

// The length of what stands between an article's quoted title and its
// periodical in the editions' forms: the translator phrase above and the
// article's description, "Letter to the editor.", "Letter.", "Editorial."
// (Chicago 16, 14.191; MLA 7, 5.4.8, 5.4.10) and a review's "Review of
// <work>, by <names>." or "Rev. of <work>, by <names>." (Chicago 16, 14.215;
// MLA 7, 5.4.7), each with the punctuation before it; 0 for none. A
// periodical's name holds none of them.
//
//     styles::articleLeadLength(" Letter to the editor. Journal of Tides 29 (2006)");  // 23
qsizetype articleLeadLength(const QString& afterTitle);

}  // namespace quillo::styles

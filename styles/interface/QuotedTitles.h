#pragma once
// A title pasted between double quotation marks, as a source that quotes
// article and chapter titles prints it, written as the bare sentence a style
// that quotes no title reads: the marks go, and the period or comma inside
// or after them becomes the sentence's period; a title's own question or
// exclamation mark stays and ends it. Only a quoted span that is a whole
// sentence of the entry (at its start, or after a period or colon and a
// blank, and closed by a point inside the marks or after them) is a quoted
// title: a title that opens with a quoted word ('"Good" and "bad" tides')
// keeps its marks, and so do marks inside a title ('The “good enough”
// mother') stay, and so do marks inside a quoted title ('“The ‘good enough’
// mother.”' reads 'The ‘good enough’ mother.'). Straight, curly (“ ”), low
// („) and angle (« ») marks alike.
//
//     styles::withUnquotedTitles("Carey B. “Study habits.” New York Times. September 7, 2010:D1.");
//     // "Carey B. Study habits. New York Times. September 7, 2010:D1."
//     styles::withUnquotedTitles("Moor T. \"Tides and time\", J Tidal Stud. 2005;38:67-83.");
//     // "Moor T. Tides and time. J Tidal Stud. 2005;38:67-83."
#include <QString>

namespace quillo::styles {

QString withUnquotedTitles(const QString& entry);

}  // namespace quillo::styles

#pragma once
// Abbreviation marks of MLA entries ("ed.", "Ed.", "vers.") found only as
// words of their own: a mark begins the text or follows a blank, so the
// "ed." that ends "Beloved." or "Red." is no mark; and the abbreviated
// months of its dates.
//
//     QString s = QStringLiteral("Beloved. 2nd ed. New York");
//     cutAtLastMark(s, QStringLiteral("ed."));   // true; s is "Beloved. 2nd"
#include <QString>

namespace quillo::mla {

// Cuts the text at the last `marker` that is a word of its own, with the
// blanks before it; false when there is none.
bool cutAtLastMark(QString& str, const QString& marker);
// Where the first `marker` that is a word of its own begins; -1 when there
// is none.
qsizetype firstMarkAt(const QString& str, const QString& marker);

// The period of an abbreviated month in a date ("3 Mar. 2009") ends no
// sentence: withoutMonthPeriods takes it out of a text ("3 Mar 2009"), so
// that the entry's sentences can be cut at their periods, and
// withMonthPeriods puts it back into a date read from that text.
QString withoutMonthPeriods(const QString& str);
QString withMonthPeriods(const QString& date);

// A part's title typed between straight double quotes (a chapter, an
// encyclopedia's entry: Smith, Ann. "Tides." Sea Book. ...) reads as one
// between the style's curly marks. The opening mark begins the text or
// follows a blank; the closing mark follows the title's own period, comma,
// question or exclamation mark and ends the text or comes before a blank, so
// the quoted word inside a title ("The "Real" Thing") is no part. A text
// that holds a curly double mark is left as it is.
QString withCurlyPartQuotes(const QString& str);

}  // namespace quillo::mla

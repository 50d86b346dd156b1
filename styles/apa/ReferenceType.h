#pragma once
// The APA style's answers about a typed or pasted entry: whether it is
// already in APA form (a date in parentheses after the authors: "(2005).",
// "(n.d.).", "(in press)."), which reference kind it is (0 book,
// 1 periodical, 3 web page, 4 e-mail message; never 2 or -1), and the small
// text tests these answers and the book parser share. Plain text tests, no
// state. The form test and the italic-title answer are ApaModules members,
// defined in ReferenceType.cpp.
//
//     GetReferenceType("Author, A. (2005). Title of work. City: Publisher.", title, templates);   // 0
//     style->ReferenceIsInFormatType("Author, A. (2005). Title. Journal, 12(3), 45-67.", 0, templates);   // true
#include "platform/automation/Object.h"

#include <QList>
#include <QRegularExpression>
#include <QString>

namespace quillo::apa::FormatterImplementation {

// On its own copy, "doi:" and after cut and a final "." removed: the first
// distinguishing test that holds (features, page, final page, publisher)
// decides; else, past the date parentheses (and editor parentheses before
// them), a "." after them is a periodical (1) unless a year alone dates a
// book whose facts are a place alone or whose italic title follows the date,
// a year in them a book (0), anything else a web page (3). outputTemplates(5) is the year template,
// (6) the page template.
qint16 GetReferenceType(const QString& entry, const QString& title, const QList<ObjectPtr>& outputTemplates);

// A date, a year (the caller's test), a number or exactly "in press".
bool isPossibleBookDate(const QString& str, bool isYear);

// What a date group's text stores in the record's date: the text as it
// stands, or "" for "n.d." ("N.d.", "n. d.", "n.d"), the placeholder an entry writes
// for a work without a date (APA 6, 6.28). The field stays empty, and the
// writers put "n.d." back in its place.
QString storedDate(const QString& inParentheses);

// Begins with "Ed", "Comp" or "Trans" (exactly: "Eds." and "Edited" count).
bool startsWithEditor(const QString& str);

// In this order: a book marker ("Trans.", "(Ed.),", ". In ", "Vols.",
// "Vol.", "Rev.", "ed.,", " ed.)", "Enl.", any case) 0; "Suppl." (any case) or a
// periodical number 1; "Web site:" (any case) 3; "Message posted to" (any
// case) 4; "Editorial:" at the start (exactly) 1. theModelType is set only
// when the answer is true.
bool ReferenceTypeHasDistinguisingFeature(const QString& entry, qint16& theModelType);

// The first "pp." or, with "Comp." cut first, "p.": at the start 1, after
// "(" 0 (a chapter's pages), elsewhere 1.
bool DistinguishedByPage(QString str, qint16& theModelType);

// The last piece after "." and then after "," is a page (the page
// template's isPage): a periodical.
bool EndsWithAPage(const QList<ObjectPtr>& outputTemplates, const QString& str, qint16& theModelType);

// "(in press)" a periodical, unless a ":" and no digit after it in the last
// sentence make it a book; otherwise a ":" in the last sentence a book.
bool DistinguishedByPublisher(const QString& str, qint16& theModelType);

// A word its period does not end a sentence with: an initial ("A. K.
// Peters", "W. W. Norton", "U.S.") or a short form a publisher's name
// carries ("Pub. Co.", "Univ.", "St. Martins", "Inc.").
bool isAbbreviation(const QString& word);

// The ellipsis character that closes a long author list after a comma
// ("Lengua, L., … Griffin, W. A.") written as APA spaces it (". . ."), as
// the author list reads it.
void spaceEllipsis(QString& str);

// The letters that end a piece ("St" of "Bedford/St", "Co" of "& Co").
QString lastWord(const QString& piece);

// A digit just before and just after some "(" that is not the first
// character ("12(3)").
bool hasPeriodicalNumber(const QString& str);

// The names before an entry's date that APA keeps whole: a reference list
// writes a person as a surname and initials after a comma (APA 6, 6.27), so
// one name without a comma ("PZ Myers", "Elizabeth I") or with words that
// are no initials after its comma ("Harbour Board Libraries, Special
// Collections") is a group's or a name given as it stands. A list ("&") or
// a suffix after the comma ("Vale, R., Jr.") is a person's. The answer is
// the name without its closing period, or "" for a person's form.
QString nameKeptWhole(const QString& names);

// The date group that follows an entry's authors: "(1992).", "(1999, May
// 3).", "(2007, March).", "(n.d.).", "(in press).", or such a group that
// ends the text.
const QRegularExpression& dateGroup();

}  // namespace quillo::apa::FormatterImplementation

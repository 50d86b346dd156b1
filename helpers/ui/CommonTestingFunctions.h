#pragma once
// CommonTestingFunctions, for the template library (QuilloTemplate) and the
// style libraries, which parse and render references with them: tests on
// the shape of one word or name part. Plain functions: they keep no state,
// never trim their argument, and give false for "".
//
//     isInitial(QStringLiteral("J.-P."));       // true
//     isRomanNumeral(QStringLiteral("xiv"));    // true
//     isCapitalized(QStringLiteral("Émile"));   // false: see below
#include <QString>
#include <QStringList>

namespace quillo::CommonTestingFunctions {

// An initial or a run of initials. Without a final ".": at most two
// characters, all upper case (characters without case count as upper case:
// "J", "JR", "12"). With one: split at "." (pieces trimmed, empty pieces
// dropped), every piece of two or more characters must begin with "-"
// ("J.", "J. R.", "J.-P.", and "." itself; not "Jr.", "Ph.D.").
bool isInitial(const QString& str);

// The text before a period of an author list ends in an initial inside a
// later name, so that the list goes on after the period with that name's
// surname: the initial follows a given name or "and" ("&") in a name after
// the first two comma pieces or after "and". "Levin, Harry, and W",
// "Cotton, Frank, Carlos A" and "Levin, Harry and W" pass; "Smith, John Q",
// "Smith, J" and "Kale, Tom, Smith, A" (a lone initial: an inverted name's
// given name) do not.
bool endsInInitialOfLaterName(const QString& namesBeforePeriod);

// Made only of the letters I, V, X, L, C, D and M in either case, in any
// order ("xiv", "IIII", "mix" and "civil" pass; "IX." and "I V" do not).
bool isRomanNumeral(QString roman);

// The first UTF-16 unit, read as a signed 16-bit number, is below 97 ("a"):
// upper-case ASCII letters, digits, blanks and punctuation count as
// capitalised, and so does every unit from 0x8000; lower-case ASCII letters
// and every unit from 97 to 0x7FFF (all accented Latin letters, either
// case) do not. The style libraries share this rule.
bool isCapitalized(const QString& str);

// ---- Pages (every style's renderers) ----------------------------------------

// A page text typed for a part of a book (a chapter, a work within it) is
// that part's own range, which its list entry gives, when it joins two page
// numbers (digits or roman numerals) with a hyphen or a dash: "269-83",
// "213–37", "xi-xx". Any other text ("67", "70, 72", "") is the page a writer
// cites, which belongs to the note or the citation only.
bool isPartPageRange(const QString& page);

// ---- Web addresses (every style's renderers) --------------------------------

// A web address names its own scheme: an ASCII letter, then letters, digits,
// "+", "-" or ".", then "://" ("http://", "HTTPS://x", "git+ssh://x"), or it
// begins with "news:"; letters in either case. "www.x.org", "mailto:x",
// "1http://x" and "" have none, so a renderer writes "http://" before them.
bool hasScheme(const QString& site);

// The address a renderer writes for a stored site: "" for no site; a site
// with its own scheme as it stands; a DOI as "doi:" and its number, never as
// a web address (a DOI is "10.", digits, "/" and a suffix, or any text that
// begins with "doi:" in either case); any other site after "http://".
//
//     webAddress("www.a.org")           // "http://www.a.org"
//     webAddress("https://a.org")       // "https://a.org"
//     webAddress("10.1353/jsh.2004.0001")  // "doi:10.1353/jsh.2004.0001"
//     webAddress("DOI:10.1/x")          // "doi:10.1/x"
QString webAddress(const QString& site);

// A stored site that is a DOI: one webAddress writes as "doi:", or the
// resolver's address ("https://doi.org/10.1/x", "dx.doi.org/10.1/x").
bool isDoiAddress(const QString& site);

// Splits `text` in two at its first web address ("http://" or "https://", in
// any case) as the string library's two-piece split does (both parts
// trimmed; the second empty when there is no address). The address part
// loses an "http://" scheme and keeps an "https://" one, so that a renderer
// that writes "http://" only before a site without a scheme gives the
// address back as typed.
//
//     splitAtWebAddress("45, http://a.org")   // {"45,", "a.org"}
//     splitAtWebAddress("45, HTTPS://a.org")  // {"45,", "HTTPS://a.org"}
QStringList splitAtWebAddress(const QString& text);

// ---- Months, seasons and dates (the reference library's and the styles') ----
// Dates are read and written in English whatever the machine's locale
// (platform/automation/VbDate.h).

// The word names a month: "<word> 1" reads as a date and the word is no
// number ("May", "may", "Jan", "Sept." pass; "5", "Spring", "" do not).
bool isMonth(const QString& possibleMonth);

// The word is a season's name or short form ("Spring", "Spr", "Sp"; "Summer",
// "Sum", "S"; "Fall", "Fal", "F"; "Winter", "Win", "W"), compared whole,
// ignoring case; on true the caller's word becomes the full name.
bool isSeason(QString& possibleSeason);

// The full month name of a short form without a period ("sept", "j" June,
// "ju" July, "o" October, 30 forms); anything else comes back as it is.
QString convertToLongMonthNameIfNecessary(const QString& str);

// The text formatted with a date pattern ("mmmm d, yyyy") when it is a date
// with a year of its own (a month and year alone drop the day from the
// pattern and the comma after it: "Jan 2005" gives "January 2005"); otherwise the text with single
// blanks and its month short forms written out. "" gives "".
QString FormatDate(const QString& Text, const QString& formatString);

// With a pattern that abbreviates the month ("mmm" but not "mmmm"), writes
// the months in MLA's forms: "Sep" → "Sept.", "Jun" → "June", "Jan" → "Jan.", ...
void FormatForMLA(QString& str, const QString& formatString);

}  // namespace quillo::CommonTestingFunctions

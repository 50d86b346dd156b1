#pragma once
// CommonTestingFunctions of the search library: the ISBN tests that the
// search uses to tell a typed term is an ISBN, to search for its normal form
// and to turn it into its other form. Stateless; no function changes its
// argument. (The word-shape tests of the same module name, such as
// isInitial, live once in helpers/ui/CommonTestingFunctions.h.)
//
//     convertToISBNPureNumbers("ISBN-10: 0-306-40615-2")  -> "0306406152"
//     isISBN("080442957x")                               -> true (check digit X)
//     getISBNCheckDigit("0306406152")                    -> 2
//     calculateISBNCheckSum10("030640615?")              -> 2 (the last place is not read)
//     calculateISBNCheckSum13("978030640615?")           -> 7
//
// Check digits are the ISBN standard's: ISBN-10 weights 10 down to 2 and
// modulus 11 (10 written "X"), ISBN-13 weights 1 and 3 and modulus 10. The
// two check sums read every character but the last, the place of the check
// digit; each must be a decimal digit, else error 13 through the error layer.
#include <QString>

namespace quillo::search::CommonTestingFunctions {

// Upper case; everything up to the first "ISBN" and then up to the first
// ":" goes, with the blanks and control characters after each; then every
// "-" and " ". Nothing else changes (letters, periods, slashes, tabs stay).
QString convertToISBNPureNumbers(const QString& isbn);
// The normal form has 10 or 13 characters, every one but the last an ASCII
// digit, and the last is the check digit its sum calls for.
bool isISBN(const QString& isbn);
// The last character: "0" to "9" give 0 to 9, "X" (capital) 10, anything
// else or the empty text -1.
qint16 getISBNCheckDigit(const QString& isbn);
// (11 - (S mod 11)) mod 11, S the sum of digit i times (11 - i), i from 1
// to length - 1.
qint16 calculateISBNCheckSum10(const QString& isbn);
// (10 - (S mod 10)) mod 10, S the sum of the digits at odd places once and
// at even places three times, places 1 to length - 1.
qint16 calculateISBNCheckSum13(const QString& isbn);

}  // namespace quillo::search::CommonTestingFunctions

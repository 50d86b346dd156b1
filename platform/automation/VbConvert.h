#pragma once
// VB's conversions and formats: CInt, CLng, CDbl, CStr, Val, IsNumeric,
// Format and their kin, with VB's rounding and VB's errors (6 overflow, 13
// type mismatch, 94 invalid use of Null).
//
// Numbers are read and written the English way whatever the machine's
// locale: "." is the decimal point and "," groups thousands.
#include "platform/automation/Variant.h"

#include <QString>

#include <optional>

namespace quillo::vb {

// Error 94, "Invalid use of Null".
Error invalidUseOfNull();

// Rounds half to even (banker's rounding), as CInt, CLng and CCur do.
double roundHalfEven(double value);

// Reads a whole text as a number, as VB's conversions read it: blanks around
// it, a leading sign, digits with "," between them, a "." and an exponent
// ("E" or "D"), or "&H" (hexadecimal) and "&O" (octal) digits, which are
// 16-bit when they fit four hex digits (so "&HFFFF" is -1) and 32-bit when
// they fit eight. Nothing else; an empty text is no number.
std::optional<double> parseNumber(const QString& text);

// IsNumeric: a number, a Boolean, Empty, or a text that parseNumber reads.
// Dates, Null, objects and arrays are not numeric.
bool IsNumeric(const Variant& v);

// Val: the number at the start of a text, blanks, tabs and line feeds
// skipped everywhere; stops at the first character that cannot continue
// it; 0 when there is none. "&H" and "&O" prefixes read hex and octal.
double Val(const QString& text);

qint16 CInt(const Variant& v);
qint32 CLng(const Variant& v);
quint8 CByte(const Variant& v);
float CSng(const Variant& v);
double CDbl(const Variant& v);
Currency CCur(const Variant& v);
// CBool: numbers are True unless 0; "True" and "False" in any case, or a
// numeric text; anything else error 13.
bool CBool(const Variant& v);
// CStr: Booleans as "True" and "False", numbers as VB writes them ("1.5",
// "1E+20", "0.333333333333333"), dates as dateText gives them, Empty as "",
// an Error value as "Error 2042"; Null is error 94, Nothing error 91.
QString CStr(const Variant& v);
// Str: a number with a leading blank when it is not negative.
QString Str(const Variant& v);
// Hex and Oct of a whole number (rounded like CLng); negative Integers in
// 16 bits ("FFFF"), negative Longs in 32.
QString Hex(const Variant& v);
QString Oct(const Variant& v);

// Format: a value written with a VB format pattern.
//   Numbers: "0" and "#" digit placeholders, "." decimal point, "," thousands
//   grouping, "%" percentage, "E+"/"E-" exponents, literal text (quoted,
//   after "\", or other characters), and up to four sections separated by
//   ";" (positive, negative, zero, Null); the named formats "General
//   Number", "Currency", "Fixed", "Standard", "Percent", "Scientific",
//   "Yes/No", "True/False" and "On/Off". Halves round away from zero.
//   Dates: the patterns of formatDate, and the names "General Date", "Long
//   Date", "Medium Date", "Short Date", "Long Time", "Medium Time", "Short
//   Time".
// A text is formatted as a number when it is numeric, else as a date when
// it reads as one, else it comes back unchanged ("<" and ">" in the pattern
// force lower and upper case). A number formatted with a date pattern is
// taken as a date serial, as VB does. An empty pattern gives CStr's text.
// Empty and Null give "" (Null takes a fourth section when there is one).
QString Format(const Variant& value, const QString& pattern = {});

}  // namespace quillo::vb

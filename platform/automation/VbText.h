#pragma once
// VB's text functions over QString, with VB's meaning: positions count UTF-16
// code units from 1, a start of 0 or a negative length is error 5, a start
// past the end finds nothing, and functions with a compare argument compare
// exactly (Binary) or without regard to case (Text).
#include "platform/automation/Variant.h"

#include <QString>

namespace quillo::vb {

enum class Compare { Binary = 0, Text = 1 };

inline qsizetype Len(const QString& s) { return s.size(); }

// Mid(s, start[, length]): from position `start`; "" when start is past the end.
QString Mid(const QString& s, qsizetype start);
QString Mid(const QString& s, qsizetype start, qsizetype length);
// The Mid statement: Mid(target, start[, length]) = replacement. Overwrites
// in place without changing the length of `target`; error 5 for a start of
// 0 or past the end.
void MidAssign(QString& target, qsizetype start, const QString& replacement, qsizetype length = -1);
QString Left(const QString& s, qsizetype length);
QString Right(const QString& s, qsizetype length);

// InStr([start,] s1, s2[, compare]): the position of s2 in s1 from `start`,
// 0 when not found. An empty s1 gives 0; an empty s2 gives `start` when it
// lies within s1, else 0.
qsizetype InStr(const QString& s1, const QString& s2, Compare compare = Compare::Binary);
qsizetype InStr(qsizetype start, const QString& s1, const QString& s2, Compare compare = Compare::Binary);
// InStrRev(s1, s2[, start[, compare]]): the last position of s2 in s1 that
// ends at or before `start` (-1: the end); error 5 for 0 or below -1.
qsizetype InStrRev(const QString& s1, const QString& s2, qsizetype start = -1, Compare compare = Compare::Binary);

QString LCase(const QString& s);
QString UCase(const QString& s);
// Trims blanks (U+0020) only, as VB does; tabs and line breaks stay.
QString Trim(const QString& s);
QString LTrim(const QString& s);
QString RTrim(const QString& s);

// Replace(expr, find, replace[, start[, count[, compare]]]): the result
// begins at `start`, as in VB (the characters before it are dropped); count
// -1 replaces all. An empty find gives the text from `start` unchanged.
QString Replace(const QString& expression, const QString& find, const QString& replacement, qsizetype start = 1,
                qsizetype count = -1, Compare compare = Compare::Binary);

// Split: a 0-based array. An empty text gives the array with no elements
// (0 To -1); an empty delimiter gives the whole text as one element; limit
// -1 splits at every delimiter, a positive limit gives at most that many
// elements (the last holds the rest), 0 gives no elements. Error 5 for a
// limit below -1.
StringArray Split(const QString& expression, const QString& delimiter = QStringLiteral(" "), qsizetype limit = -1,
                  Compare compare = Compare::Binary);
// Join: the elements with the delimiter between them; "" for an array
// without storage; error 5 for an array of more than one dimension.
QString Join(const StringArray& values, const QString& delimiter = QStringLiteral(" "));
QString Join(const Variant& values, const QString& delimiter = QStringLiteral(" "));

// StrComp: -1, 0 or 1.
int StrComp(const QString& s1, const QString& s2, Compare compare = Compare::Binary);

// Space(n) and String(n, character); error 5 for a negative count, and for
// String of an empty text.
QString Space(qsizetype count);
QString String(qsizetype count, QChar character);
QString String(qsizetype count, const QString& firstCharacterOf);
QString StrReverse(const QString& s);

// Asc: the character's code in the Western (Windows-1252) code page, 63
// ("?") for one it cannot hold. AscW: the UTF-16 code unit as VB's signed
// Integer (U+FFFF is -1). Both raise error 5 for an empty text.
int Asc(const QString& s);
qint16 AscW(const QString& s);
// Chr: the Windows-1252 character of 0 to 255; ChrW: the code unit of
// -32768 to 65535 (negatives count from 65536). Error 5 otherwise.
QString Chr(int code);
QString ChrW(int code);

// The Like operator: "?" one character, "*" any run, "#" one digit,
// "[abc]", "[a-z]" and "[!abc]" one character of (not of) a list. Error 93
// for a list without its "]".
bool Like(const QString& text, const QString& pattern, Compare compare = Compare::Binary);

}  // namespace quillo::vb

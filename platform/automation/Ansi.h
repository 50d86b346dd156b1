#pragma once
// Texts that cross to a service or a toolkit go through the Western European ANSI code
// page (Windows-1252), one byte a character: the HTTP client percent-encodes
// query values from it and converts form fields and reply bodies with it; VB's
// Asc and Chr read it; the Z39.50 binding hands the toolkit its texts in it.
#include <QByteArray>
#include <QString>

namespace quillo {

// The code page's byte for one character; -1 when the code page lacks it.
int ansiCode(QChar c);
// The character of one byte of the code page.
QChar ansiChar(unsigned char byte);

// Text to bytes; a character the code page lacks becomes "?".
QByteArray toAnsi(const QString& text);
// Bytes to text.
QString fromAnsi(const QByteArray& bytes);

}  // namespace quillo

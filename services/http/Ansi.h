#pragma once
// Texts that cross to the service go through the Western European ANSI code
// page (Windows-1252), one byte a character: query values are percent-encoded
// from it, form fields and reply bodies are converted with it.
#include <QByteArray>
#include <QString>

namespace quillo::http {

// The code page's byte for one character; -1 when the code page lacks it.
int ansiCode(QChar c);
// The character of one byte of the code page.
QChar ansiChar(unsigned char byte);

// Text to bytes; a character the code page lacks becomes "?".
QByteArray toAnsi(const QString& text);
// Bytes to text.
QString fromAnsi(const QByteArray& bytes);

}  // namespace quillo::http

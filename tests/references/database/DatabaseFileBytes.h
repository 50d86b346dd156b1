// The bytes of a local database file as the tests make and read them: text
// as UTF-16LE, enciphered with the store's cipher, and the file written or
// read raw. E.g. writeDatabaseFile(path, encipherDatabaseText(ctx, "ver 1~~~...")).
#pragma once

#include "platform/automation/LibraryContext.h"
#include "references/database/CRijndael.h"
#include "references/database/DatabaseSettings.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

namespace quillo::test {

// Each UTF-16 unit low byte first, as the store writes its text.
inline QByteArray utf16le(const QString& text)
{
    QByteArray bytes;
    for (QChar c : text) {
        bytes.append(char(c.unicode() & 0xFF));
        bytes.append(char(c.unicode() >> 8));
    }
    return bytes;
}

// `text` enciphered as the store enciphers its file; the program's own pass
// phrase unless another is named.
inline QByteArray encipherDatabaseText(LibraryContext& ctx, const QString& text, const QString& passPhrase = QString())
{
    reference::CRijndael cipher(ctx);
    cipher.Initialize(passPhrase.isEmpty() ? QString::fromLatin1(reference::kDefaultDatabasePassPhrase) : passPhrase);
    return cipher.EncryptData(utf16le(text));
}

inline QByteArray readFileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The text of the file at `path`, deciphered with the program's pass phrase.
inline QString decipherDatabaseFile(LibraryContext& ctx, const QString& path)
{
    reference::CRijndael cipher(ctx);
    cipher.Initialize(QString::fromLatin1(reference::kDefaultDatabasePassPhrase));
    const QByteArray plain = cipher.DecryptData(readFileBytes(path));
    return QString(reinterpret_cast<const QChar*>(plain.constData()), plain.size() / 2);
}

// Writes `bytes` as the file at `path`, its folder made first; false when
// it could not be written whole.
inline bool writeFileBytes(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

}  // namespace quillo::test

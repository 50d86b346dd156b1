#pragma once
// A Windows resource library read as data, never loaded as code: the string
// table and the resources of a named type ("CUSTOM") of a 32- or 64-bit
// Portable Executable file, found by their numbers.
//
//     const resources::Handle h = resources::LoadLibraryAsDataFile(path);   // 0: no such library
//     const QString line = resources::loadString(h, 2);                     // "" when missing
//     const std::optional<QByteArray> gif = resources::loadResource(h, resources::kCustom, 2);
//     resources::FreeLibrary(h);
//
// The file may come from anywhere, so every offset, size and count is
// checked against it: a broken header fails the open (handle 0); a broken
// resource, or a string block shorter than its lengths, reads as missing.
// Nothing reads outside the file or allocates beyond its size. A file over
// kMaxFileSize is refused.
//
// Of the resource tree's three levels (type, name, language) the type is a
// number (RT_STRING 6) or a name compared without regard to case; the name
// is a number; the language is 1033 when the resource has it, else its
// first. String id k lives in the string block k / 16 + 1 as entry k mod 16,
// a 16-bit length and that many UTF-16 units. Handles come from a table,
// are never reused within a run, and every call is safe from any thread.
#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <optional>
#include <variant>

namespace quillo::resources {

using Handle = qint32;

constexpr qint64 kMaxFileSize = 16 * 1024 * 1024;
constexpr quint16 RT_STRING = 6;
constexpr quint16 kEnglishUS = 1033;

// A resource type: a number or a name.
using ResourceType = std::variant<quint16, QString>;
inline const ResourceType kCustom = QStringLiteral("CUSTOM");
inline const ResourceType kStringTable = RT_STRING;

// Opens a file as a resource library; 0 when it is missing, larger than
// kMaxFileSize or no such library.
Handle LoadLibraryAsDataFile(const QString& path);
// The same from bytes in memory (what a test or a download holds).
Handle LoadLibraryFromBytes(const QByteArray& bytes);
// Closes a handle; false for one that is not open.
bool FreeLibrary(Handle handle);
bool isOpen(Handle handle);

// Whether a resource exists, its size in bytes and its bytes; nothing when
// it (or the handle) is missing or broken.
bool findResource(Handle handle, const ResourceType& type, quint16 id);
std::optional<quint32> sizeofResource(Handle handle, const ResourceType& type, quint16 id);
std::optional<QByteArray> loadResource(Handle handle, const ResourceType& type, quint16 id);

// String `id` as its UTF-16 units; nothing when it is missing or its block
// is broken. An empty string is present and empty.
std::optional<QString> loadStringUnits(Handle handle, quint32 id);
// The same, "" for a missing string.
QString loadString(Handle handle, quint32 id);

}  // namespace quillo::resources

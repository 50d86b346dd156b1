#pragma once
// Registry access (module `RegistryFunctions`) over the registry store.
//
// Readers never fail: whatever goes wrong (no such key or value, an unknown
// root) gives the empty text. Every call opens, does one thing and is done;
// nothing is cached. Names and data are Unicode and of any length.
#include "platform/automation/LibraryContext.h"
#include "platform/automation/Variant.h"

#include <QString>

namespace quillo {

enum : quint32 {
    HKEY_CLASSES_ROOT = 0x80000000u,
    HKEY_CURRENT_USER = 0x80000001u,
    HKEY_LOCAL_MACHINE = 0x80000002u,
};
enum : qint32 {
    REG_SZ = 1,
    REG_BINARY = 3,
    REG_DWORD = 4,
};

// The value's data as text (a string without its closing NUL).
QString ReadRegistryString(LibraryContext& ctx, quint32 Group, const QString& section, const QString& key);
// The value as text by its type: a DWORD in decimal with at least three
// digits ("007"), binary data as upper-case hexadecimal ("000AFF"), anything
// else as ReadRegistryString.
QString ReadRegistry(LibraryContext& ctx, quint32 Group, const QString& section, const QString& key);
// Stores a number (REG_DWORD, converted to a 32-bit integer) or a text (any
// other ValType), creating the key and its parents. A value that does not
// convert goes to the error-trapping layer; failures of the store itself are
// not reported.
void WriteRegistry(LibraryContext& ctx, quint32 Group, const QString& section, const QString& key, qint32 ValType,
                   const Variant& value);
// The name of the value at position Idx (from 0) of the key, its data in
// `value`; the empty name when there is none.
QString ReadRegistryStringGetAll(LibraryContext& ctx, quint32 Group, const QString& section, qint32 Idx,
                                 QString& value);
// Deletes the key when it has no subkeys.
void DeleteSubkey(LibraryContext& ctx, quint32 Group, const QString& section);
void DeleteValue(LibraryContext& ctx, quint32 Group, const QString& section, const QString& key);

}  // namespace quillo

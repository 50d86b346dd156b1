#pragma once
// The registry calls of the settings store, over the registry store: read a
// string value (empty for anything missing, unreadable or too long) and
// write one (creating the key path).
#include "platform/registry/RegistryStore.h"

#include <QString>

namespace quillo::properties {

// The text of a string value. Empty when the key or value is missing, when
// the value is not a string, or when its text with the closing NUL takes
// more than 2048 bytes in the local 8-bit encoding.
QString ReadRegistryString(registry::Hive Group, const QString& section, const QString& key);

// Writes a value: ValType 4 as a 32-bit number, any other type as text.
// Raises error 75 when the hive cannot be written, so that no change is
// lost unseen.
void WriteRegistry(registry::Hive Group, const QString& section, const QString& key, quint32 ValType,
                   const QString& value);

}  // namespace quillo::properties

#pragma once
// DLLFunctions: one string of an open advertisement package, as the
// verifier and the download worker read headers and settings lines.
//
//     const QString header = DLLFunctions::getString(hModule, 0);   // "<signature>$2008/01/01"
//
// At most 511 characters come back (the buffer holds 512 with its NUL);
// the text ends at its first NUL; a missing string, or one beginning with
// NUL, gives "".
#include "platform/resources/ResourceLibrary.h"

#include <QString>
#include <QtGlobal>

namespace quillo::toolbar::download::DLLFunctions {

constexpr qsizetype kStringBufferSize = 512;

QString getString(resources::Handle hModule, qint32 id);

}  // namespace quillo::toolbar::download::DLLFunctions

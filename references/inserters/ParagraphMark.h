#pragma once
// Whether a range's text is an empty paragraph: the inserters ask it of the
// paragraph before a bibliography entry or a note, to know whether a new
// paragraph mark is needed.
//
//     reference::isCR(QStringLiteral("   \rx"));   // true
//     reference::isCR(QStringLiteral("\t\r"));     // false: only U+0020 is a blank here
#include <QString>

namespace quillo::reference {

// True when `str`, after its leading blanks (U+0020 only), starts with a
// carriage return (character 13).
bool isCR(const QString& str);

}  // namespace quillo::reference

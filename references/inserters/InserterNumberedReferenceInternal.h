#pragma once
// What the source files of InserterNumberedReference share.
#include "common/errortrap/rirProtector.h"
#include "platform/word/om/Word.h"

#include <QString>

namespace quillo::reference {

extern const Module kNumberedModule;

// The character style of numbered citations.
inline const QString kCitationStyle = QStringLiteral("Numbered Reference CrossReference");
// The start of a REF field whose style tells a citation: its begin mark and
// the first characters of its code.
inline constexpr int kCitationStyleSpan = 4;

// The active document (Word's error 4248 without one).
word::DocumentPtr numberedActiveDocument();

}  // namespace quillo::reference

#pragma once
// What the source files of ReferenceInserter share.
#include "common/errortrap/rirProtector.h"
#include "platform/word/om/Word.h"
#include "references/inserters/ReferenceInserter.h"

namespace quillo::reference::ReferenceInserter {

extern const Module kModule;

// The active document (Word's error 4248 without one).
word::DocumentPtr activeDocument();
// The controller, or the source a test installed.
IBibliographySource& bibliographySource();
// Slot `i` of a three-key array; the subscript error 9 outside 0 to 2.
QString& keyAt(TargetPhrases& keys, qint32 i);

}  // namespace quillo::reference::ReferenceInserter

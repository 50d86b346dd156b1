#pragma once
// What the source files of ReferenceInserter share.
#include "common/errortrap/rirProtector.h"
#include "platform/word/om/Word.h"
#include "references/inserters/ReferenceInserter.h"

namespace quillo::reference::ReferenceInserter {

extern const Module kInserterModule;

// The active document (Word's error 4248 without one).
word::DocumentPtr activeDocument();
// The bibliography source the insertion in progress was handed, else the
// controller.
IBibliographySource& bibliographySource();
// Deletes the text from..to of the main text through the selection, when
// the selection can be set to cover exactly that text, and puts the
// selection back where it was, moved for the deleted characters.
void deleteThroughSelection(qint32 from, qint32 to);
// Slot `i` of a three-key array; the subscript error 9 outside 0 to 2.
QString& keyAt(TargetPhrases& keys, qint32 i);
const QString& keyAt(const TargetPhrases& keys, qint32 i);

}  // namespace quillo::reference::ReferenceInserter

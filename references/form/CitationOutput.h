#pragma once
// CitationOutput: what an insert puts at the caret, by the output type the
// document uses; its number is the inserter's slot that ReferenceInserter
// runs (InsertReference, InsertionCollaborators::implementors).
//
//     ReferenceInserter::InsertReference(controller, inserters, style, qint32(CitationOutput::Footnote), true);
#include <QtGlobal>

namespace quillo::reference {

enum class CitationOutput : qint32 {
    // Nothing at the caret: the bibliography entry alone, if any.
    None = 0,
    // An in-text citation ("citation").
    Citation = 1,
    // A footnote ("footnote").
    Footnote = 2,
    // An endnote ("endnote", and any output type of no other kind).
    Endnote = 3,
    // A numbered reference ("numbered reference").
    NumberedReference = 4,
};

}  // namespace quillo::reference

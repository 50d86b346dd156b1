#pragma once
// The MLA entries of the table chooser: one button, the comprehensive
// example, and the table metadata every MLA table shares (the caption's
// title on its own line, the simple table's notes in the "Source:" form).
//
//     qint16 n = DocumentBuilder::TableFormMetaData(names, tips);   // one button, n == 0
#include "platform/automation/Object.h"
#include "platform/automation/Variant.h"

namespace quillo::mla::DocumentBuilder {

// One button "Comprehensive &Example" with its tooltip; no non-canonical
// buttons (answers 0).
qint16 TableFormMetaData(StringArray& ButtonNames, StringArray& ButtonTooltips);
// Sets metadata slots 6 and 11 to "True" for every index and touches no
// other; a new comprehensive table for index 1, nothing for any other.
ObjectPtr TableTemplate(qint16 buttonClickedIndex, StringArray& metadata);

}  // namespace quillo::mla::DocumentBuilder

#pragma once
// The AMA entries of the table chooser: one button, the comprehensive
// example, and the table metadata every AMA table shares (a bold caption
// label and bold column headings).
//
//     qint16 n = DocumentBuilder::TableFormMetaData(names, tips);   // one button, n == 0
#include "platform/automation/Object.h"
#include "platform/automation/Variant.h"

namespace quillo::ama::DocumentBuilder {

// One button "Comprehensive &Example" with its tooltip; no non-canonical
// buttons (answers 0).
qint16 TableFormMetaData(StringArray& ButtonNames, StringArray& ButtonTooltips);
// Sets metadata slots 7 and 10 to "True" for every index (the simple table
// too) and touches no other; a new comprehensive table for index 1,
// nothing for any other.
ObjectPtr TableTemplate(qint16 buttonClickedIndex, StringArray& metadata);

}  // namespace quillo::ama::DocumentBuilder

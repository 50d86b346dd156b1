#pragma once
// The Turabian/Chicago sample tables of the table chooser: one button, the
// comprehensive example (TableComprehensive.h).
#include "platform/automation/Object.h"
#include "platform/automation/Variant.h"

namespace quillo::turabian::DocumentBuilder {

qint16 TableFormMetaData(StringArray& ButtonNames, StringArray& ButtonTooltips);
// The comprehensive example, whatever button was clicked; its source-note
// label goes into the generator's metadata.
ObjectPtr TableTemplate(qint16 buttonClickedIndex, StringArray& metadata);

}  // namespace quillo::turabian::DocumentBuilder

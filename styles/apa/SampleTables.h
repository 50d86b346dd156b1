#pragma once
// The APA entries of the table chooser: seven sample statistics tables, the
// last of them noncanonical, and the table metadata every APA table shares
// (the italic title on its own line, bottom-aligned number columns, the
// "Note." lead-in, the simple table's thick closing rule).
//
//     qint16 n = DocumentBuilder::TableFormMetaData(names, tips);   // seven buttons, n == 1
//     ObjectPtr t = DocumentBuilder::TableTemplate(1, metadata);    // a new TableAnova
#include "platform/automation/Object.h"
#include "platform/automation/Variant.h"

namespace quillo::apa::DocumentBuilder {

// Both arrays become indices 0 to 6, whatever they held: the seven captions
// ("&ANOVA (ANalysis Of VAriance)" first, "&Noncanonical" last) and their
// HTML tooltips. Answers 1, the noncanonical buttons at the end.
qint16 TableFormMetaData(StringArray& ButtonNames, StringArray& ButtonTooltips);
// Sets metadata entries 5 "True", 8 "True", 9 "Note." and 12 "True", in that
// order, for every index (the simple table's -2 too); then a new template
// for buttons 1 to 7, nothing for any other. An array without those entries
// is the layer's error 9.
ObjectPtr TableTemplate(qint16 buttonClickedIndex, StringArray& metadata);

}  // namespace quillo::apa::DocumentBuilder

#pragma once
// The APA style's metadata and start-up answers: its name and entries
// (citation output only, page number at the top right, spacing flags,
// headings), the section list, the title-page fields of each paper type with
// their help texts, the default ticks, the running-head check of a typed
// title, and the instructions of a new chapter.
// They are ApaModules' metadata members (Main2.h), defined in Metadata.cpp;
// this header holds the running-head limit they use.
//
//     ApaModules().getMetaData(entry);   // "APA", entries added through entry.Add
#include "platform/automation/Variant.h"
#include "styles/interface/StyleModules.h"

#include <QString>

namespace quillo::styles {
class Main2;
}

namespace quillo::apa {

// The longest title that fits the running head.
inline constexpr qsizetype kRunningHeadLimit = 50;

}  // namespace quillo::apa

#pragma once
// The MLA style's metadata and start-up answers: its name and entries
// (margins, citation output, headings, spacing flags), the section list,
// the title-page fields of each paper type, the default ticks, and the
// instructions of a new chapter.
// They are MlaModules' metadata members (Main2.h), defined in Metadata.cpp;
// this header holds the title-page fields they use.
//
//     MlaModules().getMetaData(entry);   // "MLA", entries added through entry.Add
#include "platform/automation/Variant.h"
#include "styles/interface/StyleModules.h"

#include <QString>
#include <QStringList>

namespace quillo::styles {
class Main2;
}

namespace quillo::mla {

// The title-page field captions of a paper type: the term paper's four, the
// journal article's seven, and the thesis's seven for every other value.
QStringList titleFields(qint16 paperType);

}  // namespace quillo::mla

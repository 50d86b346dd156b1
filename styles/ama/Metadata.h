#pragma once
// The AMA style's metadata and start-up answers: its name and entries (the
// numbered-reference output, page-number and spacing flags, the five
// headings), the section list, the title-page fields of each paper type with
// their help texts, the default ticks and paper type, and the instructions
// of a new chapter.
// They are AmaModules' metadata members (Main2.h), defined in Metadata.cpp;
// this header holds the title-page fields they use.
//
//     AmaModules().getMetaData(entry);   // "AMA", entries added through entry.Add
#include "platform/automation/Variant.h"
#include "styles/interface/StyleModules.h"

#include <QString>
#include <QStringList>

namespace quillo::styles {
class Main2;
}

namespace quillo::ama {

// The title-page fields of a paper type as the start-up dialog reads them:
// the key (also the field's label), then "^^^" and the field's tooltip where
// it has one. Four for the term paper, thesis and dissertation (0 to 2),
// seven for the journal article (3), none for any other value.
//
//     titleFields(3).last();   // "Corresponding Author^^^The byline or signature block ..."
QStringList titleFields(qint16 paperType);

}  // namespace quillo::ama

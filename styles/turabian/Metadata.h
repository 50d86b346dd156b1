#pragma once
// The Turabian/Chicago style's metadata: its name and entries, the
// start-up dialog's section list (Sequence.h), title-page fields and
// default ticks. They are TurabianModules' metadata members (Main2.h),
// defined in Metadata.cpp; this header holds the title-page fields they use.
//
//     TurabianModules().getMetaData(entry);   // "Turabian / Chicago Manual of Style"
#include "platform/automation/Variant.h"
#include "styles/interface/StyleModules.h"

#include <QString>
#include <QStringList>

namespace quillo::styles {
class Main2;
}

namespace quillo::turabian {

// The title-page field captions of a paper type (empty for any other type).
QStringList titleFields(qint16 paperType);

}  // namespace quillo::turabian

#pragma once
// A periodical's name as every style writes it: in headline style, whatever
// the style writes its titles in, through the record's own title template
// (so that a style's minor words and a name's own capitals hold as in its
// titles). AMA's abbreviated names and a title in another language keep
// their letters.
//
//     styles::periodicalName(record, QStringLiteral("Electronics and power"), source);  // "Electronics and Power"
//     styles::periodicalName(record, QStringLiteral("PLoS ONE"), source);               // "PLoS ONE"
#include "references/interfaces/IReferenceRecord.h"

#include <QString>

namespace quillo::styles {

// name in headline style through record's title template (its part template
// 1); "" for "". A record without a title template throws the style's error
// for a missing object (91) from `source`.
QString periodicalName(reference::IReferenceRecord& record, const QString& name, const QString& source);

}  // namespace quillo::styles

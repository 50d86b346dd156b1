#pragma once
// The MLA style-wide reference settings: the formatter's switches and the
// options of the part templates that render and parse an MLA reference
// (author, title, publisher, year, page, edition, multi-part work, series).
//
//     mla::FormatterImplementation::getKwRefMetaData(formatterSettings);
#include "platform/automation/Object.h"

namespace quillo::mla::FormatterImplementation {

// `formatterSettings` is the reference library's settings object
// (IKwRefStyleSwitches and IKwRefFormatterSettings). Templates 2, 3, 8 and
// 11 are left alone; a second call sets the same values again.
void getKwRefMetaData(const ObjectPtr& formatterSettings);

}  // namespace quillo::mla::FormatterImplementation

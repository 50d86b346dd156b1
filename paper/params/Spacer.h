#pragma once
// The first-page spacer of a section whose first page has a deeper top
// margin: one standard horizontal line in the first-page header.
#include "platform/word/om/Word.h"

namespace quillo::paper {

// The spacer's height for a first-page top margin of topStart: topStart less
// h, where h is the header distance plus 18 points rounded to a whole number
// (halves to even); 1 point when topStart is less than h.
float spacerHeight(double headerDistance, float topStart);

// Sets the height of the header's spacer; a header that does not hold
// exactly one inline shape is left as it is (answers false).
bool setSpacerHeight(const word::HeaderFooterPtr& firstPageHeader, float height);

}  // namespace quillo::paper

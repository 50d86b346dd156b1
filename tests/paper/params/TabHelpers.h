#pragma once
// Tab stops of a range's paragraphs, kept in a file of their own.
#include "platform/word/om/Word.h"

namespace quillo::test {

void addTabStop(const word::RangePtr& range, double position);
int tabStopCount(const word::RangePtr& range);
double firstTabStop(const word::RangePtr& range);

}  // namespace quillo::test

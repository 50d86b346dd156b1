#pragma once
// The first tab stop of a range's paragraphs.
#include "platform/word/om/Word.h"

namespace quillo::paper {

// Moves the first tab stop of the range's paragraph format to `position`
// (points); Word's error when the paragraphs have none.
void setFirstTabStop(const word::RangePtr& range, float position);

}  // namespace quillo::paper

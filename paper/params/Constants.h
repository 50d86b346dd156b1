#pragma once
// Small shared helpers of the paper library.
#include "platform/word/om/Word.h"

namespace quillo::paper {

// A hanging indent of one tenth of an inch (left 7.2 points, first line
// -7.2) when isHanging, else both indents 0.
void SetHangingIndent(const word::ParagraphFormatPtr& ParagraphFormat, bool isHanging);

}  // namespace quillo::paper

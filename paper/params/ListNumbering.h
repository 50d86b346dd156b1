#pragma once
// The paper's use of Word's list numbering: the reference list numbered
// "1.", "2.", ... through a list template, and heading styles taken out of
// any list.
#include "platform/word/om/Word.h"

namespace quillo::paper {

// Takes the style out of any list numbering (LinkToListTemplate with no
// template).
void unlinkFromListTemplate(const word::StylePtr& style);

}  // namespace quillo::paper

#include "paper/params/TabStopsAccess.h"

#include "platform/word/om/Formatting.h"
#include "platform/word/om/Range.h"
#include "platform/word/om/TabStops.h"

namespace quillo::paper {

void setFirstTabStop(const word::RangePtr& range, float position)
{
    range->ParagraphFormat()->TabStops()->Item(1)->setPosition(position);
}

}  // namespace quillo::paper

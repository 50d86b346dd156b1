#include "TabHelpers.h"

#include "platform/word/om/Formatting.h"
#include "platform/word/om/Range.h"
#include "platform/word/om/TabStops.h"

namespace quillo::test {

void addTabStop(const word::RangePtr& range, double position)
{
    range->ParagraphFormat()->TabStops()->Add(position);
}

int tabStopCount(const word::RangePtr& range)
{
    return range->ParagraphFormat()->TabStops()->Count();
}

double firstTabStop(const word::RangePtr& range)
{
    return range->ParagraphFormat()->TabStops()->Item(1)->Position();
}

}  // namespace quillo::test

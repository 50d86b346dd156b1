#include "paper/params/Spacer.h"

#include "platform/word/om/InlineShapes.h"
#include "platform/word/om/Range.h"
#include "platform/word/om/Sections.h"

namespace quillo::paper {

bool setSpacerHeight(const word::HeaderFooterPtr& firstPageHeader, float height)
{
    const word::InlineShapesPtr shapes = firstPageHeader->Range()->InlineShapes();
    if (shapes->Count() != 1)
        return false;
    shapes->Item(1)->setHeight(height);
    return true;
}

}  // namespace quillo::paper

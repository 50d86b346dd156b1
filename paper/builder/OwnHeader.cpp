#include "paper/builder/OwnHeader.h"

#include "platform/word/om/Range.h"
#include "platform/word/om/Sections.h"

namespace quillo::builder {

bool takeOwnHeader(const word::HeaderFooterPtr& header)
{
    if (!header->LinkToPrevious())
        return false;
    header->setLinkToPrevious(false);
    auto copied = header->Range();
    const int lastMark = copied->End() - 1;
    if (lastMark > copied->Start()) {
        copied->SetRange(copied->Start(), lastMark);
        copied->Delete();
    }
    return true;
}

}  // namespace quillo::builder

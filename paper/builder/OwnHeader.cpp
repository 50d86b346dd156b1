#include "paper/builder/OwnHeader.h"

#include "platform/word/om/Formatting.h"
#include "platform/word/om/Range.h"
#include "platform/word/om/Sections.h"
#include "platform/word/om/TabStops.h"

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

void tabStopAtRightMargin(const word::SectionPtr& section, const word::HeaderFooterPtr& header)
{
    auto setup = section->PageSetup();
    const float writingWidth = float(setup->PageWidth() - setup->LeftMargin() - setup->RightMargin());
    auto format = header->Range()->ParagraphFormat();
    format->TabStops()->ClearAll();
    format->TabStops()->Add(writingWidth, word::wdAlignTabRight, word::wdTabLeaderSpaces);
}

}  // namespace quillo::builder

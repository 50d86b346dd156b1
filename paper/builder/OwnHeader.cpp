#include "paper/builder/OwnHeader.h"

#include "platform/word/om/Fields.h"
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

bool keepsTypedRunningHead(const word::HeaderFooterPtr& header)
{
    auto held = header->Range();
    const int start = held->Start();
    const int mark = held->End() - 1;
    auto tab = held->Duplicate();
    int end = mark;
    for (; end > start; --end) {
        tab->SetRange(end - 1, end);
        if (tab->Text() != QStringLiteral("\t"))
            break;
    }
    if (end == mark)
        return false;
    bool placeholder = false;
    auto fields = held->Fields();
    for (int i = 1; i <= fields->Count() && !placeholder; ++i)
        placeholder = fields->Item(i)->Code()->Text().trimmed().startsWith(QStringLiteral("MACROBUTTON"));
    held->SetRange(placeholder ? start : end, mark);
    held->Delete();
    return !placeholder && end > start;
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

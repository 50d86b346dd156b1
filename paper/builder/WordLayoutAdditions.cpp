// The page-layout members: tab stops, page numbers and horizontal lines.
// (Kept apart from the hyperlink and contents members: their headers are
// not included together.)
#include "paper/builder/WordAdditions.h"

#include "platform/word/om/Collections.h"
#include "platform/word/om/Formatting.h"
#include "platform/word/om/InlineShapes.h"
#include "platform/word/om/PageNumbers.h"
#include "platform/word/om/Range.h"
#include "platform/word/om/TabStops.h"

namespace quillo::builder::wordx {

void addTabStop(const word::ParagraphFormatPtr& format, double position, int alignment, int leader)
{
    format->TabStops()->Add(position, alignment, leader);
}

void clearTabStops(const word::ParagraphFormatPtr& format) { format->TabStops()->ClearAll(); }

int pageNumberCount(const word::HeaderFooterPtr& header) { return header->PageNumbers()->Count(); }
void deleteFirstPageNumber(const word::HeaderFooterPtr& header) { header->PageNumbers()->Item(1)->Delete(); }
void setRestartNumbering(const word::HeaderFooterPtr& header, bool restart)
{
    header->PageNumbers()->setRestartNumberingAtSection(restart);
}
void setStartingNumber(const word::HeaderFooterPtr& header, int number) { header->PageNumbers()->setStartingNumber(number); }
void setNumberStyle(const word::HeaderFooterPtr& header, int style) { header->PageNumbers()->setNumberStyle(style); }

void addTransparentLine(const word::RangePtr& range, double height)
{
    auto shapes = range->InlineShapes();
    shapes->AddHorizontalLineStandard();
    auto line = shapes->Item(1);
    line->setHeight(height);
    line->Fill()->setTransparency(1);
    line->HorizontalLineFormat()->setNoShade(true);
}

}  // namespace quillo::builder::wordx

#pragma once
// The few Word members the builder uses beyond the engine's text, field and
// section model: hyperlinks, tables of contents and figures, tab stops, page
// numbers and horizontal lines, gathered in one place.
#include "platform/word/om/Word.h"

#include <QString>

namespace quillo::builder::wordx {

// ActiveDocument.Hyperlinks.Add(Anchor, Address).
void addHyperlink(const word::DocumentPtr& doc, const word::RangePtr& anchor, const QString& address);
// TablesOfContents or TablesOfFigures: Format = 0 (before the field is added).
void setTablesFormat(const word::DocumentPtr& doc, bool tablesOfFigures);
// Every table of the collection gets TabLeader = 1 (dots).
void setDotLeaders(const word::DocumentPtr& doc, bool tablesOfFigures);
// ParagraphFormat.TabStops.Add(position, alignment, leader).
void addTabStop(const word::ParagraphFormatPtr& format, double position, int alignment, int leader);
// ParagraphFormat.TabStops.ClearAll.
void clearTabStops(const word::ParagraphFormatPtr& format);
// PageNumbers of a header or footer.
int pageNumberCount(const word::HeaderFooterPtr& header);
void deleteFirstPageNumber(const word::HeaderFooterPtr& header);
void setRestartNumbering(const word::HeaderFooterPtr& header, bool restart);
void setStartingNumber(const word::HeaderFooterPtr& header, int number);
void setNumberStyle(const word::HeaderFooterPtr& header, int style);
// InlineShapes(range).AddHorizontalLineStandard; then Item(1) gets the
// height, a fully transparent fill and no shade.
void addTransparentLine(const word::RangePtr& range, double height);

}  // namespace quillo::builder::wordx

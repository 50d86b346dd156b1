#include "paper/builder/WordAdditions.h"

#include "platform/automation/Error.h"

namespace quillo::builder::wordx {

namespace {
[[noreturn]] void missing(const char* member)
{
    throw Error::notSupported(QString::fromLatin1(member), QStringLiteral("QuilloWord"));
}
}  // namespace

void addHyperlink(const word::DocumentPtr&, const word::RangePtr&, const QString&) { missing("Hyperlinks"); }
void setTablesFormat(const word::DocumentPtr&, bool) { missing("TablesOfContents"); }
void setDotLeaders(const word::DocumentPtr&, bool) { missing("TablesOfContents"); }
void addTabStop(const word::ParagraphFormatPtr&, double, int, int) { missing("TabStops"); }
void clearTabStops(const word::ParagraphFormatPtr&) { missing("TabStops"); }
int pageNumberCount(const word::HeaderFooterPtr&) { missing("PageNumbers"); }
void deleteFirstPageNumber(const word::HeaderFooterPtr&) { missing("PageNumbers"); }
void setRestartNumbering(const word::HeaderFooterPtr&, bool) { missing("PageNumbers"); }
void setStartingNumber(const word::HeaderFooterPtr&, int) { missing("PageNumbers"); }
void setNumberStyle(const word::HeaderFooterPtr&, int) { missing("PageNumbers"); }
void addTransparentLine(const word::RangePtr&, double) { missing("InlineShapes"); }

}  // namespace quillo::builder::wordx

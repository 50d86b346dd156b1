#include "paper/builder/WordAdditions.h"

#include "platform/automation/Error.h"
#include "platform/word/om/Document.h"
#include "platform/word/om/References.h"
#include "platform/word/om/TablesOfContents.h"

namespace quillo::builder::wordx {

namespace {
[[noreturn]] void missing(const char* member)
{
    throw Error::notSupported(QString::fromLatin1(member), QStringLiteral("QuilloWord"));
}
}  // namespace

void addHyperlink(const word::DocumentPtr& doc, const word::RangePtr& anchor, const QString& address)
{
    doc->Hyperlinks()->Add(anchor, address);
}

void setTablesFormat(const word::DocumentPtr& doc, bool tablesOfFigures)
{
    if (tablesOfFigures)
        doc->TablesOfFigures()->setFormat(0);
    else
        doc->TablesOfContents()->setFormat(0);
}

void setDotLeaders(const word::DocumentPtr& doc, bool tablesOfFigures)
{
    if (tablesOfFigures) {
        auto tables = doc->TablesOfFigures();
        for (int k = 1; k <= tables->Count(); ++k)
            tables->Item(k)->setTabLeader(1);
    } else {
        auto tables = doc->TablesOfContents();
        for (int k = 1; k <= tables->Count(); ++k)
            tables->Item(k)->setTabLeader(1);
    }
}

void addTabStop(const word::ParagraphFormatPtr&, double, int, int) { missing("TabStops"); }
void clearTabStops(const word::ParagraphFormatPtr&) { missing("TabStops"); }
int pageNumberCount(const word::HeaderFooterPtr&) { missing("PageNumbers"); }
void deleteFirstPageNumber(const word::HeaderFooterPtr&) { missing("PageNumbers"); }
void setRestartNumbering(const word::HeaderFooterPtr&, bool) { missing("PageNumbers"); }
void setStartingNumber(const word::HeaderFooterPtr&, int) { missing("PageNumbers"); }
void setNumberStyle(const word::HeaderFooterPtr&, int) { missing("PageNumbers"); }
void addTransparentLine(const word::RangePtr&, double) { missing("InlineShapes"); }

}  // namespace quillo::builder::wordx

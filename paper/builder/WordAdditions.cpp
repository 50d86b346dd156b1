#include "paper/builder/WordAdditions.h"

#include "platform/word/om/Collections.h"
#include "platform/word/om/Document.h"
#include "platform/word/om/Range.h"
#include "platform/word/om/References.h"
#include "platform/word/om/TablesOfContents.h"

namespace quillo::builder::wordx {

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

}  // namespace quillo::builder::wordx

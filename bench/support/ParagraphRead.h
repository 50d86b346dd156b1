#pragma once
// The baseline of the inserters' benchmarks: reading every paragraph's text
// of a document once, as any walk over the document must.
#include "platform/word/om/Document.h"
#include "platform/word/om/Paragraphs.h"
#include "platform/word/om/Range.h"

#include <QtGlobal>

namespace quillo::bench {

inline qsizetype readEveryParagraph(const word::DocumentPtr& doc)
{
    word::ParagraphsPtr paragraphs = doc->Paragraphs();
    qsizetype total = 0;
    for (int i = 1; i <= paragraphs->Count(); ++i)
        total += paragraphs->Item(i)->Range()->Text().size();
    return total;
}

}  // namespace quillo::bench

#include "paper/builder/PageEnds.h"

#include "platform/word/om/Document.h"
#include "platform/word/om/Formatting.h"
#include "platform/word/om/Paragraphs.h"
#include "platform/word/om/Range.h"

namespace quillo::builder {

namespace {

const QChar kMarkBefore(13);  // the paragraph mark

bool onlyBlanks(const QString& text)
{
    for (QChar c : text)
        if (c != QLatin1Char(' '))
            return false;
    return true;
}

QString charactersOf(const word::DocumentPtr& doc, int from, int to)
{
    return doc->Range(from, to)->textWithFieldCodes();
}

}  // namespace

int breakEndingParagraph(const word::DocumentPtr& doc, const word::RangePtr& paragraph)
{
    const int end = paragraph->End();
    const int start = paragraph->Start();
    if (end - start < 1)
        return -1;
    const QString last = charactersOf(doc, end - 1, end);
    if (last == QString(QChar(kBreakCharacter)))
        return end - 1;  // a section's end
    if (end - start >= 2 && last == QString(kMarkBefore) &&
        charactersOf(doc, end - 2, end - 1) == QString(QChar(kBreakCharacter)))
        return end - 2;  // a page break
    return -1;
}

bool foldBlankBreak(const word::DocumentPtr& doc, const word::RangePtr& paragraph)
{
    const int at = breakEndingParagraph(doc, paragraph);
    const int start = paragraph->Start();
    if (at < 0 || start < 1)
        return false;
    // The paragraph mark before, then blanks only: no field mark, note mark
    // or picture would go with them.
    const QString between = charactersOf(doc, start - 1, at);
    if (between.isEmpty() || between.front() != kMarkBefore || !onlyBlanks(between.mid(1)))
        return false;
    // Only onto text: an empty paragraph before is a blank line the page
    // was built with (a blank page's), which stays where it is.
    const word::ParagraphPtr own = paragraph->Paragraphs()->Item(1);
    const word::ParagraphPtr before = own->Previous();
    if (!before || onlyBlanks(before->Range()->Text().chopped(1)))
        return false;
    // The joined paragraph takes the formatting of the mark that ends it:
    // give that mark the formatting of the paragraph that keeps its text.
    own->Format()->assign(*before->Format());
    doc->Range(start - 1, at)->Delete();
    return true;
}

void foldBlankBreaks(const word::DocumentPtr& doc, int start, int end)
{
    const word::ParagraphsPtr paragraphs = doc->Range(start, end)->Paragraphs();
    for (int i = paragraphs->Count(); i >= 1; --i)
        foldBlankBreak(doc, paragraphs->Item(i)->Range());
}

}  // namespace quillo::builder

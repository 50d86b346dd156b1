#include "paper/builder/SectionEnds.h"

#include "platform/word/om/Document.h"
#include "platform/word/om/Formatting.h"
#include "platform/word/om/Paragraphs.h"
#include "platform/word/om/Range.h"
#include "platform/word/om/Sections.h"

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

}  // namespace

bool foldBlankSectionEnd(const word::DocumentPtr& doc, int mark)
{
    if (mark < 1 || doc->Range(mark, mark + 1)->textWithFieldCodes() != QString(QChar(kSectionMark)))
        return false;
    const word::ParagraphPtr paragraph = doc->Range(mark, mark)->Paragraphs()->Item(1);
    const word::RangePtr own = paragraph->Range();
    // A page break inside a paragraph is the same character, but it ends no paragraph.
    if (own->End() != mark + 1 || own->Start() < 1)
        return false;
    // The paragraph mark before, then blanks only: no field mark, note mark
    // or picture would go with them.
    const QString between = doc->Range(own->Start() - 1, mark)->textWithFieldCodes();
    if (between.isEmpty() || between.front() != kMarkBefore || !onlyBlanks(between.mid(1)))
        return false;
    const word::ParagraphPtr before = paragraph->Previous();
    if (!before)
        return false;
    // The joined paragraph takes the formatting of the break's mark: give
    // that mark the formatting of the paragraph that keeps its text.
    paragraph->Format()->assign(*before->Format());
    doc->Range(own->Start() - 1, mark)->Delete();
    return true;
}

void foldBlankSectionEnds(const word::DocumentPtr& doc, int start, int end)
{
    const word::SectionsPtr sections = doc->Sections();
    for (int i = sections->Count() - 1; i >= 1; --i) {
        const int mark = sections->Item(i)->Range()->End() - 1;
        if (mark >= start && mark < end)
            foldBlankSectionEnd(doc, mark);
    }
}

}  // namespace quillo::builder

// Front matter: the chapter titles found through their chapter-number fields,
// the chapter prefixes in the table of contents, and the spacing of Word's
// table-of-contents styles.
#include "paper/params/FrontMatter.h"

#include "common/runtime/LanguageExtensions.h"
#include "paper/params/PaperParams.h"
#include "paper/params/WordAndDocumentValues.h"
#include "platform/automation/Error.h"
#include "platform/word/om/Constants.h"
#include "platform/word/om/Document.h"
#include "platform/word/om/Fields.h"
#include "platform/word/om/Find.h"
#include "platform/word/om/Paragraphs.h"
#include "platform/word/om/Range.h"
#include "platform/word/om/Styles.h"
#include "services/string/KwString.h"
#include "services/string/Main2.h"

namespace quillo::paper {

namespace {

const Module kModule("PaperParams");
const Module kFrontMatter("FrontMatter");

}  // namespace

void getChapterNames(StringArray& chapters)
{
    Frame f(context(), kFrontMatter, "getChapterNames");
    f.run([&] {
        const word::DocumentPtr doc = svc::activeDocument();
        const word::FieldsPtr fields = doc->Fields();
        const int count = fields->Count();
        StringArray found;
        found.reDim(1, std::max(count, 1));
        qint16 i = 0;
        for (int n = 1; n <= count; ++n) {
            const word::FieldPtr field = fields->Item(n);
            if (field->Type() != word::wdFieldSequence ||
                !field->Code()->textWithFieldCodes().contains(QLatin1String("chapter")))
                continue;
            // The chapter's title is the paragraph after its number.
            const word::RangePtr fieldRange =
                field->Result()->Paragraphs()->Item(1)->Range()->Next(word::wdParagraph, 1);
            if (!fieldRange)
                continue;
            fieldRange->setEnd(fieldRange->End() - 1);
            ++i;
            found(i) = fieldRange->Text();
        }
        if (i > 0) {
            found.reDimPreserve(1, i);
            chapters = found;
        } else {
            chapters = StringArray();
        }
    });
}

void prefixChapterNames(const word::RangePtr& tableOfContents, const StringArray& chapters)
{
    Frame f(context(), kFrontMatter, "updateTOCWithChapterNames");
    f.run([&] {
        if (isEmptyArrayString(context(), chapters))
            return;
        kwstring::Main2& strings = kwstring::instanceFor(context());
        const word::RangePtr range = tableOfContents->Duplicate();
        int endOfTOC = range->End() - 1;
        qint32 i = chapters.lBound();
        range->setEnd(range->Start());
        for (;;) {
            const int lineStart = range->Start();
            range->Expand(word::wdSentence);
            int endOfLine = range->End();
            // A line that Expand cannot take in any further ends the walk
            // (it would otherwise never reach the end of the table).
            if (endOfLine <= lineStart)
                break;
            if (strings.startsWith(range->Text(), chapters(i))) {
                // The prefix goes right in front of the title, behind any
                // hidden field code that opens the line.
                const word::RangePtr title = range->Duplicate();
                if (title->Find()->Execute(chapters(i), true, false)) {
                    const QString chapterStr = QStringLiteral("Chapter ") + QString::number(i) + QStringLiteral(". ");
                    title->InsertBefore(chapterStr);
                    endOfLine += int(chapterStr.size());
                    endOfTOC += int(chapterStr.size());
                }
                ++i;
                if (i > chapters.uBound())
                    break;
            }
            range->setStart(endOfLine);
            if (range->End() >= endOfTOC)
                break;
        }
    });
}

void PaperParams::getChapterNames(StringArray& chapters) { paper::getChapterNames(chapters); }

void PaperParams::updateTOCStyles()
{
    Frame f(context(), kModule, "updateTOCStyles", {}, this);
    f.run([&] {
        const word::StylesPtr styles = svc::activeDocument()->Styles();
        for (int index = word::wdStyleTOC9; index <= word::wdStyleTOC1; ++index)
            doubleSpaceStyle(styles->builtin(index)->NameLocal(), mDoubleSpaceTOC);
    });
}

}  // namespace quillo::paper

// Moving the page numbers the document already has when the paper's
// page-number position changes: between header and footer, and between right
// and centred alignment.
#include "paper/params/PaperParams.h"
#include "paper/params/WordAndDocumentValues.h"
#include "platform/automation/Error.h"
#include "platform/word/om/Constants.h"
#include "platform/word/om/Document.h"
#include "platform/word/om/Fields.h"
#include "platform/word/om/Formatting.h"
#include "platform/word/om/PageNumbers.h"
#include "platform/word/om/Paragraphs.h"
#include "platform/word/om/Range.h"
#include "platform/word/om/Sections.h"

namespace quillo::paper {

namespace {

const Module kModule("PaperParams");

// Adds a PAGE field to a header or footer, keeping what it holds: an empty
// one takes the field in its only paragraph, any other one in a new last
// paragraph. Answers the paragraph that holds the field.
word::RangePtr addPageField(const word::HeaderFooterPtr& place)
{
    const word::RangePtr content = place->Range();
    const bool empty = content->Text().trimmed().isEmpty();
    if (!empty)
        content->InsertParagraphAfter();
    const word::RangePtr paragraph = place->Range()->Paragraphs()->Last()->Range();
    const word::RangePtr at = paragraph->Duplicate();
    at->Collapse(word::wdCollapseStart);
    paragraph->Fields()->Add(at, word::wdFieldPage);
    return place->Range()->Paragraphs()->Last()->Range();
}

}  // namespace

void PaperParams::UpdatePageNumberPosition()
{
    Frame f(context(), kModule, "UpdatePageNumberPosition", {}, this);
    f.run([&] {
        if (svc::documentsCount() == 0)
            return;
        const bool updateHorizontal = mPageAtRight != svc::booleanDocumentValue(QStringLiteral("PageUpperRight"));
        const bool updateVertical = mPageAtBottom != svc::booleanDocumentValue(QStringLiteral("PageBottomCenter"));
        if (!updateHorizontal && !updateVertical)
            return;
        const qint32 horizontalPosition = mPageAtRight ? word::wdAlignParagraphRight : word::wdAlignParagraphCenter;
        const word::SectionsPtr sections = svc::activeDocument()->Sections();
        const qint16 count = qint16(sections->Count());
        for (qint16 i = 1; i <= count; ++i) {
            const word::SectionPtr section = sections->Item(i);
            if (section->PageSetup()->DifferentFirstPageHeaderFooter())
                updatePageNumberFrame(section->Headers()->Item(2), section->Footers()->Item(2), updateVertical,
                                      horizontalPosition);
            updatePageNumberFrame(section->Headers()->Item(1), section->Footers()->Item(1), updateVertical,
                                  horizontalPosition);
        }
    });
}

void PaperParams::updatePageNumberFrame(const word::HeaderFooterPtr& header, const word::HeaderFooterPtr& footer,
                                        bool updateVertical, qint32 horizontalPosition)
{
    Frame f(context(), kModule, "updatePageNumberFrame",
            {{"updateVertical", updateVertical}, {"horizontalPosition", horizontalPosition}}, this);
    f.run([&] {
        const word::HeaderFooterPtr& oldPlace =
            updateVertical ? (mPageAtBottom ? header : footer) : (mPageAtBottom ? footer : header);
        const word::HeaderFooterPtr& newPlace = mPageAtBottom ? footer : header;
        updatePageNumber(oldPlace, newPlace, horizontalPosition);
    });
}

void PaperParams::updatePageNumber(const word::HeaderFooterPtr& oldHeader, const word::HeaderFooterPtr& newHeader,
                                   qint32 alignment)
{
    Frame f(context(), kModule, "updatePageNumber", {{"alignment", alignment}}, this);
    f.run([&] {
        const auto oldNumbers = oldHeader->PageNumbers();
        const auto newNumbers = newHeader->PageNumbers();
        if (oldHeader == newHeader) {
            if (newNumbers->Count() > 0) {
                // Only the paragraphs that hold a page number are realigned.
                for (int n = 1; n <= newNumbers->Count(); ++n)
                    newNumbers->Item(n)->setAlignment(alignment);
            }
            return;
        }
        if (oldNumbers->Count() == 0)
            return;
        const int numberStyle = oldNumbers->NumberStyle();
        const bool restartNumberingAtSection = oldNumbers->RestartNumberingAtSection();
        const bool showFirstPageNumber = oldNumbers->ShowFirstPageNumber();
        newNumbers->setNumberStyle(numberStyle);
        newNumbers->setRestartNumberingAtSection(restartNumberingAtSection);
        newNumbers->setShowFirstPageNumber(showFirstPageNumber);
        // The field joins what the new place holds (a running head, for
        // one) instead of replacing it.
        addPageField(newHeader)->ParagraphFormat()->setAlignment(alignment);
        oldNumbers->Item(1)->Delete();
    });
}

}  // namespace quillo::paper

// Updating the front matter: every list of figures and tables (for a
// Turabian/Chicago paper without its caption labels and with the heading
// line's first tab stop at the right margin) and the first table of contents
// (with chapter prefixes when the style asks for them).
#include "paper/params/FrontMatter.h"
#include "paper/params/PaperParams.h"
#include "paper/params/WordAndDocumentValues.h"
#include "platform/automation/Error.h"
#include "platform/word/om/Constants.h"
#include "platform/word/om/Document.h"
#include "platform/word/om/Find.h"
#include "platform/word/om/Formatting.h"
#include "platform/word/om/Range.h"
#include "platform/word/om/Sections.h"
#include "platform/word/om/TabStops.h"
#include "platform/word/om/TablesOfContents.h"

namespace quillo::paper {

namespace {

const Module kModule("PaperParams");

}  // namespace

void PaperParams::updateFrontMatter()
{
    Frame f(context(), kModule, "updateFrontMatter", {}, this);
    f.run([&] {
        if (svc::noDocumentsOpen())
            return;
        if (!isInitialized()) {
            QString format = svc::formatType();
            reset(format);
        }
        const word::DocumentPtr doc = svc::activeDocument();
        const auto figures = doc->TablesOfFigures();
        for (int i = 1; i <= figures->Count(); ++i)
            figures->Item(i)->Update();
        if (svc::formatterUpdatesFrontMatter())
            UpdateTurabianFrontMatter();
        const auto contents = doc->TablesOfContents();
        if (contents->Count() > 0) {
            contents->Item(1)->Update();
            if (mUpdateTOCWithChapterNames) {
                StringArray chapters;
                getChapterNames(chapters);
                updateTOCWithChapterNames(chapters);
            }
        }
    });
}

void PaperParams::UpdateTurabianFrontMatter()
{
    Frame f(context(), kModule, "UpdateTurabianFrontMatter", {}, this);
    f.run([&] {
        if (svc::documentsCount() == 0)
            return;
        const auto figures = svc::activeDocument()->TablesOfFigures();
        const qint16 count = qint16(figures->Count());
        for (qint16 i = 1; i <= count; ++i)
            UpdateTableOfFigures(figures->Item(i));
    });
}

void PaperParams::UpdateTableOfFigures(const std::shared_ptr<word::TableOfFigures>& table)
{
    Frame f(context(), kModule, "UpdateTableOfFigures", {}, this);
    f.run([&] {
        const word::RangePtr theRange = table->Range();
        const float pageHeaderTabStop = svc::getRightMarginInPoints(theRange->Sections()->Item(1)->PageSetup());
        const QString label = table->Caption();
        if (label.size() > 256)
            return;
        // The entries start with their numbers once the label is gone.
        table->Range()->Find()->Execute(label, true, true, QStringLiteral("  "), 2);
        theRange->Collapse(word::wdCollapseStart);
        theRange->setEnd(theRange->End() - 1);
        theRange->setStart(theRange->Start() - 4);
        if (theRange->Text() == QLatin1String("Page"))
            theRange->ParagraphFormat()->TabStops()->Item(1)->setPosition(pageHeaderTabStop);
    });
}

void PaperParams::updateTOCWithChapterNames(const StringArray& chapters)
{
    Frame f(context(), kModule, "updateTOCWithChapterNames", {}, this);
    f.run([&] { prefixChapterNames(svc::activeDocument()->TablesOfContents()->Item(1)->Range(), chapters); });
}

}  // namespace quillo::paper

#include "paper/params/ListNumbering.h"

#include "paper/params/PaperParams.h"
#include "paper/params/WordAndDocumentValues.h"
#include "platform/automation/Error.h"
#include "platform/word/om/Application.h"
#include "platform/word/om/Lists.h"
#include "platform/word/om/Styles.h"

namespace quillo::paper {

namespace {

const Module kModule("PaperParams");
const QString kReference = QStringLiteral("Bibliographic Reference");

// The first template of Word's numbered-list gallery.
word::ListTemplatePtr numberGalleryTemplate()
{
    return svc::application()->ListGalleries()->Item(word::wdNumberGallery)->ListTemplates()->Item(1);
}

}  // namespace

void unlinkFromListTemplate(const word::StylePtr& style) { style->LinkToListTemplate(nullptr); }

void PaperParams::setNumberStyleForBibliographicReference()
{
    Frame f(context(), kModule, "setNumberStyleForBibliographicReference", {}, this);
    f.run([&] {
        if (!mNumberReferences)
            return;
        // "1.", "2.", ... followed by a space, never restarting; the level is
        // changed in the gallery's template, as Word does.
        const word::ListLevelPtr level = numberGalleryTemplate()->ListLevels()->Item(1);
        level->setNumberFormat(QStringLiteral("%1."));
        level->setTrailingCharacter(word::wdTrailingSpace);
        level->setNumberStyle(word::wdListNumberStyleArabic);
        level->setNumberPosition(0);
        level->setAlignment(word::wdListLevelAlignLeft);
        level->setTextPosition(0);
        level->setTabPosition(0);
        level->setResetOnHigher(0);
        level->setStartAt(1);
        level->setLinkedStyle(kReference);
        const word::StylePtr style = must(Style(kReference));
        style->LinkToListTemplate(numberGalleryTemplate(), 1);
        style->setNextParagraphStyle(NormalStyleName());
    });
}

bool PaperParams::bibliographyIsNumbered()
{
    Frame f(context(), kModule, "bibliographyIsNumbered[Get]", {}, this);
    bool result = false;
    f.run([&] {
        if (!hasStyle(kReference))
            return;
        const word::ListTemplatePtr tmpl = must(Style(kReference))->ListTemplate();
        if (!tmpl)
            return;
        const word::ListLevelPtr level = tmpl->ListLevels()->Item(1);
        if (!level || level->LinkedStyle() != kReference)
            return;
        result = level->NumberStyle() == word::wdListNumberStyleArabic;
    });
    return result;
}

}  // namespace quillo::paper

#include "references/template/Main2.h"

#include "helpers/ui/LoadedForms.h"

#include "platform/automation/Error.h"
#include "platform/automation/ObjectFactory.h"
#include "references/template/Library.h"
#include "references/template/OutputTemplateAuthor.h"
#include "references/template/OutputTemplateCitation.h"
#include "references/template/OutputTemplateEdition.h"
#include "references/template/OutputTemplateKeywords.h"
#include "references/template/OutputTemplateModel.h"
#include "references/template/OutputTemplateMultiVol.h"
#include "references/template/OutputTemplatePage.h"
#include "references/template/OutputTemplatePublisher.h"
#include "references/template/OutputTemplateSeries.h"
#include "references/template/OutputTemplateTitle.h"
#include "references/template/OutputTemplateYear.h"
#include "references/editors/EditorForms.h"
#include "references/editors/KeywordsForm.h"
#include "references/editors/NotesForm.h"
#include "references/editors/PageForm.h"
#include "references/editors/SubFormProxy.h"
#include "references/editors/YearForm.h"
#include "references/editors/NewspaperTitleForm.h"
#include "references/editors/EditionForm.h"
#include "references/editors/TitleForm.h"
#include "references/editors/PublisherForm.h"
#include "references/editors/SeriesForm.h"
#include "references/editors/MultipartWorkForm.h"
#include "references/editors/AuthorForm.h"
#include "references/editors/EditorForm.h"

namespace quillo {

void registerQuilloTemplate(ObjectFactory& factory)
{
    factory.registerClass(QString::fromLatin1(reference::kTemplateFactoryProgId),
                          QString::fromLatin1(template_::kClassId),
                          [] { return std::make_shared<template_::Main2>(); });
    factory.addLibrary(QString::fromLatin1(reference::kTemplateLibraryName), registerQuilloTemplate);
    // The library's own field editors.
    template_::registerEditorForm(template_::KeywordsForm::kFieldType, [] { return new template_::KeywordsForm; });
    template_::registerEditorForm(template_::NotesForm::kFieldType, [] { return new template_::NotesForm; });
    template_::registerEditorForm(template_::YearForm::kFieldType, [] { return new template_::YearForm; });
    template_::registerEditorForm(template_::PageForm::kFieldType, [] { return new template_::PageForm; });
    template_::registerEditorForm(template_::NewspaperTitleForm::kFieldType,
                                  [] { return new template_::NewspaperTitleForm; });
    template_::registerEditorForm(template_::EditionForm::kFieldType, [] { return new template_::EditionForm; });
    template_::registerEditorForm(template_::TitleForm::kFieldType, [] { return new template_::TitleForm; });
    template_::registerEditorForm(template_::TitleForm::kPeriodicalFieldType, [] { return new template_::TitleForm; });
    template_::registerEditorForm(template_::PublisherForm::kFieldType, [] { return new template_::PublisherForm; });
    template_::registerEditorForm(template_::SeriesForm::kFieldType, [] { return new template_::SeriesForm; });
    template_::registerEditorForm(template_::MultipartWorkForm::kFieldType,
                                  [] { return new template_::MultipartWorkForm; });
    template_::registerEditorForm(template_::AuthorForm::kFieldType, [] { return new template_::AuthorForm; });
    template_::registerEditorForm(template_::EditorForm::kFieldType, [] { return new template_::EditorForm; });
    // The editors show in the global part of the library's error reports
    // while they are loaded.
    reportLoadedForms(template_::context());
}

}  // namespace quillo

namespace quillo::template_ {

namespace {

const Module kModule("Main2");

template <class Template>
ObjectPtr initialised(const reference::IFormattedStringPtr& formattedString)
{
    auto t = std::make_shared<Template>();
    t->Initialize(formattedString);
    return t;
}

}  // namespace

ObjectPtr Main2::buildSubformProxy()
{
    return trap(context(), kModule, "buildSubformProxy", {}, this,
                [&]() -> ObjectPtr { return std::make_shared<SubFormProxy>(); });
}

std::shared_ptr<reference::IOutputTemplateModel> Main2::buildModelTemplate()
{
    return trap(
        context(), kModule, "buildModelTemplate", {}, this,
        [&]() -> std::shared_ptr<reference::IOutputTemplateModel> { return std::make_shared<OutputTemplateModel>(); });
}

std::shared_ptr<reference::IOutputTemplateCitation> Main2::buildCitationTemplate()
{
    return trap(context(), kModule, "buildCitationTemplate", {}, this,
                [&]() -> std::shared_ptr<reference::IOutputTemplateCitation> {
                    return std::make_shared<OutputTemplateCitation>();
                });
}

ObjectPtr Main2::build(qint16 whichType, const reference::IFormattedStringPtr& formattedString)
{
    return trap(context(), kModule, "build", {{"whichType", whichType}}, this, [&]() -> ObjectPtr {
        switch (whichType) {
        case 0:
        case 8:
            return initialised<OutputTemplateAuthor>(formattedString);
        case 1:
        case 2:
        case 3:
            return initialised<OutputTemplateTitle>(formattedString);
        case 4:
            return initialised<OutputTemplatePublisher>(formattedString);
        case 5:
            return initialised<OutputTemplateYear>(formattedString);
        case 6:
            return initialised<OutputTemplatePage>(formattedString);
        case 7:
            return initialised<OutputTemplateEdition>(formattedString);
        case 9:
            return initialised<OutputTemplateMultiVol>(formattedString);
        case 10:
            return initialised<OutputTemplateSeries>(formattedString);
        case 11:
            return initialised<OutputTemplateKeywords>(formattedString);
        default:
            throw Error(91, QStringLiteral("There is no part template for field type %1.").arg(whichType),
                        QStringLiteral("QuilloTemplate.Main2"));
        }
    });
}

void Main2::dumpModuleVariables(DumpVariables&) const {}  // the class keeps nothing

}  // namespace quillo::template_

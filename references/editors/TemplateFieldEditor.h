#pragma once
// TemplateFieldEditor: a field editor over one kind of the host's output
// templates. It holds the field's own template (mDefaultOutputTemplate) and,
// for an editor with a preview, the clone the preview renders
// (mOutputPreviewTemplate); it casts a template the host hands over to the
// editor's interface, error 91 from the editor's module when the template is
// missing or of another class; and it lets both templates go as the editor
// unloads. The editor's one hook is writeFields: OK writes the controls
// into the field's template (error 91 once it was let go) and sends the
// template's rendering. An editor that sends another text (a shortened
// form, a second text, its preview as it stands) overrides okFields itself.
//
//     class PublisherForm : public TemplateFieldEditor<reference::IPublisherTemplate>, ... {
//         void ParentWidgetChanged(const ObjectPtr& given, ...) { mDefaultOutputTemplate = templateOf(given); ... }
//         void writeFields(reference::IPublisherTemplate& t) override { t.setPublisher(Publisher()->text()); }
//     };
#include "platform/automation/Error.h"
#include "platform/automation/Object.h"
#include "platform/automation/RequiredAs.h"
#include "references/editors/FieldEditorForm.h"

#include <memory>

namespace quillo::template_ {

template <class Template>
class TemplateFieldEditor : public FieldEditorForm {
public:
    using FieldEditorForm::FieldEditorForm;

protected:
    // A template the host handed over, as the editor's interface.
    std::shared_ptr<Template> templateOf(const ObjectPtr& handed) const
    {
        return requiredAs<Template>(handed, templateErrors(module().name()));
    }
    // The field's own template, kept alive for the caller; error 91 when it
    // was never given or was let go.
    std::shared_ptr<Template> fieldTemplate() const
    {
        if (!mDefaultOutputTemplate)
            throw Error::objectNotSet(module().name());
        return mDefaultOutputTemplate;
    }
    // The callback, then the field's template under its class name
    // (`templateClass`, "OutputTemplatePage"), as a module dump shows them.
    void dumpCallbackAndTemplate(DumpVariables& d, const QString& templateClass) const
    {
        dumpCallback(d);
        d(QStringLiteral("mDefaultOutputTemplate"), mDefaultOutputTemplate ? templateClass : QString());
    }
    FieldText okFields() override
    {
        const std::shared_ptr<Template> outputTemplate = fieldTemplate();
        writeFields(*outputTemplate);
        return outputTemplate->toString();
    }
    // The controls written into a template; nothing for an editor that
    // overrides okFields.
    virtual void writeFields(Template& /*outputTemplate*/) {}
    void releaseTemplates() override
    {
        mDefaultOutputTemplate.reset();
        mOutputPreviewTemplate.reset();
    }

    std::shared_ptr<Template> mDefaultOutputTemplate;
    std::shared_ptr<Template> mOutputPreviewTemplate;
};

}  // namespace quillo::template_

#pragma once
// Main2: the template library's entry class ("QuilloTemplate.Main2"). It
// keeps nothing: every call makes a new object for the caller.
//
//     template_::Main2 m;
//     ObjectPtr editor = m.build(8, formatted);      // an author template, initialised
//     auto model = m.buildModelTemplate();           // the caller initialises it
#include "common/errortrap/rirProtector.h"
#include "platform/automation/Object.h"
#include "references/interfaces/IPartTemplateFactory.h"
#include "references/template/Library.h"

namespace quillo::template_ {

inline constexpr const char* kClassId = "{5C0E7A24-9B6D-4F18-A3E2-71D84B0C6F95}";

class Main2 : public Object, public reference::IPartTemplateFactory, public ModuleVariables {
public:
    ObjectPtr buildSubformProxy() override;
    std::shared_ptr<reference::IOutputTemplateModel> buildModelTemplate() override;
    std::shared_ptr<reference::IOutputTemplateCitation> buildCitationTemplate() override;
    ObjectPtr build(qint16 whichType, const reference::IFormattedStringPtr& formattedString) override;

    void dumpModuleVariables(DumpVariables& d) const override;
};

}  // namespace quillo::template_

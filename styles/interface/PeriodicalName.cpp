#include "styles/interface/PeriodicalName.h"

#include "platform/automation/RequiredAs.h"
#include "references/interfaces/ITitleTemplate.h"
#include "references/interfaces/PartTemplateCodes.h"
#include "styles/interface/TemplateRows.h"

namespace quillo::styles {

namespace {

// The record's part template for titles.
constexpr qint16 kTitleTemplate = reference::kTitleTemplateCode;

}  // namespace

QString periodicalName(reference::IReferenceRecord& record, const QString& name, const QString& source)
{
    if (name.isEmpty())
        return name;
    auto title = reference::partTemplate<kTitleTemplate>(record, typedErrors(source));
    return title->headlineStyle(name);
}

}  // namespace quillo::styles

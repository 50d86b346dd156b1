#include "styles/interface/PeriodicalName.h"

#include "platform/automation/RequiredAs.h"
#include "references/interfaces/ITitleTemplate.h"
#include "styles/interface/TemplateRows.h"

namespace quillo::styles {

namespace {

// The record's part template for titles.
constexpr qint16 kTitleTemplate = 1;

}  // namespace

QString periodicalName(reference::IReferenceRecord& record, const QString& name, const QString& source)
{
    if (name.isEmpty())
        return name;
    auto title = requiredAs<reference::ITitleTemplate>(record.outputTemplate(kTitleTemplate), typedErrors(source));
    return title->headlineStyle(name);
}

}  // namespace quillo::styles

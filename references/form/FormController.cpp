#include "references/form/FormController.h"

#include "platform/automation/Error.h"
#include "references/form/FootnoteForm.h"
#include "references/model/KwRefModel.h"

namespace quillo::reference {

std::shared_ptr<KwRefController> FormController::controller() const
{
    return requiredController(mSource, QString::fromLatin1(FootnoteForm::kFormName));
}

KwRefModel& FormController::model() const
{
    const KwRefModelPtr& model = controller()->currentModel();
    if (!model)
        throw Error::objectNotSet(QString::fromLatin1(FootnoteForm::kFormName));
    return *model;
}

}  // namespace quillo::reference

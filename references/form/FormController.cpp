#include "references/form/FormController.h"

#include "platform/automation/Error.h"
#include "references/form/FootnoteForm.h"
#include "references/model/KwRefModel.h"

namespace quillo::reference {

std::shared_ptr<KwRefController> formController()
{
    std::shared_ptr<KwRefController> c = installedController();
    if (!c)
        throw Error::objectNotSet(QString::fromLatin1(FootnoteForm::kFormName));
    return c;
}

KwRefModel& formModel()
{
    const KwRefModelPtr& model = formController()->currentModel();
    if (!model)
        throw Error::objectNotSet(QString::fromLatin1(FootnoteForm::kFormName));
    return *model;
}

}  // namespace quillo::reference

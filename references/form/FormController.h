#pragma once
// The reference library's controller and its current model, as the
// reference form's code reaches them: there, or error 91 naming the form.
//
//     formModel().currentItem()->setTitle(title);
//     formController()->currentModelType();
#include "references/controller/KwRefController.h"

#include <memory>

namespace quillo::reference {

class KwRefModel;

std::shared_ptr<KwRefController> formController();
KwRefModel& formModel();

}  // namespace quillo::reference

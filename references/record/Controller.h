#pragma once
// The reference library's controller, as the records reach it: one per
// library (kept in the library's context), installed when the library
// starts and replaced or cleared with it.
//
//     reference::setController(controller);
//     auto model = reference::currentModel();     // error 91 without a controller or model
#include "references/interfaces/IKwRefController.h"

#include <QList>

#include <memory>

namespace quillo::reference {

std::shared_ptr<IKwRefController> controller();
void setController(std::shared_ptr<IKwRefController> value);

// The controller's current model; the object-not-set error 91 when there is
// no controller or no current model.
std::shared_ptr<IKwRefModel> currentModel();
// The controller's default part template of a code; error 91 without a controller.
ObjectPtr defaultTemplate(qint16 whichType);

// The controller's default part templates, codes 0 to 11, made by the
// template library and reset with fixed options that no style changes:
// element 8 is element 0's object, element 11 is not reset.
QList<ObjectPtr> buildDefaultTemplates();

}  // namespace quillo::reference

#pragma once
// The live controller as the drop and paste import reaches it
// (paste/IImportController.h): an adapter that asks the controller source it
// is handed on every call, error 91 "DragDropHandler" while it answers none.
// The library's start hands it to each import it makes.
//
//     DragDropHandler handler(ImportCollaborators{makeLiveImportController(installedController), formSource});
#include "references/controller/KwRefControllerSource.h"
#include "references/paste/IImportController.h"

#include <memory>

namespace quillo::reference {

std::shared_ptr<IImportController> makeLiveImportController(KwRefControllerSource controller);

}  // namespace quillo::reference

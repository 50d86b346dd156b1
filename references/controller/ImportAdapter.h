#pragma once
// The live controller as the drop and paste import reaches it
// (paste/IImportController.h): an adapter that asks the library's installed
// controller on every call, error 91 "DragDropHandler" while there is none.
// The library's start hands it to each import it makes.
//
//     DragDropHandler handler(ImportCollaborators{makeLiveImportController(), formSource});
#include "references/paste/IImportController.h"

#include <memory>

namespace quillo::reference {

std::shared_ptr<IImportController> makeLiveImportController();

}  // namespace quillo::reference

#include "references/inserters/IInserterController.h"

#include "references/record/Controller.h"

namespace quillo::reference {

std::shared_ptr<IInserterController> inserterController()
{
    return std::dynamic_pointer_cast<IInserterController>(controller());
}

}  // namespace quillo::reference

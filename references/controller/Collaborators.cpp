#include "references/controller/Collaborators.h"

#include "platform/automation/Error.h"
#include "references/Library.h"

namespace quillo::reference {

ControllerCollaborators& collaborators() { return context().state<ControllerCollaborators>(); }

IFootnoteFormPtr requiredForm(const FootnoteFormSource& source, const QString& who)
{
    IFootnoteFormPtr form = source ? source() : nullptr;
    if (!form)
        throw Error::objectNotSet(who);
    return form;
}

}  // namespace quillo::reference

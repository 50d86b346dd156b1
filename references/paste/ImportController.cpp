// Where the import finds the controller and the form: a test's stand-in, or
// what the library's start connected.
#include "platform/automation/Error.h"
#include "references/Library.h"
#include "references/paste/IImportController.h"

namespace quillo::reference {

namespace {

const QString kSource = QStringLiteral("DragDropHandler");

struct ImportSeams {
    std::shared_ptr<IImportController> installed;
    std::shared_ptr<IImportController> live;
    ImportFormSource form;
};

ImportSeams& seams() { return context().state<ImportSeams>(); }

}  // namespace

IImportController& importController()
{
    ImportSeams& s = seams();
    if (s.installed)
        return *s.installed;
    if (!s.live)
        throw Error::objectNotSet(kSource);
    return *s.live;
}

void setImportController(std::shared_ptr<IImportController> controller) { seams().installed = std::move(controller); }

void connectLiveImportController(std::shared_ptr<IImportController> live) { seams().live = std::move(live); }

IImportForm& importForm()
{
    const ImportFormSource source = seams().form;
    const std::shared_ptr<IImportForm> form = source ? source() : nullptr;
    if (!form)
        throw Error::objectNotSet(kSource);
    return *form;
}

void connectImportForm(ImportFormSource source) { seams().form = std::move(source); }

}  // namespace quillo::reference

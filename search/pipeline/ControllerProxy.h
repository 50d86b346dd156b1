#pragma once
// ControllerProxy: the search controller as the reference library holds it.
// The controller's own class stays inside the search library; the proxy
// offers the three operations the reference controller needs and forwards
// each one unchanged, arguments by reference, keeping the controller alive
// with a counted reference for as long as the proxy lives.
//
//     auto proxy = std::make_shared<ControllerProxy>();
//     proxy->Initialize(controller);                 // once, by the controller
//     ObjectPtr handedOut = proxy;                   // the library's SearchController
//     auto face = std::dynamic_pointer_cast<reference::ISearchControllerProxy>(handedOut);
//     face->UpdateLocation(data, isExisting, oldLocation, newLocation);   // both lower-cased
//
// Without a controller (Initialize never called) every method raises error
// 91 through the error layer. Created only by this library: nothing
// registers it with the object factory.
#include "common/errortrap/rirProtector.h"
#include "platform/automation/Object.h"
#include "references/interfaces/ISearchControllerProxy.h"

#include <memory>

namespace quillo::search {

class ControllerProxy : public Object, public reference::ISearchControllerProxy, public ModuleVariables {
public:
    // Keeps `controller` (the search controller, which offers the same three
    // operations).
    void Initialize(std::shared_ptr<reference::ISearchControllerProxy> controller);

    void SelectItem(const QString& author, const QString& title) override;
    qint16 getVotesFromSearchResults(const QString& author, const QString& title) override;
    void UpdateLocation(StringArray& Data, bool& isExistingEntry, QString& oldLocation, QString& newLocation) override;

    void dumpModuleVariables(DumpVariables& d) const override;

private:
    reference::ISearchControllerProxy& controller() const;

    std::shared_ptr<reference::ISearchControllerProxy> mController;
};

}  // namespace quillo::search

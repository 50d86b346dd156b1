#pragma once
// IQuilloXRay: the hover display library's entry object ("QuilloXRay.Main2")
// as the reference controller drives it. The display watches the mouse over
// the active document and shows the full reference behind a citation, note
// or cross-reference; it asks the reference library through the callback
// stub it is given, which implements IQuilloXRayCallbackStub
// (references/interfaces/IQuilloXRayCallbackStub.h).
//
//     auto xray = ObjectFactory::instance().createAs<IQuilloXRay>(QStringLiteral("QuilloXRay.Main2"));
//     xray->Initialize(word, stub, tooltip);
//     xray->HandleDocumentChange();   // listen on the active document's window
//     xray->StopListening();          // stop, hide an open popup
#include "platform/automation/Object.h"

namespace quillo::host {
class HostApplication;
}

namespace quillo::reference {

class IQuilloXRay {
public:
    virtual ~IQuilloXRay() = default;
    // Once: Word, the reference library's callback stub, the shared tooltip.
    virtual void Initialize(host::HostApplication* word, const ObjectPtr& callbackStub, const ObjectPtr& tooltip) = 0;
    virtual void HandleDocumentChange() = 0;
    virtual void StopListening() = 0;
    // A click on an entry of the typing assistant's popup menu.
    virtual void KeyvantClick() = 0;
};

}  // namespace quillo::reference

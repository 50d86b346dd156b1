#pragma once
// IQuilloKeyvant: the typing assistant's entry object ("QuilloKeyvant.Main2")
// as the hover display drives it. Resting the mouse on a word of the active
// document opens a numbered popup of its meanings, synonyms and antonyms;
// choosing one replaces the word, keeping its capitals.
//
//     auto keyvant = ObjectFactory::instance().createAs<IQuilloKeyvant>(QStringLiteral("QuilloKeyvant.Main2"));
//     keyvant->Initialize(word, "Vendrake", "QuilloPaper", "QuilloXray", hoverEvent, tooltipClone);
//     keyvant->HandleDocumentChange();   // watch the active document's typing window
//     keyvant->KeyvantClick();           // Word ran the action of a popup button
//     keyvant->StopListening();          // stop; the tooltip's next hide ends the watching
//
// Failures go to the assistant's error-trapping layer ("QuilloKeyvant").
#include "platform/automation/Object.h"
#include "services/tooltip/Tooltip.h"
#include "typing/interfaces/IHoverSignaller.h"

#include <QString>

#include <memory>

namespace quillo::host {
class HostApplication;
}

namespace quillo::typing {

class IQuilloKeyvant {
public:
    virtual ~IQuilloKeyvant() = default;
    // Once: Word, the names of the log and the dictionary (ModuleName names
    // the turn-off entry "Turn off <ModuleName>"), the hover display's
    // signaller and the tooltip that watches the typing window. Both are
    // kept only when a listener is given. Starts no listening.
    virtual void Initialize(host::HostApplication* word, const QString& companyName, const QString& productName,
                            const QString& ModuleName, const HoverSignallerPtr& HoverSignaller,
                            const std::shared_ptr<tooltip::IMain2>& HoverListener) = 0;
    // Word runs the action of one of the popup's buttons.
    virtual void KeyvantClick() = 0;
    // Listens on the typing window of the active document.
    virtual void HandleDocumentChange() = 0;
    // Withdraws from listening and hides an open popup.
    virtual void StopListening() = 0;
};

}  // namespace quillo::typing

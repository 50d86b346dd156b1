#pragma once
// The paper library's callback object: the dialogs hold it and call its
// members; each member raises the event of the same name, which the entry
// object that made the callback answers. A dialog thus reaches the paper
// parameters, the configuration dialog, the help page and the service
// settings without holding the entry object. An event nobody answers leaves
// a property empty.
#include "addin/Implementors.h"
#include "platform/automation/Object.h"

#include <functional>
#include <memory>

namespace quillo::paper {

class PaperParams;
class IConfigureForm;

class Callback : public Object {
public:
    // The filled document builder (KwPDocument) after the start-up dialog's OK.
    void StartupFormOkWasClicked(const ObjectPtr& settings)
    {
        if (onStartupFormOkWasClicked)
            onStartupFormOkWasClicked(settings);
    }
    std::shared_ptr<paper::PaperParams> PaperParams() const
    {
        std::shared_ptr<paper::PaperParams> retValue;
        if (onPaperParams)
            onPaperParams(retValue);
        return retValue;
    }
    std::shared_ptr<IConfigureForm> ConfigureForm() const
    {
        std::shared_ptr<IConfigureForm> retValue;
        if (onConfigureForm)
            onConfigureForm(retValue);
        return retValue;
    }
    void ShowHelp(qint32 whichHelp)
    {
        if (onShowHelp)
            onShowHelp(whichHelp);
    }
    // The product-information object the library was initialised with.
    addin::ProductInfoPtr ServiceSettings() const
    {
        addin::ProductInfoPtr retValue;
        if (onServiceSettings)
            onServiceSettings(retValue);
        return retValue;
    }

    // The events, answered by the entry object.
    std::function<void(const ObjectPtr&)> onStartupFormOkWasClicked;
    std::function<void(std::shared_ptr<paper::PaperParams>&)> onPaperParams;
    std::function<void(std::shared_ptr<IConfigureForm>&)> onConfigureForm;
    std::function<void(qint32)> onShowHelp;
    std::function<void(addin::ProductInfoPtr&)> onServiceSettings;

    // Disconnects every event (the entry object is going away).
    void disconnect()
    {
        onStartupFormOkWasClicked = {};
        onPaperParams = {};
        onConfigureForm = {};
        onShowHelp = {};
        onServiceSettings = {};
    }
};

}  // namespace quillo::paper

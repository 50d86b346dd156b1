#pragma once
// What the local-database adapter (SerializerRevizeRodeziro) asks of the
// reference controller, and nothing more: the models of the kinds, the
// keywords template, and the news of the service's replies. The controller
// implements it and hands itself to the adapter it makes, so that the
// adapter's folder never includes the controller's.
//
//     auto adapter = std::make_shared<SerializerRevizeRodeziro>(controller);
//     controller->RevizeRodeziroPostComplete(message);   // the form shows the status
#include "platform/automation/Object.h"

#include <QString>

#include <memory>

namespace quillo::reference {

class KwRefModel;

class ISharedDbController {
public:
    virtual ~ISharedDbController() = default;
    // The model of a kind given as decimal text ("0" books ... "4" e-mail).
    virtual std::shared_ptr<KwRefModel> ModelForReferenceType(const QString& referenceType) = 0;
    // The default part template of a code (11: the keywords).
    virtual ObjectPtr DefaultOutputTemplate(qint16 whichType) = 0;
    // A new identifier for the updates the service sends for one model.
    virtual qint32 deferRevizeRodeziroUpdatesForThisModelId() = 0;
    // A reply of the service has been handled; its status for the form.
    virtual void RevizeRodeziroPostComplete(const QString& statusMessage) = 0;
    // The number of updates held back while the user edits.
    virtual void RevizeRodeziroNotifyDeferredUpdates(qint16 numRecords) = 0;
};

}  // namespace quillo::reference

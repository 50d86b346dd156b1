#pragma once
// ISubformCallbackEvents: the events of the reference library's subform
// callback stub (SubformCallbackStub), as a receiver attached to the stub
// hears them. The stub raises one event per member it is called by, with
// the member's arguments by reference and, for a member with a result, an
// empty result slot as the last argument; whatever a receiver writes into
// an argument or the slot reaches the caller. The reference library's
// subform utilities are the receiver in this system.
//
//     class Utilities : public ISubformCallbackEvents { ... };
//     stub->attach(&utilities);
//     QString address = stub->WebsiteAddress(page);   // Utilities::WebsiteAddress filled the slot
//
// The events come in the order of the stub's event interface, which puts
// DefaultOutputTemplate before the two persistent-value events.
#include "platform/automation/Object.h"
#include "references/interfaces/IEditorForm.h"

#include <QString>
#include <QStringList>

namespace quillo::reference {

class ISubformCallbackEvents {
public:
    virtual ~ISubformCallbackEvents() = default;
    // subFormMoved false: the popup goes beside the reference form; true:
    // the reference form goes beside the moved popup.
    virtual void SetFormPosition(bool& subFormMoved, IEditorForm* subForm) = 0;
    virtual void SetParentWidgetsValue(QString& parentVal, QString& secondaryVal) = 0;
    virtual void HideFormPostProcessing() = 0;
    virtual void DefaultOutputTemplate(qint16& whichType, ObjectPtr& retValue) = 0;
    virtual void getPersistentValue(QString& key, QString& retValue) = 0;
    virtual void setPersistentValue(QString& key, QString& value) = 0;
    virtual void ProcessSubformWorkCompleted(qint16& theOutputTemplate) = 0;
    virtual void ReturnFocus() = 0;
    virtual void myRevizeRodeziroStub(ObjectPtr& retValue) = 0;
    virtual void WebsiteAddress(QString& fileName, QString& retValue) = 0;
    virtual void TooltipShow(QString& str) = 0;
    virtual void TooltipHide() = 0;
    virtual void formatAuthor(QString& str, QString& retValue) = 0;
    virtual void SynchronizeToValues(qint16& referenceIndex, QStringList& values) = 0;
    virtual void AddReferenceToMyRevizeRodeziro() = 0;
    virtual void ShowHelp() = 0;
};

}  // namespace quillo::reference

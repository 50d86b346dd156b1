#pragma once
// SubformCallbackStub: the reference library's callback object between the
// popups beside the reference form (the template library's field editors,
// through their host, and the search library's search form) and the
// reference library. It keeps no state of its own: each member starts an
// empty result slot where it has a result, raises the event of its name to
// every attached receiver in the order they were attached, passing its
// arguments and the slot by reference, and returns the slot. With no
// receiver attached a member does nothing and returns an empty string or no
// object.
//
//     auto stub = std::make_shared<SubformCallbackStub>();
//     stub->attach(&utilities);                    // the subform utilities
//     host->Initialize(stub, formHeightTwips);     // editors report through it
//     QString page = QStringLiteral("help.cfm");
//     stub->WebsiteAddress(page);                  // what the utilities answered
#include "platform/automation/Object.h"
#include "references/interfaces/ISubformCallbackEvents.h"
#include "references/interfaces/ISubformCallbackStub.h"

#include <QList>

#include <memory>

namespace quillo::reference {

class SubformCallbackStub : public Object, public ISubformCallbackStub {
public:
    // A receiver stays attached until it detaches (as it goes away); a
    // receiver attached twice hears each event once.
    void attach(ISubformCallbackEvents* receiver);
    void detach(ISubformCallbackEvents* receiver);
    int receiverCount() const { return int(receivers_.size()); }

    void SetFormPosition(bool& subFormMoved, IEditorForm* subForm) override;
    void SetParentWidgetsValue(QString& parentVal, QString& secondaryVal) override;
    void HideFormPostProcessing() override;
    QString getPersistentValue(QString& key) override;
    void setPersistentValue(QString& key, QString& value) override;
    ObjectPtr DefaultOutputTemplate(qint16& whichType) override;
    void ProcessSubformWorkCompleted(qint16& theOutputTemplate) override;
    void ReturnFocus() override;
    ObjectPtr myRevizeRodeziroStub() override;
    QString WebsiteAddress(QString& fileName) override;
    void TooltipShow(QString& str) override;
    void TooltipHide() override;
    QString formatAuthor(QString& str) override;
    void SynchronizeToValues(qint16& referenceIndex, QStringList& values) override;
    void AddReferenceToMyRevizeRodeziro() override;
    void ShowHelp() override;

private:
    // Raises one event: calls `event` on each receiver attached when the
    // event starts (a receiver that detaches meanwhile is not called).
    template <class Event>
    void raise(Event&& event);

    QList<ISubformCallbackEvents*> receivers_;
};

using SubformCallbackStubPtr = std::shared_ptr<SubformCallbackStub>;

}  // namespace quillo::reference

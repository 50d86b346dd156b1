#pragma once
// Callback: the one object through which the popup field editors, and the
// search library, report to the field-editor host (SubFormProxy). It keeps
// no state: each member raises the event of its name with its arguments,
// calling the attached receivers in the order they were attached, at once;
// a member with a result starts it empty and returns it as the receivers
// left it. Arguments are the caller's variables: a receiver that changes
// one changes the caller's. With no receiver every member returns at once
// ("" or no object).
//
//     auto callback = std::make_shared<Callback>();
//     callback->attach(&host);                  // the host's handlers
//     QString page;
//     QString base = callback->WebsiteAddress(page);
//
// setParentWidgetsValue (an editor's OK) is for the template library's own
// editors: other libraries hold the object as IEditorCallback, which lacks it.
#include "common/errortrap/rirProtector.h"
#include "platform/automation/Object.h"
#include "references/interfaces/IEditorCallback.h"

#include <QList>
#include <QString>

namespace quillo::template_ {

// The Callback's events as a receiver handles them; results go into retValue.
class CallbackEvents {
public:
    virtual ~CallbackEvents() = default;
    virtual void Terminate(qint16& theOutputTemplate) = 0;
    virtual void DefaultOutputTemplate(qint16& whichType, ObjectPtr& retValue) = 0;
    virtual void getPersistentValue(QString& key, QString& retValue) = 0;
    virtual void setPersistentValue(QString& key, QString& value) = 0;
    virtual void setParentWidgetsValue(QString& parentVal, QString& secondaryVal) = 0;
    virtual void TooltipShow(QString& str) = 0;
    virtual void TooltipHide() = 0;
    virtual void WebsiteAddress(QString& fileName, QString& retValue) = 0;
    virtual void ReturnFocus() = 0;
};

class Callback : public Object, public reference::IEditorCallback, public ModuleVariables {
public:
    void Terminate(qint16& theOutputTemplate) override;
    QString WebsiteAddress(QString& fileName) override;
    QString getPersistentValue(QString& key) override;
    void setPersistentValue(QString& key, QString& value) override;
    ObjectPtr DefaultOutputTemplate(qint16& whichType) override;
    // An editor's OK: the field's new main and secondary texts.
    void setParentWidgetsValue(QString& parentVal, QString& secondaryVal);
    void ReturnFocus() override;
    void TooltipShow(QString& str) override;
    void TooltipHide() override;

    // Receivers of the events; one that detaches while an event runs is
    // not called for it any more.
    void attach(CallbackEvents* receiver);
    void detach(CallbackEvents* receiver);

    void dumpModuleVariables(DumpVariables& d) const override;

private:
    template <class Call>
    void raise(const Call& call);

    QList<CallbackEvents*> receivers_;
};

}  // namespace quillo::template_

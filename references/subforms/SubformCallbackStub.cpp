#include "references/subforms/SubformCallbackStub.h"

#include "common/errortrap/rirProtector.h"
#include "references/Library.h"

namespace quillo::reference {

namespace {
const Module kModule("SubformCallbackStub");
}

void SubformCallbackStub::attach(ISubformCallbackEvents* receiver)
{
    if (receiver && !receivers_.contains(receiver))
        receivers_.append(receiver);
}

void SubformCallbackStub::detach(ISubformCallbackEvents* receiver) { receivers_.removeAll(receiver); }

template <class Event>
void SubformCallbackStub::raise(Event&& event)
{
    // A copy: a receiver that detaches while answering does not disturb the walk.
    const QList<ISubformCallbackEvents*> receivers = receivers_;
    for (ISubformCallbackEvents* receiver : receivers)
        if (receivers_.contains(receiver))
            event(*receiver);
}

void SubformCallbackStub::SetFormPosition(bool& subFormMoved, IEditorForm* subForm)
{
    trap(context(), kModule, "SetFormPosition", {{"subFormMoved", subFormMoved}},
         [&] { raise([&](ISubformCallbackEvents& r) { r.SetFormPosition(subFormMoved, subForm); }); });
}

void SubformCallbackStub::SetParentWidgetsValue(QString& parentVal, QString& secondaryVal)
{
    trap(context(), kModule, "SetParentWidgetsValue", {{"parentVal", parentVal}, {"secondaryVal", secondaryVal}},
         [&] { raise([&](ISubformCallbackEvents& r) { r.SetParentWidgetsValue(parentVal, secondaryVal); }); });
}

void SubformCallbackStub::HideFormPostProcessing()
{
    trap(context(), kModule, "HideFormPostProcessing", {},
         [&] { raise([&](ISubformCallbackEvents& r) { r.HideFormPostProcessing(); }); });
}

QString SubformCallbackStub::getPersistentValue(QString& key)
{
    return trap(context(), kModule, "getPersistentValue", {{"key", key}}, [&] {
        QString retValue;
        raise([&](ISubformCallbackEvents& r) { r.getPersistentValue(key, retValue); });
        return retValue;
    });
}

void SubformCallbackStub::setPersistentValue(QString& key, QString& value)
{
    trap(context(), kModule, "setPersistentValue", {{"key", key}, {"value", value}},
         [&] { raise([&](ISubformCallbackEvents& r) { r.setPersistentValue(key, value); }); });
}

ObjectPtr SubformCallbackStub::DefaultOutputTemplate(qint16& whichType)
{
    return trap(context(), kModule, "DefaultOutputTemplate", {{"whichType", whichType}}, [&] {
        ObjectPtr retValue;
        raise([&](ISubformCallbackEvents& r) { r.DefaultOutputTemplate(whichType, retValue); });
        return retValue;
    });
}

void SubformCallbackStub::ProcessSubformWorkCompleted(qint16& theOutputTemplate)
{
    trap(context(), kModule, "ProcessSubformWorkCompleted", {{"theOutputTemplate", theOutputTemplate}},
         [&] { raise([&](ISubformCallbackEvents& r) { r.ProcessSubformWorkCompleted(theOutputTemplate); }); });
}

void SubformCallbackStub::ReturnFocus()
{
    trap(context(), kModule, "ReturnFocus", {}, [&] { raise([&](ISubformCallbackEvents& r) { r.ReturnFocus(); }); });
}

ObjectPtr SubformCallbackStub::myRevizeRodeziroStub()
{
    return trap(context(), kModule, "myRevizeRodeziroStub", {}, [&] {
        ObjectPtr retValue;
        raise([&](ISubformCallbackEvents& r) { r.myRevizeRodeziroStub(retValue); });
        return retValue;
    });
}

QString SubformCallbackStub::WebsiteAddress(QString& fileName)
{
    return trap(context(), kModule, "WebsiteAddress", {{"fileName", fileName}}, [&] {
        QString retValue;
        raise([&](ISubformCallbackEvents& r) { r.WebsiteAddress(fileName, retValue); });
        return retValue;
    });
}

void SubformCallbackStub::TooltipShow(QString& str)
{
    trap(context(), kModule, "TooltipShow", {{"str", str}},
         [&] { raise([&](ISubformCallbackEvents& r) { r.TooltipShow(str); }); });
}

void SubformCallbackStub::TooltipHide()
{
    trap(context(), kModule, "TooltipHide", {}, [&] { raise([&](ISubformCallbackEvents& r) { r.TooltipHide(); }); });
}

QString SubformCallbackStub::formatAuthor(QString& str)
{
    return trap(context(), kModule, "formatAuthor", {{"str", str}}, [&] {
        QString retValue;
        raise([&](ISubformCallbackEvents& r) { r.formatAuthor(str, retValue); });
        return retValue;
    });
}

void SubformCallbackStub::SynchronizeToValues(qint16& referenceIndex, QStringList& values)
{
    trap(context(), kModule, "SynchronizeToValues", {{"referenceIndex", referenceIndex}},
         [&] { raise([&](ISubformCallbackEvents& r) { r.SynchronizeToValues(referenceIndex, values); }); });
}

void SubformCallbackStub::AddReferenceToMyRevizeRodeziro()
{
    trap(context(), kModule, "AddReferenceToMyRevizeRodeziro", {},
         [&] { raise([&](ISubformCallbackEvents& r) { r.AddReferenceToMyRevizeRodeziro(); }); });
}

void SubformCallbackStub::ShowHelp()
{
    trap(context(), kModule, "ShowHelp", {}, [&] { raise([&](ISubformCallbackEvents& r) { r.ShowHelp(); }); });
}

}  // namespace quillo::reference

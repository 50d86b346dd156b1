#include "references/editors/Callback.h"

#include "references/template/Library.h"

namespace quillo::template_ {

namespace {
const Module kModule("Callback");
}

template <class Call>
void Callback::raise(const Call& call)
{
    const QList<CallbackEvents*> now = receivers_;
    for (CallbackEvents* receiver : now)
        if (receivers_.contains(receiver))
            call(*receiver);
}

void Callback::Terminate(qint16& theOutputTemplate)
{
    trap(context(), kModule, "Terminate", {{"theOutputTemplate", theOutputTemplate}}, this,
         [&] { raise([&](CallbackEvents& r) { r.Terminate(theOutputTemplate); }); });
}

QString Callback::WebsiteAddress(QString& fileName)
{
    return trap(context(), kModule, "WebsiteAddress", {{"fileName", fileName}}, this, [&] {
        QString retValue;
        raise([&](CallbackEvents& r) { r.WebsiteAddress(fileName, retValue); });
        return retValue;
    });
}

QString Callback::getPersistentValue(QString& key)
{
    return trap(context(), kModule, "getPersistentValue", {{"key", key}}, this, [&] {
        QString retValue;
        raise([&](CallbackEvents& r) { r.getPersistentValue(key, retValue); });
        return retValue;
    });
}

void Callback::setPersistentValue(QString& key, QString& value)
{
    trap(context(), kModule, "setPersistentValue", {{"key", key}, {"value", value}}, this,
         [&] { raise([&](CallbackEvents& r) { r.setPersistentValue(key, value); }); });
}

ObjectPtr Callback::DefaultOutputTemplate(qint16& whichType)
{
    return trap(context(), kModule, "DefaultOutputTemplate", {{"whichType", whichType}}, this, [&] {
        ObjectPtr retValue;
        raise([&](CallbackEvents& r) { r.DefaultOutputTemplate(whichType, retValue); });
        return retValue;
    });
}

void Callback::setParentWidgetsValue(QString& parentVal, QString& secondaryVal)
{
    trap(context(), kModule, "setParentWidgetsValue", {{"parentVal", parentVal}, {"secondaryVal", secondaryVal}}, this,
         [&] { raise([&](CallbackEvents& r) { r.setParentWidgetsValue(parentVal, secondaryVal); }); });
}

void Callback::ReturnFocus()
{
    trap(context(), kModule, "ReturnFocus", {}, this, [&] { raise([](CallbackEvents& r) { r.ReturnFocus(); }); });
}

void Callback::TooltipShow(QString& str)
{
    trap(context(), kModule, "TooltipShow", {{"str", str}}, this,
         [&] { raise([&](CallbackEvents& r) { r.TooltipShow(str); }); });
}

void Callback::TooltipHide()
{
    trap(context(), kModule, "TooltipHide", {}, this, [&] { raise([](CallbackEvents& r) { r.TooltipHide(); }); });
}

void Callback::attach(CallbackEvents* receiver)
{
    if (receiver && !receivers_.contains(receiver))
        receivers_.append(receiver);
}

void Callback::detach(CallbackEvents* receiver) { receivers_.removeAll(receiver); }

void Callback::dumpModuleVariables(DumpVariables&) const {}  // the class keeps no state

}  // namespace quillo::template_

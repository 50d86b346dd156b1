// The add-in side of the ribbon handler: what the host asks of the add-in it
// loads. GetCustomUI answers the ribbon XML; RibbonCallback dispatches the
// nine callback names that XML uses, each to the handler's member with the
// arguments Office passes (the IRibbonUI, an image name, or the control and,
// for the toggle button, its new pressed state). Any other name is error 438.
#include "toolbar/ribbon/Main2.h"

#include "platform/automation/Error.h"
#include "platform/automation/VbConvert.h"
#include "platform/automation/RequiredAs.h"
#include "toolbar/ribbon/Library.h"

#include <functional>

namespace quillo::ribbon {

namespace {

const Module kModule("Main2");

// The id of the control a callback is about; error 424 without one.
QString controlIdOf(const QList<Variant>& arguments)
{
    return requiredAs<host::RibbonControl>(arguments.value(0).object(),
                                           CastErrors::alike(CastError::ObjectRequired, kLibraryName))
        ->Id();
}

using Forward = Variant (*)(Main2&, const QList<Variant>&);

struct CallbackEntry {
    const char* name;
    Forward forward;
};

Variant pictureVariant(const std::shared_ptr<Picture>& picture)
{
    return picture ? Variant(ObjectPtr(picture)) : Variant::nothing();
}

const CallbackEntry kCallbackTable[] = {
    {"ribbonLoaded",
     [](Main2& m, const QList<Variant>& a) {
         m.ribbon(a.value(0).object());
         return Variant();
     }},
    {"loadImage", [](Main2& m, const QList<Variant>& a) { return pictureVariant(m.LoadImage(a.value(0))); }},
    {"GetImage", [](Main2& m, const QList<Variant>& a) { return pictureVariant(m.GetImage(controlIdOf(a))); }},
    {"GetLabel", [](Main2& m, const QList<Variant>& a) { return Variant(m.GetLabel(controlIdOf(a))); }},
    {"GetEnabled", [](Main2& m, const QList<Variant>& a) { return Variant(m.GetEnabled(controlIdOf(a))); }},
    {"GetPressed", [](Main2& m, const QList<Variant>& a) { return Variant(m.GetPressed(controlIdOf(a))); }},
    {"GetScreenTip", [](Main2& m, const QList<Variant>& a) { return Variant(m.GetScreentip(controlIdOf(a))); }},
    {"RibbonCallback",
     [](Main2& m, const QList<Variant>& a) {
         m.RibbonCallback(controlIdOf(a), false);
         return Variant();
     }},
    {"RibbonCallbackToggleButton",
     [](Main2& m, const QList<Variant>& a) {
         m.RibbonCallback(controlIdOf(a), vb::CBool(a.value(1)));
         return Variant();
     }},
};

}  // namespace

QString Main2::GetCustomUI(const QString& ribbonId)
{
    return trap(context(), kModule, "GetCustomUI", {{"ribbonId", ribbonId}}, this, [&] { return GetRibbonXML(); });
}

Variant Main2::RibbonCallback(const QString& callback, const QList<Variant>& arguments)
{
    return trap(context(), kModule, "RibbonCallback", {{"callback", callback}}, this, [&] {
        for (const CallbackEntry& entry : kCallbackTable)
            if (callback.compare(QLatin1String(entry.name), Qt::CaseInsensitive) == 0)
                return entry.forward(*this, arguments);
        throw Error::notSupported(callback, QString::fromLatin1(kLibraryName));
    });
}

}  // namespace quillo::ribbon

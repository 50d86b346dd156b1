#include "typing/xray/HoverEvent.h"

#include "typing/xray/Library.h"

namespace quillo::xray {

namespace {

const Module kModule("HoverEvent");

}  // namespace

bool HoverEvent::FireShowEvent(forms::Hwnd& activeDocumentHandle, word::RangePtr& range, QString& tooltipText,
                               bool autoHide, qint16 x, qint16 y)
{
    bool eventConsumed = false;
    trap(context(), kModule, "FireShowEvent",
         {{"activeDocumentHandle", activeDocumentHandle}, {"range", range}, {"tooltipText", tooltipText}}, this, [&] {
             if (auto receiver = receiver_.lock())
                 receiver->ShowEvent(activeDocumentHandle, range, tooltipText, eventConsumed, autoHide, x, y);
         });
    return eventConsumed;
}

void HoverEvent::FireHideEvent()
{
    trap(context(), kModule, "FireHideEvent", {}, this, [&] {
        if (auto receiver = receiver_.lock())
            receiver->HideEvent();
    });
}

void HoverEvent::FireToggleEvent()
{
    trap(context(), kModule, "FireToggleEvent", {}, this, [&] {
        if (auto receiver = receiver_.lock())
            receiver->ToggleEvent();
    });
}

}  // namespace quillo::xray

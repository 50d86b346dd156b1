#pragma once
// HoverEvent: the relay between the typing assistant and the hover display.
// The assistant calls its Fire methods (the hover signaller's interface);
// each raises its event, synchronously, to the one receiver the display
// attached. It holds no state of its own.
//
//     auto relay = std::make_shared<HoverEvent>();
//     relay->setReceiver(display);              // weakly held
//     bool taken = relay->FireShowEvent(hwnd, range, text, true);   // ShowEvent's eventConsumed
//
// The receiver is held weakly: the display holds the relay, and so does the
// assistant the display holds, so a strong reference back would keep all
// three alive for ever.
#include "common/errortrap/rirProtector.h"
#include "platform/automation/Object.h"
#include "typing/interfaces/IHoverSignaller.h"

#include <memory>

namespace quillo::xray {

// The relay's events. ShowEvent's changes to the handle, the range, the
// text and eventConsumed reach the caller of FireShowEvent.
class IHoverEventReceiver {
public:
    virtual ~IHoverEventReceiver() = default;
    virtual void ShowEvent(forms::Hwnd& activeDocumentHandle, word::RangePtr& range, QString& tooltipText,
                           bool& eventConsumed, bool autoHide, qint16 x, qint16 y) = 0;
    virtual void HideEvent() = 0;
    virtual void ToggleEvent() = 0;
};

class HoverEvent : public Object, public typing::IHoverSignaller, public ModuleVariables {
public:
    void setReceiver(std::weak_ptr<IHoverEventReceiver> receiver) { receiver_ = std::move(receiver); }

    // eventConsumed starts False; the receiver's answer, False without one.
    bool FireShowEvent(forms::Hwnd& activeDocumentHandle, word::RangePtr& range, QString& tooltipText, bool autoHide,
                       qint16 x = -1, qint16 y = -1) override;
    void FireHideEvent() override;
    void FireToggleEvent() override;

    void dumpModuleVariables(DumpVariables& d) const override { Q_UNUSED(d); }  // no fields of its own

private:
    std::weak_ptr<IHoverEventReceiver> receiver_;
};

using HoverEventPtr = std::shared_ptr<HoverEvent>;

}  // namespace quillo::xray

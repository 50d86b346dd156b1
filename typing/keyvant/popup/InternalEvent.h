#pragma once
// InternalEvent: the typing assistant's relay between callers that reach an
// object only through an interface (the tooltip that watches Word's typing
// window, the keyboard hook) and the class that holds the relay. Each method
// raises its event, synchronously, to the one receiver the holder attached:
//
//     auto relay = std::make_shared<InternalEvent>();
//     relay->setReceiver(self);                  // weakly held
//     tooltip->setHoverListener(relay, hwnd);    // messages reach self->FireAfterEvent
//     KeyboardHook::Hook(relay);                 // keys reach self->FireKeyboardHookEvent
//
// The relay holds its receiver weakly: a relay that held its holder would
// keep both alive for ever. Only the library creates relays.
#include "common/errortrap/rirProtector.h"
#include "platform/automation/Object.h"
#include "services/tooltip/Tooltip.h"
#include "typing/keyvant/popup/KeyboardHook.h"

#include <memory>

namespace quillo::keyvant {

// The events of the relay; a receiver answers the ones it handles.
class IInternalEventReceiver {
public:
    virtual ~IInternalEventReceiver() = default;
    // A message of the watched window, after the window processed it; a
    // change of retValue reaches the caller.
    virtual void FireAfterEvent(qint32 uMsg, qint32 wParam, qint32 lParam, qint32& retValue)
    {
        Q_UNUSED(uMsg);
        Q_UNUSED(wParam);
        Q_UNUSED(lParam);
        Q_UNUSED(retValue);
    }
    // A key's virtual-key code; vkCode is the relay's own copy.
    virtual void FireKeyboardHookEvent(qint32& vkCode) { Q_UNUSED(vkCode); }
    // Whether the watched window is still to be watched; listen starts False.
    virtual void ShouldBeListening(bool& listen) { Q_UNUSED(listen); }
};

class InternalEvent : public Object,
                      public ModuleVariables,
                      public tooltip::IHoverListener,
                      public IKeyboardHookCallback {
public:
    void setReceiver(std::weak_ptr<IInternalEventReceiver> receiver) { receiver_ = std::move(receiver); }

    // The message values reach the receiver as copies, retValue by reference.
    void FireAfterEvent(qint32& uMsg, qint32& wParam, qint32& lParam, qint32& retValue) override;
    // The receiver gets a reference to the relay's own copy of vkCode.
    void FireKeyboardHookEvent(qint32 vkCode) override;
    // listen as the receiver left it; False without a receiver.
    bool ShouldBeListening();
    // The tooltip's name for ShouldBeListening.
    bool shouldBeListening() override { return ShouldBeListening(); }

    void dumpModuleVariables(DumpVariables& d) const override { Q_UNUSED(d); }  // no fields of its own

private:
    std::weak_ptr<IInternalEventReceiver> receiver_;
};

using InternalEventPtr = std::shared_ptr<InternalEvent>;

}  // namespace quillo::keyvant

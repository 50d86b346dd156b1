#include "typing/keyvant/popup/InternalEvent.h"

#include "typing/keyvant/Library.h"

namespace quillo::keyvant {

namespace {

const Module kModule("InternalEvent");

}  // namespace

void InternalEvent::FireAfterEvent(qint32& uMsg, qint32& wParam, qint32& lParam, qint32& retValue)
{
    trap(context(), kModule, "FireAfterEvent",
         {{"uMsg", uMsg}, {"wParam", wParam}, {"lParam", lParam}, {"retValue", retValue}}, this, [&] {
             if (auto receiver = receiver_.lock())
                 receiver->FireAfterEvent(uMsg, wParam, lParam, retValue);
         });
}

void InternalEvent::FireKeyboardHookEvent(qint32 vkCode)
{
    trap(context(), kModule, "FireKeyboardHookEvent", {{"vkCode", vkCode}}, this, [&] {
        if (auto receiver = receiver_.lock())
            receiver->FireKeyboardHookEvent(vkCode);
    });
}

bool InternalEvent::ShouldBeListening()
{
    return trap(context(), kModule, "ShouldBeListening", {}, this, [&] {
        bool listen = false;
        if (auto receiver = receiver_.lock())
            receiver->ShouldBeListening(listen);
        return listen;
    });
}

}  // namespace quillo::keyvant

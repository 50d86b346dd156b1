#pragma once
// KeyboardHook: the typing assistant's keyboard hook on the program's
// user-interface thread, installed while the synonym popup is open. Each key
// press and each release (auto-repeats and peeked keystrokes too) is reported
// by its virtual-key code to one callback and then handed on unchanged to the
// older hooks and the program: a keystroke is never swallowed.
//
//     KeyboardHook::Hook(listener);   // listener->FireKeyboardHookEvent(vkCode) from now on
//     KeyboardHook::Unhook();         // no more keys; the callback stays referenced
//
// The module's state is one copy in keyvant::context(), shared by every
// caller of the library: a Hook from one caller removes the hook another
// installed and takes over the callback.
#include "platform/host/KeyboardHook.h"

#include <QtGlobal>

#include <memory>

namespace quillo::keyvant {

// What receives the keys: InternalEvent, held by the popup listener.
class IKeyboardHookCallback {
public:
    virtual ~IKeyboardHookCallback() = default;
    virtual void FireKeyboardHookEvent(qint32 vkCode) = 0;
};
using KeyboardHookCallbackPtr = std::shared_ptr<IKeyboardHookCallback>;

// The module's fields, in the order a dump reports them.
struct KeyboardHookState {
    host::HookHandle mKeyboardHandle = 0;  // 0 while no hook is installed
    KeyboardHookCallbackPtr mCallback;     // kept after Unhook, until the next Hook
};

namespace KeyboardHook {

// Unhooks, installs a WH_KEYBOARD hook of this thread (a failed installation
// leaves the handle 0 and reports nothing) and keeps `callback`.
void Hook(const KeyboardHookCallbackPtr& callback);
// Removes the installed hook, if any; the callback is kept.
void Unhook();
// The hook procedure: for a code of 0 or more the callback hears wParam (the
// virtual-key code); then the keystroke goes on through callNextHookEx with
// the handle as it is after the callback (0 when it unhooked) and the
// arguments unchanged.
qint32 KeyboardCallback(int Code, qint32 wParam, qint32 lParam);

}  // namespace KeyboardHook

}  // namespace quillo::keyvant

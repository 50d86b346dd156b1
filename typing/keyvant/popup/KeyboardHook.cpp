#include "typing/keyvant/popup/KeyboardHook.h"

#include "common/errortrap/rirProtector.h"
#include "platform/automation/Error.h"
#include "typing/keyvant/Library.h"

namespace quillo::keyvant {

namespace {

KeyboardHookState& hookState() { return context().state<KeyboardHookState>(); }

void dumpKeyboardHook(LibraryContext& ctx, DumpVariables& d)
{
    const KeyboardHookState& st = ctx.state<KeyboardHookState>();
    d("mKeyboardHandle", st.mKeyboardHandle)("mCallback", st.mCallback);
}

const Module kModule("KeyboardHook", dumpKeyboardHook);

}  // namespace

namespace KeyboardHook {

void Hook(const KeyboardHookCallbackPtr& callback)
{
    Frame f(context(), kModule, "Hook", {{"callback", callback}});
    f.run([&] { Unhook(); }) && f.run([&] {
        hookState().mKeyboardHandle = host::setWindowsHookEx(
            host::WH_KEYBOARD, [](int code, qint32 w, qint32 l) { return KeyboardCallback(code, w, l); });
    }) &&
        f.run([&] { hookState().mCallback = callback; });
}

void Unhook()
{
    trap(context(), kModule, "Unhook", {}, [&] {
        KeyboardHookState& st = hookState();
        if (st.mKeyboardHandle == 0)
            return;
        host::unhookWindowsHookEx(st.mKeyboardHandle);
        st.mKeyboardHandle = 0;
    });
}

qint32 KeyboardCallback(int Code, qint32 wParam, qint32 lParam)
{
    Frame f(context(), kModule, "KeyboardCallback", {{"Code", Code}, {"wParam", wParam}, {"lParam", lParam}});
    qint32 result = 0;
    f.run([&] {
        if (Code < 0)
            return;
        // A copy: the callback may unhook and so let the module replace it.
        const KeyboardHookCallbackPtr callback = hookState().mCallback;
        if (!callback)
            throw Error::objectNotSet(QString::fromLatin1(kLibraryName));
        callback->FireKeyboardHookEvent(wParam);
    }) &&
        f.run([&] { result = host::callNextHookEx(hookState().mKeyboardHandle, Code, wParam, lParam); });
    return result;
}

}  // namespace KeyboardHook

}  // namespace quillo::keyvant

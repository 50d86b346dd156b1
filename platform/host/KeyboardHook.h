#pragma once
// A keyboard hook of the program's user-interface thread, as Windows' thread
// hooks (WH_KEYBOARD) work: every key press and release that reaches one of
// the program's windows, also inside the modal loop of a dialog or pop-up
// menu, is first shown to the installed hook procedures, newest first. A
// procedure sees the code 0 (HC_ACTION), the virtual-key code and the
// keystroke's lParam (repeat count 1, bit 30 for a repeated key, bits 30 and
// 31 for a release), and hands the keystroke on with callNextHookEx; a
// procedure that answers non-zero without handing it on swallows it.
#include <QtGlobal>

#include <functional>

namespace quillo::host {

inline constexpr int WH_KEYBOARD = 2;
inline constexpr int HC_ACTION = 0;

using HookHandle = qint32;
using KeyboardProc = std::function<qint32(int code, qint32 wParam, qint32 lParam)>;

// Installs a keyboard hook; answers its handle (never 0), or 0 for a hook
// type other than WH_KEYBOARD.
HookHandle setWindowsHookEx(int idHook, KeyboardProc proc);
// Removes a hook; false when the handle names none.
bool unhookWindowsHookEx(HookHandle hook);
// Runs the hooks installed before `hook` and answers their result; 0 when
// none is left, and for the handle 0 (a hook that removed itself passes 0).
qint32 callNextHookEx(HookHandle hook, int code, qint32 wParam, qint32 lParam);

}  // namespace quillo::host

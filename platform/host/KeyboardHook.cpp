#include "platform/host/KeyboardHook.h"

#include "platform/forms/WindowMessages.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

#include <vector>

namespace quillo::host {

namespace {

struct Hook {
    HookHandle handle;
    KeyboardProc proc;
};

// Watches the application's key events for the hooks.
class KeyFilter : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

struct HookState {
    std::vector<Hook> hooks;  // oldest first
    HookHandle last = 0;
    KeyFilter* filter = nullptr;
    // A key event that a widget leaves unhandled goes on to its parent and
    // reaches the filter again; the hooks see it once.
    const QEvent* lastEvent = nullptr;
    QPointer<QWidget> lastWidget;
};

HookState& hookState()
{
    static HookState s;
    return s;
}

// Runs the hooks older than the one at `index` (exclusive), newest first.
qint32 runFrom(size_t index, int code, qint32 wParam, qint32 lParam)
{
    const auto& hooks = hookState().hooks;
    if (index == 0 || index > hooks.size())
        return 0;
    const Hook hook = hooks[index - 1];  // a copy: the procedure may unhook itself
    return hook.proc(code, wParam, lParam);
}

bool KeyFilter::eventFilter(QObject* watched, QEvent* event)
{
    if ((event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) || !watched->isWidgetType() ||
        hookState().hooks.empty())
        return false;
    auto* widget = static_cast<QWidget*>(watched);
    // A subclassed window's own handling hands the key to it a second time.
    if (forms::isRedelivery(watched, event))
        return false;
    if (event == hookState().lastEvent && hookState().lastWidget && widget != hookState().lastWidget &&
        widget->isAncestorOf(hookState().lastWidget))
        return false;
    hookState().lastEvent = event;
    hookState().lastWidget = widget;
    const auto message = forms::messageForEvent(widget, event);
    if (!message)
        return false;
    // Non-zero from the hooks discards the keystroke.
    return runFrom(hookState().hooks.size(), HC_ACTION, message->wParam, message->lParam) != 0;
}

}  // namespace

HookHandle setWindowsHookEx(int idHook, KeyboardProc proc)
{
    if (idHook != WH_KEYBOARD || !proc)
        return 0;
    HookState& s = hookState();
    if (!s.filter && QCoreApplication::instance()) {
        s.filter = new KeyFilter;
        s.filter->setParent(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(s.filter);
    }
    const HookHandle handle = ++s.last;
    s.hooks.push_back({handle, std::move(proc)});
    return handle;
}

bool unhookWindowsHookEx(HookHandle hook)
{
    auto& hooks = hookState().hooks;
    for (auto it = hooks.begin(); it != hooks.end(); ++it)
        if (it->handle == hook) {
            hooks.erase(it);
            return true;
        }
    return false;
}

qint32 callNextHookEx(HookHandle hook, int code, qint32 wParam, qint32 lParam)
{
    const auto& hooks = hookState().hooks;
    if (hook == 0)
        return 0;
    for (size_t i = 0; i < hooks.size(); ++i)
        if (hooks[i].handle == hook)
            return runFrom(i, code, wParam, lParam);
    return 0;
}

}  // namespace quillo::host

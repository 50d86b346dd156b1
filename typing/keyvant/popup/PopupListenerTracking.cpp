// PopupListener, second half: the mouse-state machine with its corridor and
// safe triangle, the hit test, the selected row, the definition events and
// hiding the popup.
#include "typing/keyvant/popup/PopupListener.h"

#include "common/runtime/CommonLogger.h"
#include "common/runtime/WindowsVersion.h"
#include "platform/forms/WindowHandles.h"
#include "typing/keyvant/Library.h"
#include "typing/keyvant/popup/KeyboardHook.h"

namespace quillo::keyvant {

namespace {

const Module kTracking("PopupListener");

// A definition shows this far above the main popup's recorded top.
constexpr qint32 kDefinitionAbove = 66;

}  // namespace

namespace listener {

bool outsideWindow(const PopupWindowInfo& r, qint32 x, qint32 y)
{
    return x + 1 < r.left || x > r.right || y < r.top || y > r.Bottom;
}

TriangleInfo formTriangle(const PopupWindowInfo& main, const PopupWindowInfo& custom, qint16 y)
{
    const bool mainLeft = main.left <= custom.left;
    const PopupWindowInfo& L = mainLeft ? main : custom;
    const PopupWindowInfo& R = mainLeft ? custom : main;
    const bool topCorner = L.top <= R.top ? y <= R.top : y <= L.top;
    if (topCorner) {
        if (R.top >= L.top)
            return {R.left, L.top, R.right, R.top, false, true};
        return {L.left, R.top, L.right, L.top, true, false};
    }
    if (R.Bottom <= L.Bottom)
        return {R.left, R.Bottom, R.right, L.Bottom, false, false};
    return {L.left, L.Bottom, L.right, R.Bottom, true, true};
}

bool outsideTriangle(const TriangleInfo& t, qint16 x, qint16 y)
{
    if (x < t.left || y < t.top || x > t.right || y > t.Bottom)
        return true;
    if (t.Bottom == t.top)
        return false;  // a box of no height is all inside
    const float scalingFactor = float(double(y - t.top) / double(t.Bottom - t.top));
    const float width = float(t.right - t.left);
    const float hypotenuseIntersection =
        t.slopingDown ? float(t.left) + scalingFactor * width : float(t.right) - scalingFactor * width;
    if (float(x) == hypotenuseIntersection)
        return false;
    return t.areaOnRight ? float(x) < hypotenuseIntersection : float(x) > hypotenuseIntersection;
}

qint16 buttonIndex(qint16 y, qint16 buttonHeight) { return qint16((y - 1) / buttonHeight); }

qint32 loWord(qint32 lDWord) { return lDWord & 0xFFFF; }

qint32 HiWord(qint32 lDWord) { return qint32(lDWord & qint32(0xFFFF0000u)) / 65536; }

}  // namespace listener

void PopupListener::HandleMouseMove(qint16 x, qint16 y, qint32 which, const QString& caption)
{
    Frame f(context(), kTracking, "HandleMouseMove", {{"x", x}, {"y", y}, {"which", which}, {"caption", caption}},
            this);
    f.run([&] {
        QPoint pt(x, y);
        const qint32 whichWindow = MouseInThisWindow(which, pt);
        const qint32 currentWindow = whichWindow != WINDOW_NONE ? rec(whichWindow).hWnd : 0;
        bool forceShow = false;
        switch (mMouseState) {
        case MOUSE_OUTSIDE:
            if (MovedInsideWindow(pt.x(), pt.y(), currentWindow, caption)) {
                Log(context(), QStringLiteral("NOW INSIDE WINDOW"));
                mMouseState = MOUSE_IN_WINDOW;
            }
            break;
        case MOUSE_IN_WINDOW:
            if (MovedInsideTriangle(pt.x(), pt.y(), currentWindow, caption)) {
                Log(context(), QStringLiteral("NOW INSIDE TRIANGLE"));
                mMouseState = MOUSE_IN_TRIANGLE;
            } else if (currentWindow == 0) {
                Log(context(), QStringLiteral("Hiding, no longer in window"));
                HidePopup(true);
            }
            break;
        case MOUSE_IN_TRIANGLE:
            if (!outsideTriangle(qint16(pt.x()), qint16(pt.y())))
                return;
            if (currentWindow == 0) {
                Log(context(), QStringLiteral("Hiding, no longer in triangle"));
                HidePopup(false);
                return;
            }
            Log(context(), QStringLiteral("NOW INSIDE WINDOW"));
            mMouseState = MOUSE_IN_WINDOW;
            break;
        default:
            break;
        }
        if (mMouseState != MOUSE_IN_WINDOW)
            return;
        // The selection step, in the client coordinates of the window under the mouse.
        forms::screenToClient(rec(whichWindow).hWnd, pt);
        if (UpdatedSelectedButtonIndex(whichWindow, qint16(pt.y()), forceShow) &&
            (whichWindow == WINDOW_MAIN || forceShow))
            ShowDefinition();
    });
}

qint32 PopupListener::MouseInThisWindow(qint32 which, QPoint& pt)
{
    return trap(context(), kTracking, "MouseInThisWindow", {{"which", which}}, this, [&] {
        forms::clientToScreen(rec(which).hWnd, pt);
        if (!outsideWindow(WINDOW_MAIN, pt.x(), pt.y()))
            return WINDOW_MAIN;
        if (hasWindow(WINDOW_CUSTOM_POPUP) && !outsideWindow(WINDOW_CUSTOM_POPUP, pt.x(), pt.y()))
            return WINDOW_CUSTOM_POPUP;
        return WINDOW_NONE;
    });
}

bool PopupListener::outsideWindow(qint32 which, qint32 x, qint32 y)
{
    return trap(context(), kTracking, "outsideWindow", {{"which", which}, {"x", x}, {"y", y}}, this,
                [&] { return listener::outsideWindow(rec(which), x, y); });
}

bool PopupListener::hasWindow(qint32 which)
{
    return trap(context(), kTracking, "hasWindow", {{"which", which}}, this,
                [&] { return rec(which).hWnd != 0 && forms::isWindowVisible(rec(which).hWnd); });
}

bool PopupListener::MovedInsideWindow(qint32 x, qint32 y, qint32 currentWindow, const QString& caption)
{
    return trap(context(), kTracking, "MovedInsideWindow",
                {{"x", x}, {"y", y}, {"currentWindow", currentWindow}, {"caption", caption}}, this, [&] {
                    if (currentWindow != 0)
                        return true;
                    if (outsideWindow(WINDOW_MOUSE_MOVE, x, y)) {
                        Log(context(), QStringLiteral("Hiding, moved outside window"));
                        HidePopup(true);
                    }
                    return false;
                });
}

bool PopupListener::MovedInsideTriangle(qint32 x, qint32 y, qint32 currentWindow, const QString& caption)
{
    return trap(context(), kTracking, "MovedInsideTriangle",
                {{"x", x}, {"y", y}, {"currentWindow", currentWindow}, {"caption", caption}}, this, [&] {
                    if (currentWindow != 0)
                        return false;
                    FormTriangle(qint16(y));
                    return !outsideTriangle(qint16(x), qint16(y));
                });
}

void PopupListener::FormTriangle(qint16 y)
{
    trap(context(), kTracking, "FormTriangle", {{"y", y}}, this,
         [&] { mTriangle = listener::formTriangle(rec(WINDOW_MAIN), rec(WINDOW_CUSTOM_POPUP), y); });
}

bool PopupListener::outsideTriangle(qint16 x, qint16 y)
{
    return trap(context(), kTracking, "outsideTriangle", {{"x", x}, {"y", y}}, this,
                [&] { return listener::outsideTriangle(mTriangle, x, y); });
}

bool PopupListener::UpdatedSelectedButtonIndex(qint32 whichWindow, qint16 y, bool& forceShow)
{
    return trap(context(), kTracking, "UpdatedSelectedButtonIndex",
                {{"whichWindow", whichWindow}, {"y", y}, {"forceShow", forceShow}}, this, [&] {
                    bool changed = false;
                    const qint16 index = listener::buttonIndex(y, BUTTON_HEIGHT);
                    if (rec(whichWindow).selectedButtonIndex != index) {
                        rec(whichWindow).selectedButtonIndex = index;
                        changed = true;
                    }
                    const qint16 parent = rec(WINDOW_CUSTOM_POPUP).parentButtonIndex;
                    if (whichWindow == WINDOW_CUSTOM_POPUP && rec(WINDOW_MAIN).selectedButtonIndex != parent) {
                        rec(WINDOW_MAIN).selectedButtonIndex = parent;
                        changed = true;
                        forceShow = true;
                    }
                    return changed;
                });
}

void PopupListener::ShowDefinition()
{
    trap(context(), kTracking, "ShowDefinition", {}, this, [&] {
        const PopupWindowInfo& main = rec(WINDOW_MAIN);
        raise([&](IPopupListenerEvents& r) {
            r.ShowDefinition(main.selectedButtonIndex, main.left, main.top - kDefinitionAbove);
        });
    });
}

void PopupListener::HideDefinition()
{
    trap(context(), kTracking, "HideDefinition", {}, this,
         [&] { raise([](IPopupListenerEvents& r) { r.HideDefinition(); }); });
}

void PopupListener::HidePopup(bool stopMainSubclasser)
{
    trap(context(), kTracking, "HidePopup", {{"stopMainSubclasser", stopMainSubclasser}}, this, [&] {
        Log(context(), QStringLiteral("HidePopup"));
        mMouseState = MOUSE_OUTSIDE;
        Log(context(), QStringLiteral("NOW OUTSIDE WINDOW"));
        KeyboardHook::Unhook();
        const bool windows98OrMe = windows98OrMe_ ? windows98OrMe_() : IsWindows98OrMe(context());
        if (windows98OrMe) {
            raise([&](IPopupListenerEvents& r) { r.HidePopup98Workaround(stopMainSubclasser); });
            return;
        }
        HidePopupFinishFor98(stopMainSubclasser);
    });
}

void PopupListener::HidePopupFinishFor98(bool stopMainSubclasser)
{
    trap(context(), kTracking, "HidePopupFinishFor98", {{"stopMainSubclasser", stopMainSubclasser}}, this, [&] {
        Log(context(), QStringLiteral("HidePopupFinishFor98"));
        raise([](IPopupListenerEvents& r) { r.HidePopup(); });
        if (mCustomPopupSubclasser)
            mCustomPopupSubclasser->StopSubclassing();
        if (stopMainSubclasser && mSubclasser)
            mSubclasser->StopSubclassing();
    });
}

PopupListener::~PopupListener()
{
    trap(context(), kTracking, "Class_Terminate", {}, this, [&] {
        Log(context(), QStringLiteral("Hiding, class_terminate"));
        HidePopup(true);
    });
}

}  // namespace quillo::keyvant

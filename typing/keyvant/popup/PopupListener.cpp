// PopupListener, first half: creation, the screen's capacity, attaching to a
// popup, recording its windows, the messages of the two watched windows, the
// keys and the button release that chooses a row.
#include "typing/keyvant/popup/PopupListener.h"

#include "common/runtime/CommonLogger.h"
#include "common/runtime/WindowsVersion.h"
#include "helpers/word/CommonWordInteractionFunctions.h"
#include "helpers/word/CommonWordWindowFunctions.h"
#include "platform/automation/ObjectFactory.h"
#include "platform/forms/WindowHandles.h"
#include "platform/forms/WindowMessages.h"
#include "platform/host/CommandBars.h"
#include "typing/keyvant/Library.h"
#include "typing/keyvant/popup/KeyboardHook.h"
#include "typing/keyvant/popup/PopupMenu.h"

#include <cmath>

namespace quillo::keyvant {

namespace {

const Module kModule("PopupListener");

// Virtual-key codes the key table names.
constexpr qint32 kEnterKey = 13, kEscapeKey = 27, kPrintScreenKey = 44, kNumpad0 = 96, kNumpad9 = 105;

// Hands the relay's keys to the listener that owns it.
class KeyForwarder : public IInternalEventReceiver {
public:
    explicit KeyForwarder(std::function<void(qint32)> onKey) : onKey_(std::move(onKey)) {}
    void FireKeyboardHookEvent(qint32& vkCode) override { onKey_(vkCode); }

private:
    std::function<void(qint32)> onKey_;
};

std::shared_ptr<subclasser::ISubclasser> newListenerSubclasser()
{
    return ObjectFactory::instance().require<subclasser::ISubclasser>(
        subclasser::kClassId, subclasser::registerKvSubclasser, QString::fromLatin1(kLibraryName));
}

}  // namespace

void rirReport(DumpVariables& d, const QString& prefix, const PopupWindowInfo& r, qint32 indent)
{
    rirReportField(d, prefix, "hWnd", r.hWnd, indent);
    rirReportField(d, prefix, "left", r.left, indent);
    rirReportField(d, prefix, "top", r.top, indent);
    rirReportField(d, prefix, "right", r.right, indent);
    rirReportField(d, prefix, "Bottom", r.Bottom, indent);
    rirReportField(d, prefix, "selectedButtonIndex", r.selectedButtonIndex, indent);
    rirReportField(d, prefix, "parentButtonIndex", r.parentButtonIndex, indent);
}

void rirReport(DumpVariables& d, const QString& prefix, const TriangleInfo& r, qint32 indent)
{
    rirReportField(d, prefix, "left", r.left, indent);
    rirReportField(d, prefix, "top", r.top, indent);
    rirReportField(d, prefix, "right", r.right, indent);
    rirReportField(d, prefix, "Bottom", r.Bottom, indent);
    rirReportField(d, prefix, "areaOnRight", r.areaOnRight, indent);
    rirReportField(d, prefix, "slopingDown", r.slopingDown, indent);
}

namespace listener {

PopupWindowInfo corridorTo(const PopupWindowInfo& main, qint32 y, PopupWindowInfo corridor)
{
    corridor.left = main.left;
    corridor.right = main.right;
    if (main.top >= y) {
        corridor.top = y - 2;
        corridor.Bottom = main.Bottom;
    } else {
        corridor.top = main.Bottom;
        corridor.Bottom = y + 2;
    }
    return corridor;
}

qint16 maxEntries(float screenPixels, qint16 buttonHeight)
{
    const float rows = screenPixels / float(buttonHeight) - 2.0f;
    return qint16(std::nearbyint(rows));  // the default rounding: halves to even
}

}  // namespace listener

PopupListener::PopupListener()
{
    Frame f(context(), kModule, "Class_Initialize", {}, this);
    f.run([&] {
        mSubclasser = newListenerSubclasser();
        mSubclasser->addBeforeMessageHandler(
            [this](qint32 m, qint32 w, qint32 l, qint32& r, bool& c) { mSubclasser_BeforeMessage(m, w, l, r, c); });
    }) &&
        f.run([&] {
            mCustomPopupSubclasser = newListenerSubclasser();
            mCustomPopupSubclasser->addBeforeMessageHandler([this](qint32 m, qint32 w, qint32 l, qint32& r, bool& c) {
                mCustomPopupSubclasser_BeforeMessage(m, w, l, r, c);
            });
        }) &&
        f.run([&] {
            mKeyboardListener = std::make_shared<InternalEvent>();
            keyReceiver_ = std::make_shared<KeyForwarder>(
                [this](qint32 vkCode) { mKeyboardListener_FireKeyboardHookEvent(vkCode); });
            mKeyboardListener->setReceiver(keyReceiver_);
        }) &&
        f.run([&] { BUTTON_HEIGHT = isWord2000() ? host::kPopupRowHeightWord2000 : host::kPopupRowHeight; });
}

bool PopupListener::isWord2000()
{
    return trap(context(), kModule, "isWord2000", {}, this, [&] {
        host::HostApplication* word = CommonWordInteractionFunctions::Application(context());
        if (!word)
            throw Error::objectNotSet(QString::fromLatin1(kLibraryName));
        bool ok = false;
        const double version = word->Version().trimmed().toDouble(&ok);
        return ok && version == 9.0;
    });
}

float PopupListener::getScreenMinusTaskBarInPixels()
{
    return trap(context(), kModule, "getScreenMinusTaskBarInPixels", {}, this,
                [&] { return float(forms::getSystemMetrics(forms::SM_CYFULLSCREEN)); });
}

qint16 PopupListener::DetermineMaxEntriesOnAScreen()
{
    return trap(context(), kModule, "DetermineMaxEntriesOnAScreen", {}, this,
                [&] { return listener::maxEntries(getScreenMinusTaskBarInPixels(), BUTTON_HEIGHT); });
}

void PopupListener::attach(qint32 y)
{
    Frame f(context(), kModule, "attach", {{"y", y}}, this);
    f.run([&] { mMouseState = MOUSE_OUTSIDE; }) && f.run([&] {
        InitPopupWindow(CommonWordWindowFunctions::PopupWindow(context(), kPopupBarName), WINDOW_MAIN);
    }) &&
        f.run([&] { InitMouseMoveWindow(y); }) &&
        f.run([&] { mSubclasser->startSubclassing(rec(WINDOW_MAIN).hWnd); }) &&
        f.run([&] { mCustomPopupSubclasser->StopSubclassing(); }) &&
        f.run([&] { KeyboardHook::Hook(mKeyboardListener); });
}

void PopupListener::InitPopupWindow(qint32 hWnd, qint32 which)
{
    trap(context(), kModule, "InitPopupWindow", {{"hWnd", hWnd}, {"which", which}}, this, [&] {
        // A window that cannot be asked leaves the rectangle zeroed.
        const forms::WindowRect rect = forms::getWindowRect(hWnd).value_or(forms::WindowRect{});
        PopupWindowInfo& r = rec(which);
        r.hWnd = hWnd;
        r.left = rect.left;
        r.right = rect.right;
        r.top = rect.top + 2;
        r.Bottom = rect.bottom - 1;
        r.selectedButtonIndex = -1;
    });
}

void PopupListener::InitMouseMoveWindow(qint32 y)
{
    trap(context(), kModule, "InitMouseMoveWindow", {{"y", y}}, this,
         [&] { rec(WINDOW_MOUSE_MOVE) = listener::corridorTo(rec(WINDOW_MAIN), y, rec(WINDOW_MOUSE_MOVE)); });
}

void PopupListener::mSubclasser_BeforeMessage(qint32 uMsg, qint32 wParam, qint32 lParam, qint32& retValue, bool& Cancel)
{
    trap(context(), kModule, "mSubclasser_BeforeMessage",
         {{"uMsg", uMsg}, {"wParam", wParam}, {"lParam", lParam}, {"retValue", retValue}, {"Cancel", Cancel}}, this,
         [&] {
             const qint16 x = qint16(listener::loWord(lParam));
             const qint16 y = qint16(listener::HiWord(lParam));
             switch (uMsg) {
             case host::WM_ACTIVATEAPP:
                 if (wParam == 0)
                     HidePopup(true);
                 break;
             case forms::wm::MouseMove:
                 HandleMouseMove(x, y, WINDOW_MAIN, kPopupBarName);
                 break;
             case forms::wm::LButtonUp:
                 Cancel = HandleLButtonUp(x, y, WINDOW_MAIN);
                 break;
             case host::WM_CAPTURECHANGED:
                 if (lParam != 0) {
                     InitPopupWindow(lParam, WINDOW_CUSTOM_POPUP);
                     rec(WINDOW_CUSTOM_POPUP).parentButtonIndex = rec(WINDOW_MAIN).selectedButtonIndex;
                     mCustomPopupSubclasser->startSubclassing(rec(WINDOW_CUSTOM_POPUP).hWnd);
                 }
                 break;
             default:
                 break;
             }
         });
}

void PopupListener::mCustomPopupSubclasser_BeforeMessage(qint32 uMsg, qint32 wParam, qint32 lParam, qint32& retValue,
                                                         bool& Cancel)
{
    trap(context(), kModule, "mCustomPopupSubclasser_BeforeMessage",
         {{"uMsg", uMsg}, {"wParam", wParam}, {"lParam", lParam}, {"retValue", retValue}, {"Cancel", Cancel}}, this,
         [&] {
             const qint16 x = qint16(listener::loWord(lParam));
             const qint16 y = qint16(listener::HiWord(lParam));
             if (uMsg == forms::wm::MouseMove)
                 HandleMouseMove(x, y, WINDOW_CUSTOM_POPUP, QStringLiteral("Custom Popup"));
             else if (uMsg == forms::wm::LButtonUp)
                 Cancel = HandleLButtonUp(x, y, WINDOW_CUSTOM_POPUP);
         });
}

bool PopupListener::HandleLButtonUp(qint16 x, qint16 y, qint32 which)
{
    return trap(context(), kModule, "HandleLButtonUp", {{"x", x}, {"y", y}, {"which", which}}, this, [&] {
        if (mMouseState != MOUSE_IN_WINDOW)
            return false;
        const qint16 mainIndex = rec(WINDOW_MAIN).selectedButtonIndex;
        if (mainIndex == -1)
            return false;
        QPoint pt(x, y);
        const qint16 customIndex = MouseInThisWindow(which, pt) == WINDOW_CUSTOM_POPUP
                                       ? rec(WINDOW_CUSTOM_POPUP).selectedButtonIndex
                                       : qint16(-1);
        raise([&](IPopupListenerEvents& r) { r.ButtonClicked(mainIndex, customIndex); });
        return true;
    });
}

std::optional<qint16> PopupListener::isKeypadNumeric(qint32 vkCode)
{
    return trap(context(), kModule, "isKeypadNumeric", {{"vkCode", vkCode}}, this, [&]() -> std::optional<qint16> {
        if (vkCode >= kNumpad0 && vkCode <= kNumpad9)
            return forms::getKeyState(forms::VK_NUMLOCK);
        return std::nullopt;
    });
}

void PopupListener::mKeyboardListener_FireKeyboardHookEvent(qint32 vkCode)
{
    trap(context(), kModule, "mKeyboardListener_FireKeyboardHookEvent", {{"vkCode", vkCode}}, this, [&] {
        const bool keypadDigit = isKeypadNumeric(vkCode).value_or(0) != 0;
        if (vkCode == kEnterKey) {
            HideDefinition();
        } else if (vkCode == kPrintScreenKey) {
            // nothing
        } else if (keypadDigit || (vkCode >= '0' && vkCode <= '9')) {
            HideDefinition();
        } else if (vkCode == kEscapeKey) {
            KeyboardHook::Unhook();  // the menu closes its submenu or itself
        } else {
            KeyboardHook::Unhook();
            HidePopup(true);
        }
    });
}

void PopupListener::dumpModuleVariables(DumpVariables& d) const
{
    for (qint32 which = WINDOW_MOUSE_MOVE; which <= WINDOW_CUSTOM_POPUP; ++which)
        d(QStringLiteral("mWindows(%1)").arg(which), window(which));
    d("mMouseState", mMouseState)("mTriangle", mTriangle)("BUTTON_HEIGHT", BUTTON_HEIGHT)("mSubclasser", mSubclasser)(
        "mCustomPopupSubclasser", mCustomPopupSubclasser)("mKeyboardListener", mKeyboardListener);
}

}  // namespace quillo::keyvant

#pragma once
// PopupListener: watches the synonym popup while it is open. It finds the
// popup's window by the bar's name, records its rectangle and the corridor
// from the hovered word to it, watches the popup's windows (and the submenu
// window, the custom popup, once it takes the mouse) and the keys typed,
// and from every mouse move and key decides whether the popup stays, which
// row is selected and whether that row's definition shows; a button release
// over a row reports the choice.
//
//     auto listener = std::make_shared<PopupListener>();
//     listener->setReceiver(self);            // ShowDefinition, ButtonClicked, HidePopup, ... (weakly held)
//     ... popup shown, the posted attach message comes back:
//     listener->attach(hoveredY);
//
// The safe triangle: when the mouse leaves one popup window towards the
// other across the empty corner where one starts lower (or ends higher)
// than the other, the popup stays while the mouse is inside the right
// triangle of that corner:
//
//     main  +-------+            custom set back below the main's top:
//           |       |\           the triangle (R.left, L.top), (R.left, R.top),
//           |       | \          (R.right, R.top) above the custom popup
//           |       |  +------+
//
// The rectangle arithmetic is plain functions below (listener namespace), each
// stated with its rule; the class applies them to its records. The class is
// split over two files: windows, messages and keys (PopupListener.cpp), and
// mouse tracking with the safe triangle (PopupListenerTracking.cpp).
#include "common/errortrap/rirProtector.h"
#include "platform/automation/Object.h"
#include "services/subclasser/Subclasser.h"
#include "typing/keyvant/popup/InternalEvent.h"

#include <QPoint>
#include <QString>

#include <array>
#include <functional>
#include <memory>
#include <optional>

namespace quillo::keyvant {

// Window indexes into the records, and results of the hit test.
inline constexpr qint32 WINDOW_MOUSE_MOVE = -1;   // the corridor from the hovered word to the main popup
inline constexpr qint32 WINDOW_MAIN = 0;          // the main popup
inline constexpr qint32 WINDOW_CUSTOM_POPUP = 1;  // the submenu window beside it
inline constexpr qint32 WINDOW_NONE = -2;         // over neither popup window; never an index

// States of the mouse.
inline constexpr qint32 MOUSE_OUTSIDE = 0;      // no popup window entered since attach or the last hide
inline constexpr qint32 MOUSE_IN_WINDOW = 1;    // in a popup window
inline constexpr qint32 MOUSE_IN_TRIANGLE = 2;  // left the popup windows into the safe triangle

// One popup window, or the corridor: screen pixels, every edge inside.
struct PopupWindowInfo {
    qint32 hWnd = 0;  // 0: no window (always for the corridor)
    qint32 left = 0;
    qint32 top = 0;
    qint32 right = 0;
    qint32 Bottom = 0;
    qint16 selectedButtonIndex = 0;  // the row under the mouse, -1 for none
    qint16 parentButtonIndex = 0;    // custom popup: the main row it opened from
    friend bool operator==(const PopupWindowInfo&, const PopupWindowInfo&) = default;
};
void rirReport(DumpVariables& d, const QString& prefix, const PopupWindowInfo& r, qint32 indent);

// The safe triangle's bounding box (every edge inside), the side of the
// hypotenuse that is safe, and the hypotenuse's direction: from (left, top)
// to (right, Bottom) when slopingDown, else from (right, top) to (left, Bottom).
struct TriangleInfo {
    qint32 left = 0;
    qint32 top = 0;
    qint32 right = 0;
    qint32 Bottom = 0;
    bool areaOnRight = false;
    bool slopingDown = false;
    friend bool operator==(const TriangleInfo&, const TriangleInfo&) = default;
};
void rirReport(DumpVariables& d, const QString& prefix, const TriangleInfo& r, qint32 indent);

namespace listener {

// Outside the record: x + 1 < left, x > right, y < top or y > Bottom; one
// pixel left of left still counts as inside, no other edge has an allowance.
bool outsideWindow(const PopupWindowInfo& r, qint32 x, qint32 y);
// The corridor from the hovered y to the main popup M, as wide as M: below
// the point (M.top >= y) from y - 2 to M.Bottom, above it from M.Bottom to
// y + 2. Handle and indexes are those of `corridor`.
PopupWindowInfo corridorTo(const PopupWindowInfo& main, qint32 y, PopupWindowInfo corridor);
// The safe triangle for a point at screen y: L is the popup with the lesser
// left edge (the main popup on equal edges), R the other; the top corner
// when y is at or above the lower of the two tops, else the bottom corner;
// the box and the vertices by the corner's table (see the header's
// picture): top with R.top >= L.top: box R.left, L.top, R.right, R.top, safe
// left, sloping down; top with R.top < L.top: L.left, R.top, L.right, L.top,
// safe right, sloping up; bottom with R.Bottom <= L.Bottom: R.left,
// R.Bottom, R.right, L.Bottom, safe left, sloping up; otherwise L.left,
// L.Bottom, L.right, R.Bottom, safe right, sloping down.
TriangleInfo formTriangle(const PopupWindowInfo& main, const PopupWindowInfo& custom, qint16 y);
// Outside the triangle: outside its box, or on the unsafe side of the
// hypotenuse, whose x at y is left + f * (right - left) sloping down and
// right - f * (right - left) sloping up, f = (y - top) / (Bottom - top) in
// single precision; a point on the hypotenuse is inside, and so is every
// point of a box of height 0.
bool outsideTriangle(const TriangleInfo& t, qint16 x, qint16 y);
// The row under client y: (y - 1) \ height, truncating toward zero (with
// 23-pixel rows, y from -21 to 23 is row 0 and 24 to 46 row 1).
qint16 buttonIndex(qint16 y, qint16 buttonHeight);
// How many rows fit: screen / height - 2, in single precision, rounded to
// the nearest integer, halves to even (1050 pixels: 44 rows of 23, 53 of 19).
qint16 maxEntries(float screenPixels, qint16 buttonHeight);
// The low word of a message parameter, 0 to 65535.
qint32 loWord(qint32 lDWord);
// The high word with its sign, -32768 to 32767.
qint32 HiWord(qint32 lDWord);

}  // namespace listener

// The listener's events, raised synchronously to the typing assistant.
class IPopupListenerEvents {
public:
    virtual ~IPopupListenerEvents() = default;
    // The definition of main row `index`, to show at screen x, y.
    virtual void ShowDefinition(qint16 index, qint32 x, qint32 y) = 0;
    virtual void HideDefinition() = 0;
    // The chosen row: the main row, and the submenu row or -1.
    virtual void ButtonClicked(qint16 mainIndex, qint16 customIndex) = 0;
    virtual void HidePopup() = 0;
    // Windows 98/Me: the hide is finished later by HidePopupFinishFor98.
    virtual void HidePopup98Workaround(bool stopMainSubclasser) = 0;
};

class PopupListener : public Object, public ModuleVariables {
public:
    PopupListener();
    ~PopupListener() override;
    PopupListener(const PopupListener&) = delete;
    PopupListener& operator=(const PopupListener&) = delete;

    void setReceiver(std::weak_ptr<IPopupListenerEvents> receiver) { receiver_ = std::move(receiver); }
    // The test of Windows 98/Me that hiding asks; IsWindows98OrMe unless set.
    void setWindowsVersionTest(std::function<bool()> test) { windows98OrMe_ = std::move(test); }

    // How many popup rows fit on the screen: the dictionary's entry limit.
    qint16 DetermineMaxEntriesOnAScreen();
    // Attaches to the popup just shown, hovered at screen y.
    void attach(qint32 y);
    // Hides the popup: unhooks the keys, stops watching the submenu and,
    // with stopMainSubclasser, the main popup (later on Windows 98/Me).
    void HidePopup(bool stopMainSubclasser);
    void HidePopupFinishFor98(bool stopMainSubclasser);

    const PopupWindowInfo& window(qint32 which) const { return mWindows[size_t(which + 1)]; }
    qint32 mouseState() const { return mMouseState; }
    const TriangleInfo& triangle() const { return mTriangle; }
    qint16 buttonHeight() const { return BUTTON_HEIGHT; }

    void dumpModuleVariables(DumpVariables& d) const override;

private:
    PopupWindowInfo& rec(qint32 which) { return mWindows[size_t(which + 1)]; }

    // Windows, messages and keys.
    bool isWord2000();
    float getScreenMinusTaskBarInPixels();
    void InitPopupWindow(qint32 hWnd, qint32 which);
    void InitMouseMoveWindow(qint32 y);
    bool HandleLButtonUp(qint16 x, qint16 y, qint32 which);
    std::optional<qint16> isKeypadNumeric(qint32 vkCode);
    void mSubclasser_BeforeMessage(qint32 uMsg, qint32 wParam, qint32 lParam, qint32& retValue, bool& Cancel);
    void mCustomPopupSubclasser_BeforeMessage(qint32 uMsg, qint32 wParam, qint32 lParam, qint32& retValue,
                                              bool& Cancel);
    void mKeyboardListener_FireKeyboardHookEvent(qint32 vkCode);

    // Mouse tracking.
    void HandleMouseMove(qint16 x, qint16 y, qint32 which, const QString& caption);
    qint32 MouseInThisWindow(qint32 which, QPoint& pt);
    bool outsideWindow(qint32 which, qint32 x, qint32 y);
    bool hasWindow(qint32 which);
    bool MovedInsideWindow(qint32 x, qint32 y, qint32 currentWindow, const QString& caption);
    bool MovedInsideTriangle(qint32 x, qint32 y, qint32 currentWindow, const QString& caption);
    void FormTriangle(qint16 y);
    bool outsideTriangle(qint16 x, qint16 y);
    bool UpdatedSelectedButtonIndex(qint32 whichWindow, qint16 y, bool& forceShow);
    void ShowDefinition();
    void HideDefinition();

    // Raises an event on the receiver, if it is still there.
    template <class F>
    void raise(F&& event)
    {
        if (auto receiver = receiver_.lock())
            event(*receiver);
    }

    std::array<PopupWindowInfo, 3> mWindows{};  // indexes -1 to 1
    qint32 mMouseState = MOUSE_OUTSIDE;
    TriangleInfo mTriangle;
    qint16 BUTTON_HEIGHT = 23;
    std::shared_ptr<subclasser::ISubclasser> mSubclasser;
    std::shared_ptr<subclasser::ISubclasser> mCustomPopupSubclasser;
    InternalEventPtr mKeyboardListener;

    std::shared_ptr<IInternalEventReceiver> keyReceiver_;  // forwards the relay's keys here
    std::weak_ptr<IPopupListenerEvents> receiver_;
    std::function<bool()> windows98OrMe_;
};

}  // namespace quillo::keyvant

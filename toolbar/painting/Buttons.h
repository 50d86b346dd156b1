#pragma once
// Buttons: the sixteen buttons of one full-size toolbar window, laid over
// the first sixteen controls of the product's command bar. It keeps each
// control's place in the window (ButtonRect), paints the buttons' pictures
// and the advertisement slot through the window's Painter, draws a
// button's border raised under the mouse and sunken while pressed, keeps
// the hover-dictionary button (14) sunken while the hover dictionary is on,
// and turns the window's mouse messages into highlights, tooltips and the
// controls' commands.
//
//     Buttons buttons;                                   // one per toolbar window
//     buttons.Initialize(frameHwnd, barHwnd, true);      // rectangles, advertisement, first paint
//     buttons.HandleMouseMove(false, 40, 12, false);     // button under (40, 12) raised, its tooltip
//     buttons.HandleButtonDown(40, 12);                  // sunken
//     buttons.HandleButtonUp();                          // its control's command runs
//
// Buttons are counted from 1: 1 the menu button (the product's drop-down
// menu), 2 to 13 command buttons, 14 the hover-dictionary switch, 15 the
// user manual, 16 the advertisement slot. Coordinates are pixels from the
// toolbar window's top-left corner; a point belongs to a button with all
// four edges, so adjacent buttons share their common column and the lower
// index wins. A button index outside 1 to 16 is error 9, and a position or
// size handed to the painter outside −32768 … 32767 error 6, both through
// the error-trapping frame (module "Buttons").
//
// Borders of the highlight and the press are drawn on the window only; the
// painter's back buffer holds the pictures, the advertisement and button
// 14's border, so every paint takes a highlight off the screen until the
// highlight moves. The input side lives in ButtonsInput.cpp, the painting
// side in ButtonsPainting.cpp.
#include "common/errortrap/rirProtector.h"
#include "platform/automation/Variant.h"
#include "platform/forms/WindowHandles.h"
#include "platform/graphics/Gdi.h"
#include "toolbar/interfaces/IToolbarButtons.h"

#include <QtGlobal>

#include <array>
#include <functional>
#include <memory>

namespace quillo::toolbar {

class IAdvertisements;
class IAdvertisementsFactory;
class IButtonsMenu;
class Painter;

// One button: whether Word dropped its control for lack of room (then it is
// never hit, painted or part of the buttons' area) and its control's place,
// right = left + width and bottom = top + height, in the window's pixels.
struct ButtonRect {
    bool isPriorityDropped = false;
    qint32 left = 0;
    qint32 top = 0;
    qint32 right = 0;
    qint32 bottom = 0;
};
void rirReport(DumpVariables& d, const QString& prefix, const ButtonRect& r, qint32 indent);

// The area the buttons cover: control 1's rectangle grown over every button
// that is not dropped.
struct BoundingRect {
    qint32 left = 0;
    qint32 top = 0;
    qint32 right = 0;
    qint32 bottom = 0;
};
void rirReport(DumpVariables& d, const QString& prefix, const BoundingRect& r, qint32 indent);

class Buttons : public IToolbarButtons, public ModuleVariables {
public:
    static constexpr qint16 kButtonCount = 16;
    static constexpr qint16 kMenuButton = 1;
    static constexpr qint16 kXRayButton = 14;
    static constexpr qint16 kManualButton = 15;
    static constexpr qint16 kAdvertButton = 16;
    // The border states ToggleBorder draws.
    static constexpr qint32 kRaised = 0;
    static constexpr qint32 kSunken = 1;
    static constexpr qint32 kNoBorder = 2;
    // The band inside the buttons' area that mouse moves and the leave
    // check count as outside.
    static constexpr qint32 kMargin = 7;

    using FactorySource = std::function<std::shared_ptr<IAdvertisementsFactory>()>;

    // Makes the window's painter and menu. The advertisement factory is the
    // library's (ToolbarUtilities::adFactory) unless another source is given.
    explicit Buttons(std::unique_ptr<IButtonsMenu> menu = nullptr, FactorySource adFactory = {});
    ~Buttons() override;
    Buttons(const Buttons&) = delete;
    Buttons& operator=(const Buttons&) = delete;

    // ---- Input (ButtonsInput.cpp)

    // Reads the rectangles, makes the advertisement over button 16 when
    // `needAdvert`, and paints the whole bar.
    void Initialize(forms::Hwnd parentHwnd, forms::Hwnd hWnd, bool needAdvert);
    // The bar moved into the window `hWnd`: the advertisement follows and
    // the slot is painted anew over its erased background.
    void SwitchListener(forms::Hwnd hWnd);
    // True when the press at (x, y) lies in the buttons' area (no margin):
    // Word's bar must not see it.
    bool HandleButtonDown(qint32 x, qint32 y);
    // True when a button was highlighted (its command ran) or another
    // release is being handled.
    bool HandleButtonUp();
    // True when the cursor is outside the buttons' area less the margin.
    bool MouseLeftToolbar();
    // The advertisement's tick (`isMsgAdvert`) or the leave check's.
    void TimerTick(bool isMsgAdvert);
    // True when (x, y) is inside the buttons' area less the margin.
    bool HandleMouseMove(bool lbuttonDown, qint32 x, qint32 y, bool hasChangedParentWindows);
    // Button 14 while the hover dictionary is on: highlighting leaves its
    // sunken border alone.
    bool stickyButton(qint16 index);
    void ClickOnAd();
    void ValueChanged(Array<bool>& ads);
    void ReprimeTimerCycle();
    bool inToolbarClientArea(qint32 x, qint32 y, bool useMargins);
    // The first button, 1 to 16, not dropped and containing (x, y); 0 for none.
    qint16 HighlightedButtonIndex(qint16 x, qint16 y);
    void HandleMenuDrop();
    void HandleMouseLeftToolbar();

    // ---- Painting (ButtonsPainting.cpp)

    // A full repaint (forced, or the window's size changed): the painter's
    // buffers rebuilt, the rectangles read, all sixteen buttons into the
    // back buffer. Otherwise a partial one, the rectangles read only with
    // `updateRects`. Both end with button 14's state and the back buffer on
    // the window, unless the rectangles could not be read.
    void PaintIcons(forms::Hwnd activeDocHwnd, bool updateRects, bool forceRepaint);
    void HandlePaint(forms::Hwnd parentHwnd, bool updateRects);
    void Redraw(forms::Hwnd parentHwnd);
    bool NeedToPaintBackground(forms::Hwnd parentHwnd);
    // Takes the highlight away; the old button loses its border on the
    // window unless it is sticky. `hdc` 0 takes a context of the window.
    void removeButtonHighlighting(gdi::Handle hdc);
    // Slot 16 painted again: the advertisement's picture into the back
    // buffer and onto the window, or the default picture onto the window.
    void PaintAd(bool forceEraseBackground) override;
    // Button 14 sunken while the hover dictionary is on, its picture over
    // a clean background while it is off: in the back buffer and on the
    // window.
    void UpdateQuilloXRayIcon();
    // State 0 raised, 2 the picture again over its erased background, any
    // other sunken; index 0 draws nothing.
    void ToggleBorder(gdi::Handle hdc, qint16 index, qint32 state);
    // One button's picture; `destHdc` 0 is the back buffer.
    void PaintIcon(qint16 index, gdi::Handle destHdc, bool forceEraseBackground);
    // Reads the first sixteen controls' places; false, without a report and
    // keeping what was written, when the bar or a control cannot be read.
    bool UpdateButtonRects();
    qint16 Min(qint16 left, qint16 right);
    // The toolbar window's screen position, as 16-bit values.
    void getWindowOffsets(qint16& left, qint16& top);
    // Whether (x, y) lies in button `index`, edges included; never for a
    // dropped button.
    bool inCtrl(qint16 index, qint16 x, qint16 y);

    // ---- State, for the window that owns the buttons and for the tests.
    const ButtonRect& buttonRect(qint16 index) const;
    const BoundingRect& boundingRect() const { return mBoundingRect; }
    qint16 highlightedButton() const { return mHighlightedButton; }
    qint32 buttonState() const { return mButtonState; }
    qint16 lastUpIndex() const { return mLastUpIndex; }
    bool isHandling() const { return mIsHandling; }
    qint32 xRayButtonState() const { return mXRayButtonState; }
    forms::Hwnd hwnd() const { return mHwnd; }
    Painter& painter() const { return *mPainter; }
    const std::shared_ptr<IAdvertisements>& advert() const { return mAdvert; }

    void dumpModuleVariables(DumpVariables& d) const override;

private:
    // Error 9 outside 1 to 16.
    ButtonRect& button(qint16 index);
    std::shared_ptr<IAdvertisementsFactory> factory() const;
    // The shared tooltip: button `index`'s full-toolbar text near the mouse,
    // over the active document's window; and hiding it.
    void showTooltip(qint16 index);
    void hideTooltip();
    // Runs control `index` of the product's command bar.
    void executeControl(qint16 index);

    std::array<ButtonRect, kButtonCount> mButtons{};
    std::unique_ptr<Painter> mPainter;
    qint16 mHighlightedButton = 0;
    qint32 mButtonState = 0;
    std::unique_ptr<IButtonsMenu> mMenu;
    std::shared_ptr<IAdvertisements> mAdvert;
    forms::Hwnd mHwnd = 0;
    qint16 mLastUpIndex = 0;
    BoundingRect mBoundingRect;
    bool mIsHandling = false;
    qint32 mXRayButtonState = 0;

    FactorySource mFactorySource;
};

}  // namespace quillo::toolbar

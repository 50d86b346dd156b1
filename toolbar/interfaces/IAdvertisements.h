#pragma once
// The advertisement rotation of one toolbar window, as the button set drives
// it: set up for a window, re-test advertisements after a setting changed,
// restart the display timer, read the picture on show, follow the toolbar to
// another window, step on a timer tick, and the click on the slot.
//
//     rotation->getPictureStats(hdc, width, height);
//     if (hdc != 0) ... draw the picture from hdc ...
#include "platform/automation/Variant.h"
#include "platform/graphics/Gdi.h"

#include <QtGlobal>

namespace quillo::toolbar {

class IToolbarButtons;

class IAdvertisements {
public:
    virtual ~IAdvertisements() = default;
    // Keeps the window and the active document; takes over the factory's
    // list when this window has not done so yet.
    virtual void Initialize(gdi::Handle hWnd) = 0;
    // Re-tests the advertisements flagged in `ads` and primes the timer.
    virtual void ValueChanged(Array<bool>& ads) = 0;
    // Restarts the display timer.
    virtual void ReprimeTimerCycle(bool forceRestart) = 0;
    // The device context and size of the picture on show; hdc 0 for none.
    virtual void getPictureStats(qint32& hdc, qint32& width, qint32& height) = 0;
    // Ends a running fade with the whole current picture and restarts the
    // display timer on `hWnd`.
    virtual void SwitchListener(gdi::Handle hWnd) = 0;
    // One step of the rotation, repainting through `theButtons`.
    virtual void TimerTick(gdi::Handle hWnd, IToolbarButtons& theButtons) = 0;
    // Opens the web page of the advertisement on show.
    virtual void ClickOnAd() = 0;
};

}  // namespace quillo::toolbar

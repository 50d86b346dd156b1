#pragma once
// Advertisements: the advertisement slot of one toolbar window. It keeps
// which advertisements of the factory's list may show in this window, a back
// buffer holding the picture on show, and the window timer 4096 that times
// the display and the ten steps of each cross-fade.
//
//     auto rotation = std::make_shared<Advertisements>();
//     rotation->Initialize(toolbarHwnd);       // takes over the factory's list
//     ...                                      // WM_TIMER 4096 on the window:
//     rotation->TimerTick(toolbarHwnd, buttons);
//
// Each visible advertisement shows for its display time; then the slot fades
// to the next visible one (ascending, wrapping to 0) in ten steps 100 ms
// apart, each drawn by the factory's cross-fade into the back buffer and
// repainted through the button set. Without force the rotation starts only
// in the window of Word's active document (or with no document open) and
// with at least two advertisements visible; a forced prime (a new list, a
// window switch, the end of a fade) starts it whatever the document.
//
// The rotation's states, with timer 4096 on the window:
//
//     Idle      mCyclingAds False                 off
//     Showing   mCyclingAds True, mFadeTick 0     the display time of the one on show
//     Fading    mFadeTick 1 to 9                  100 ms
//     Halted    mCyclingAds True                  off (fewer than two in the list)
//
// Until the window has taken over a list (and while the list it took is
// empty) a prime does nothing: there is no advertisement to time.
//
// The factory is the library's one (ToolbarUtilities::adFactory). Every
// operation runs in the library's error-trapping frame, module
// "Advertisements"; the properties report as "ImActiveDocument[Get]" and
// "currentAd[Get]". A dump lists the thirteen members in declaration order.
#include "common/errortrap/rirProtector.h"
#include "platform/automation/Object.h"
#include "platform/automation/Variant.h"
#include "platform/graphics/Gdi.h"
#include "toolbar/interfaces/IAdvertisements.h"

#include <QtGlobal>

#include <memory>

namespace quillo::toolbar {

class IAdvertisement;
class IAdvertisementsFactory;

class Advertisements : public Object, public IAdvertisements, public ModuleVariables {
public:
    // The advertisement timer's id on the toolbar window.
    static constexpr qint32 kTimerId = 0x1000;
    // One fade step, and the steps of a fade.
    static constexpr qint32 kFadeStepMs = 100;
    static constexpr qint16 kFadeSteps = 10;

    Advertisements() = default;
    // Kills the timer, frees the back buffer and lets the factory forget
    // that this window took its list.
    ~Advertisements() override;
    Advertisements(const Advertisements&) = delete;
    Advertisements& operator=(const Advertisements&) = delete;

    void Initialize(gdi::Handle hWnd) override;
    void ValueChanged(Array<bool>& ads) override;
    void ReprimeTimerCycle(bool forceRestart) override;
    void getPictureStats(qint32& hdc, qint32& width, qint32& height) override;
    void SwitchListener(gdi::Handle hWnd) override;
    void TimerTick(gdi::Handle hWnd, IToolbarButtons& theButtons) override;
    void ClickOnAd() override;

    void dumpModuleVariables(DumpVariables& d) const override;

private:
    void UpdateToNewAds();
    void InitializeBackBuffer();
    static bool isEmptyArrayBoolean(const Array<bool>& arr);
    void ReinitializeVisibleArray(Array<bool>& visibleUpdateArray);
    void TickStartFade(gdi::Handle hWnd, IToolbarButtons& theButtons);
    void IncrementFade(IToolbarButtons& theButtons);
    void TickEndFade(gdi::Handle hWnd, IToolbarButtons& theButtons);
    void PrimeTimerCycle(gdi::Handle hWnd, bool forceRestart);
    bool ImActiveDocument();
    std::shared_ptr<IAdvertisement> currentAd();
    void CopyDC(gdi::Handle& destHdc, gdi::Handle srcHdc);
    void DeleteMyDC();

    // Whether the window holds a list with at least one advertisement.
    bool hasAdvertisements() const;
    static std::shared_ptr<IAdvertisementsFactory> factory();

    qint16 mFadeTick = 0;
    Array<bool> mVisibleArray;
    qint16 mCurrentIndex = 0;
    qint16 mPreviousIndex = 0;
    gdi::Handle mHwnd = 0;
    gdi::Handle mTargetHdc = 0;
    gdi::Handle mOldHandle = 0;
    bool mMoreThanOneAdIsVisible = false;
    qint32 mWidth = 0;
    qint32 mHeight = 0;
    bool mCyclingAds = false;
    qint32 mDocId = 0;
    qint16 mAds_ubound = 0;
};

}  // namespace quillo::toolbar

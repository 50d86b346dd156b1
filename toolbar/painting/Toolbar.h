#pragma once
// Toolbar: the full-size toolbar of one Word frame window. It finds the
// product bar's own window inside the frame, hooks it through the window
// subclasser and turns its messages into calls on the window's Buttons:
// painting (with a forced repaint after a size change), the advertisement's
// timer 4096, the mouse-leave check timers, mouse moves and clicks, and a
// move of the bar into another window.
//
//     auto toolbar = std::make_shared<Toolbar>();
//     toolbar->Initialize(frameHwnd);   // waits, messages flowing, for the bar's window
//     toolbar->Terminate();             // WM_QUIT through the hook, then unhooked
//
// Failures go to the toolbar library's layer with module "Toolbar". The wait
// for the bar's window is bounded (waitBoundMs): past it Initialize fails
// with error 5 and initialized() stays false.
#include "common/errortrap/rirProtector.h"
#include "platform/automation/Object.h"
#include "toolbar/painting/Buttons.h"
#include "toolbar/painting/IToolbar.h"

#include <functional>
#include <memory>

namespace quillo::subclasser {
class ISubclasser;
}

namespace quillo::toolbar {

class Toolbar : public IToolbar, public Object, public ModuleVariables {
public:
    using ButtonsSource = std::function<std::unique_ptr<Buttons>()>;

    static constexpr qint32 kAdvertTimerId = 4096;
    static constexpr qint32 kLeaveTimerBit = 0x10000;
    static constexpr qint32 kLeaveCheckMs = 200;
    static constexpr qint32 kWaitStepMs = 50;
    static constexpr qint32 kSlowMessageMs = 3000;
    static constexpr qint32 kDefaultWaitBoundMs = 10000;

    // `buttons` makes the window's Buttons (a new Buttons with the library's
    // drop-down menu and advertisements unless given).
    explicit Toolbar(ButtonsSource buttons = {});
    ~Toolbar() override;
    Toolbar(const Toolbar&) = delete;
    Toolbar& operator=(const Toolbar&) = delete;

    void Initialize(forms::Hwnd parentHwnd) override;
    bool isDocument(const word::DocumentPtr& doc) override;
    void ClickOnAd() override;
    void Redraw() override;
    void UpdateQuilloXRayIcon() override;
    void ValueChanged(Array<bool>& ads, QString& value) override;
    void ReprimeTimerCycle() override;
    // Moves the hook and the buttons to `newHwnd` (0: the bar's window
    // looked up again in the frame).
    void SwitchListener(forms::Hwnd newHwnd);
    void Terminate() override;
    bool initialized() const override { return mHook != nullptr; }

    // The low 16 bits unsigned, the high 16 bits signed.
    static qint32 loWord(qint32 lDWord);
    static qint32 HiWord(qint32 lDWord);

    // How long Initialize waits for the bar's window before error 5.
    static void setWaitBoundMs(qint32 ms);
    static qint32 waitBoundMs();

    // ---- State, for tests.
    forms::Hwnd parentHwnd() const { return mParentHwnd; }
    forms::Hwnd hwnd() const { return mHwnd; }
    bool quitting() const { return mQuitting; }
    qint32 docId() const { return mDocId; }
    qint16 processCount() const { return processCount_; }
    qint32 epoch() const { return epoch_; }
    Buttons* buttons() const { return mButtons.get(); }

    void dumpModuleVariables(DumpVariables& d) const override;

private:
    void mHook_BeforeMessage(qint32 uMsg, qint32 wParam, qint32 lParam, qint32& retValue, bool& Cancel);
    void handlePaint(bool& Cancel);
    void handleCaptureChanged(qint32 lParam);
    void HandleMouseMove(bool lbuttonDown, qint32 x, qint32 y);
    static bool InSameDockingBar(qint32 lParam);
    // A new subclasser on `hwnd` with this toolbar's handler.
    void hook(forms::Hwnd hwnd);
    void unhook();
    void showSlowMessage();

    forms::Hwnd mParentHwnd = 0;
    forms::Hwnd mHwnd = 0;
    bool mQuitting = false;
    qint32 mDocId = 0;
    std::shared_ptr<subclasser::ISubclasser> mHook;
    std::unique_ptr<Buttons> mButtons;

    qint16 processCount_ = 0;
    qint32 epoch_ = 0;
    int handlerId_ = 0;
    ButtonsSource buttonsSource_;
};

}  // namespace quillo::toolbar

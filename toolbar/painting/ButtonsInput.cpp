// The input side of Buttons: which button is highlighted, pressed or
// sticky; what a mouse move, a press, a release, leaving the bar and a timer
// tick do; how a button runs its control's command; the advertisement calls.
#include "toolbar/painting/Buttons.h"

#include "common/runtime/CommonLogger.h"
#include "helpers/word/CommonPropertyFunctions.h"
#include "helpers/word/CommonWordWindowFunctions.h"
#include "platform/automation/Error.h"
#include "platform/forms/WindowSurfaces.h"
#include "services/tooltip/Tooltip.h"
#include "toolbar/Int16.h"
#include "toolbar/Library.h"
#include "toolbar/interfaces/IAdvertisements.h"
#include "toolbar/interfaces/IAdvertisementsFactory.h"
#include "toolbar/painting/ButtonsMenu.h"
#include "toolbar/painting/Menu.h"
#include "toolbar/painting/Painter.h"
#include "toolbar/utilities/ToolbarUtilities.h"

#include <QPoint>

#include <functional>
#include <source_location>

namespace quillo::toolbar {

namespace {

const Module kModule("Buttons");

void logLine(const QString& text) { Log(context(), text, 0, false, -1); }

}  // namespace

namespace {

// The product's drop-down menu as the buttons use it.
class MenuForButtons final : public IButtonsMenu {
public:
    void ToggleFootnoteEndnoteUI() override { menu_.ToggleFootnoteEndnoteUI(); }
    void Activate() override { menu_.Activate(); }

private:
    Menu menu_;
};

}  // namespace

std::unique_ptr<IButtonsMenu> makeButtonsMenu()
{
    return trap(context(), kModule, "makeButtonsMenu", {},
                [] { return std::unique_ptr<IButtonsMenu>(std::make_unique<MenuForButtons>()); });
}

void rirReport(DumpVariables& d, const QString& prefix, const ButtonRect& r, qint32 indent)
{
    rirReportField(d, prefix, "isPriorityDropped", r.isPriorityDropped, indent);
    rirReportField(d, prefix, "left", r.left, indent);
    rirReportField(d, prefix, "top", r.top, indent);
    rirReportField(d, prefix, "right", r.right, indent);
    rirReportField(d, prefix, "bottom", r.bottom, indent);
}

void rirReport(DumpVariables& d, const QString& prefix, const BoundingRect& r, qint32 indent)
{
    rirReportField(d, prefix, "left", r.left, indent);
    rirReportField(d, prefix, "top", r.top, indent);
    rirReportField(d, prefix, "right", r.right, indent);
    rirReportField(d, prefix, "bottom", r.bottom, indent);
}

Buttons::Buttons(std::unique_ptr<IButtonsMenu> menu, FactorySource adFactory) : mFactorySource(std::move(adFactory))
{
    Frame f(context(), kModule, "Class_Initialize", {}, this);
    f.run([&] {
        mPainter = std::make_unique<Painter>();
        mMenu = menu ? std::move(menu) : makeButtonsMenu();
    });
}

void Buttons::Initialize(forms::Hwnd parentHwnd, forms::Hwnd hWnd, bool needAdvert)
{
    Frame f(context(), kModule, "Initialize", {{"parentHwnd", parentHwnd}, {"hWnd", hWnd}, {"needAdvert", needAdvert}},
            this);
    f.run([&] {
        logLine(QStringLiteral("Buttons Initialize"));
        mHwnd = hWnd;
    }) &&
        f.run([&] { UpdateButtonRects(); }) && f.run([&] {
            if (!needAdvert)
                return;
            // Without the library's factory the slot shows its default picture.
            const std::shared_ptr<IAdvertisementsFactory> adFactory = factory();
            if (!adFactory)
                return;
            const ButtonRect& slot = button(kAdvertButton);
            mAdvert = adFactory->Create(mHwnd, slot.left, slot.top, slot.right - slot.left, slot.bottom - slot.top);
        }) &&
        f.run([&] { PaintIcons(parentHwnd, false, true); });
}

void Buttons::SwitchListener(forms::Hwnd hWnd)
{
    Frame f(context(), kModule, "SwitchListener", {{"hWnd", hWnd}}, this);
    f.run([&] { mHwnd = hWnd; }) && f.run([&] {
        if (mAdvert)
            mAdvert->SwitchListener(mHwnd);
    }) &&
        f.run([&] { PaintAd(true); });
}

bool Buttons::HandleButtonDown(qint32 x, qint32 y)
{
    Frame f(context(), kModule, "HandleButtonDown", {{"x", x}, {"y", y}}, this);
    bool result = false;
    f.run([&] {
        if (mIsHandling)
            return;
        if (!inToolbarClientArea(x, y, false))
            return;
        result = true;
        mButtonState = kSunken;
        if (stickyButton(mHighlightedButton))
            return;
        // The press acts on the button the last move highlighted.
        const gdi::Handle hdc = forms::getDC(mHwnd);
        f.run([&] { ToggleBorder(hdc, mHighlightedButton, mButtonState); }) && f.run([&] {
            if (mHighlightedButton == kMenuButton && mMenu)
                mMenu->ToggleFootnoteEndnoteUI();
        });
        forms::releaseDC(mHwnd, hdc);
    });
    return result;
}

bool Buttons::HandleButtonUp()
{
    Frame f(context(), kModule, "HandleButtonUp", {}, this);
    if (mIsHandling) {
        f.run([&] { logLine(QStringLiteral("HandleButtonUp IsHandling")); });
        return true;
    }
    mIsHandling = true;
    mLastUpIndex = mHighlightedButton;

    // On the menu button's path and an ordinary button's, a failing step is
    // skipped and the release runs to its end; on the sticky button's, the
    // error-trapping frame decides.
    bool skipFailures = true;
    if (mLastUpIndex == kMenuButton) {
        if (resumeNext([&] { executeControl(kMenuButton); }))
            resumeNext([&] { HandleMenuDrop(); });
    } else if (!stickyButton(mLastUpIndex)) {
        resumeNext([&] { removeButtonHighlighting(0); });
    } else {
        skipFailures = false;
    }
    const auto step = [&](const std::function<void()>& body,
                          std::source_location where = std::source_location::current()) {
        if (skipFailures) {
            resumeNext(body);
            return true;
        }
        return f.run(body, where);
    };

    const bool result = mLastUpIndex != 0;
    // The command of any button but the menu's.
    bool finished = step([&] {
        if (mLastUpIndex != 0 && mLastUpIndex != kMenuButton)
            executeControl(mLastUpIndex);
    });
    // The tooltip: button 14's again while the mouse is over the bar.
    if (finished)
        finished = step([&] {
            if (mLastUpIndex != kXRayButton)
                hideTooltip();
            else if (!MouseLeftToolbar())
                showTooltip(kXRayButton);
        });
    // The mouse has left, or the menu has closed.
    if (finished)
        finished = step([&] {
            const bool left = MouseLeftToolbar();
            if (left || mLastUpIndex == kMenuButton)
                HandleMouseLeftToolbar();
        });
    if (finished)
        mIsHandling = false;
    return result;
}

bool Buttons::MouseLeftToolbar()
{
    Frame f(context(), kModule, "MouseLeftToolbar", {}, this);
    bool result = false;
    f.run([&] {
        QPoint point = forms::cursorPos();
        forms::screenToClient(mHwnd, point);
        result = !inToolbarClientArea(point.x(), point.y(), true);
    });
    return result;
}

void Buttons::TimerTick(bool isMsgAdvert)
{
    Frame f(context(), kModule, "TimerTick", {{"isMsgAdvert", isMsgAdvert}}, this);
    f.run([&] {
        if (isMsgAdvert) {
            if (mAdvert)
                mAdvert->TimerTick(mHwnd, *this);
            return;
        }
        if (MouseLeftToolbar())
            HandleMouseLeftToolbar();
    });
}

bool Buttons::HandleMouseMove(bool lbuttonDown, qint32 x, qint32 y, bool hasChangedParentWindows)
{
    Frame f(context(), kModule, "HandleMouseMove",
            {{"lbuttonDown", lbuttonDown}, {"x", x}, {"y", y}, {"hasChangedParentWindows", hasChangedParentWindows}},
            this);
    bool result = false;
    qint16 newIndex = 0;
    qint16 old = 0;
    gdi::Handle hdc = 0;
    f.locals({{"newIndex", newIndex}, {"old", old}, {"hdc", hdc}});
    f.run([&] {
        if (hasChangedParentWindows) {
            logLine(QStringLiteral("hasChangedParentWindows: exiting"));
            HandleMouseLeftToolbar();
            return;
        }
        if (!inToolbarClientArea(x, y, true)) {
            logLine(QStringLiteral("not inToolbarClientArea: exiting"));
            HandleMouseLeftToolbar();
            return;
        }
        result = true;
        newIndex = HighlightedButtonIndex(int16::narrow(x), int16::narrow(y));
        if (newIndex == mHighlightedButton)
            return;
        // Moving back onto the button whose command just ran shows no tooltip.
        f.run([&] {
            if (mLastUpIndex != newIndex) {
                mLastUpIndex = 0;
                showTooltip(newIndex);
            }
        }) &&
            f.run([&] {
                hdc = forms::getDC(mHwnd);
                old = mHighlightedButton;
                mHighlightedButton = newIndex;
            }) &&
            f.run([&] {
                if (!stickyButton(old))
                    ToggleBorder(hdc, old, kNoBorder);
            }) &&
            f.run([&] {
                if (lbuttonDown)
                    mButtonState = kSunken;
                if (!stickyButton(newIndex))
                    ToggleBorder(hdc, newIndex, mButtonState);
            });
        forms::releaseDC(mHwnd, hdc);
    });
    return result;
}

bool Buttons::stickyButton(qint16 index)
{
    return trap(context(), kModule, "stickyButton", {{"index", index}}, this,
                [&] { return index == kXRayButton && mXRayButtonState == kSunken; });
}

void Buttons::ClickOnAd()
{
    trap(context(), kModule, "ClickOnAd", {}, this, [&] {
        if (mAdvert)
            mAdvert->ClickOnAd();
    });
}

void Buttons::ValueChanged(Array<bool>& ads)
{
    trap(context(), kModule, "ValueChanged", {}, this, [&] {
        if (mAdvert)
            mAdvert->ValueChanged(ads);
    });
}

void Buttons::ReprimeTimerCycle()
{
    trap(context(), kModule, "ReprimeTimerCycle", {}, this, [&] {
        if (mAdvert)
            mAdvert->ReprimeTimerCycle(true);
    });
}

bool Buttons::inToolbarClientArea(qint32 x, qint32 y, bool useMargins)
{
    return trap(context(), kModule, "inToolbarClientArea", {{"x", x}, {"y", y}, {"useMargins", useMargins}}, this, [&] {
        const qint32 m = useMargins ? kMargin : 0;
        const BoundingRect& r = mBoundingRect;
        return r.left + m <= x && x <= r.right - m && r.top + m <= y && y <= r.bottom - m;
    });
}

qint16 Buttons::HighlightedButtonIndex(qint16 x, qint16 y)
{
    return trap(context(), kModule, "HighlightedButtonIndex", {{"x", x}, {"y", y}}, this, [&] {
        for (qint16 i = 1; i <= kButtonCount; ++i)
            if (inCtrl(i, x, y))
                return i;
        return qint16(0);
    });
}

void Buttons::HandleMenuDrop()
{
    Frame f(context(), kModule, "HandleMenuDrop", {}, this);
    f.run([&] {
        if (mMenu)
            mMenu->Activate();
    }) &&
        f.run([&] {
            const gdi::Handle hdc = forms::getDC(mHwnd);
            f.run([&] { ToggleBorder(hdc, kMenuButton, kSunken); });
            forms::releaseDC(mHwnd, hdc);
        });
}

void Buttons::HandleMouseLeftToolbar()
{
    Frame f(context(), kModule, "HandleMouseLeftToolbar", {}, this);
    f.run([&] {
        logLine(QStringLiteral("HandleMouseLeftToolbar"));
        mLastUpIndex = 0;
    }) &&
        f.run([&] { removeButtonHighlighting(0); }) && f.run([&] { hideTooltip(); });
}

const ButtonRect& Buttons::buttonRect(qint16 index) const
{
    if (index < 1 || index > kButtonCount)
        throw Error::subscriptOutOfRange();
    return mButtons[size_t(index - 1)];
}

ButtonRect& Buttons::button(qint16 index) { return const_cast<ButtonRect&>(buttonRect(index)); }

std::shared_ptr<IAdvertisementsFactory> Buttons::factory() const
{
    return mFactorySource ? mFactorySource() : ToolbarUtilities::adFactory();
}

void Buttons::showTooltip(qint16 index)
{
    const auto tip = CommonPropertyFunctions::tooltip(context());
    if (!tip)
        throw Error::objectNotSet();
    bool isMailEditor = false;
    const forms::Hwnd parent = CommonWordWindowFunctions::ActiveDocumentHandle(context(), isMailEditor);
    tip->Show(parent, ToolbarUtilities::tooltipText(index, false), false, true);
}

void Buttons::hideTooltip()
{
    const auto tip = CommonPropertyFunctions::tooltip(context());
    if (!tip)
        throw Error::objectNotSet();
    tip->Hide(true);
}

void Buttons::executeControl(qint16 index)
{
    const host::CommandBarPtr bar = ToolbarUtilities::CommandBar();
    if (!bar)
        throw Error::objectNotSet();
    bar->Controls()->Item(index)->Execute();
}

void Buttons::dumpModuleVariables(DumpVariables& d) const
{
    for (qint16 i = 1; i <= kButtonCount; ++i)
        d(QStringLiteral("mButtons(%1)").arg(i), mButtons[size_t(i - 1)]);
    d(QStringLiteral("mPainter"), mPainter != nullptr);
    d(QStringLiteral("mHighlightedButton"), mHighlightedButton);
    d(QStringLiteral("mButtonState"), mButtonState);
    d(QStringLiteral("mMenu"), mMenu != nullptr);
    d(QStringLiteral("mAdvert"), mAdvert);
    d(QStringLiteral("mHwnd"), mHwnd);
    d(QStringLiteral("mLastUpIndex"), mLastUpIndex);
    d(QStringLiteral("mBoundingRect"), mBoundingRect);
    d(QStringLiteral("mIsHandling"), mIsHandling);
    d(QStringLiteral("mXRayButtonState"), mXRayButtonState);
}

}  // namespace quillo::toolbar

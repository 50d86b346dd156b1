// Toolbar: the hook on the product bar's window of one frame window and the
// rules that turn its messages into calls on the window's buttons.
#include "toolbar/painting/Toolbar.h"

#include "common/runtime/CommonLogger.h"
#include "common/runtime/MessageLoop.h"
#include "helpers/word/CommonPropertyFunctions.h"
#include "helpers/word/CommonWordInteractionFunctions.h"
#include "helpers/word/CommonWordWindowFunctions.h"
#include "platform/automation/Error.h"
#include "platform/automation/ObjectFactory.h"
#include "platform/automation/VbConvert.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/forms/WindowMessages.h"
#include "platform/host/CommandBars.h"
#include "platform/host/HostApplication.h"
#include "platform/word/om/Application.h"
#include "platform/word/om/Document.h"
#include "services/subclasser/Subclasser.h"
#include "toolbar/Library.h"
#include "toolbar/painting/ButtonsMenu.h"
#include "toolbar/utilities/ToolbarUtilities.h"

namespace quillo::toolbar {

namespace {

const Module kModule("Toolbar");

namespace wordi = CommonWordInteractionFunctions;

constexpr qint32 kWmSize = 0x0005;
constexpr qint32 kWmPaint = 0x000F;
constexpr qint32 kWmQuit = 0x0012;
constexpr qint32 kWmNcMouseMove = 0x00A0;
constexpr qint32 kWmTimer = 0x0113;
constexpr qint32 kWmMouseMove = 0x0200;
constexpr qint32 kWmLButtonDown = 0x0201;
constexpr qint32 kWmLButtonUp = 0x0202;
constexpr qint32 kWmLButtonDblClk = 0x0203;
constexpr qint32 kWmRButtonDown = 0x0204;
constexpr qint32 kWmCaptureChanged = 0x0215;

qint32 sWaitBoundMs = Toolbar::kDefaultWaitBoundMs;

// A 32-bit value in upper-case hexadecimal digits, no prefix.
QString toolbarHex(qint32 v) { return QString::number(quint32(v), 16).toUpper(); }

void toolbarLog(const QString& text) { Log(context(), text); }

QString currentProductName() { return ToolbarUtilities::serviceSettings()->productName(); }

}  // namespace

Toolbar::Toolbar(ButtonsSource buttons) : buttonsSource_(std::move(buttons)) {}

Toolbar::~Toolbar()
{
    Frame f(context(), kModule, "Class_Terminate", {}, this);
    f.run([&] { Terminate(); }) && f.run([&] {
        toolbarLog(QStringLiteral("Toolbar ") + toolbarHex(mParentHwnd) + QStringLiteral(" terminated"));
    });
}

void Toolbar::setWaitBoundMs(qint32 ms) { sWaitBoundMs = ms; }
qint32 Toolbar::waitBoundMs() { return sWaitBoundMs; }

void Toolbar::Initialize(forms::Hwnd parentHwnd)
{
    Frame f(context(), kModule, "Initialize", {{"parentHwnd", parentHwnd}}, this);
    f.run([&] {
        if (wordi::Documents(context())->Count() > 0)
            toolbarLog(QStringLiteral("Toolbar initialize for ") + wordi::ActiveDocument(context())->Name() +
                       QStringLiteral(" ") + toolbarHex(parentHwnd));
    }) &&
        f.run([&] {
            const host::CommandBarPtr bar = ToolbarUtilities::CommandBar();
            if (bar && !bar->Visible())
                bar->setVisible(true);
        }) &&
        f.run([&] {
            mParentHwnd = parentHwnd;
            mHwnd = ToolbarUtilities::ToolbarWindowHandle(parentHwnd);
            qint32 time = 0;
            while (mHwnd == 0) {
                if (time >= sWaitBoundMs)
                    throw Error(5, QStringLiteral("The QuilloPaper toolbar did not appear in its window."),
                                QString::fromLatin1(kLibraryName));
                toolbarLog(QStringLiteral("Waiting for toolbar to show up"));
                Wait(context(), kWaitStepMs, parentHwnd);
                mHwnd = ToolbarUtilities::ToolbarWindowHandle(parentHwnd);
                time += kWaitStepMs;
                if (time == kSlowMessageMs)
                    showSlowMessage();
            }
        }) &&
        f.run([&] { mDocId = vb::CLng(Variant(CommonPropertyFunctions::docId(wordi::ActiveDocument(context())))); }) &&
        f.run([&] {
            mButtons = buttonsSource_ ? buttonsSource_() : std::make_unique<Buttons>();
            mButtons->Initialize(parentHwnd, mHwnd, true);
        }) &&
        f.run([&] { hook(mHwnd); }) && f.run([&] { UpdateQuilloXRayIcon(); });
}

void Toolbar::showSlowMessage()
{
    host::msgBox(QStringLiteral("It appears that Word is taking a long time to show the ") + currentProductName() +
                     QStringLiteral(" toolbar. This usually happens only on the first time after installation. ") +
                     currentProductName() +
                     QStringLiteral(" will resize your window to force Word to display the toolbar. ") +
                     QStringLiteral("Please wait a few seconds after that for the ") + currentProductName() +
                     QStringLiteral(" toolbar to appear."),
                 host::vbOKOnly);
    // Minimising and restoring the frame makes the host lay its bars out
    // again.
    wordi::activeWindow(context());
    const auto app = wordi::Application(context());
    if (app->WindowState() == host::wdWindowStateMaximize) {
        app->setWindowState(host::wdWindowStateMinimize);
        app->setWindowState(host::wdWindowStateMaximize);
    } else {
        app->setWindowState(host::wdWindowStateMinimize);
        app->setWindowState(host::wdWindowStateNormal);
    }
    CommonWordWindowFunctions::ActivateActiveDocumentWindow(context());
}

void Toolbar::hook(forms::Hwnd hwnd)
{
    mHook = ObjectFactory::instance().require<subclasser::ISubclasser>(
        subclasser::kClassId, subclasser::registerKvSubclasser, QString::fromLatin1(kLibraryName));
    handlerId_ = mHook->addBeforeMessageHandler(
        [this](qint32 uMsg, qint32 wParam, qint32 lParam, qint32& retValue, bool& Cancel) {
            mHook_BeforeMessage(uMsg, wParam, lParam, retValue, Cancel);
        });
    qint32 target = hwnd;
    mHook->startSubclassing(target);
}

void Toolbar::unhook()
{
    if (!mHook)
        return;
    mHook->StopSubclassing();
    mHook->removeHandler(handlerId_);
}

bool Toolbar::isDocument(const word::DocumentPtr& doc)
{
    return trap(context(), kModule, "isDocument", {}, this,
                [&] { return vb::CLng(Variant(CommonPropertyFunctions::docId(doc))) == mDocId; });
}

void Toolbar::ClickOnAd()
{
    trap(context(), kModule, "ClickOnAd", {}, this, [&] { mButtons->ClickOnAd(); });
}

void Toolbar::Redraw()
{
    trap(context(), kModule, "Redraw", {}, this, [&] { mButtons->Redraw(mParentHwnd); });
}

void Toolbar::UpdateQuilloXRayIcon()
{
    trap(context(), kModule, "UpdateQuilloXRayIcon", {}, this, [&] { mButtons->UpdateQuilloXRayIcon(); });
}

void Toolbar::ValueChanged(Array<bool>& ads, QString& /*value*/)
{
    trap(context(), kModule, "ValueChanged", {}, this, [&] { mButtons->ValueChanged(ads); });
}

void Toolbar::ReprimeTimerCycle()
{
    trap(context(), kModule, "ReprimeTimerCycle", {}, this, [&] { mButtons->ReprimeTimerCycle(); });
}

qint32 Toolbar::loWord(qint32 lDWord) { return qint32(quint32(lDWord) & 0xFFFFu); }

qint32 Toolbar::HiWord(qint32 lDWord) { return qint32(qint16(quint32(lDWord) >> 16)); }

bool Toolbar::InSameDockingBar(qint32 lParam) { return lParam == 0; }

void Toolbar::mHook_BeforeMessage(qint32 uMsg, qint32 wParam, qint32 lParam, qint32& retValue, bool& Cancel)
{
    Frame f(context(), kModule, "mHook_BeforeMessage",
            {{"uMsg", uMsg}, {"wParam", wParam}, {"lParam", lParam}, {"retValue", retValue}, {"Cancel", Cancel}}, this);
    f.run([&] {
        if (mQuitting) {
            if (uMsg == kWmQuit) {
                toolbarLog(toolbarHex(mParentHwnd) + QStringLiteral(" quit message"));
                mHook->CallWindowProc(uMsg, wParam, lParam);
                Cancel = false;
            } else {
                toolbarLog(toolbarHex(mParentHwnd) + QStringLiteral(" is dying: ") + toolbarHex(uMsg));
                Cancel = true;
            }
            return;
        }
        switch (uMsg) {
        case kWmSize:
            toolbarLog(QStringLiteral("BeforeSize"));
            processCount_ = 2;
            break;
        case kWmPaint:
            handlePaint(Cancel);
            break;
        case kWmNcMouseMove:
            mButtons->removeButtonHighlighting(0);
            break;
        case kWmTimer:
            if (wParam == kAdvertTimerId) {
                mButtons->TimerTick(true);
                Cancel = true;
            } else if (wParam != 0) {
                forms::killTimer(mHwnd, wParam);
                mButtons->TimerTick(false);
                Cancel = true;
            }
            break;
        case kWmMouseMove:
            toolbarLog(QStringLiteral("HandleMouseMove"));
            HandleMouseMove(wParam == 1, loWord(lParam), HiWord(lParam));
            Cancel = true;
            break;
        case kWmLButtonDown:
            toolbarLog(QStringLiteral("BeforeLButtonDown"));
            Cancel = mButtons->HandleButtonDown(loWord(lParam), HiWord(lParam));
            break;
        case kWmLButtonUp:
            toolbarLog(QStringLiteral("BeforeLButtonUp"));
            Cancel = mButtons->HandleButtonUp();
            break;
        case kWmLButtonDblClk:
            Cancel = true;
            break;
        case kWmRButtonDown:
            toolbarLog(QStringLiteral("BeforeRButtonDown"));
            mButtons->removeButtonHighlighting(0);
            break;
        case kWmCaptureChanged:
            handleCaptureChanged(lParam);
            break;
        default:
            break;
        }
    });
}

void Toolbar::handlePaint(bool& Cancel)
{
    toolbarLog(QStringLiteral("Before Paint of ") + toolbarHex(mParentHwnd) + QStringLiteral(", processCount = ") +
               QString::number(processCount_));
    Cancel = true;
    bool forceUpdate = false;
    if (processCount_ > 0) {
        --processCount_;
        if (processCount_ != 0)
            return;
        forceUpdate = true;
    }
    if (wordi::isWord2002OrEarlier(context()) && (mButtons->NeedToPaintBackground(mParentHwnd) || forceUpdate))
        mHook->CallWindowProc(kWmPaint, 0, 0);
    mButtons->HandlePaint(mParentHwnd, forceUpdate);
}

void Toolbar::handleCaptureChanged(qint32 lParam)
{
    if (InSameDockingBar(lParam))
        return;
    const forms::Hwnd newHwnd = ToolbarUtilities::ToolbarWindowHandle(mParentHwnd);
    if (newHwnd != mHwnd && lParam == newHwnd) {
        SwitchListener(newHwnd);
        processCount_ = 2;
    }
}

void Toolbar::SwitchListener(forms::Hwnd newHwnd)
{
    Frame f(context(), kModule, "SwitchListener", {{"newHwnd", newHwnd}}, this);
    f.run([&] { toolbarLog(QStringLiteral("SwitchListener")); }) && f.run([&] {
        if (newHwnd == 0)
            newHwnd = ToolbarUtilities::ToolbarWindowHandle(mParentHwnd);
    }) &&
        f.run([&] { unhook(); }) && f.run([&] { hook(newHwnd); }) &&
        f.run([&] { mButtons->SwitchListener(newHwnd); }) && f.run([&] { mHwnd = newHwnd; });
}

void Toolbar::HandleMouseMove(bool lbuttonDown, qint32 x, qint32 y)
{
    Frame f(context(), kModule, "HandleMouseMove", {{"lbuttonDown", lbuttonDown}, {"x", x}, {"y", y}}, this);
    f.run([&] {
        bool isMailEditor = false;
        const bool hasChangedParentWindows =
            CommonWordWindowFunctions::ActiveDocumentHandle(context(), isMailEditor) != mParentHwnd;
        if (mButtons->HandleMouseMove(lbuttonDown, x, y, hasChangedParentWindows)) {
            ++epoch_;
            forms::setTimer(mHwnd, epoch_ | kLeaveTimerBit, kLeaveCheckMs);
        }
    });
}

void Toolbar::Terminate()
{
    Frame f(context(), kModule, "Terminate", {}, this);
    f.run([&] {
        if (mQuitting)
            return;
        mQuitting = true;
        toolbarLog(QStringLiteral("Start Toolbar terminate of ") + toolbarHex(mParentHwnd));
        // The hook, still attached, handles the quit by the quitting rule.
        if (mHwnd != 0)
            forms::sendMessage(mHwnd, {kWmQuit, 0, 0});
        unhook();
        mHook.reset();
        mButtons.reset();
        toolbarLog(QStringLiteral("End Toolbar terminate of ") + toolbarHex(mParentHwnd));
    });
}

void Toolbar::dumpModuleVariables(DumpVariables& d) const
{
    d(QStringLiteral("mParentHwnd"), mParentHwnd);
    d(QStringLiteral("mHwnd"), mHwnd);
    d(QStringLiteral("mQuitting"), mQuitting);
    d(QStringLiteral("mDocId"), mDocId);
    d(QStringLiteral("mHook"), mHook != nullptr);
    d(QStringLiteral("mButtons"), mButtons != nullptr);
    d(QStringLiteral("processCount"), processCount_);
    d(QStringLiteral("epoch"), epoch_);
}

}  // namespace quillo::toolbar

// Main2, first part: creation, the hand-over of the relay to the tooltip,
// the dispatch of the watched window's messages, stopping, the ScreenTips
// switch and the end of the object.
#include "typing/keyvant/Main2.h"

#include "common/runtime/CommonLogger.h"
#include "helpers/word/CommonWordInteractionFunctions.h"
#include "helpers/word/CommonWordWindowFunctions.h"
#include "platform/automation/ObjectFactory.h"
#include "platform/forms/WindowMessages.h"
#include "platform/host/HostApplication.h"
#include "typing/keyvant/Library.h"
#include "typing/keyvant/dictionary/Globals.h"

namespace quillo::keyvant {

namespace {

const Module kModule("Main2");

}  // namespace

void rirReport(DumpVariables& d, const QString& prefix, const POINTAPI& r, qint32 indent)
{
    rirReportField(d, prefix, "x", r.x, indent);
    rirReportField(d, prefix, "y", r.y, indent);
}

void rirReport(DumpVariables& d, const QString& prefix, const RangeInfo& r, qint32 indent)
{
    rirReportField(d, prefix, "start", r.start, indent);
    rirReportField(d, prefix, "end", r.end, indent);
    rirReportField(d, prefix, "Text", r.Text, indent);
}

void Main2::Initialize(host::HostApplication* word, const QString& companyName, const QString& productName,
                       const QString& ModuleName, const typing::HoverSignallerPtr& HoverSignaller,
                       const std::shared_ptr<tooltip::IMain2>& HoverListener)
{
    Frame f(context(), kModule, "Initialize",
            {{"companyName", companyName},
             {"productName", productName},
             {"ModuleName", ModuleName},
             {"HoverSignaller", HoverSignaller},
             {"HoverListener", HoverListener}},
            this);
    f.run([&] { OpenLog(context(), 0, productName, QStringLiteral("Keyvant"), companyName); }) &&
        f.run([&] { CommonWordInteractionFunctions::Initialize(context(), word); }) &&
        f.run([&] { Globals::Initialize(ModuleName); }) && f.run([&] {
            if (HoverListener) {
                mHoverSignaller = HoverSignaller;
                mHoverListener = HoverListener;
            }
        }) &&
        f.run([&] {
            // The relay and the listener raise their events to this object
            // and hold it weakly.
            mInternalEvent = std::make_shared<InternalEvent>();
            mInternalEvent->setReceiver(std::static_pointer_cast<IInternalEventReceiver>(shared_from_this()));
            mView = std::make_shared<PopupMenu>();
            mPopupListener = std::make_shared<PopupListener>();
            mPopupListener->setReceiver(std::static_pointer_cast<IPopupListenerEvents>(shared_from_this()));
            mModel = std::make_shared<dictionaryModel>();
        }) &&
        f.run([&] {
            const qint16 maxEntries = mPopupListener->DetermineMaxEntriesOnAScreen();
            mModel->Initialize(companyName, productName, ModuleName, maxEntries);
        });
}

void Main2::HandleDocumentChange()
{
    trap(context(), kModule, "HandleDocumentChange", {}, this, [&] {
        mHwnd = CommonWordWindowFunctions::TypingWindow(context());
        if (mHwnd == 0) {
            Log(context(), QStringLiteral("mHwnd = 0"));
            return;
        }
        mShouldListen = true;
        if (!mHoverListener)
            throw Error::objectNotSet(QString::fromLatin1(kLibraryName));
        mHoverListener->setHoverListener(mInternalEvent, mHwnd);
    });
}

void Main2::StopListening()
{
    trap(context(), kModule, "StopListening", {}, this, [&] {
        mShouldListen = false;
        if (!mPopupListener)
            throw Error::objectNotSet(QString::fromLatin1(kLibraryName));
        mPopupListener->HidePopup(true);
    });
}

void Main2::TurnOffScreenTips()
{
    trap(context(), kModule, "TurnOffScreenTips", {}, this, [&] {
        if (turnedOff)
            return;
        if (CommonWordInteractionFunctions::Documents(context())->Count() > 0) {
            // A failure here leaves turnedOff False: the next hover tries again.
            if (resumeNext(
                    [&] { CommonWordInteractionFunctions::Application(context())->setDisplayScreenTips(false); }))
                turnedOff = true;
        }
    });
}

void Main2::FireAfterEvent(qint32 uMsg, qint32 wParam, qint32 lParam, qint32& retValue)
{
    mInternalEvent_FireAfterEvent(uMsg, wParam, lParam, retValue);
}

void Main2::ShouldBeListening(bool& listen) { mInternalEvent_ShouldBeListening(listen); }

void Main2::mInternalEvent_FireAfterEvent(qint32 uMsg, qint32 wParam, qint32 lParam, qint32& retValue)
{
    // retValue is never changed: the window's own result stands.
    trap(context(), kModule, "mInternalEvent_FireAfterEvent",
         {{"uMsg", uMsg}, {"wParam", wParam}, {"lParam", lParam}, {"retValue", retValue}}, this, [&] {
             DebugLogging(context(), uMsg, wParam, lParam, QStringLiteral("Keyvant"));
             if (uMsg == forms::wm::MouseHover)
                 EventHoverFired();
             else if (uMsg == forms::wm::MouseWheel)
                 mPopupListener->HidePopup(true);
             else if (uMsg >= forms::wm::User)
                 EventUserFired(uMsg, wParam, lParam);
         });
}

void Main2::mInternalEvent_ShouldBeListening(bool& listen)
{
    trap(context(), kModule, "mInternalEvent_ShouldBeListening", {{"listen", listen}}, this,
         [&] { listen = mShouldListen; });
}

typing::IHoverSignaller& Main2::signaller() const
{
    if (!mHoverSignaller)
        throw Error::objectNotSet(QString::fromLatin1(kLibraryName));
    return *mHoverSignaller;
}

Main2::~Main2()
{
    // The end of the object lets go of Word alone: neither the listening
    // nor the log ends here.
    Frame f(context(), kModule, "Class_Terminate", {}, this);
    f.run([&] { CommonWordInteractionFunctions::Terminate(context()); });
}

void Main2::dumpModuleVariables(DumpVariables& d) const
{
    d("mHwnd", mHwnd)("mLastPt", mLastPt)("mRangeInfo", mRangeInfo)("mWord", mWord)("mShouldListen", mShouldListen)(
        "mInternalEvent", mInternalEvent)("mHoverSignaller", mHoverSignaller)("mHoverListener", mHoverListener)(
        "mView", mView)("mModel", mModel)("mPopupListener", mPopupListener);
}

}  // namespace quillo::keyvant

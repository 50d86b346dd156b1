#include "toolbar/ads/Advertisements.h"

#include "common/runtime/CommonLogger.h"
#include "helpers/word/CommonPropertyFunctions.h"
#include "helpers/word/CommonWordInteractionFunctions.h"
#include "platform/automation/Error.h"
#include "platform/automation/VbConvert.h"
#include "platform/forms/WindowMessages.h"
#include "platform/word/om/Application.h"
#include "toolbar/Int16.h"
#include "toolbar/Library.h"
#include "toolbar/interfaces/IAdvertisement.h"
#include "toolbar/interfaces/IAdvertisementsFactory.h"
#include "toolbar/interfaces/IToolbarButtons.h"
#include "toolbar/utilities/ToolbarUtilities.h"

#include <algorithm>

namespace quillo::toolbar {

namespace {

const Module kModule("Advertisements");

// A handle or id in hexadecimal, upper-case digits, no prefix; negative
// values as their 32-bit pattern.
QString hexOf(qint32 value) { return QString::number(quint32(value), 16).toUpper(); }

}  // namespace

std::shared_ptr<IAdvertisementsFactory> Advertisements::factory() { return ToolbarUtilities::adFactory(); }

Advertisements::~Advertisements()
{
    Frame f(context(), kModule, "Class_Terminate", {}, this);
    f.run([&] { forms::killTimer(mHwnd, kTimerId); });
    f.run([&] { DeleteMyDC(); });
    f.run([&] {
        if (const auto ads = factory())
            ads->removeUpdatedWindow(mHwnd);
    });
    f.run([&] { Log(context(), QStringLiteral("Advertisements terminated")); });
}

void Advertisements::Initialize(gdi::Handle hWnd)
{
    Frame f(context(), kModule, "Initialize", {{"hWnd", hWnd}}, this);
    f.run([&] { Log(context(), QStringLiteral("Advertisements initialize for ") + hexOf(hWnd)); }) &&
        f.run([&] { mHwnd = hWnd; });
    // No active document, or an identifier that is no number: mDocId stays.
    resumeNext([&] {
        mDocId = vb::CLng(
            Variant(CommonPropertyFunctions::docId(CommonWordInteractionFunctions::ActiveDocument(context()))));
    });
    // The take-over reports its own failures.
    resumeNext([&] { UpdateToNewAds(); });
}

void Advertisements::UpdateToNewAds()
{
    Frame f(context(), kModule, "UpdateToNewAds", {}, this);
    bool taken = false;
    if (!f.run([&] {
            const auto ads = factory();
            if (!ads)
                throw Error::objectNotSet();
            taken = ads->UpdateToNewAds(mHwnd, mWidth, mHeight, mAds_ubound);
        }) ||
        !taken)
        return;
    f.run([&] {
        Log(context(), QStringLiteral("Updated to ") + QString::number(qint32(mAds_ubound) + 1) +
                           QStringLiteral(" new ads of size ") + QString::number(mWidth) + QStringLiteral(" x ") +
                           QString::number(mHeight));
    });
    // The indexes outlive the list; one beyond a shorter list points at the
    // default advertisement instead, so that nothing reads an advertisement
    // the list does not have.
    if (mCurrentIndex > mAds_ubound)
        mCurrentIndex = 0;
    if (mPreviousIndex > mAds_ubound)
        mPreviousIndex = 0;
    // An empty list has no picture: the slot keeps showing its own.
    if (mAds_ubound >= 0)
        f.run([&] { InitializeBackBuffer(); });
    f.run([&] {
        if (mAds_ubound < 0)
            mVisibleArray = Array<bool>::fromList({});
        else
            mVisibleArray.reDim(0, mAds_ubound);
    });
    Array<bool> all;
    f.run([&] { ReinitializeVisibleArray(all); });
}

void Advertisements::InitializeBackBuffer()
{
    Frame f(context(), kModule, "InitializeBackBuffer", {}, this);
    f.run([&] {
        const auto ad = currentAd();
        if (!ad)
            throw Error::objectNotSet();
        CopyDC(mTargetHdc, ad->hdc());
    });
}

void Advertisements::CopyDC(gdi::Handle& destHdc, gdi::Handle srcHdc)
{
    Frame f(context(), kModule, "CopyDC", {{"destHdc", destHdc}, {"srcHdc", srcHdc}}, this);
    f.run([&] {
        if (destHdc == 0) {
            destHdc = gdi::createCompatibleDC(srcHdc);
            mOldHandle = gdi::selectObject(destHdc, gdi::createCompatibleBitmap(srcHdc, mWidth, mHeight));
        } else {
            // The context stays; only its bitmap is new, and mOldHandle keeps
            // the one of the context's creation.
            gdi::deleteObject(gdi::selectObject(destHdc, gdi::createCompatibleBitmap(srcHdc, mWidth, mHeight)));
        }
    }) &&
        f.run([&] { gdi::bitBlt(destHdc, 0, 0, mWidth, mHeight, srcHdc, 0, 0, gdi::SRCCOPY); });
}

void Advertisements::DeleteMyDC()
{
    Frame f(context(), kModule, "DeleteMyDC", {}, this);
    f.run([&] {
        if (mTargetHdc == 0)
            return;
        gdi::deleteObject(gdi::selectObject(mTargetHdc, mOldHandle));
        gdi::deleteDC(mTargetHdc);
        mTargetHdc = 0;
        mOldHandle = 0;
    });
}

void Advertisements::ValueChanged(Array<bool>& ads)
{
    Frame f(context(), kModule, "ValueChanged", {}, this);
    // Before the first take-over there is nothing to test again.
    if (!mVisibleArray.hasStorage())
        return;
    f.run([&] { ReinitializeVisibleArray(ads); });
}

bool Advertisements::isEmptyArrayBoolean(const Array<bool>& arr) { return !arr.hasStorage(); }

void Advertisements::ReinitializeVisibleArray(Array<bool>& visibleUpdateArray)
{
    Frame f(context(), kModule, "ReinitializeVisibleArray", {}, this);
    mMoreThanOneAdIsVisible = false;
    if (mAds_ubound == -1)
        return;
    if (isEmptyArrayBoolean(visibleUpdateArray)) {
        visibleUpdateArray.reDim(0, mAds_ubound);
        for (qint32 i = 0; i <= mAds_ubound; ++i)
            visibleUpdateArray(i) = true;
    }
    // Flags without a place in this window's list are ignored.
    const qint32 lower = visibleUpdateArray.lBound();
    const qint32 upper = std::min(visibleUpdateArray.uBound(), mVisibleArray.uBound());
    bool oneVisible = false;
    for (qint32 i = 0; i <= upper; ++i) {
        bool shown = false;
        if (!f.run([&] {
                if (i >= lower && visibleUpdateArray(i)) {
                    const auto ads = factory();
                    if (!ads)
                        throw Error::objectNotSet();
                    const auto ad = ads->Advertisement(int16::narrow(i));
                    if (!ad)
                        throw Error::objectNotSet();
                    shown = ad->visible();
                }
                mVisibleArray(i) = shown;
            }))
            return;
        if (shown) {
            if (oneVisible)
                mMoreThanOneAdIsVisible = true;
            oneVisible = true;
        }
    }
    f.run([&] { ReprimeTimerCycle(false); });
}

void Advertisements::ReprimeTimerCycle(bool forceRestart)
{
    Frame f(context(), kModule, "ReprimeTimerCycle", {{"forceRestart", forceRestart}}, this);
    f.run([&] {
        Log(context(), mCyclingAds ? QStringLiteral("Downloaded new ads: Ad cycle already primed")
                                   : QStringLiteral("Downloaded new ads: Priming ad cycle"));
    });
    f.run([&] { PrimeTimerCycle(mHwnd, forceRestart); });
}

bool Advertisements::hasAdvertisements() const { return mVisibleArray.hasStorage() && mAds_ubound >= 0; }

void Advertisements::PrimeTimerCycle(gdi::Handle hWnd, bool forceRestart)
{
    Frame f(context(), kModule, "PrimeTimerCycle", {{"hWnd", hWnd}, {"forceRestart", forceRestart}}, this);
    // Without a list there is no display time to run: the window's first
    // take-over primes the cycle itself.
    if (!hasAdvertisements())
        return;
    if (!forceRestart && mCyclingAds)
        return;
    f.run([&] { forms::killTimer(hWnd, kTimerId); }) && f.run([&] {
        const bool active = ImActiveDocument();
        mCyclingAds = (active && mMoreThanOneAdIsVisible) || forceRestart;
    }) &&
        f.run([&] {
            if (!mCyclingAds)
                return;
            const auto ad = currentAd();
            if (!ad)
                throw Error::objectNotSet();
            forms::setTimer(hWnd, kTimerId, ad->Duration());
        });
}

bool Advertisements::ImActiveDocument()
{
    Frame f(context(), kModule, "ImActiveDocument[Get]", {}, this);
    bool result = false;
    f.run([&] {
        if (CommonWordInteractionFunctions::Documents(context())->Count() == 0) {
            result = true;
            return;
        }
        resumeNext([&] {
            const auto doc = CommonWordInteractionFunctions::ActiveDocument(context());
            result = vb::CLng(Variant(CommonPropertyFunctions::docId(doc))) == mDocId;
        });
    });
    f.run([&] {
        Log(context(), QStringLiteral("ImActiveDocument for [") + hexOf(mDocId) + QStringLiteral("] = ") +
                           (result ? QStringLiteral("True") : QStringLiteral("False")));
    });
    return result;
}

std::shared_ptr<IAdvertisement> Advertisements::currentAd()
{
    return trap(context(), kModule, "currentAd[Get]", {}, this, [&] {
        const auto ads = factory();
        if (!ads)
            throw Error::objectNotSet();
        return ads->Advertisement(mCurrentIndex);
    });
}

void Advertisements::getPictureStats(qint32& hdc, qint32& width, qint32& height)
{
    Frame f(context(), kModule, "getPictureStats", {}, this);
    hdc = mTargetHdc;
    width = mWidth;
    height = mHeight;
}

void Advertisements::SwitchListener(gdi::Handle hWnd)
{
    Frame f(context(), kModule, "SwitchListener", {{"hWnd", hWnd}}, this);
    f.run([&] { mFadeTick = 0; });
    // The current picture alone, ending a fade that was running.
    f.run([&] {
        const auto ads = factory();
        if (!ads)
            throw Error::objectNotSet();
        ads->AlphaBlend(mTargetHdc, mPreviousIndex, mCurrentIndex, 1.0f);
    });
    f.run([&] { Log(context(), QStringLiteral("Switch listener")); });
    f.run([&] { PrimeTimerCycle(hWnd, true); });
}

void Advertisements::TimerTick(gdi::Handle hWnd, IToolbarButtons& theButtons)
{
    Frame f(context(), kModule, "TimerTick", {{"hWnd", hWnd}}, this);
    f.run([&] {
        switch (mFadeTick) {
        case 0:
            TickStartFade(hWnd, theButtons);
            break;
        case kFadeSteps - 1:
            TickEndFade(hWnd, theButtons);
            break;
        default:
            IncrementFade(theButtons);
            break;
        }
    });
}

void Advertisements::TickStartFade(gdi::Handle hWnd, IToolbarButtons& theButtons)
{
    Frame f(context(), kModule, "TickStartFade", {{"hWnd", hWnd}}, this);
    if (!f.run([&] { forms::killTimer(hWnd, kTimerId); }) || !f.run([&] { UpdateToNewAds(); }))
        return;
    if (mAds_ubound < 1)
        return;  // Halted: nothing to fade to
    bool found = false;
    if (!f.run([&] {
            mPreviousIndex = mCurrentIndex;
            const qint16 start = mCurrentIndex;
            const qint32 count = qint32(mAds_ubound) + 1;
            do {
                mCurrentIndex = qint16((qint32(mCurrentIndex) + 1) % count);
                if (mCurrentIndex == start) {
                    mCyclingAds = false;
                    return;
                }
            } while (!mVisibleArray(mCurrentIndex));
            found = true;
        }) ||
        !found)
        return;
    f.run([&] { forms::setTimer(hWnd, kTimerId, kFadeStepMs); }) && f.run([&] {
        mFadeTick = 0;
        IncrementFade(theButtons);
    });
}

void Advertisements::IncrementFade(IToolbarButtons& theButtons)
{
    Frame f(context(), kModule, "IncrementFade", {}, this);
    // A failure ends this step quietly; mFadeTick keeps the step reached, so
    // the next tick goes on from there.
    resumeNext([&] {
        mFadeTick = int16::add(mFadeTick, 1);
        const float percentage = float(mFadeTick) / float(kFadeSteps);
        const auto ads = factory();
        if (!ads)
            throw Error::objectNotSet();
        ads->AlphaBlend(mTargetHdc, mPreviousIndex, mCurrentIndex, percentage);
        theButtons.PaintAd(percentage >= 1.0f);
    });
}

void Advertisements::TickEndFade(gdi::Handle hWnd, IToolbarButtons& theButtons)
{
    Frame f(context(), kModule, "TickEndFade", {{"hWnd", hWnd}}, this);
    f.run([&] { IncrementFade(theButtons); });
    mFadeTick = 0;
    // From here the window rotates whatever the active document.
    f.run([&] { PrimeTimerCycle(hWnd, true); });
}

void Advertisements::ClickOnAd()
{
    Frame f(context(), kModule, "ClickOnAd", {}, this);
    f.run([&] {
        // currentAd reports its own failure; there is nothing to open then.
        if (const auto ad = currentAd())
            ad->ClickOnAd();
    });
}

void Advertisements::dumpModuleVariables(DumpVariables& d) const
{
    d("mFadeTick", mFadeTick)("mVisibleArray", mVisibleArray)("mCurrentIndex", mCurrentIndex)(
        "mPreviousIndex", mPreviousIndex)("mHwnd", mHwnd)("mTargetHdc", mTargetHdc)("mOldHandle", mOldHandle)(
        "mMoreThanOneAdIsVisible", mMoreThanOneAdIsVisible)("mWidth", mWidth)("mHeight", mHeight)(
        "mCyclingAds", mCyclingAds)("mDocId", mDocId)("mAds_ubound", mAds_ubound);
}

}  // namespace quillo::toolbar

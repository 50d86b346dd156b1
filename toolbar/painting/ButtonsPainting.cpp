// The painting side of Buttons: the button rectangles taken from Word's
// controls, the pictures, the borders, the advertisement slot, the
// hover-dictionary button's state and the repaints of the toolbar window.
#include "toolbar/painting/Buttons.h"

#include "common/runtime/CommonLogger.h"
#include "common/runtime/LoadImageFromResource.h"
#include "platform/automation/Error.h"
#include "platform/forms/WindowSurfaces.h"
#include "platform/graphics/Picture.h"
#include "toolbar/Int16.h"
#include "toolbar/Library.h"
#include "toolbar/interfaces/IAdvertisements.h"
#include "toolbar/interfaces/IAdvertisementsFactory.h"
#include "toolbar/painting/BorderDrawingFunctions.h"
#include "toolbar/painting/ButtonsMenu.h"
#include "toolbar/painting/Painter.h"
#include "toolbar/utilities/ToolbarUtilities.h"

#include <algorithm>

namespace quillo::toolbar {

namespace {

const Module kModule("Buttons");

void paintLog(const QString& text) { Log(context(), text, 0, false, -1); }

// A rectangle's width or height as the painter takes it.
qint16 extent(qint32 from, qint32 to) { return int16::narrow(qint64(to) - from); }

}  // namespace

Buttons::~Buttons()
{
    Frame f(context(), kModule, "Class_Terminate", {}, this);
    f.run([&] { paintLog(QStringLiteral("Buttons terminated")); });
    // The painter frees its buffers as it goes, with the menu and the
    // advertisement.
}

void Buttons::PaintIcons(forms::Hwnd activeDocHwnd, bool updateRects, bool forceRepaint)
{
    Frame f(context(), kModule, "PaintIcons",
            {{"activeDocHwnd", activeDocHwnd}, {"updateRects", updateRects}, {"forceRepaint", forceRepaint}}, this);
    gdi::Handle hdc = 0;
    f.locals({{"hdc", hdc}});
    f.run([&] {
        paintLog(QStringLiteral("PaintIcons"));
        hdc = forms::getDC(mHwnd);
    }) &&
        f.run([&] {
            if (!forceRepaint)
                forceRepaint = mPainter->NeedRepaint(activeDocHwnd, mHwnd);
            if (forceRepaint) {
                paintLog(QStringLiteral("Need a repaint for ") + QString::number(quint32(activeDocHwnd), 16).toUpper());
                mPainter->Initialize(activeDocHwnd, mHwnd, hdc);
                // Unreadable rectangles: the rebuilt buffers stay unpainted and
                // the window keeps what it shows.
                if (!UpdateButtonRects())
                    return;
                if (mAdvert) {
                    const std::shared_ptr<IAdvertisementsFactory> adFactory = factory();
                    if (!adFactory)
                        throw Error::objectNotSet();
                    const ButtonRect& slot = button(kAdvertButton);
                    adFactory->AfterPaint(mHwnd, slot.left, slot.top, slot.right - slot.left, slot.bottom - slot.top);
                    mAdvert->Initialize(mHwnd);
                }
                for (qint16 i = 1; i <= kButtonCount; ++i)
                    PaintIcon(i, 0, false);
            } else if (updateRects && !UpdateButtonRects()) {
                return;
            }
            UpdateQuilloXRayIcon();
            mPainter->BltBuffer(hdc, false);
        });
    // The window's context goes back whatever happened above.
    forms::releaseDC(mHwnd, hdc);
}

void Buttons::HandlePaint(forms::Hwnd parentHwnd, bool updateRects)
{
    Frame f(context(), kModule, "HandlePaint", {{"parentHwnd", parentHwnd}, {"updateRects", updateRects}}, this);
    // The paint's own context validates the window; PaintIcons draws
    // through a context of its own.
    gdi::Handle paintDc = 0;
    f.run([&] { paintDc = forms::beginPaint(mHwnd); }) && f.run([&] { PaintIcons(parentHwnd, updateRects, false); });
    forms::endPaint(mHwnd, paintDc);
}

void Buttons::Redraw(forms::Hwnd parentHwnd)
{
    trap(context(), kModule, "Redraw", {{"parentHwnd", parentHwnd}}, this, [&] { PaintIcons(parentHwnd, true, true); });
}

bool Buttons::NeedToPaintBackground(forms::Hwnd parentHwnd)
{
    return trap(context(), kModule, "NeedToPaintBackground", {{"parentHwnd", parentHwnd}}, this,
                [&] { return mPainter->NeedRepaint(parentHwnd, mHwnd); });
}

void Buttons::removeButtonHighlighting(gdi::Handle hdc)
{
    Frame f(context(), kModule, "removeButtonHighlighting", {{"hdc", hdc}}, this);
    f.run([&] {
        const qint16 old = mHighlightedButton;
        mHighlightedButton = 0;
        mButtonState = kRaised;
        if (stickyButton(old))
            return;  // its sunken border stays
        if (hdc != 0) {
            ToggleBorder(hdc, old, kNoBorder);
            return;
        }
        const gdi::Handle windowDc = forms::getDC(mHwnd);
        f.run([&] { ToggleBorder(windowDc, old, kNoBorder); });
        forms::releaseDC(mHwnd, windowDc);
    });
}

void Buttons::PaintAd(bool forceEraseBackground)
{
    Frame f(context(), kModule, "PaintAd", {{"forceEraseBackground", forceEraseBackground}}, this);
    f.run([&] {
        paintLog(QStringLiteral("PaintAd forceEraseBackground") +
                 (forceEraseBackground ? QStringLiteral("True") : QStringLiteral("False")));
        const gdi::Handle hdc = forms::getDC(mHwnd);
        f.run([&] { PaintIcon(kAdvertButton, hdc, forceEraseBackground); });
        forms::releaseDC(mHwnd, hdc);
    });
}

void Buttons::UpdateQuilloXRayIcon()
{
    Frame f(context(), kModule, "UpdateQuilloXRayIcon", {}, this);
    f.run([&] {
        const std::shared_ptr<addin::IProductInfo> productInfo = ToolbarUtilities::serviceSettings();
        if (!productInfo)
            throw Error::objectNotSet();
        if (productInfo->QuilloXRayEnabled()) {
            paintLog(QStringLiteral("UpdateQuilloXRayIcon enabled = true"));
            mXRayButtonState = kSunken;
        } else {
            paintLog(QStringLiteral("UpdateQuilloXRayIcon enabled = false"));
            mXRayButtonState = kNoBorder;
        }
    }) &&
        f.run([&] {
            // Into the back buffer, so that every later copy shows the state...
            ToggleBorder(mPainter->backbuffer(), kXRayButton, mXRayButtonState);
        }) &&
        f.run([&] {
            // ...and onto the window at once.
            const gdi::Handle hdc = forms::getDC(mHwnd);
            f.run([&] { ToggleBorder(hdc, kXRayButton, mXRayButtonState); });
            forms::releaseDC(mHwnd, hdc);
        });
}

void Buttons::ToggleBorder(gdi::Handle hdc, qint16 index, qint32 state)
{
    Frame f(context(), kModule, "ToggleBorder", {{"hdc", hdc}, {"index", index}, {"state", state}}, this);
    f.run([&] {
        paintLog(QStringLiteral("ToggleBorder index=%1, state=%2").arg(index).arg(state));
        if (index == 0)
            return;
        if (state == kNoBorder) {
            PaintIcon(index, hdc, true);
            return;
        }
        // The edge goes round the control's rectangle whether or not Word
        // dropped it.
        const ButtonRect& b = button(index);
        const qint32 edge = state == kRaised ? qint32(gdi::EDGE_RAISED) : qint32(gdi::EDGE_SUNKEN);
        BorderDrawingFunctions::DrawBorder(hdc, b.left, b.top, b.right, b.bottom, edge);
    });
}

void Buttons::PaintIcon(qint16 index, gdi::Handle destHdc, bool forceEraseBackground)
{
    Frame f(context(), kModule, "PaintIcon",
            {{"index", index}, {"destHdc", destHdc}, {"forceEraseBackground", forceEraseBackground}}, this);
    // Held until the end: the painter draws from its bitmap.
    std::shared_ptr<Picture> picture;
    f.run([&] {
        if (index == 0)
            return;
        const ButtonRect& b = button(index);
        if (b.isPriorityDropped)
            return;
        const qint16 left = int16::narrow(b.left);
        const qint16 top = int16::narrow(b.top);
        const qint16 width = extent(b.left, b.right);
        const qint16 height = extent(b.top, b.bottom);
        if (mAdvert && index == kAdvertButton) {
            qint32 adDc = 0;
            qint32 adWidth = 0;
            qint32 adHeight = 0;
            mAdvert->getPictureStats(adDc, adWidth, adHeight);
            if (adDc != 0) {
                mPainter->PaintDCTransparently(adDc, left, top, width, height, int16::narrow(adWidth),
                                               int16::narrow(adHeight), destHdc, forceEraseBackground);
                return;
            }
        }
        picture = LoadResGifJpgBmp(context(), int16::narrow(ToolbarUtilities::pictureIndex(index, false)));
        if (!picture)
            throw Error::objectNotSet();
        const gdi::Handle handle = picture->Handle();
        // A picture here knows its size in pixels, which the HIMETRIC round
        // trip would give back unchanged.
        const qint16 pictureWidth = int16::narrow(picture->width());
        const qint16 pictureHeight = int16::narrow(picture->height());
        // Button 14 while the hover dictionary is off is always painted over
        // a clean background, and so is button 15, whose picture changes.
        if (index == kXRayButton && mXRayButtonState == kNoBorder)
            forceEraseBackground = true;
        mPainter->PaintIconTransparently(handle, left, top, width, height, pictureWidth, pictureHeight, destHdc,
                                         forceEraseBackground || index == kManualButton);
        if (!forceEraseBackground && stickyButton(index))
            ToggleBorder(destHdc, kXRayButton, mXRayButtonState);
    });
}

bool Buttons::UpdateButtonRects()
{
    Frame f(context(), kModule, "UpdateButtonRects", {}, this);
    bool result = false;
    qint16 left = 0;
    qint16 top = 0;
    f.locals({{"left", left}, {"top", top}});
    f.run([&] { getWindowOffsets(left, top); }) && f.run([&] {
        // From here on a failure ends the reading with false and no report;
        // the records keep what was written before it.
        try {
            const host::CommandBarPtr bar = ToolbarUtilities::CommandBar();
            if (!bar)
                throw Error::objectNotSet();
            const host::CommandBarControlsPtr controls = bar->Controls();
            // The area starts from control 1's rectangle, dropped or not.
            host::CommandBarControlPtr c = controls->Item(1);
            mBoundingRect = {c->Left() - left, c->Top() - top, c->Left() + c->Width() - left,
                             c->Top() + c->Height() - top};
            const qint16 n = Min(kButtonCount, int16::narrow(controls->Count()));
            for (qint16 i = 1; i <= n; ++i) {
                c = controls->Item(i);
                ButtonRect& b = button(i);
                b.isPriorityDropped = c->isPriorityDropped();
                b.left = c->Left() - left;
                b.top = c->Top() - top;
                b.right = c->Left() + c->Width() - left;
                b.bottom = c->Top() + c->Height() - top;
                if (b.isPriorityDropped)
                    continue;
                mBoundingRect.left = std::min(mBoundingRect.left, b.left);
                mBoundingRect.top = std::min(mBoundingRect.top, b.top);
                mBoundingRect.right = std::max(mBoundingRect.right, b.right);
                mBoundingRect.bottom = std::max(mBoundingRect.bottom, b.bottom);
            }
            result = true;
        } catch (const std::exception&) {
            result = false;
        }
    });
    return result;
}

qint16 Buttons::Min(qint16 left, qint16 right)
{
    return trap(context(), kModule, "Min", {{"left", left}, {"right", right}}, this,
                [&] { return left < right ? left : right; });
}

void Buttons::getWindowOffsets(qint16& left, qint16& top)
{
    Frame f(context(), kModule, "getWindowOffsets", {}, this);
    f.run([&] {
        // An unknown window has no place: its offsets stay 0.
        const forms::WindowRect rect = forms::getWindowRect(mHwnd).value_or(forms::WindowRect{});
        left = int16::narrow(rect.left);
        top = int16::narrow(rect.top);
    });
}

bool Buttons::inCtrl(qint16 index, qint16 x, qint16 y)
{
    return trap(context(), kModule, "inCtrl", {{"index", index}, {"x", x}, {"y", y}}, this, [&] {
        const ButtonRect& b = button(index);
        if (b.isPriorityDropped)
            return false;
        return b.left <= x && x <= b.right && b.top <= y && y <= b.bottom;
    });
}

}  // namespace quillo::toolbar

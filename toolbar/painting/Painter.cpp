#include "toolbar/painting/Painter.h"

#include "common/runtime/CommonLogger.h"
#include "helpers/word/CommonWordInteractionFunctions.h"
#include "helpers/word/CommonWordWindowFunctions.h"
#include "platform/automation/VbConvert.h"
#include "platform/forms/WindowHandles.h"
#include "platform/forms/WindowMessages.h"
#include "platform/forms/WindowSurfaces.h"
#include "toolbar/Int16.h"
#include "toolbar/Library.h"
#include "toolbar/painting/ToolbarUtilities.h"
#include "toolbar/utilities/ToolbarUtilities.h"

namespace quillo::toolbar {

namespace {

const Module kModule("Painter");

// What a window prints of itself for the clean bar: its frame and client
// area, background first, without its child windows.
constexpr qint32 kPrintFlags = forms::PRF_NONCLIENT | forms::PRF_CLIENT | forms::PRF_ERASEBKGND;

// Half a 16-bit difference, an exact half to the even neighbour.
qint16 halfOf(qint16 difference) { return int16::narrow(qint64(vb::roundHalfEven(double(difference) / 2.0))); }

}  // namespace

Painter::Painter() = default;

Painter::~Painter()
{
    Frame f(context(), kModule, "Class_Terminate", {}, this);
    f.run([&] { setBackbuffer(0); }) && f.run([&] { setBackground(0); });
}

bool Painter::NeedRepaint(forms::Hwnd activeDocHwnd, forms::Hwnd hWnd)
{
    Frame f(context(), kModule, "NeedRepaint", {{"activeDocHwnd", activeDocHwnd}, {"hWnd", hWnd}}, this);
    bool result = false;
    f.run([&] {
        if (CommonWordInteractionFunctions::isWord2000(context()) && forms::activeWindow() != activeDocHwnd)
            return;
        qint32 width = 0;
        qint32 height = 0;
        GetWindowExtents(hWnd, width, height);
        result = width != mWidth || height != mHeight;
    });
    return result;
}

void Painter::Initialize(forms::Hwnd activeDocHwnd, forms::Hwnd hWnd, gdi::Handle hdc)
{
    Frame f(context(), kModule, "Initialize", {{"activeDocHwnd", activeDocHwnd}, {"hWnd", hWnd}, {"hdc", hdc}}, this);
    f.run([&] {
        Log(context(), QStringLiteral("Initialize for ") + QString::number(hWnd, 16).toUpper(), 1, false, -1);
        GetWindowExtents(hWnd, mWidth, mHeight);
        mUpdateAll = true;
        gdi::Handle cachedBuffer = ToolbarUtilities::cachedBuffer(mWidth, mHeight);
        if (!cachedBuffer) {
            const bool captureFromScreen = CommonWordInteractionFunctions::isWord2002OrEarlier(context());
            if (captureFromScreen) {
                setBackbuffer(gdi::createCompatibleDC(hdc));
                setBackground(gdi::createCompatibleDC(hdc));
                CommonWordWindowFunctions::ForceForegroundWindow(activeDocHwnd);
                // The window's hook paints the bar as Word draws it before
                // its face is copied.
                forms::sendMessage(hWnd, {forms::wm::Paint, 0, 0});
                mBackbufferOldHandle =
                    gdi::selectObject(mBackbuffer, gdi::createCompatibleBitmap(hdc, mWidth, mHeight));
                mBackgroundOldHandle =
                    gdi::selectObject(mBackground, gdi::createCompatibleBitmap(hdc, mWidth, mHeight));
                gdi::bitBlt(mBackbuffer, 0, 0, mWidth, mHeight, hdc, 0, 0, gdi::SRCCOPY);
                gdi::bitBlt(mBackground, 0, 0, mWidth, mHeight, hdc, 0, 0, gdi::SRCCOPY);
            }
            const gdi::Handle cachedOldHandle = CopyDC(cachedBuffer, hdc);
            if (captureFromScreen) {
                ToolbarUtilities::setCachedBuffer(mWidth, mHeight, cachedOldHandle, cachedBuffer);
                mHdc = mBackbuffer;
                return;
            }
            PaintToolbarBackground(hWnd, cachedBuffer);
            ToolbarUtilities::setCachedBuffer(mWidth, mHeight, cachedOldHandle, cachedBuffer);
        }
        setBackbuffer(0);
        mBackbufferOldHandle = CopyDC(mBackbuffer, cachedBuffer);
        setBackground(0);
        mBackgroundOldHandle = CopyDC(mBackground, cachedBuffer);
        mHdc = mBackbuffer;
    });
}

gdi::Handle Painter::CopyDC(gdi::Handle& destDC, gdi::Handle srcDC)
{
    Frame f(context(), kModule, "CopyDC", {{"destDC", destDC}, {"srcDC", srcDC}}, this);
    gdi::Handle result = 0;
    f.run([&] {
        destDC = gdi::createCompatibleDC(srcDC);
        result = gdi::selectObject(destDC, gdi::createCompatibleBitmap(srcDC, mWidth, mHeight));
        gdi::bitBlt(destDC, 0, 0, mWidth, mHeight, srcDC, 0, 0, gdi::SRCCOPY);
    });
    return result;
}

void Painter::PaintToolbarBackground(forms::Hwnd hWnd, gdi::Handle cachedBuffer)
{
    Frame f(context(), kModule, "PaintToolbarBackground", {{"hWnd", hWnd}, {"cachedBuffer", cachedBuffer}}, this);
    f.run([&] { forms::sendMessage(hWnd, {forms::wm::Print, cachedBuffer, kPrintFlags}); });
}

void Painter::PaintDCTransparently(gdi::Handle handle, qint16 destx, qint16 desty, qint16 destWidth, qint16 destHeight,
                                   qint16 srcWidth, qint16 srcHeight, gdi::Handle destHdc, bool forceEraseBackground)
{
    Frame f(context(), kModule, "PaintDCTransparently",
            {{"handle", handle},
             {"destx", destx},
             {"desty", desty},
             {"destWidth", destWidth},
             {"destHeight", destHeight},
             {"srcWidth", srcWidth},
             {"srcHeight", srcHeight},
             {"destHdc", destHdc},
             {"forceEraseBackground", forceEraseBackground}},
            this);
    f.run([&] {
        Log(context(), QStringLiteral("PaintDCTransparently"), 0, false, -1);
        if (forceEraseBackground) {
            mUpdateRect = {destx, desty, int16::add(destx, destWidth), int16::add(desty, destHeight)};
        } else {
            qint16 deltaX = 0;
            qint16 deltaY = 0;
            GetDelta(deltaX, deltaY, destWidth, destHeight, srcWidth, srcHeight);
            const qint16 left = int16::add(destx, deltaX);
            const qint16 top = int16::add(desty, deltaY);
            mUpdateRect = {left, top, int16::add(left, srcWidth), int16::add(top, srcHeight)};
        }
        PaintIconImpl(handle, destx, desty, destWidth, destHeight, srcWidth, srcHeight, backbuffer(),
                      forceEraseBackground);
        if (destHdc != 0)
            BltBuffer(destHdc, false);
    });
}

void Painter::PaintIconTransparently(gdi::Handle handle, qint16 destx, qint16 desty, qint16 destWidth,
                                     qint16 destHeight, qint16 srcWidth, qint16 srcHeight, gdi::Handle destHdc,
                                     bool forceEraseBackground)
{
    Frame f(context(), kModule, "PaintIconTransparently",
            {{"handle", handle},
             {"destx", destx},
             {"desty", desty},
             {"destWidth", destWidth},
             {"destHeight", destHeight},
             {"srcWidth", srcWidth},
             {"srcHeight", srcHeight},
             {"destHdc", destHdc},
             {"forceEraseBackground", forceEraseBackground}},
            this);
    f.run([&] {
        const gdi::Handle target = destHdc != 0 ? destHdc : backbuffer();
        PaintIconTransparentlyImpl(handle, destx, desty, destWidth, destHeight, srcWidth, srcHeight, target,
                                   forceEraseBackground);
    });
}

void Painter::PaintIconTransparentlyImpl(gdi::Handle srcHandle, qint16 destx, qint16 desty, qint16 destWidth,
                                         qint16 destHeight, qint16 srcWidth, qint16 srcHeight, gdi::Handle destHdc,
                                         bool forceEraseBackground)
{
    Frame f(context(), kModule, "PaintIconTransparentlyImpl",
            {{"srcHandle", srcHandle},
             {"destx", destx},
             {"desty", desty},
             {"destWidth", destWidth},
             {"destHeight", destHeight},
             {"srcWidth", srcWidth},
             {"srcHeight", srcHeight},
             {"destHdc", destHdc},
             {"forceEraseBackground", forceEraseBackground}},
            this);
    gdi::Handle picDC = 0;
    gdi::Handle oldHandle = 0;
    f.locals({{"picDC", picDC}, {"oldHandle", oldHandle}});
    f.run([&] {
        picDC = gdi::createCompatibleDC(destHdc);
        oldHandle = gdi::selectObject(picDC, srcHandle);
        PaintIconImpl(picDC, destx, desty, destWidth, destHeight, srcWidth, srcHeight, destHdc, forceEraseBackground);
        gdi::selectObject(picDC, oldHandle);
        gdi::deleteDC(picDC);
    });
}

void Painter::PaintIconImpl(gdi::Handle picDC, qint16 destx, qint16 desty, qint16 destWidth, qint16 destHeight,
                            qint16 srcWidth, qint16 srcHeight, gdi::Handle destHdc, bool needToEraseBackground)
{
    Frame f(context(), kModule, "PaintIconImpl",
            {{"picDC", picDC},
             {"destx", destx},
             {"desty", desty},
             {"destWidth", destWidth},
             {"destHeight", destHeight},
             {"srcWidth", srcWidth},
             {"srcHeight", srcHeight},
             {"destHdc", destHdc},
             {"needToEraseBackground", needToEraseBackground}},
            this);
    f.run([&] {
        Log(context(), QStringLiteral("PaintIconImpl"), 0, false, -1);
        qint16 deltaX = 0;
        qint16 deltaY = 0;
        GetDelta(deltaX, deltaY, destWidth, destHeight, srcWidth, srcHeight);
        if (needToEraseBackground) {
            // The whole rectangle anew: the background's copy with the
            // picture over it, so borders drawn there before are gone.
            const gdi::Handle DCwithOldBackground = gdi::createCompatibleDC(destHdc);
            const gdi::Handle oldHandle =
                gdi::selectObject(DCwithOldBackground, gdi::createCompatibleBitmap(destHdc, destWidth, destHeight));
            gdi::bitBlt(DCwithOldBackground, 0, 0, destWidth, destHeight, mBackground, destx, desty, gdi::SRCCOPY);
            ToolbarUtilities::TransparentBlt(DCwithOldBackground, deltaX, deltaY, srcWidth, srcHeight, picDC, 0, 0);
            gdi::bitBlt(destHdc, destx, desty, destWidth, destHeight, DCwithOldBackground, 0, 0, gdi::SRCCOPY);
            gdi::deleteObject(gdi::selectObject(DCwithOldBackground, oldHandle));
            gdi::deleteDC(DCwithOldBackground);
            return;
        }
        qint16 x = int16::add(destx, deltaX);
        qint16 y = int16::add(desty, deltaY);
        qint16 width = srcWidth;
        qint16 height = srcHeight;
        qint16 srcX = 0;
        qint16 srcY = 0;
        optimizeDrawingRectangle(x, y, width, height, srcX, srcY);
        if (width <= 0 || height <= 0)
            return;
        ToolbarUtilities::TransparentBlt(destHdc, x, y, width, height, picDC, srcX, srcY);
    });
}

void Painter::BltBuffer(gdi::Handle destHdc, bool forceUpdate)
{
    Frame f(context(), kModule, "BltBuffer", {{"destHdc", destHdc}, {"forceUpdate", forceUpdate}}, this);
    f.run([&] {
        Log(context(), QStringLiteral("BltBuffer"), 0, false, -1);
        if (forceUpdate || mUpdateAll) {
            gdi::bitBlt(destHdc, 0, 0, mWidth, mHeight, mHdc, 0, 0, gdi::SRCCOPY);
            return;
        }
        const gdi::Rect& u = mUpdateRect;
        gdi::bitBlt(destHdc, u.left, u.top, u.right - u.left, u.bottom - u.top, mHdc, u.left, u.top, gdi::SRCCOPY);
    });
}

void Painter::optimizeDrawingRectangle(qint16& destx, qint16& desty, qint16& width, qint16& height, qint16& srcX,
                                       qint16& srcY)
{
    Frame f(context(), kModule, "optimizeDrawingRectangle",
            {{"destx", destx}, {"desty", desty}, {"width", width}, {"height", height}, {"srcX", srcX}, {"srcY", srcY}},
            this);
    f.run([&] {
        const qint16 oldDestX = destx;
        const qint16 oldDestY = desty;
        srcX = 0;
        srcY = 0;
        if (mUpdateAll)
            return;
        if (!inUpdateRect(destx, desty, width, height) || width <= 0 || height <= 0) {
            width = 0;
            height = 0;
            return;
        }
        srcX = int16::sub(destx, oldDestX);
        srcY = int16::sub(desty, oldDestY);
    });
}

bool Painter::inUpdateRect(qint16& x, qint16& y, qint16& width, qint16& height)
{
    Frame f(context(), kModule, "inUpdateRect", {{"x", x}, {"y", y}, {"width", width}, {"height", height}}, this);
    bool result = false;
    f.run([&] {
        // Only the left and top edges decide; the clip takes all four.
        if (int16::add(x, width) > mUpdateRect.left && int16::add(y, height) > mUpdateRect.top) {
            result = true;
            UpdateToSmallestRegion(x, y, width, height);
        }
    });
    return result;
}

void Painter::UpdateToSmallestRegion(qint16& x, qint16& y, qint16& width, qint16& height)
{
    Frame f(context(), kModule, "UpdateToSmallestRegion", {{"x", x}, {"y", y}, {"width", width}, {"height", height}},
            this);
    f.run([&] {
        const gdi::Rect& u = mUpdateRect;
        const qint16 deltaX = int16::narrow(qint64(x) - u.left);
        const qint16 deltaY = int16::narrow(qint64(y) - u.top);
        if (deltaX < 0) {
            x = int16::narrow(u.left);
            width = int16::add(width, deltaX);
        }
        if (deltaY < 0) {
            y = int16::narrow(u.top);
            height = int16::add(height, deltaY);
        }
        if (int16::add(x, width) > u.right)
            width = int16::narrow(qint64(u.right) - x);
        if (int16::add(y, height) > u.bottom)
            height = int16::narrow(qint64(u.bottom) - y);
    });
}

gdi::Handle Painter::backbuffer() const { return mBackbuffer; }

void Painter::release(gdi::Handle& dc, gdi::Handle oldHandle, gdi::Handle replacement)
{
    if (dc != 0) {
        gdi::deleteObject(gdi::selectObject(dc, oldHandle));
        gdi::deleteDC(dc);
    }
    dc = replacement;
}

void Painter::setBackbuffer(gdi::Handle hdc)
{
    Frame f(context(), kModule, "backbuffer", {{"hdc", hdc}}, this);
    f.run([&] { release(mBackbuffer, mBackbufferOldHandle, hdc); });
}

void Painter::setBackground(gdi::Handle hdc)
{
    Frame f(context(), kModule, "background", {{"hdc", hdc}}, this);
    f.run([&] { release(mBackground, mBackgroundOldHandle, hdc); });
}

void Painter::GetDelta(qint16& deltaX, qint16& deltaY, qint16 destWidth, qint16 destHeight, qint16 srcWidth,
                       qint16 srcHeight)
{
    Frame f(context(), kModule, "GetDelta",
            {{"destWidth", destWidth}, {"destHeight", destHeight}, {"srcWidth", srcWidth}, {"srcHeight", srcHeight}},
            this);
    f.run([&] {
        deltaX = halfOf(int16::sub(destWidth, srcWidth));
        deltaY = halfOf(int16::sub(destHeight, srcHeight));
    });
}

void Painter::GetWindowExtents(forms::Hwnd hWnd, qint32& width, qint32& height)
{
    Frame f(context(), kModule, "GetWindowExtents", {{"hWnd", hWnd}}, this);
    f.run([&] {
        // An unknown window has no extent.
        const forms::WindowRect rect = forms::getWindowRect(hWnd).value_or(forms::WindowRect{});
        width = rect.right - rect.left;
        height = rect.bottom - rect.top;
    });
}

void Painter::dumpModuleVariables(DumpVariables& d) const
{
    d(QStringLiteral("mWidth"), mWidth);
    d(QStringLiteral("mHeight"), mHeight);
    d(QStringLiteral("mUpdateRect.left"), mUpdateRect.left);
    d(QStringLiteral("mUpdateRect.top"), mUpdateRect.top);
    d(QStringLiteral("mUpdateRect.right"), mUpdateRect.right);
    d(QStringLiteral("mUpdateRect.bottom"), mUpdateRect.bottom);
    d(QStringLiteral("mUpdateAll"), mUpdateAll);
    d(QStringLiteral("mBackbuffer"), mBackbuffer);
    d(QStringLiteral("mBackbufferOldHandle"), mBackbufferOldHandle);
    d(QStringLiteral("mBackground"), mBackground);
    d(QStringLiteral("mBackgroundOldHandle"), mBackgroundOldHandle);
    d(QStringLiteral("mHdc"), mHdc);
}

}  // namespace quillo::toolbar

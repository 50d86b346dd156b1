#pragma once
// Painter: composes the face of one full-size toolbar window off screen and
// puts it on the window in one copy. It keeps two memory device contexts of
// the window's size: the back buffer, into which icons, borders and the
// advertisement are painted, and the background, the clean bar as Word drew
// it, from which a button's rectangle is restored when its icon is repainted
// with the background erased. The clean bar is shared with the other
// toolbar windows of its size through the one-entry cache of
// ToolbarUtilities (cachedBuffer).
//
//     Painter painter;                                  // one per toolbar window
//     const gdi::Handle hdc = forms::getDC(bar);
//     if (forced || painter.NeedRepaint(doc, bar))
//         painter.Initialize(doc, bar, hdc);
//     painter.PaintIconTransparently(icon, 0, 0, 23, 22, 16, 16, 0, false);
//     painter.BltBuffer(hdc, false);
//     forms::releaseDC(bar, hdc);
//
// Positions and sizes are 16-bit pixels from the window's top-left corner; a
// sum or difference beyond −32768 … 32767 is the overflow error (6) for the
// error-trapping frame. Nothing handed in (a window's context, a
// destination, a picture's context, an icon bitmap) is freed here. No
// result of a drawing call is tested: a context or bitmap that could not be
// made draws nothing, and so does painting into the back buffer before
// Initialize.
#include "common/errortrap/rirProtector.h"
#include "platform/forms/WindowHandles.h"
#include "platform/graphics/Gdi.h"

#include <QtGlobal>

namespace quillo::toolbar {

class Painter : public ModuleVariables {
public:
    Painter();
    ~Painter() override;
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    // Whether the buffers must be rebuilt: the window's width or height
    // differs from the buffers'. With Word 2000 always false while the
    // foreground window is not `activeDocHwnd` (the rebuild waits for a
    // later paint).
    bool NeedRepaint(forms::Hwnd activeDocHwnd, forms::Hwnd hWnd);
    // Rebuilds both buffers at the window's size. `hdc` is a context of the
    // window holding what it shows. A cached clean bar of that size is
    // copied; without one, up to Word 2002 the bar is captured from the
    // window after bringing the document window to the front and having the
    // toolbar window paint itself, and from Word 2003 on the window prints
    // itself (WM_PRINT) into a new buffer, which the cache keeps.
    void Initialize(forms::Hwnd activeDocHwnd, forms::Hwnd hWnd, gdi::Handle hdc);
    // A picture held in the context `handle` (srcWidth × srcHeight), centred
    // in the destination rectangle, into the back buffer; its area becomes
    // the update rectangle (the whole destination when erasing). Copied to
    // `destHdc` when that is not 0.
    void PaintDCTransparently(gdi::Handle handle, qint16 destx, qint16 desty, qint16 destWidth, qint16 destHeight,
                              qint16 srcWidth, qint16 srcHeight, gdi::Handle destHdc, bool forceEraseBackground);
    // An icon bitmap centred in the destination rectangle, straight into
    // `destHdc`, or into the back buffer when that is 0; nothing is copied
    // to the window afterwards. The bitmap stays its owner's.
    void PaintIconTransparently(gdi::Handle handle, qint16 destx, qint16 desty, qint16 destWidth, qint16 destHeight,
                                qint16 srcWidth, qint16 srcHeight, gdi::Handle destHdc, bool forceEraseBackground);
    void PaintIconTransparentlyImpl(gdi::Handle srcHandle, qint16 destx, qint16 desty, qint16 destWidth,
                                    qint16 destHeight, qint16 srcWidth, qint16 srcHeight, gdi::Handle destHdc,
                                    bool forceEraseBackground);
    // The frame onto the window: the whole back buffer when forced or after
    // Initialize, else the update rectangle.
    void BltBuffer(gdi::Handle destHdc, bool forceUpdate);
    gdi::Handle backbuffer() const;

    // ---- The painter's own steps (open for the tests of its clipping and
    // buffer handling; the rest of the library uses the ones above).

    // destDC receives a new context holding a copy of srcDC's area of the
    // painter's size; the answer is the object its bitmap replaced.
    gdi::Handle CopyDC(gdi::Handle& destDC, gdi::Handle srcDC);
    // The window draws itself into `cachedBuffer` (WM_PRINT, flags 14).
    void PaintToolbarBackground(forms::Hwnd hWnd, gdi::Handle cachedBuffer);
    // The picture of `picDC` centred and transparent in the destination
    // rectangle of `destHdc`: over what is there, clipped to the update
    // rectangle unless the whole frame is due; or, erasing, over the
    // background's copy of the whole rectangle.
    void PaintIconImpl(gdi::Handle picDC, qint16 destx, qint16 desty, qint16 destWidth, qint16 destHeight,
                       qint16 srcWidth, qint16 srcHeight, gdi::Handle destHdc, bool needToEraseBackground);
    // Clips a picture's rectangle to the update rectangle; srcX and srcY the
    // clipped part's offset inside the picture. Nothing left to draw leaves
    // width and height 0.
    void optimizeDrawingRectangle(qint16& destx, qint16& desty, qint16& width, qint16& height, qint16& srcX,
                                  qint16& srcY);
    // True, and the rectangle clipped, when it reaches past the update
    // rectangle's left and top edges; false and unchanged otherwise.
    bool inUpdateRect(qint16& x, qint16& y, qint16& width, qint16& height);
    void UpdateToSmallestRegion(qint16& x, qint16& y, qint16& width, qint16& height);
    // Each setter frees the buffer it replaces (its old object selected
    // back, the buffer's bitmap deleted, then the context); the old-handle
    // fields are the caller's to set.
    void setBackbuffer(gdi::Handle hdc);
    void setBackground(gdi::Handle hdc);
    // (dest − src) / 2 across and down, an exact half to the even neighbour.
    void GetDelta(qint16& deltaX, qint16& deltaY, qint16 destWidth, qint16 destHeight, qint16 srcWidth,
                  qint16 srcHeight);
    void GetWindowExtents(forms::Hwnd hWnd, qint32& width, qint32& height);

    // The rectangle PaintDCTransparently changed last and whether the whole
    // frame is due, for the tests.
    gdi::Rect updateRect() const { return mUpdateRect; }
    bool updateAll() const { return mUpdateAll; }

    void dumpModuleVariables(DumpVariables& d) const override;

private:
    void release(gdi::Handle& dc, gdi::Handle oldHandle, gdi::Handle replacement);

    qint32 mWidth = 0;
    qint32 mHeight = 0;
    gdi::Rect mUpdateRect;
    bool mUpdateAll = false;
    gdi::Handle mBackbuffer = 0;
    gdi::Handle mBackbufferOldHandle = 0;
    gdi::Handle mBackground = 0;
    gdi::Handle mBackgroundOldHandle = 0;
    gdi::Handle mHdc = 0;
};

}  // namespace quillo::toolbar

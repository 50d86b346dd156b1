#pragma once
// Device contexts of windows, by handle, as code that draws on windows
// through GDI expects. GUI thread only. gdi::getDC and gdi::releaseDC answer
// for the program's windows through these too.
//
//     const gdi::Handle hdc = forms::getDC(hwnd);
//     gdi::drawEdge(hdc, {0, 0, 23, 22}, gdi::EDGE_RAISED, gdi::BF_RECT);
//     forms::releaseDC(hwnd, hdc);          // the window shows the edge now
//
// A window's context holds the window's surface: a 32-bit picture of its
// client area, made on the window's first getDC and resized with it, which
// is what the window shows from then on (opaque: the fourth byte is not
// read). It plays the window's pixels as Windows keeps them:
// - the widget's own painting lands in it whenever a WM_PAINT reaches the
//   widget's own handling (the end of its subclass chain); a WM_PAINT that a
//   subclass procedure stops leaves it as it was;
// - what is drawn through a context lands in it and shows without a
//   WM_PAINT: whenever Qt paints the window, the window shows its surface;
// - its WM_PAINT runs outside Qt's paints: queued after the window was
//   resized or shown anew (once, as Windows queues it), and at once when it
//   is sent WM_PAINT by number; the widget's own update() requests show the
//   surface as it is;
// - releasing a context repaints the window from the surface alone.
// Copying from a window's context reads what was drawn last. A window that
// was never asked for a context paints as before, through its chain.
//
// Two messages have their Windows meaning when sent by number
// (WindowMessages.h): WM_PAINT repaints the window at once through its
// chain, and WM_PRINT (wParam a device context, lParam the PRF_ flags) draws
// the widget's own face into the context's bitmap at (0, 0), its background
// first with PRF_ERASEBKGND and its child widgets only with PRF_CHILDREN,
// without running its WM_PAINT handling.
#include "platform/forms/WindowHandles.h"
#include "platform/graphics/Gdi.h"

#include <QtGlobal>

namespace quillo::forms {

// The flags of WM_PRINT.
constexpr qint32 PRF_CHECKVISIBLE = 0x1, PRF_NONCLIENT = 0x2, PRF_CLIENT = 0x4, PRF_ERASEBKGND = 0x8,
                 PRF_CHILDREN = 0x10, PRF_OWNED = 0x20;

// A device context of the window's surface (of the desktop's, for the
// desktop window); 0 for an unknown window or one of no size.
gdi::Handle getDC(Hwnd hwnd);
// Lets go of a context from getDC and repaints the window from its surface,
// without running its WM_PAINT handling. False for a context not from getDC.
bool releaseDC(Hwnd hwnd, gdi::Handle hdc);

// The device context of a paint and its end: as getDC and releaseDC, and the
// end counts the window as painted (it runs its WM_PAINT again only when
// next resized, shown or sent WM_PAINT).
gdi::Handle beginPaint(Hwnd hwnd);
bool endPaint(Hwnd hwnd, gdi::Handle hdc);

}  // namespace quillo::forms

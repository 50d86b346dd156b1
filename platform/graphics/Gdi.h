#pragma once
// Drawing targets named by 32-bit handles: what GDI's device contexts,
// bitmaps and regions were to the code that passes them around as numbers.
//
//     const Handle dc = createCompatibleDC();
//     const Handle old = selectObject(dc, createCompatibleBitmap(dc, 16, 16));
//     fillRect(dc, 0, 0, 16, 16, 0x00FF0000);      // pure blue
//     deleteObject(selectObject(dc, old));         // the kept bitmap back in, ours out
//     deleteDC(dc);
//
// A colour bitmap is a block of 32-bit pixels in the byte order blue, green,
// red and a fourth byte (QImage::Format_ARGB32 on a little-endian machine).
// A monochrome bitmap holds one bit per pixel, 0 black and 1 white. A device
// context is a drawing target with exactly one bitmap selected into it: a
// new one holds the shared stock bitmap (1 × 1 monochrome), and selecting
// another bitmap displaces it. `bitBlt` copies between the bitmaps of two
// device contexts. Handles are never reused within a run, and every call is
// safe from any thread.
//
// Colours are Windows colour values, 0x00BBGGRR: pure blue is 0x00FF0000.
// Comparing a pixel with a colour looks at red, green and blue only, never
// at the fourth byte: Qt reads a GIF's transparent index as blue with a
// fourth byte 0 (QRgb 0x000000FF), an opaque blue pixel is 0xFF0000FF, and
// both are the colour 0x00FF0000. Pixels written from a colour value get the
// fourth byte 0xFF.
#include <QImage>
#include <QRegion>
#include <QSize>
#include <QtGlobal>

#include <optional>

namespace quillo::gdi {

using Handle = qint32;
// A Windows colour value, 0x00BBGGRR.
using ColorRef = quint32;

// The answer of the colour calls that fail, and of `getPixel` outside the
// bitmap.
constexpr ColorRef CLR_INVALID = 0xFFFFFFFF;

// Raster operations as BitBlt takes them (a ternary ROP3 code).
constexpr qint32 SRCCOPY = 0x00CC0020;
constexpr qint32 SRCPAINT = 0x00EE0086;
constexpr qint32 SRCAND = 0x008800C6;
constexpr qint32 SRCINVERT = 0x00660046;
constexpr qint32 NOTSRCCOPY = 0x00330008;
constexpr qint32 BLACKNESS = 0x00000042;
constexpr qint32 WHITENESS = 0x00FF0062;

// The one helper between colour values and pixels: the colour of a pixel
// (its fourth byte dropped) and the opaque pixel of a colour.
ColorRef colorOf(QRgb pixel);
QRgb pixelOf(ColorRef color);

// ---- Device contexts ----------------------------------------------------

// A new memory device context holding the stock bitmap, with a white
// background colour and black text colour. `compatibleWith` is accepted for
// the callers that pass one; every memory context is alike here.
Handle createCompatibleDC(Handle compatibleWith = 0);
// Deletes a device context; the bitmap selected into it stays alive on its
// own and can be selected elsewhere.
bool deleteDC(Handle hdc);

// The background colour of a context (what colour-to-monochrome copies take
// for white, and monochrome-to-colour copies paint a 1 with) and its text
// colour (what a 0 of a monochrome source becomes). The setters answer the
// colour before, CLR_INVALID for an unknown context.
ColorRef setBkColor(Handle hdc, ColorRef color);
ColorRef getBkColor(Handle hdc);
ColorRef setTextColor(Handle hdc, ColorRef color);
ColorRef getTextColor(Handle hdc);

// ---- Bitmaps ------------------------------------------------------------

// A bottom-up 32-bit bitmap (the first row in memory is the picture's bottom
// row) of width × height pixels, zero-filled. `bits` receives the start of its
// pixel memory, which lives as long as the bitmap. Returns 0 (and nullptr in
// `bits`) when the size is not positive or the memory cannot be had.
Handle createDIBSection(Handle hdc, qint32 width, qint32 height, uchar** bits);
// A top-down bitmap holding a copy of a picture: the handle of a picture
// object. Returns 0 for a null image.
Handle createBitmap(const QImage& picture);
// A new zero-filled bitmap, as CreateBitmap without initial bits: with one
// plane and one bit per pixel a monochrome bitmap (all black), with 32 bits a
// colour bitmap (all zero). Other depths and sizes that are not positive
// give 0.
Handle createBitmap(qint32 width, qint32 height, qint32 planes, qint32 bitsPerPixel);
// A zero-filled 32-bit colour bitmap of width × height, whatever the context
// holds. (Windows makes a monochrome bitmap for a context that still holds
// its stock bitmap; no caller here asks for that.) 0 for an unknown context.
Handle createCompatibleBitmap(Handle hdc, qint32 width, qint32 height);
// Deletes a bitmap or a region. A bitmap selected into a device context is
// refused (false). The stock bitmap answers true and stays.
bool deleteObject(Handle object);

// Selects a bitmap into a device context and returns the bitmap it displaces
// (the stock bitmap the first time). Returns 0 and changes nothing when either
// handle is unknown (0 included) or the bitmap is selected into another
// device context. The stock bitmap may sit in any number of contexts.
Handle selectObject(Handle hdc, Handle hbmp);
// The bitmap selected into a device context; 0 for an unknown context.
Handle currentBitmap(Handle hdc);
// The shared 1 × 1 monochrome bitmap every new context holds.
Handle stockBitmap();

// Width and height of a bitmap; nothing for an unknown handle.
std::optional<QSize> bitmapSize(Handle hbmp);
// Bits per pixel of a bitmap: 1 or 32; 0 for an unknown handle.
int bitmapDepth(Handle hbmp);

// ---- Drawing ------------------------------------------------------------

// Copies width × height pixels from (srcX, srcY) of `src` to (x, y) of `dest`,
// combining them by the raster operation. Both bitmaps clip: only pixels
// that lie inside both are written. Negative widths or heights copy nothing.
// Returns false when either device context is missing.
//
// Across depths the source is converted first, as GDI does:
// - colour to monochrome: 1 (white) where the source pixel's red, green and
//   blue equal the source context's background colour, 0 elsewhere;
// - monochrome to colour: 1 becomes the destination context's background
//   colour and 0 its text colour;
// - monochrome to monochrome works on the bits.
bool bitBlt(Handle dest, int x, int y, int width, int height, Handle src, int srcX, int srcY, qint32 rop);

// Fills left ≤ x < right, top ≤ y < bottom of the context's bitmap with a
// solid colour, clipped to the bitmap. On a monochrome bitmap a colour is
// white when red + green + blue reach half of their sum's range.
bool fillRect(Handle hdc, int left, int top, int right, int bottom, ColorRef color);
// The colour of one pixel: 0x00FFFFFF or 0 on a monochrome bitmap;
// CLR_INVALID outside the bitmap or for an unknown context.
ColorRef getPixel(Handle hdc, int x, int y);

// System colours, by their Windows indices, taken from the application's
// palette (the default palette without an application). Other indices
// give 0.
constexpr int COLOR_MENU = 4;
constexpr int COLOR_BTNSHADOW = 16;     // the inner dark line of a raised edge
constexpr int COLOR_BTNHIGHLIGHT = 20;  // the inner light line of a raised edge
constexpr int COLOR_3DDKSHADOW = 21;    // the outer dark line of a raised edge
constexpr int COLOR_3DLIGHT = 22;       // the outer light line of a raised edge
ColorRef getSysColor(int index);

// A rectangle as RECT holds it: right and bottom excluded.
struct Rect {
    qint32 left = 0;
    qint32 top = 0;
    qint32 right = 0;
    qint32 bottom = 0;
};

// Edge parts and the edges made of them, and the sides DrawEdge draws.
constexpr quint32 BDR_RAISEDOUTER = 0x1;
constexpr quint32 BDR_SUNKENOUTER = 0x2;
constexpr quint32 BDR_RAISEDINNER = 0x4;
constexpr quint32 BDR_SUNKENINNER = 0x8;
constexpr quint32 EDGE_RAISED = BDR_RAISEDOUTER | BDR_RAISEDINNER;  // 5
constexpr quint32 EDGE_SUNKEN = BDR_SUNKENOUTER | BDR_SUNKENINNER;  // 10
constexpr quint32 BF_LEFT = 0x1;
constexpr quint32 BF_TOP = 0x2;
constexpr quint32 BF_RIGHT = 0x4;
constexpr quint32 BF_BOTTOM = 0x8;
constexpr quint32 BF_RECT = BF_LEFT | BF_TOP | BF_RIGHT | BF_BOTTOM;  // 15

// Draws a three-dimensional edge of one or two one-pixel rings along the
// sides `flags` names: the outer ring on the rectangle's border (its right
// and bottom lines on right − 1 and bottom − 1), the inner ring one pixel in.
// A raised outer ring is light (COLOR_3DLIGHT) on the left and top and dark
// shadow (COLOR_3DDKSHADOW) on the right and bottom; a raised inner ring
// highlight and shadow (COLOR_BTNHIGHLIGHT, COLOR_BTNSHADOW); a sunken outer
// ring shadow and highlight; a sunken inner ring dark shadow and light. The
// left and top lines are drawn first, so the bottom-left and top-right
// corners take the right and bottom colours. Edge 0 draws nothing; the
// inside is never touched.
bool drawEdge(Handle hdc, const Rect& rc, quint32 edge, quint32 flags);

// ---- Regions ------------------------------------------------------------

// Answers of the region calls.
constexpr int RGN_ERROR = 0;
constexpr int NULLREGION = 1;
constexpr int SIMPLEREGION = 2;
constexpr int COMPLEXREGION = 3;
// The combination CombineRgn is asked for; union is the one in use.
constexpr int RGN_OR = 2;

// A rectangular region, right and bottom excluded (empty when they do not
// exceed left and top). Delete it with deleteObject.
Handle createRectRgn(int left, int top, int right, int bottom);
// dest = a OR b; answers the kind of region dest now is, RGN_ERROR for an
// unknown handle or another combination.
int combineRgn(Handle dest, Handle a, Handle b, int mode);
// The area of a region, for tests and for drawing; nothing for an unknown
// handle.
std::optional<QRegion> regionOf(Handle hrgn);

// ---- The screen ---------------------------------------------------------

// The desktop window and its device context: a screen-compatible context
// whose compatible bitmaps are colour. Release it with releaseDC. The
// contexts of the program's own windows come from the window layer
// (platform/forms/WindowSurfaces.h), which hands them in here once the
// first window has a handle; until then getDC of any other window gives 0.
Handle getDesktopWindow();
Handle getDC(Handle hwnd);
bool releaseDC(Handle hwnd, Handle hdc);

// Where the contexts of windows come from: `get` answers a context of a
// window (0 for an unknown one); `released` runs after a context of that
// window was released. Set by the window layer.
struct WindowContexts {
    Handle (*get)(Handle hwnd) = nullptr;
    void (*released)(Handle hwnd) = nullptr;
};
void setWindowContexts(WindowContexts source);

// A context to release with releaseDC whose selected bitmap is `surface`, a
// window's picture, which stays its window's: releasing the context leaves
// it alive, and any number of such contexts may hold it at once. 0 for an
// unknown bitmap.
Handle createWindowDC(Handle surface);

// Writes an image into a bitmap, or into the bitmap selected into a context,
// with its top-left corner at (x, y), clipped to the bitmap; the pixels are
// written opaque (fourth byte 0xFF). False for an unknown handle.
bool drawImage(Handle hbmpOrHdc, int x, int y, const QImage& image);

// The screen's twips per pixel across and down: 1440 ÷ the primary screen's
// logical dots per inch, the exact quotient (15 at 96, 12 at 120); 0 without
// a screen. Tests set their own figures and go back to the screen's with
// resetTwipsPerPixel().
double twipsPerPixelX();
double twipsPerPixelY();
void setTwipsPerPixel(double across, double down);
void resetTwipsPerPixel();

// ---- Counting -----------------------------------------------------------

// How many device contexts, bitmaps (the stock bitmap not counted) and
// regions are alive, so that tests can hold code to freeing what it made.
struct LiveObjects {
    int contexts = 0;
    int bitmaps = 0;
    int regions = 0;
    bool operator==(const LiveObjects&) const = default;
};
LiveObjects liveObjects();

// A top-down copy of a bitmap, or of the bitmap selected into a device
// context, as an image (Format_ARGB32, a monochrome bitmap as opaque black
// and white); a null image for an unknown handle.
QImage toImage(Handle hbmpOrHdc);

// The video-drawing handles that a bitmap can keep open; nothing draws
// through them.
Handle drawDibOpen();
bool drawDibClose(Handle hdd);

}  // namespace quillo::gdi

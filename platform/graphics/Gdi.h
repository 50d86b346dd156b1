#pragma once
// Drawing targets named by 32-bit handles: what GDI's device contexts and
// bitmaps were to the code that passes them around as numbers.
//
// A bitmap is a block of 32-bit pixels in the byte order blue, green, red and
// a fourth byte (QImage::Format_ARGB32 on a little-endian machine). A device
// context is a drawing target that has at most one bitmap selected into it;
// `bitBlt` copies between the bitmaps of two device contexts. Handles are
// never reused within a run, and every call is safe from any thread.
#include <QImage>
#include <QSize>
#include <QtGlobal>

#include <optional>

namespace quillo::gdi {

using Handle = qint32;

// Raster operations as BitBlt takes them (a ternary ROP3 code).
constexpr qint32 SRCCOPY = 0x00CC0020;
constexpr qint32 SRCPAINT = 0x00EE0086;
constexpr qint32 SRCAND = 0x008800C6;
constexpr qint32 SRCINVERT = 0x00660046;
constexpr qint32 NOTSRCCOPY = 0x00330008;
constexpr qint32 BLACKNESS = 0x00000042;
constexpr qint32 WHITENESS = 0x00FF0062;

// A new memory device context with no bitmap selected. `compatibleWith` is
// accepted for the callers that pass one; every target here is 32 bits deep.
Handle createCompatibleDC(Handle compatibleWith = 0);
// Deletes a device context; its selected bitmap stays alive on its own.
bool deleteDC(Handle hdc);

// A bottom-up 32-bit bitmap (the first row in memory is the picture's bottom
// row) of width × height pixels, zero-filled. `bits` receives the start of its
// pixel memory, which lives as long as the bitmap. Returns 0 (and nullptr in
// `bits`) when the size is not positive or the memory cannot be had.
Handle createDIBSection(Handle hdc, qint32 width, qint32 height, uchar** bits);
// A top-down bitmap holding a copy of a picture: the handle of a picture
// object. Returns 0 for a null image.
Handle createBitmap(const QImage& picture);
// Deletes a bitmap. Fails (false) while it is selected into a device context.
bool deleteObject(Handle hbmp);

// Selects a bitmap into a device context and returns the bitmap that was
// selected before (0 for none). Returns 0 and changes nothing when either
// handle is unknown or the bitmap is selected into another device context.
Handle selectObject(Handle hdc, Handle hbmp);
// The bitmap selected into a device context; 0 for none.
Handle currentBitmap(Handle hdc);

// Width and height of a bitmap; nothing for an unknown handle.
std::optional<QSize> bitmapSize(Handle hbmp);

// Copies width × height pixels from (srcX, srcY) of `src` to (x, y) of `dest`,
// combining them by the raster operation. Both bitmaps clip: only pixels
// that lie inside both are written. Negative widths or heights copy nothing.
// Returns false when either device context or its bitmap is missing.
bool bitBlt(Handle dest, int x, int y, int width, int height, Handle src, int srcX, int srcY, qint32 rop);

// A top-down copy of a bitmap, or of the bitmap selected into a device
// context, as an image (Format_ARGB32); a null image for an unknown handle.
QImage toImage(Handle hbmpOrHdc);

// The video-drawing handles that a bitmap can keep open; nothing draws
// through them.
Handle drawDibOpen();
bool drawDibClose(Handle hdd);

}  // namespace quillo::gdi

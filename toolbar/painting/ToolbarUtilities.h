#pragma once
// ToolbarUtilities, drawing part: the toolbar library's drawing primitives,
// free procedures without state. A picture's HIMETRIC size in screen pixels,
// a bitmap compatible with the screen, filling a device context with one
// colour, a transparent copy that leaves the toolbar's transparent colour
// (pure blue, PictureRules.h) transparent, and a copy of a picture whose
// pure-blue pixels take the menu colour.
//
//     const qint16 w = int16::narrow(ToolbarUtilities::HM2PixX(picture->himetricWidth()));
//     ToolbarUtilities::TransparentBlt(buffer, left, top, w, h, pictureDC, 0, 0);
//
// Every procedure runs in the error-trapping frame of the toolbar library;
// the results of the drawing calls are not tested (a failed call leaves the
// drawing incomplete and reports nothing).
#include "platform/graphics/Gdi.h"
#include "platform/graphics/Picture.h"

#include <QtGlobal>

#include <memory>

namespace quillo::toolbar::ToolbarUtilities {

// A HIMETRIC length in pixels across and down, at the screen's twips per
// pixel (PictureRules.h gives the rounding). No twips per pixel raises
// division by zero (11) through the frame, which then answers 0.
qint32 HM2PixX(qint32 value);
qint32 HM2PixY(qint32 value);

// A new colour bitmap of width × height compatible with the screen; the
// caller deletes it or hands it to a picture that owns it.
gdi::Handle CreateDesktopCompatibleBitmap(qint16 width, qint16 height);

// Fills (0, 0) to (width, height), right and bottom excluded, with `color`.
void FillDcWithColor(gdi::Handle hdc, gdi::ColorRef color, qint16 width, qint16 height);

// A new picture of `src`'s pixel size in which every pure-blue pixel of
// `src` has the menu colour (getSysColor(COLOR_MENU)) and every other pixel
// is `src`'s own. `src` stays usable. Overflow (6) for a picture over 32767
// pixels wide or high.
std::shared_ptr<Picture> ReplaceBackgroundWithMenuColor(const std::shared_ptr<Picture>& src);

// Copies the width × height block at (srcX, srcY) of `srcDC` to (dstx, dsty)
// of `dstDC`, leaving the destination as it was under every source pixel of
// the transparent colour. It builds two monochrome masks and two colour
// blocks afresh on every call, writes the destination once, by the last
// copy, frees all it made and gives `srcDC` its background colour back.
// Overflow (6) when srcX + width − 1 or srcY + height − 1 leaves 16 bits.
void TransparentBlt(gdi::Handle dstDC, qint16 dstx, qint16 dsty, qint16 width, qint16 height, gdi::Handle srcDC,
                    qint16 srcX, qint16 srcY);

}  // namespace quillo::toolbar::ToolbarUtilities

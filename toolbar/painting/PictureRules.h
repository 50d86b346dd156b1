#pragma once
// Two rules every picture of the toolbar follows: the transparent colour and
// the conversion of an OLE picture's HIMETRIC size to screen pixels. The
// toolbar utilities and the picture converter both use them from here.
//
//     pixelsFromHimetric(423, 15.0)   // 16: 423 HIMETRIC are 240 twips, 16 pixels at 15 twips each
#include "platform/graphics/Gdi.h"

#include <QtGlobal>

namespace quillo::toolbar {

// Pure blue, red 0, green 0, blue 255, with no tolerance (blue 254 is
// opaque): the toolbar's pictures paint their transparent areas in it.
constexpr gdi::ColorRef kTransparentColor = 0x00FF0000;

// A HIMETRIC length (hundredths of a millimetre) in pixels of `twipsPerPixel`
// twips: first MulDiv(value, 1440, 2540), the 64-bit product divided and
// rounded to the nearest whole number (halves away from zero, as MulDiv does;
// with these factors no half occurs), then the twips divided in double
// precision by the twips per pixel and rounded to the nearest whole number,
// an exact half to the even neighbour: at 12 twips per pixel 32 HIMETRIC
// (18 twips, 1.5 pixels) and 53 HIMETRIC (30 twips, 2.5 pixels) both give 2.
// No twips per pixel (0 or not a number) raises division by zero (11), a
// result beyond 32 bits overflow (6).
qint32 pixelsFromHimetric(qint32 value, double twipsPerPixel);

}  // namespace quillo::toolbar

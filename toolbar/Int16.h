#pragma once
// The toolbar's 16-bit signed arithmetic: positions and sizes in pixels are
// 16-bit signed numbers throughout the toolbar and its advertisements, and a
// sum, difference or narrowing that leaves −32768 to 32767 raises the
// overflow error (6) instead of wrapping:
//
//     const qint16 right = int16::add(srcX, int16::sub(width, 1));  // srcX + width − 1
//     const qint16 w = int16::narrow(HM2PixX(picture->himetricWidth()));
//
// Every 16-bit step of the library goes through these, never a plain cast.
#include <QtGlobal>

namespace quillo::toolbar::int16 {

// The value as a 16-bit signed number; Error::overflow outside the range.
qint16 narrow(qint64 value);
// a + b and a − b in 16-bit signed arithmetic; Error::overflow when the
// result leaves the range.
qint16 add(qint16 a, qint16 b);
qint16 sub(qint16 a, qint16 b);

}  // namespace quillo::toolbar::int16

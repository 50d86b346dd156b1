#include "toolbar/painting/PictureRules.h"

#include "platform/automation/Error.h"

#include <cmath>
#include <limits>

namespace quillo::toolbar {

qint32 pixelsFromHimetric(qint32 value, double twipsPerPixel)
{
    constexpr qint64 kTwipsPerInch = 1440;
    constexpr qint64 kHimetricPerInch = 2540;
    const qint64 product = qint64(value) * kTwipsPerInch;
    const qint64 half = kHimetricPerInch / 2;
    const qint64 twips = product >= 0 ? (product + half) / kHimetricPerInch : -((-product + half) / kHimetricPerInch);
    if (twipsPerPixel == 0 || std::isnan(twipsPerPixel))
        throw Error::divisionByZero();
    // nearbyint rounds in the default mode: to nearest, halves to even.
    const double pixels = std::nearbyint(double(twips) / twipsPerPixel);
    if (!(pixels >= std::numeric_limits<qint32>::min() && pixels <= std::numeric_limits<qint32>::max()))
        throw Error::overflow();
    return qint32(pixels);
}

}  // namespace quillo::toolbar

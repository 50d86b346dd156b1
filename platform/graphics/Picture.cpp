#include "platform/graphics/Picture.h"

#include <cmath>

namespace quillo {

namespace {

qint32 himetricOf(int pixels, double twipsPerPixel)
{
    return qint32(std::lround(double(pixels) * twipsPerPixel * 2540.0 / 1440.0));
}

}  // namespace

std::shared_ptr<Picture> Picture::fromBitmap(gdi::Handle hbmp)
{
    QImage image = gdi::toImage(hbmp);
    if (image.isNull() || !gdi::bitmapSize(hbmp))
        return nullptr;
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            row[x] |= 0xFF000000u;
    }
    auto picture = std::make_shared<Picture>(std::move(image), QByteArray(), QByteArray());
    picture->bitmap_ = hbmp;
    return picture;
}

Picture::~Picture()
{
    if (bitmap_ != 0)
        gdi::deleteObject(bitmap_);
}

gdi::Handle Picture::Handle() const
{
    if (bitmap_ == 0)
        bitmap_ = gdi::createBitmap(image_);
    return bitmap_;
}

qint32 Picture::himetricWidth() const { return himetricOf(width(), gdi::twipsPerPixelX()); }

qint32 Picture::himetricHeight() const { return himetricOf(height(), gdi::twipsPerPixelY()); }

}  // namespace quillo

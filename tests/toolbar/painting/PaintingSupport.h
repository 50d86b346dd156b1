#pragma once
// Fixtures for tests of drawing code: a memory device context holding a
// bitmap of its own, twips per pixel fixed for a test, pictures from images,
// and the colours a test reads.
//
//     test::TwipsPerPixel twips(15);
//     test::DrawingTarget target(16, 16, test::kWhite);
//     const gdi::LiveObjects before = gdi::liveObjects();
//     ... draw into target.dc ...
//     EXPECT_EQ(target.pixel(0, 0), test::kWhite);
//     EXPECT_EQ(gdi::liveObjects(), before);
#include "platform/graphics/Gdi.h"
#include "platform/graphics/Picture.h"

#include <QImage>

#include <memory>
#include <ostream>

namespace quillo::gdi {
inline void PrintTo(const LiveObjects& live, std::ostream* os)
{
    *os << "{contexts " << live.contexts << ", bitmaps " << live.bitmaps << ", regions " << live.regions << "}";
}
}  // namespace quillo::gdi

namespace quillo::test {

constexpr gdi::ColorRef kWhite = 0x00FFFFFF;
constexpr gdi::ColorRef kBlack = 0x00000000;
constexpr gdi::ColorRef kPureBlue = 0x00FF0000;
// Opaque pure blue, and pure blue as Qt reads a GIF's transparent index.
constexpr QRgb kBluePixel = 0xFF0000FF;
constexpr QRgb kGifTransparentPixel = 0x000000FF;
constexpr QRgb kBlue254Pixel = 0xFF0000FE;

// A memory device context with a bitmap of its own selected; both are freed
// with it, the stock bitmap selected back first.
class DrawingTarget {
public:
    explicit DrawingTarget(const QImage& picture)
        : dc(gdi::createCompatibleDC()), bmp(gdi::createBitmap(picture)), old_(gdi::selectObject(dc, bmp))
    {
    }
    DrawingTarget(int width, int height, gdi::ColorRef fill) : DrawingTarget(filled(width, height, fill)) {}
    ~DrawingTarget()
    {
        gdi::selectObject(dc, old_);
        gdi::deleteObject(bmp);
        gdi::deleteDC(dc);
    }
    DrawingTarget(const DrawingTarget&) = delete;
    DrawingTarget& operator=(const DrawingTarget&) = delete;

    static QImage filled(int width, int height, gdi::ColorRef colour)
    {
        QImage image(width, height, QImage::Format_ARGB32);
        image.fill(gdi::pixelOf(colour));
        return image;
    }
    gdi::ColorRef pixel(int x, int y) const { return gdi::getPixel(dc, x, y); }
    QImage image() const { return gdi::toImage(dc); }

    const gdi::Handle dc;
    const gdi::Handle bmp;

private:
    const gdi::Handle old_;
};

// The twips per pixel of the screen, fixed for the life of the object.
class TwipsPerPixel {
public:
    explicit TwipsPerPixel(double twips) { gdi::setTwipsPerPixel(twips, twips); }
    ~TwipsPerPixel() { gdi::resetTwipsPerPixel(); }
    TwipsPerPixel(const TwipsPerPixel&) = delete;
    TwipsPerPixel& operator=(const TwipsPerPixel&) = delete;
};

inline std::shared_ptr<Picture> pictureOf(const QImage& image)
{
    return std::make_shared<Picture>(image, QByteArray(), QByteArray("bmp"));
}

// The colours of every pixel of an image, row by row, fourth byte dropped.
inline QList<gdi::ColorRef> coloursOf(const QImage& image)
{
    QList<gdi::ColorRef> colours;
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x)
            colours << gdi::colorOf(argb.pixel(x, y));
    return colours;
}

// Whether a picture's own bitmap can still be selected and shows the
// picture's pixels: what "the picture still draws" means.
inline bool drawsAsBefore(const Picture& picture)
{
    const gdi::Handle dc = gdi::createCompatibleDC();
    const gdi::Handle old = gdi::selectObject(dc, picture.Handle());
    const bool selected = old != 0;
    const bool same = selected && coloursOf(gdi::toImage(dc)) == coloursOf(picture.image());
    gdi::selectObject(dc, old);
    gdi::deleteDC(dc);
    return same;
}

}  // namespace quillo::test

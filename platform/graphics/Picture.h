#pragma once
// A loaded picture as the automation layer passes it around: what an OLE
// picture object was. It holds the decoded image and the file data it came
// from; libraries load pictures from their resources
// (common/runtime/LoadImageFromResource.h) and the host window shows them on
// its ribbon buttons. For drawing code it lends a bitmap of its pixels and
// reports its size in HIMETRIC, as an OLE picture does:
//
//     const gdi::Handle dc = gdi::createCompatibleDC();
//     const gdi::Handle old = gdi::selectObject(dc, picture->Handle());
//     ...                                       // draw from dc
//     gdi::selectObject(dc, old);               // the bitmap stays the picture's
//     gdi::deleteDC(dc);
#include "platform/automation/Object.h"
#include "platform/automation/Variant.h"
#include "platform/graphics/Gdi.h"

#include <QByteArray>
#include <QImage>
#include <QString>

#include <memory>

namespace quillo {

class Picture : public Object, public TypeNamed {
public:
    Picture(QImage image, QByteArray fileData, QByteArray format)
        : image_(std::move(image)), data_(std::move(fileData)), format_(std::move(format))
    {
    }
    // A picture that takes over a bitmap: it holds the bitmap's pixels (every
    // one opaque, as bitmaps have no transparency) and deletes the bitmap
    // with itself. Nothing for an unknown handle.
    static std::shared_ptr<Picture> fromBitmap(gdi::Handle hbmp);
    ~Picture() override;
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    QString vbTypeName() const override { return QStringLiteral("Picture"); }

    const QImage& image() const { return image_; }
    int width() const { return image_.width(); }
    int height() const { return image_.height(); }
    // The file's bytes and its format: "gif", "jpeg" or "bmp"; empty for a
    // picture made from a bitmap.
    const QByteArray& data() const { return data_; }
    const QByteArray& format() const { return format_; }

    // The bitmap holding the picture's pixels, made on first use. It belongs
    // to the picture, which deletes it with itself: a user that selects it
    // into a device context selects it out again and never deletes it. While
    // it is selected into one context it cannot be selected into another.
    gdi::Handle Handle() const;

    // The picture's size in HIMETRIC (hundredths of a millimetre): pixels ×
    // the screen's twips per pixel × 2540 ÷ 1440, rounded to the nearest
    // whole number, so that converting back with the same twips per pixel
    // gives the pixel size again.
    qint32 himetricWidth() const;
    qint32 himetricHeight() const;

private:
    QImage image_;
    QByteArray data_;
    QByteArray format_;
    mutable gdi::Handle bitmap_ = 0;
};

}  // namespace quillo

#pragma once
// A loaded picture as the automation layer passes it around: the decoded
// image and the file data it came from. Libraries load pictures from their
// resources (common/runtime/LoadImageFromResource.h); the host window shows
// them on its ribbon buttons.
#include "platform/automation/Object.h"
#include "platform/automation/Variant.h"

#include <QByteArray>
#include <QImage>
#include <QString>

namespace quillo {

// A loaded picture: the decoded image and the file data it came from.
class Picture : public Object, public TypeNamed {
public:
    Picture(QImage image, QByteArray fileData, QByteArray format)
        : image_(std::move(image)), data_(std::move(fileData)), format_(std::move(format))
    {
    }
    QString vbTypeName() const override { return QStringLiteral("Picture"); }

    const QImage& image() const { return image_; }
    int width() const { return image_.width(); }
    int height() const { return image_.height(); }
    // The file's bytes and its format: "gif", "jpeg" or "bmp".
    const QByteArray& data() const { return data_; }
    const QByteArray& format() const { return format_; }

private:
    QImage image_;
    QByteArray data_;
    QByteArray format_;
};

}  // namespace quillo

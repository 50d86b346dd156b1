#pragma once
// Pictures from resources (module `LoadImageFromResource`).
//
// A library carries its pictures as whole GIF, JPEG or bitmap files among its
// resources of type "CUSTOM", numbered. Here a library's resources are the Qt
// resources under ":/<library>/CUSTOM/<number>": its own are those under its
// own name (the context's), another module's those under that module's name.
#include "platform/automation/LibraryContext.h"
#include "platform/automation/Object.h"
#include "platform/automation/Variant.h"

#include <QByteArray>
#include <QImage>
#include <QString>

#include <memory>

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

// The picture of resource `id`, from this library's own resources when
// `hModule` is empty, else from the module of that name. A resource this
// library does not have goes to the error-trapping layer (error 326);
// another module's missing resource, empty data and data that is no GIF,
// JPEG or bitmap give nothing. Every call makes a new picture.
std::shared_ptr<Picture> LoadResGifJpgBmp(LibraryContext& ctx, qint16 id, const QString& hModule = {});

// Fills bArr with the bytes of the module's resource `id`; leaves it as it
// was when the module has no such resource.
void LoadResDataFromModule(LibraryContext& ctx, const QString& hModule, qint16 id, Array<quint8>& bArr);

// The resource path of a module's picture.
QString customResourcePath(const QString& module, qint16 id);

}  // namespace quillo

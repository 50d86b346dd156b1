#include "common/runtime/LoadImageFromResource.h"

#include "common/errortrap/rirProtector.h"
#include "common/runtime/LanguageExtensions.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

// The pictures compiled into this library; a static library's resources
// must be registered by hand.
static void registerPictureResources() { Q_INIT_RESOURCE(pictures); }

namespace quillo {

namespace {

const Module kModule("LoadImageFromResource");

void ensureResources()
{
    static const bool registered = (registerPictureResources(), true);
    (void)registered;
}

// The resource's bytes; nullopt when there is none.
std::optional<QByteArray> readResource(const QString& module, qint16 id)
{
    ensureResources();
    if (id < 1 || module.isEmpty())
        return std::nullopt;
    QFile file(customResourcePath(module, id));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

Array<quint8> toByteArray(const QByteArray& bytes)
{
    QList<quint8> values(bytes.size());
    std::copy(bytes.begin(), bytes.end(), values.begin());
    return Array<quint8>::fromList(values);
}

}  // namespace

QString customResourcePath(const QString& module, qint16 id)
{
    return QStringLiteral(":/%1/CUSTOM/%2").arg(module).arg(id);
}

namespace {

// The picture in `bytes` when they hold a GIF, JPEG or bitmap, else nothing.
std::shared_ptr<Picture> pictureOfBytes(QByteArray bytes)
{
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QByteArray format = reader.format();
    if (format != "gif" && format != "jpeg" && format != "bmp")
        return nullptr;
    QImage image = reader.read();
    if (image.isNull())
        return nullptr;
    return std::make_shared<Picture>(std::move(image), bytes, format);
}

}  // namespace

void LoadResDataFromModule(LibraryContext& ctx, const QString& hModule, qint16 id, Array<quint8>& bArr)
{
    Frame f(ctx, kModule, "LoadResDataFromModule", {{"hModule", hModule}, {"id", id}, {"bArr", bArr}});
    f.run([&] {
        if (auto bytes = readResource(hModule, id); bytes && !bytes->isEmpty())
            bArr = toByteArray(*bytes);
    });
}

std::shared_ptr<Picture> LoadResGifJpgBmp(LibraryContext& ctx, qint16 id, const QString& hModule)
{
    Frame f(ctx, kModule, "LoadResGifJpgBmp", {{"id", id}, {"hModule", hModule}});
    Array<quint8> bArr;
    std::shared_ptr<Picture> myPic;
    f.locals({{"bArr", bArr}, {"myPic", myPic}});

    const bool read = f.run([&] {
        if (hModule.isEmpty()) {
            const auto bytes = readResource(ctx.name(), id);
            if (!bytes)
                throw Error(326, QStringLiteral("Resource with identifier '%1' not found").arg(id), kModule.name());
            if (!bytes->isEmpty())
                bArr = toByteArray(*bytes);
        } else {
            LoadResDataFromModule(ctx, hModule, id, bArr);
        }
    });
    if (!read || isEmptyArrayByte(ctx, bArr))
        return nullptr;

    f.run([&] {
        const QList<quint8>& values = bArr.values();
        myPic = pictureOfBytes(QByteArray(reinterpret_cast<const char*>(values.constData()), values.size()));
    });
    return myPic;
}

std::shared_ptr<Picture> LoadResGifJpgBmp(LibraryContext& ctx, qint16 id, resources::Handle package)
{
    Frame f(ctx, kModule, "LoadResGifJpgBmp", {{"id", id}, {"package", package}});
    std::shared_ptr<Picture> myPic;
    f.run([&] {
        if (id < 0)
            return;
        const auto bytes = resources::loadResource(package, resources::kCustom, quint16(id));
        if (bytes && !bytes->isEmpty())
            myPic = pictureOfBytes(*bytes);
    });
    return myPic;
}

}  // namespace quillo

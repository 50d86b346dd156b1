#include "toolbar/ribbon/TransparentGifLoader.h"

#include "common/runtime/LanguageExtensions.h"
#include "platform/automation/Error.h"
#include "toolbar/ribbon/Library.h"

#include <QBuffer>
#include <QImageReader>

namespace quillo::ribbon {

namespace {

const Module kModule("TransparentGifLoader");

// The decoded picture with the transparent colour made explicit. Qt reads a
// GIF as an indexed image whose transparent index has alpha 0 in the colour
// table (its RGB left as the file or Qt chose); that index becomes
// kTransparentPixel and every other index its colour, opaque.
QImage withTransparentPixels(const QImage& decoded)
{
    QImage out(decoded.size(), QImage::Format_ARGB32);
    if (decoded.format() == QImage::Format_Indexed8) {
        const QList<QRgb> table = decoded.colorTable();
        QList<QRgb> mapped(table.size());
        for (qsizetype i = 0; i < table.size(); ++i)
            mapped[i] = qAlpha(table[i]) == 0 ? kTransparentPixel : (table[i] | 0xFF000000u);
        for (int y = 0; y < decoded.height(); ++y) {
            const uchar* in = decoded.constScanLine(y);
            auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
            for (int x = 0; x < decoded.width(); ++x)
                line[x] = in[x] < mapped.size() ? mapped[in[x]] : kTransparentPixel;
        }
        return out;
    }
    const QImage argb = decoded.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < argb.width(); ++x)
            line[x] = qAlpha(in[x]) == 0 ? kTransparentPixel : (in[x] | 0xFF000000u);
    }
    return out;
}

}  // namespace

std::shared_ptr<Picture> TransparentGifLoader::LoadTransparentGif(const Array<quint8>& bArr)
{
    return trap(context(), kModule, "LoadTransparentGif", {}, this, [&]() -> std::shared_ptr<Picture> {
        if (isEmptyArrayByte(context(), bArr))
            return nullptr;
        if (bArr.lBound() != 0)
            throw Error::subscriptOutOfRange(QString::fromLatin1(kLibraryName));
        if (bArr.isEmpty())
            return nullptr;
        QByteArray bytes;
        bytes.reserve(bArr.size());
        for (quint8 b : bArr.values())
            bytes.append(char(b));
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer);
        const QByteArray format = reader.format();
        QImage decoded;
        if (!reader.read(&decoded) || decoded.isNull())
            return nullptr;
        return std::make_shared<Picture>(withTransparentPixels(decoded), bytes, format);
    });
}

}  // namespace quillo::ribbon

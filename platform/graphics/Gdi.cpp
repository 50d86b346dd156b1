#include "platform/graphics/Gdi.h"

#include <QHash>

#include <cstring>
#include <limits>
#include <memory>
#include <mutex>
#include <new>
#include <vector>

namespace quillo::gdi {
namespace {

struct Bitmap {
    int width = 0;
    int height = 0;
    bool bottomUp = false;
    std::unique_ptr<uchar[]> memory;
    Handle selectedInto = 0;

    qsizetype stride() const { return qsizetype(width) * 4; }
    // Start of the picture's top row and the step from one picture row to
    // the next one down, whichever way the rows lie in memory.
    uchar* topRow() const { return bottomUp ? memory.get() + (height - 1) * stride() : memory.get(); }
    qsizetype rowStep() const { return bottomUp ? -stride() : stride(); }
    uchar* pixel(int x, int y) const { return topRow() + y * rowStep() + 4 * qsizetype(x); }
};

struct DeviceContext {
    Handle bitmap = 0;
};

struct Table {
    std::mutex mutex;
    Handle next = 0x00010000;
    QHash<Handle, std::shared_ptr<Bitmap>> bitmaps;
    QHash<Handle, DeviceContext> contexts;
    QHash<Handle, bool> drawDibs;

    Handle newHandle()
    {
        // Handles stay positive 32-bit numbers and are never handed out twice.
        if (next == std::numeric_limits<Handle>::max())
            return 0;
        return next++;
    }
};

Table& table()
{
    static Table t;
    return t;
}

std::shared_ptr<Bitmap> bitmapOfContext(Table& t, Handle hdc)
{
    auto it = t.contexts.constFind(hdc);
    if (it == t.contexts.cend() || it->bitmap == 0)
        return nullptr;
    return t.bitmaps.value(it->bitmap);
}

std::unique_ptr<uchar[]> allocatePixels(qint64 width, qint64 height)
{
    const qint64 bytes = width * height * 4;
    if (width <= 0 || height <= 0 || bytes > std::numeric_limits<qint32>::max())
        return nullptr;
    return std::unique_ptr<uchar[]>(new (std::nothrow) uchar[size_t(bytes)]());
}

// One byte of a ternary raster operation: bit (p·4 + s·2 + d) of the
// operation's index byte gives the result bit for pattern, source and
// destination bits p, s and d. The pattern is the default white brush.
uchar applyRop(uchar index, uchar s, uchar d)
{
    constexpr uchar p = 0xFF;
    uchar result = 0;
    for (int combo = 0; combo < 8; ++combo) {
        if (!(index & (1 << combo)))
            continue;
        const uchar pm = (combo & 4) ? p : uchar(~p);
        const uchar sm = (combo & 2) ? s : uchar(~s);
        const uchar dm = (combo & 1) ? d : uchar(~d);
        result |= uchar(pm & sm & dm);
    }
    return result;
}

}  // namespace

Handle createCompatibleDC(Handle)
{
    auto& t = table();
    std::lock_guard lock(t.mutex);
    const Handle h = t.newHandle();
    if (h)
        t.contexts.insert(h, DeviceContext{});
    return h;
}

bool deleteDC(Handle hdc)
{
    auto& t = table();
    std::lock_guard lock(t.mutex);
    auto it = t.contexts.find(hdc);
    if (it == t.contexts.end())
        return false;
    if (auto bmp = t.bitmaps.value(it->bitmap))
        bmp->selectedInto = 0;
    t.contexts.erase(it);
    return true;
}

Handle createDIBSection(Handle, qint32 width, qint32 height, uchar** bits)
{
    if (bits)
        *bits = nullptr;
    auto memory = allocatePixels(width, height);
    if (!memory)
        return 0;
    auto bmp = std::make_shared<Bitmap>();
    bmp->width = width;
    bmp->height = height;
    bmp->bottomUp = true;
    bmp->memory = std::move(memory);
    auto& t = table();
    std::lock_guard lock(t.mutex);
    const Handle h = t.newHandle();
    if (!h)
        return 0;
    if (bits)
        *bits = bmp->memory.get();
    t.bitmaps.insert(h, std::move(bmp));
    return h;
}

Handle createBitmap(const QImage& picture)
{
    if (picture.isNull())
        return 0;
    const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
    auto memory = allocatePixels(argb.width(), argb.height());
    if (!memory)
        return 0;
    auto bmp = std::make_shared<Bitmap>();
    bmp->width = argb.width();
    bmp->height = argb.height();
    bmp->memory = std::move(memory);
    for (int y = 0; y < bmp->height; ++y)
        std::memcpy(bmp->pixel(0, y), argb.constScanLine(y), size_t(bmp->stride()));
    auto& t = table();
    std::lock_guard lock(t.mutex);
    const Handle h = t.newHandle();
    if (!h)
        return 0;
    t.bitmaps.insert(h, std::move(bmp));
    return h;
}

bool deleteObject(Handle hbmp)
{
    auto& t = table();
    std::lock_guard lock(t.mutex);
    auto it = t.bitmaps.find(hbmp);
    if (it == t.bitmaps.end() || (*it)->selectedInto != 0)
        return false;
    t.bitmaps.erase(it);
    return true;
}

Handle selectObject(Handle hdc, Handle hbmp)
{
    auto& t = table();
    std::lock_guard lock(t.mutex);
    auto dc = t.contexts.find(hdc);
    if (dc == t.contexts.end())
        return 0;
    std::shared_ptr<Bitmap> incoming;
    if (hbmp != 0) {
        incoming = t.bitmaps.value(hbmp);
        if (!incoming || (incoming->selectedInto != 0 && incoming->selectedInto != hdc))
            return 0;
    }
    const Handle previous = dc->bitmap;
    if (auto old = t.bitmaps.value(previous))
        old->selectedInto = 0;
    dc->bitmap = hbmp;
    if (incoming)
        incoming->selectedInto = hdc;
    return previous;
}

Handle currentBitmap(Handle hdc)
{
    auto& t = table();
    std::lock_guard lock(t.mutex);
    return t.contexts.value(hdc).bitmap;
}

std::optional<QSize> bitmapSize(Handle hbmp)
{
    auto& t = table();
    std::lock_guard lock(t.mutex);
    if (auto bmp = t.bitmaps.value(hbmp))
        return QSize(bmp->width, bmp->height);
    return std::nullopt;
}

bool bitBlt(Handle dest, int x, int y, int width, int height, Handle src, int srcX, int srcY, qint32 rop)
{
    std::shared_ptr<Bitmap> to;
    std::shared_ptr<Bitmap> from;
    {
        auto& t = table();
        std::lock_guard lock(t.mutex);
        to = bitmapOfContext(t, dest);
        from = bitmapOfContext(t, src);
    }
    if (!to || !from)
        return false;
    if (width <= 0 || height <= 0)
        return true;

    // Clip the block so that every pixel read and written lies inside both
    // bitmaps; coordinates are widened so that no sum overflows.
    qint64 dx0 = x, dy0 = y, sx0 = srcX, sy0 = srcY, w = width, h = height;
    auto clipStart = [&](qint64& d, qint64& s, qint64& len) {
        const qint64 shift = std::max<qint64>({0, -d, -s});
        d += shift;
        s += shift;
        len -= shift;
    };
    clipStart(dx0, sx0, w);
    clipStart(dy0, sy0, h);
    w = std::min({w, qint64(to->width) - dx0, qint64(from->width) - sx0});
    h = std::min({h, qint64(to->height) - dy0, qint64(from->height) - sy0});
    if (w <= 0 || h <= 0)
        return true;

    // Take the source block first, so that a copy within one bitmap reads
    // the pixels as they were before the copy.
    const qsizetype rowBytes = qsizetype(w) * 4;
    std::vector<uchar> block(size_t(rowBytes * h));
    for (qint64 row = 0; row < h; ++row)
        std::memcpy(block.data() + row * rowBytes, from->pixel(int(sx0), int(sy0 + row)), size_t(rowBytes));

    const uchar index = uchar((quint32(rop) >> 16) & 0xFF);
    for (qint64 row = 0; row < h; ++row) {
        uchar* target = to->pixel(int(dx0), int(dy0 + row));
        const uchar* source = block.data() + row * rowBytes;
        if (index == 0xCC) {
            std::memcpy(target, source, size_t(rowBytes));
            continue;
        }
        for (qsizetype i = 0; i < rowBytes; ++i)
            target[i] = applyRop(index, source[i], target[i]);
    }
    return true;
}

QImage toImage(Handle hbmpOrHdc)
{
    std::shared_ptr<Bitmap> bmp;
    {
        auto& t = table();
        std::lock_guard lock(t.mutex);
        bmp = t.bitmaps.value(hbmpOrHdc);
        if (!bmp)
            bmp = bitmapOfContext(t, hbmpOrHdc);
    }
    if (!bmp)
        return {};
    QImage image(bmp->width, bmp->height, QImage::Format_ARGB32);
    for (int y = 0; y < bmp->height; ++y)
        std::memcpy(image.scanLine(y), bmp->pixel(0, y), size_t(bmp->stride()));
    return image;
}

Handle drawDibOpen()
{
    auto& t = table();
    std::lock_guard lock(t.mutex);
    const Handle h = t.newHandle();
    if (h)
        t.drawDibs.insert(h, true);
    return h;
}

bool drawDibClose(Handle hdd)
{
    auto& t = table();
    std::lock_guard lock(t.mutex);
    return t.drawDibs.remove(hdd) > 0;
}

}  // namespace quillo::gdi

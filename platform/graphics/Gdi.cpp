#include "platform/graphics/Gdi.h"

#include <QGuiApplication>
#include <QHash>
#include <QPalette>
#include <QScreen>

#include <algorithm>
#include <cstring>
#include <limits>
#include <memory>
#include <mutex>
#include <new>
#include <utility>
#include <vector>

namespace quillo::gdi {
namespace {

// A monochrome pixel is held in a byte of its own, 0x00 (black) or 0xFF
// (white), so that raster operations treat both depths alike.
constexpr uchar kMonoWhite = 0xFF;

struct Bitmap {
    int width = 0;
    int height = 0;
    int depth = 32;  // bits per pixel: 1 or 32
    bool bottomUp = false;
    std::unique_ptr<uchar[]> memory;
    Handle selectedInto = 0;

    int bytesPerPixel() const { return depth == 1 ? 1 : 4; }
    qsizetype stride() const { return qsizetype(width) * bytesPerPixel(); }
    // Start of the picture's top row and the step from one picture row to
    // the next one down, whichever way the rows lie in memory.
    uchar* topRow() const { return bottomUp ? memory.get() + (height - 1) * stride() : memory.get(); }
    qsizetype rowStep() const { return bottomUp ? -stride() : stride(); }
    uchar* pixel(int x, int y) const { return topRow() + y * rowStep() + bytesPerPixel() * qsizetype(x); }
};

struct DeviceContext {
    Handle bitmap = 0;
    ColorRef background = 0x00FFFFFF;
    ColorRef text = 0x00000000;
    bool fromGetDC = false;
};

std::unique_ptr<uchar[]> allocatePixels(qint64 width, qint64 height, int bytesPerPixel)
{
    const qint64 bytes = width * height * bytesPerPixel;
    if (width <= 0 || height <= 0 || bytes > std::numeric_limits<qint32>::max())
        return nullptr;
    return std::unique_ptr<uchar[]>(new (std::nothrow) uchar[size_t(bytes)]());
}

std::shared_ptr<Bitmap> newBitmap(qint64 width, qint64 height, int depth)
{
    auto memory = allocatePixels(width, height, depth == 1 ? 1 : 4);
    if (!memory)
        return nullptr;
    auto bmp = std::make_shared<Bitmap>();
    bmp->width = int(width);
    bmp->height = int(height);
    bmp->depth = depth;
    bmp->memory = std::move(memory);
    return bmp;
}

struct Table {
    std::mutex mutex;
    Handle next = 0x00010000;
    QHash<Handle, std::shared_ptr<Bitmap>> bitmaps;
    QHash<Handle, DeviceContext> contexts;
    QHash<Handle, QRegion> regions;
    QHash<Handle, bool> drawDibs;
    Handle stock = 0;
    Handle desktop = 0;
    std::optional<double> twipsAcross;
    std::optional<double> twipsDown;

    Table()
    {
        stock = newHandle();
        bitmaps.insert(stock, newBitmap(1, 1, 1));
        desktop = newHandle();
    }

    Handle newHandle()
    {
        // Handles stay positive 32-bit numbers and are never handed out twice.
        if (next == std::numeric_limits<Handle>::max())
            return 0;
        return next++;
    }

    Handle addBitmap(std::shared_ptr<Bitmap> bmp)
    {
        if (!bmp)
            return 0;
        const Handle h = newHandle();
        if (h)
            bitmaps.insert(h, std::move(bmp));
        return h;
    }

    Handle addContext(bool fromGetDC)
    {
        const Handle h = newHandle();
        if (h) {
            DeviceContext dc;
            dc.bitmap = stock;
            dc.fromGetDC = fromGetDC;
            contexts.insert(h, dc);
        }
        return h;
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

// Combines one row of source bytes into the destination row; the common
// operations take a direct path, the rest the general table above.
void combineRow(uchar index, const uchar* source, uchar* target, qsizetype bytes)
{
    switch (index) {
    case 0xCC:  // SRCCOPY
        std::memcpy(target, source, size_t(bytes));
        return;
    case 0x88:  // SRCAND
        for (qsizetype i = 0; i < bytes; ++i)
            target[i] &= source[i];
        return;
    case 0x66:  // SRCINVERT
        for (qsizetype i = 0; i < bytes; ++i)
            target[i] ^= source[i];
        return;
    case 0xEE:  // SRCPAINT
        for (qsizetype i = 0; i < bytes; ++i)
            target[i] |= source[i];
        return;
    case 0x33:  // NOTSRCCOPY
        for (qsizetype i = 0; i < bytes; ++i)
            target[i] = uchar(~source[i]);
        return;
    default:
        for (qsizetype i = 0; i < bytes; ++i)
            target[i] = applyRop(index, source[i], target[i]);
    }
}

ColorRef readPixel(const Bitmap& bmp, int x, int y)
{
    const uchar* p = bmp.pixel(x, y);
    if (bmp.depth == 1)
        return *p ? 0x00FFFFFF : 0x00000000;
    QRgb value;
    std::memcpy(&value, p, sizeof value);
    return colorOf(value);
}

void writePixel(Bitmap& bmp, int x, int y, ColorRef color)
{
    uchar* p = bmp.pixel(x, y);
    if (bmp.depth == 1) {
        const int sum = int(color & 0xFF) + int((color >> 8) & 0xFF) + int((color >> 16) & 0xFF);
        *p = sum >= 3 * 0xFF / 2 ? kMonoWhite : 0;
        return;
    }
    const QRgb value = pixelOf(color);
    std::memcpy(p, &value, sizeof value);
}

void fillClipped(Bitmap& bmp, int left, int top, int right, int bottom, ColorRef color)
{
    left = std::max(left, 0);
    top = std::max(top, 0);
    right = std::min(right, bmp.width);
    bottom = std::min(bottom, bmp.height);
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
            writePixel(bmp, x, y, color);
}

int regionKind(const QRegion& region)
{
    if (region.isEmpty())
        return NULLREGION;
    return region.rectCount() == 1 ? SIMPLEREGION : COMPLEXREGION;
}

double screenTwipsPerPixel(bool across)
{
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return 0;
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return 0;
    const qreal dpi = across ? screen->logicalDotsPerInchX() : screen->logicalDotsPerInchY();
    return dpi > 0 ? 1440.0 / dpi : 0;
}

}  // namespace

ColorRef colorOf(QRgb pixel)
{
    return ColorRef(qRed(pixel)) | (ColorRef(qGreen(pixel)) << 8) | (ColorRef(qBlue(pixel)) << 16);
}

QRgb pixelOf(ColorRef color)
{
    return qRgba(int(color & 0xFF), int((color >> 8) & 0xFF), int((color >> 16) & 0xFF), 0xFF);
}

Handle createCompatibleDC(Handle)
{
    auto& t = table();
    std::lock_guard lock(t.mutex);
    return t.addContext(false);
}

bool deleteDC(Handle hdc)
{
    auto& t = table();
    std::lock_guard lock(t.mutex);
    auto it = t.contexts.find(hdc);
    if (it == t.contexts.end())
        return false;
    if (it->bitmap != t.stock)
        if (auto bmp = t.bitmaps.value(it->bitmap))
            bmp->selectedInto = 0;
    t.contexts.erase(it);
    return true;
}

ColorRef setBkColor(Handle hdc, ColorRef color)
{
    auto& t = table();
    std::lock_guard lock(t.mutex);
    auto it = t.contexts.find(hdc);
    if (it == t.contexts.end())
        return CLR_INVALID;
    return std::exchange(it->background, color & 0x00FFFFFF);
}

ColorRef getBkColor(Handle hdc)
{
    auto& t = table();
    std::lock_guard lock(t.mutex);
    auto it = t.contexts.constFind(hdc);
    return it == t.contexts.cend() ? CLR_INVALID : it->background;
}

ColorRef setTextColor(Handle hdc, ColorRef color)
{
    auto& t = table();
    std::lock_guard lock(t.mutex);
    auto it = t.contexts.find(hdc);
    if (it == t.contexts.end())
        return CLR_INVALID;
    return std::exchange(it->text, color & 0x00FFFFFF);
}

ColorRef getTextColor(Handle hdc)
{
    auto& t = table();
    std::lock_guard lock(t.mutex);
    auto it = t.contexts.constFind(hdc);
    return it == t.contexts.cend() ? CLR_INVALID : it->text;
}

Handle createDIBSection(Handle, qint32 width, qint32 height, uchar** bits)
{
    if (bits)
        *bits = nullptr;
    auto bmp = newBitmap(width, height, 32);
    if (!bmp)
        return 0;
    bmp->bottomUp = true;
    uchar* memory = bmp->memory.get();
    auto& t = table();
    std::lock_guard lock(t.mutex);
    const Handle h = t.addBitmap(std::move(bmp));
    if (h && bits)
        *bits = memory;
    return h;
}

Handle createBitmap(const QImage& picture)
{
    if (picture.isNull())
        return 0;
    // Never premultiplied: that would turn a GIF's transparent blue black.
    const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
    auto bmp = newBitmap(argb.width(), argb.height(), 32);
    if (!bmp)
        return 0;
    for (int y = 0; y < bmp->height; ++y)
        std::memcpy(bmp->pixel(0, y), argb.constScanLine(y), size_t(bmp->stride()));
    auto& t = table();
    std::lock_guard lock(t.mutex);
    return t.addBitmap(std::move(bmp));
}

Handle createBitmap(qint32 width, qint32 height, qint32 planes, qint32 bitsPerPixel)
{
    int depth = 0;
    if (planes == 1 && bitsPerPixel == 1)
        depth = 1;
    else if (planes == 1 && bitsPerPixel == 32)
        depth = 32;
    if (depth == 0)
        return 0;
    auto bmp = newBitmap(width, height, depth);
    auto& t = table();
    std::lock_guard lock(t.mutex);
    return t.addBitmap(std::move(bmp));
}

Handle createCompatibleBitmap(Handle hdc, qint32 width, qint32 height)
{
    auto& t = table();
    {
        std::lock_guard lock(t.mutex);
        if (!t.contexts.contains(hdc))
            return 0;
    }
    auto bmp = newBitmap(width, height, 32);
    std::lock_guard lock(t.mutex);
    return t.addBitmap(std::move(bmp));
}

bool deleteObject(Handle object)
{
    auto& t = table();
    std::lock_guard lock(t.mutex);
    if (object == t.stock)
        return true;
    if (t.regions.remove(object) > 0)
        return true;
    auto it = t.bitmaps.find(object);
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
    const std::shared_ptr<Bitmap> incoming = t.bitmaps.value(hbmp);
    if (!incoming)
        return 0;
    const bool stock = hbmp == t.stock;
    if (!stock && incoming->selectedInto != 0 && incoming->selectedInto != hdc)
        return 0;
    const Handle previous = dc->bitmap;
    if (previous != t.stock)
        if (auto old = t.bitmaps.value(previous))
            old->selectedInto = 0;
    dc->bitmap = hbmp;
    if (!stock)
        incoming->selectedInto = hdc;
    return previous;
}

Handle currentBitmap(Handle hdc)
{
    auto& t = table();
    std::lock_guard lock(t.mutex);
    return t.contexts.value(hdc).bitmap;
}

Handle stockBitmap() { return table().stock; }

std::optional<QSize> bitmapSize(Handle hbmp)
{
    auto& t = table();
    std::lock_guard lock(t.mutex);
    if (auto bmp = t.bitmaps.value(hbmp))
        return QSize(bmp->width, bmp->height);
    return std::nullopt;
}

int bitmapDepth(Handle hbmp)
{
    auto& t = table();
    std::lock_guard lock(t.mutex);
    if (auto bmp = t.bitmaps.value(hbmp))
        return bmp->depth;
    return 0;
}

bool bitBlt(Handle dest, int x, int y, int width, int height, Handle src, int srcX, int srcY, qint32 rop)
{
    std::shared_ptr<Bitmap> to;
    std::shared_ptr<Bitmap> from;
    ColorRef sourceBackground = 0;
    ColorRef destBackground = 0;
    ColorRef destText = 0;
    {
        auto& t = table();
        std::lock_guard lock(t.mutex);
        to = bitmapOfContext(t, dest);
        from = bitmapOfContext(t, src);
        if (!to || !from)
            return false;
        sourceBackground = t.contexts.value(src).background;
        destBackground = t.contexts.value(dest).background;
        destText = t.contexts.value(dest).text;
    }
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

    // A copy within one bitmap of the same depth takes the source block
    // first, so that it reads the pixels as they were before the copy; any
    // other copy converts the source rows to the destination's depth into
    // one row buffer at a time.
    const int outBytes = to->bytesPerPixel();
    const qsizetype rowBytes = qsizetype(w) * outBytes;
    const uchar index = uchar((quint32(rop) >> 16) & 0xFF);
    const QRgb white = pixelOf(destBackground);
    const QRgb black = pixelOf(destText);
    // The source background as red, green and blue bytes of a pixel.
    const QRgb backgroundKey = pixelOf(sourceBackground) & 0x00FFFFFF;
    std::vector<uchar> block;
    const bool sameBitmap = from == to;
    if (sameBitmap) {
        block.resize(size_t(rowBytes * h));
        for (qint64 row = 0; row < h; ++row)
            std::memcpy(block.data() + row * rowBytes, from->pixel(int(sx0), int(sy0 + row)), size_t(rowBytes));
    } else if (from->depth != to->depth) {
        block.resize(size_t(rowBytes));
    }
    for (qint64 row = 0; row < h; ++row) {
        const uchar* in = from->pixel(int(sx0), int(sy0 + row));
        const uchar* source = in;
        if (sameBitmap) {
            source = block.data() + row * rowBytes;
        } else if (to->depth == 1 && from->depth == 32) {
            uchar* out = block.data();
            for (qint64 i = 0; i < w; ++i) {
                QRgb value;
                std::memcpy(&value, in + 4 * i, sizeof value);
                out[i] = (value & 0x00FFFFFF) == backgroundKey ? kMonoWhite : 0;
            }
            source = out;
        } else if (to->depth == 32 && from->depth == 1) {
            uchar* out = block.data();
            for (qint64 i = 0; i < w; ++i)
                std::memcpy(out + 4 * i, in[i] ? &white : &black, sizeof(QRgb));
            source = out;
        }
        combineRow(index, source, to->pixel(int(dx0), int(dy0 + row)), rowBytes);
    }
    return true;
}

bool fillRect(Handle hdc, int left, int top, int right, int bottom, ColorRef color)
{
    std::shared_ptr<Bitmap> bmp;
    {
        auto& t = table();
        std::lock_guard lock(t.mutex);
        bmp = bitmapOfContext(t, hdc);
    }
    if (!bmp)
        return false;
    fillClipped(*bmp, left, top, right, bottom, color);
    return true;
}

ColorRef getPixel(Handle hdc, int x, int y)
{
    std::shared_ptr<Bitmap> bmp;
    {
        auto& t = table();
        std::lock_guard lock(t.mutex);
        bmp = bitmapOfContext(t, hdc);
    }
    if (!bmp || x < 0 || y < 0 || x >= bmp->width || y >= bmp->height)
        return CLR_INVALID;
    return readPixel(*bmp, x, y);
}

ColorRef getSysColor(int index)
{
    // Without an application there is no palette to ask: Qt's default one.
    const QPalette palette = qobject_cast<QGuiApplication*>(QCoreApplication::instance())
                                 ? QGuiApplication::palette()
                                 : QPalette(QColor(240, 240, 240));
    QPalette::ColorRole role;
    switch (index) {
    case COLOR_MENU:
        role = QPalette::Window;
        break;
    case COLOR_BTNSHADOW:
        role = QPalette::Dark;
        break;
    case COLOR_BTNHIGHLIGHT:
        role = QPalette::Light;
        break;
    case COLOR_3DDKSHADOW:
        role = QPalette::Shadow;
        break;
    case COLOR_3DLIGHT:
        role = QPalette::Midlight;
        break;
    default:
        return 0;
    }
    return colorOf(palette.color(QPalette::Active, role).rgb());
}

bool drawEdge(Handle hdc, const Rect& rc, quint32 edge, quint32 flags)
{
    std::shared_ptr<Bitmap> bmp;
    {
        auto& t = table();
        std::lock_guard lock(t.mutex);
        bmp = bitmapOfContext(t, hdc);
    }
    if (!bmp)
        return false;
    struct Ring {
        quint32 raised, sunken;
        int inset;
    };
    // The outer ring's colours, then the inner ring's: left and top, right and bottom.
    constexpr Ring rings[] = {{BDR_RAISEDOUTER, BDR_SUNKENOUTER, 0}, {BDR_RAISEDINNER, BDR_SUNKENINNER, 1}};
    for (const Ring& ring : rings) {
        int lightIndex = 0;
        int darkIndex = 0;
        if (edge & ring.raised) {
            lightIndex = ring.inset == 0 ? COLOR_3DLIGHT : COLOR_BTNHIGHLIGHT;
            darkIndex = ring.inset == 0 ? COLOR_3DDKSHADOW : COLOR_BTNSHADOW;
        } else if (edge & ring.sunken) {
            lightIndex = ring.inset == 0 ? COLOR_BTNSHADOW : COLOR_3DDKSHADOW;
            darkIndex = ring.inset == 0 ? COLOR_BTNHIGHLIGHT : COLOR_3DLIGHT;
        } else {
            continue;
        }
        const ColorRef topLeft = getSysColor(lightIndex);
        const ColorRef bottomRight = getSysColor(darkIndex);
        const int l = rc.left + ring.inset, t = rc.top + ring.inset;
        const int r = rc.right - ring.inset, b = rc.bottom - ring.inset;
        if (r <= l || b <= t)
            continue;
        if (flags & BF_LEFT)
            fillClipped(*bmp, l, t, l + 1, b, topLeft);
        if (flags & BF_TOP)
            fillClipped(*bmp, l, t, r, t + 1, topLeft);
        if (flags & BF_RIGHT)
            fillClipped(*bmp, r - 1, t, r, b, bottomRight);
        if (flags & BF_BOTTOM)
            fillClipped(*bmp, l, b - 1, r, b, bottomRight);
    }
    return true;
}

Handle createRectRgn(int left, int top, int right, int bottom)
{
    QRegion region;
    if (right > left && bottom > top)
        region = QRegion(QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)));
    auto& t = table();
    std::lock_guard lock(t.mutex);
    const Handle h = t.newHandle();
    if (h)
        t.regions.insert(h, region);
    return h;
}

int combineRgn(Handle dest, Handle a, Handle b, int mode)
{
    auto& t = table();
    std::lock_guard lock(t.mutex);
    if (mode != RGN_OR || !t.regions.contains(dest) || !t.regions.contains(a) || !t.regions.contains(b))
        return RGN_ERROR;
    const QRegion combined = t.regions.value(a).united(t.regions.value(b));
    t.regions.insert(dest, combined);
    return regionKind(combined);
}

std::optional<QRegion> regionOf(Handle hrgn)
{
    auto& t = table();
    std::lock_guard lock(t.mutex);
    auto it = t.regions.constFind(hrgn);
    if (it == t.regions.cend())
        return std::nullopt;
    return *it;
}

Handle getDesktopWindow() { return table().desktop; }

namespace {
WindowContexts& windowContexts()
{
    static WindowContexts source;
    return source;
}
}  // namespace

void setWindowContexts(WindowContexts source) { windowContexts() = source; }

Handle getDC(Handle hwnd)
{
    auto& t = table();
    if (hwnd != t.desktop) {
        // The window layer answers for windows, outside the table's lock.
        const auto get = windowContexts().get;
        return get ? get(hwnd) : 0;
    }
    std::lock_guard lock(t.mutex);
    return t.addContext(true);
}

bool releaseDC(Handle hwnd, Handle hdc)
{
    auto& t = table();
    {
        std::lock_guard lock(t.mutex);
        if (!t.contexts.value(hdc).fromGetDC)
            return false;
    }
    const bool deleted = deleteDC(hdc);
    if (deleted && hwnd != t.desktop)
        if (const auto released = windowContexts().released)
            released(hwnd);
    return deleted;
}

Handle createWindowDC(Handle surface)
{
    auto& t = table();
    std::lock_guard lock(t.mutex);
    if (surface == t.stock || !t.bitmaps.contains(surface))
        return 0;
    const Handle h = t.addContext(true);
    // The surface is not marked as selected: several contexts of one window
    // may be out at once, and the window frees the surface itself.
    if (h)
        t.contexts[h].bitmap = surface;
    return h;
}

bool drawImage(Handle hbmpOrHdc, int x, int y, const QImage& image)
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
        return false;
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    const int left = std::max(0, x);
    const int top = std::max(0, y);
    const int right = std::min(bmp->width, x + argb.width());
    const int bottom = std::min(bmp->height, y + argb.height());
    for (int py = top; py < bottom; ++py) {
        const QRgb* row = reinterpret_cast<const QRgb*>(argb.constScanLine(py - y));
        for (int px = left; px < right; ++px)
            writePixel(*bmp, px, py, colorOf(row[px - x]));
    }
    return true;
}

double twipsPerPixelX()
{
    auto& t = table();
    {
        std::lock_guard lock(t.mutex);
        if (t.twipsAcross)
            return *t.twipsAcross;
    }
    return screenTwipsPerPixel(true);
}

double twipsPerPixelY()
{
    auto& t = table();
    {
        std::lock_guard lock(t.mutex);
        if (t.twipsDown)
            return *t.twipsDown;
    }
    return screenTwipsPerPixel(false);
}

void setTwipsPerPixel(double across, double down)
{
    auto& t = table();
    std::lock_guard lock(t.mutex);
    t.twipsAcross = across;
    t.twipsDown = down;
}

void resetTwipsPerPixel()
{
    auto& t = table();
    std::lock_guard lock(t.mutex);
    t.twipsAcross.reset();
    t.twipsDown.reset();
}

LiveObjects liveObjects()
{
    auto& t = table();
    std::lock_guard lock(t.mutex);
    return {int(t.contexts.size()), int(t.bitmaps.size()) - 1, int(t.regions.size())};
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
    for (int y = 0; y < bmp->height; ++y) {
        if (bmp->depth == 32) {
            std::memcpy(image.scanLine(y), bmp->pixel(0, y), size_t(bmp->stride()));
            continue;
        }
        for (int x = 0; x < bmp->width; ++x)
            image.setPixel(x, y, *bmp->pixel(x, y) ? 0xFFFFFFFF : 0xFF000000);
    }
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

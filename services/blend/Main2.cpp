#include "services/blend/Main2.h"

#include "platform/automation/Error.h"
#include "platform/automation/LibraryContext.h"
#include "platform/automation/ObjectFactory.h"

#include <QFile>
#include <QTime>
#include <QtEndian>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <fcntl.h>
#include <random>
#include <unistd.h>

namespace quillo::blend {
namespace {

const QString kSource = QStringLiteral("QuilloBlend.cDIBSection");
const Module kMain2("cDIBSection");

// Nearest whole number, halves to the even neighbour.
qint32 roundHalfEven(double value) { return qint32(std::nearbyint(value)); }

uchar toByte(double value) { return uchar(std::clamp(roundHalfEven(value), 0, 255)); }

template <class T>
void putLE(QByteArray& out, T value)
{
    char bytes[sizeof(T)];
    qToLittleEndian(value, bytes);
    out.append(bytes, sizeof(T));
}

// Writes a whole buffer with one call; true when every byte went out.
bool writeAll(int fd, const char* data, qsizetype size)
{
    qsizetype done = 0;
    while (done < size) {
        const ssize_t n = ::write(fd, data + done, size_t(size - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

}  // namespace

LibraryContext& context()
{
    static LibraryContext ctx(QStringLiteral("QuilloBlend"));
    return ctx;
}

QByteArray BitmapInfo::toBytes() const
{
    QByteArray out;
    out.reserve(44);
    putLE(out, biSize);
    putLE(out, biWidth);
    putLE(out, biHeight);
    putLE(out, biPlanes);
    putLE(out, biBitCount);
    putLE(out, biCompression);
    putLE(out, biSizeImage);
    putLE(out, biXPelsPerMeter);
    putLE(out, biYPelsPerMeter);
    putLE(out, biClrUsed);
    putLE(out, biClrImportant);
    out.append(char(rgbBlue)).append(char(rgbGreen)).append(char(rgbRed)).append(char(rgbReserved));
    return out;
}

Main2::~Main2() { ClearUp(); }

void Main2::requireBitmap(const char* member) const
{
    if (!m_lPtr)
        throw Error(
            91, QStringLiteral("%1: the picture object holds no bitmap; call Create first").arg(QLatin1String(member)),
            kSource);
}

bool Main2::UseDrawDib() const { return m_hDD != 0; }

void Main2::setUseDrawDib(bool state)
{
    Frame f(context(), kMain2, "UseDrawDib[Let]", {{"bState", state}}, this);
    f.run([&] {
        if (state) {
            if (m_hDD == 0)
                m_hDD = gdi::drawDibOpen();
        } else if (m_hDD != 0) {
            gdi::drawDibClose(m_hDD);
            m_hDD = 0;
        }
    });
}

void Main2::ClearUp()
{
    if (m_hDC != 0) {
        if (m_hDIb != 0) {
            gdi::selectObject(m_hDC, m_hBmpOld);
            gdi::deleteObject(m_hDIb);
        }
        gdi::deleteDC(m_hDC);
    }
    m_hDC = 0;
    m_hDIb = 0;
    m_hBmpOld = 0;
    m_lPtr = nullptr;
    if (m_hDD != 0) {
        gdi::drawDibClose(m_hDD);
        m_hDD = 0;
    }
    m_cImage.reset();
}

bool Main2::CreateDIB(Handle lhDC, qint32 lWidth, qint32 lHeight, Handle& hDib)
{
    Frame f(context(), kMain2, "CreateDIB", {{"lhDC", lhDC}, {"lWidth", lWidth}, {"lHeight", lHeight}, {"hDib", hDib}},
            this);
    bool result = false;
    f.run([&] { result = createDIBImpl(lhDC, lWidth, lHeight, hDib); });
    return result;
}

bool Main2::createDIBImpl(Handle lhDC, qint32 lWidth, qint32 lHeight, Handle& hDib)
{
    m_tBI.biSize = 40;
    m_tBI.biWidth = lWidth;
    m_tBI.biHeight = lHeight;
    m_tBI.biPlanes = 1;
    m_tBI.biBitCount = 32;
    m_tBI.biCompression = 0;
    // 32-bit header arithmetic, as the header stores it (wraps, never traps).
    m_tBI.biSizeImage = qint32(quint32(BytesPerScanLine()) * quint32(m_tBI.biHeight));
    hDib = gdi::createDIBSection(lhDC, lWidth, lHeight, &m_lPtr);
    return hDib != 0;
}

bool Main2::Create(qint32 lWidth, qint32 lHeight)
{
    Frame f(context(), kMain2, "Create", {{"lWidth", lWidth}, {"lHeight", lHeight}}, this);
    bool result = false;
    f.run([&] {
        const bool drawDib = UseDrawDib();
        ClearUp();
        m_hDC = gdi::createCompatibleDC(0);
        if (m_hDC == 0)
            return;
        if (createDIBImpl(m_hDC, lWidth, lHeight, m_hDIb)) {
            m_hBmpOld = gdi::selectObject(m_hDC, m_hDIb);
            setUseDrawDib(drawDib);
            result = true;
            return;
        }
        gdi::deleteDC(m_hDC);
        m_hDC = 0;
    });
    return result;
}

void Main2::CreateFromHBitmap(Handle hBmp)
{
    Frame f(context(), kMain2, "CreateFromHBitmap", {{"hBmp", hBmp}}, this);
    f.run([&] { createFromHBitmapImpl(hBmp); });
}

void Main2::createFromHBitmapImpl(Handle hBmp)
{
    const QSize size = gdi::bitmapSize(hBmp).value_or(QSize(0, 0));
    if (!Create(size.width(), size.height()))
        return;
    const Handle temp = gdi::createCompatibleDC(0);
    if (temp == 0)
        return;
    const Handle old = gdi::selectObject(temp, hBmp);
    LoadPictureBlt(temp, 0, 0, -1, -1, gdi::SRCCOPY);
    gdi::selectObject(temp, old);
    gdi::deleteDC(temp);
}

void Main2::CreateFromPicture(const QImage& picThis)
{
    Frame f(context(), kMain2, "CreateFromPicture", {}, this);
    f.run([&] {
        // The picture's handle lives only for this copy.
        const Handle picture = gdi::createBitmap(picThis);
        try {
            createFromHBitmapImpl(picture);
        } catch (...) {
            gdi::deleteObject(picture);
            throw;
        }
        gdi::deleteObject(picture);
    });
}

qint32 Main2::BytesPerScanLine() const { return qint32(quint32(m_tBI.biWidth) * 4u); }

void Main2::LoadPictureBlt(Handle lhDC, qint32 lSrcLeft, qint32 lSrcTop, qint32 lSrcWidth, qint32 lSrcHeight,
                           qint32 eRop)
{
    Frame f(context(), kMain2, "LoadPictureBlt",
            {{"lhDC", lhDC},
             {"lSrcLeft", lSrcLeft},
             {"lSrcTop", lSrcTop},
             {"lSrcWidth", lSrcWidth},
             {"lSrcHeight", lSrcHeight},
             {"eRop", eRop}},
            this);
    f.run([&] {
        if (lSrcWidth < 0)
            lSrcWidth = Width();
        if (lSrcHeight < 0)
            lSrcHeight = Height();
        gdi::bitBlt(m_hDC, 0, 0, lSrcWidth, lSrcHeight, lhDC, lSrcLeft, lSrcTop, eRop);
    });
}

void Main2::PaintPicture(Handle lhDC, qint32 lDestLeft, qint32 lDestTop, qint32 lDestWidth, qint32 lDestHeight,
                         qint32 lSrcLeft, qint32 lSrcTop, qint32 eRop)
{
    Frame f(context(), kMain2, "PaintPicture",
            {{"lhDC", lhDC},
             {"lDestLeft", lDestLeft},
             {"lDestTop", lDestTop},
             {"lDestWidth", lDestWidth},
             {"lDestHeight", lDestHeight},
             {"lSrcLeft", lSrcLeft},
             {"lSrcTop", lSrcTop},
             {"eRop", eRop}},
            this);
    f.run([&] {
        if (lDestWidth < 0)
            lDestWidth = Width();
        if (lDestHeight < 0)
            lDestHeight = Height();
        gdi::bitBlt(lhDC, lDestLeft, lDestTop, lDestWidth, lDestHeight, m_hDC, lSrcLeft, lSrcTop, eRop);
    });
}

bool Main2::SavePicture(const QString& sFileName)
{
    Frame f(context(), kMain2, "SavePicture", {{"sFileName", sFileName}}, this);
    bool result = false;
    f.run([&] {
        requireBitmap("SavePicture");
        result = SaveToBitmap(m_lPtr, sFileName);
    });
    return result;
}

bool Main2::SaveToBitmap(const uchar* lPtrBits, const QString& sFileName)
{
    const quint16 bfType = 0x4D42;
    const quint32 bfOffBits = 58;
    const quint32 bfSize = bfOffBits + quint32(m_tBI.biSizeImage);

    const QByteArray path = QFile::encodeName(sFileName);
    const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    const int lErr = errno;
    if (fd < 0)
        throw Error(17, QString::fromLocal8Bit(std::strerror(lErr)), kSource);

    QByteArray fileHeader;
    putLE(fileHeader, bfType);
    putLE(fileHeader, bfSize);
    putLE(fileHeader, quint32(0));  // both reserved words
    putLE(fileHeader, bfOffBits);

    bool ok = writeAll(fd, fileHeader.constData(), fileHeader.size());
    if (ok) {
        const QByteArray info = m_tBI.toBytes();
        ok = writeAll(fd, info.constData(), info.size());
    }
    if (ok)
        ok = writeAll(fd, reinterpret_cast<const char*>(lPtrBits), qsizetype(m_tBI.biSizeImage));
    if (::close(fd) != 0)
        ok = false;
    return ok;
}

qint32 Main2::sourceConstantAlpha(float alphaPercentage) { return roundHalfEven(double(alphaPercentage) * 255.0); }

void Main2::AlphaBlend(Handle destHdc, qint32 destX, qint32 destY, Handle backHdc, Handle frontHdc,
                       float AlphaPercentage)
{
    Frame f(context(), kMain2, "AlphaBlend",
            {{"destHdc", destHdc},
             {"destX", destX},
             {"destY", destY},
             {"backHdc", backHdc},
             {"frontHdc", frontHdc},
             {"AlphaPercentage", AlphaPercentage}},
            this);
    f.run([&] { alphaBlendChecked(destHdc, destX, destY, backHdc, frontHdc, AlphaPercentage); });
}

void Main2::alphaBlendChecked(Handle destHdc, qint32 destX, qint32 destY, Handle backHdc, Handle frontHdc,
                              float AlphaPercentage)
{
    requireBitmap("AlphaBlend");
    if (!(AlphaPercentage >= 0.0f && AlphaPercentage <= 1.0f))
        throw Error(5, QStringLiteral("AlphaBlend: the opacity %1 lies outside 0 to 1").arg(double(AlphaPercentage)),
                    kSource);
    gdi::bitBlt(hdc(), 0, 0, Width(), Height(), backHdc, 0, 0, gdi::SRCCOPY);
    CreateForegroundImage(frontHdc);
    if (!m_cImage->DIBSectionBitsPtr())
        throw Error(7, QStringLiteral("AlphaBlend: the foreground picture could not be made"), kSource);
    gdi::bitBlt(m_cImage->hdc(), 0, 0, Width(), Height(), frontHdc, 0, 0, gdi::SRCCOPY);
    AlphaBlendImpl(*m_cImage, sourceConstantAlpha(AlphaPercentage));
    gdi::bitBlt(destHdc, destX, destY, Width(), Height(), hdc(), 0, 0, gdi::SRCCOPY);
}

void Main2::CreateForegroundImage(Handle frontHdc)
{
    if (m_cImage && frontHdc == lastFrontHdc)
        return;
    lastFrontHdc = frontHdc;
    m_cImage = std::make_shared<Main2>();
    m_cImage->Create(Width(), Height());
}

void Main2::AlphaBlendImpl(const Main2& cSrc, qint32 SourceConstantAlpha)
{
    const qint32 bytesPerScanLine = BytesPerScanLine();
    const qint32 srcBytesPerScanLine = cSrc.BytesPerScanLine();
    const uchar* srcBits = cSrc.DIBSectionBitsPtr();
    const double a = SourceConstantAlpha;
    for (qint32 x = 0; x + 4 <= bytesPerScanLine; x += 4) {
        for (qint32 y = 0; y < Height(); ++y) {
            uchar* d = m_lPtr + qsizetype(y) * bytesPerScanLine + x;
            const uchar* s = srcBits + qsizetype(y) * srcBytesPerScanLine + x;
            for (int c = 0; c < 3; ++c) {
                const double mixed =
                    double(qint32(s[c]) * SourceConstantAlpha) / 255.0 + double(d[c]) * (1.0 - a / 255.0);
                d[c] = toByte(mixed);
            }
        }
    }
}

std::shared_ptr<IMain2> Main2::Resample(qint32 lNewHeight, qint32 lNewWidth)
{
    Frame f(context(), kMain2, "Resample", {{"lNewHeight", lNewHeight}, {"lNewWidth", lNewWidth}}, this);
    std::shared_ptr<IMain2> result;
    f.run([&] {
        requireBitmap("Resample");
        auto target = std::make_shared<Main2>();
        if (!target->Create(lNewWidth, lNewHeight))
            return;
        if (lNewWidth == m_tBI.biWidth && lNewHeight == m_tBI.biHeight)
            target->LoadPictureBlt(m_hDC, 0, 0, -1, -1, gdi::SRCCOPY);
        else
            ResampleDib(*target);
        result = target;
    });
    return result;
}

void Main2::ResampleDib(Main2& cDibTo) const
{
    const qint32 W = Width();
    const qint32 H = Height();
    const qint32 w = cDibTo.Width();
    const qint32 h = cDibTo.Height();
    const qsizetype srcStride = BytesPerScanLine();
    const qsizetype dstStride = cDibTo.BytesPerScanLine();
    const uchar* src = m_lPtr;
    uchar* dst = cDibTo.DIBSectionBitsPtr();

    // The divisor is the target size itself, so the picture stays anchored
    // at the bottom-left pixel and the last target pixel falls short of the
    // last source pixel.
    const float xScale = float(double(W - 1) / double(w));
    const float yScale = float(double(H - 1) / double(h));

    for (qint32 y = 0; y < h; ++y) {
        const float fY = float(double(y) * double(yScale));
        const qint32 iy = qint32(std::floor(fY));
        const float dy = fY - float(iy);
        // A one-pixel-high source has no upper row; its weight is 0 then.
        const qint32 iy1 = std::min(iy + 1, H - 1);
        for (qint32 x = 0; x < w; ++x) {
            const float fX = float(double(x) * double(xScale));
            const qint32 ix = qint32(std::floor(fX));
            const float dx = fX - float(ix);
            const qint32 ix1 = std::min(ix + 1, W - 1);
            const uchar* p00 = src + iy * srcStride + 4 * qsizetype(ix);
            const uchar* p10 = src + iy * srcStride + 4 * qsizetype(ix1);
            const uchar* p01 = src + iy1 * srcStride + 4 * qsizetype(ix);
            const uchar* p11 = src + iy1 * srcStride + 4 * qsizetype(ix1);
            uchar* out = dst + y * dstStride + 4 * qsizetype(x);
            for (int c = 0; c < 3; ++c) {
                const double left = roundHalfEven((1.0 - double(dy)) * p00[c] + double(dy) * p01[c]);
                const double right = roundHalfEven((1.0 - double(dy)) * p10[c] + double(dy) * p11[c]);
                out[c] = toByte(left * (1.0 - double(dx)) + double(dx) * right);
            }
        }
    }
}

void Main2::RandomiseBits(bool bGray)
{
    Frame f(context(), kMain2, "RandomiseBits", {{"bGray", bGray}}, this);
    f.run([&] { randomiseBitsImpl(bGray); });
}

void Main2::randomiseBitsImpl(bool bGray)
{
    requireBitmap("RandomiseBits");
    // Seeded anew on every call from the seconds since midnight.
    const float seconds = float(QTime::currentTime().msecsSinceStartOfDay()) / 1000.0f;
    quint32 seed = 0;
    std::memcpy(&seed, &seconds, sizeof seed);
    std::mt19937 generator(seed);
    auto draw = [&generator] { return double(generator()) / 4294967296.0; };  // [0, 1)

    const qint32 bytesPerScanLine = BytesPerScanLine();
    for (qint32 y = 0; y < m_tBI.biHeight; ++y) {
        uchar* row = m_lPtr + qsizetype(y) * bytesPerScanLine;
        for (qint32 x = 0; x + 4 <= bytesPerScanLine; x += 4) {
            uchar* px = row + x;
            if (bGray) {
                const qint32 lC = roundHalfEven(draw() * 255.0);
                const qint32 opacity = roundHalfEven(draw() * 255.0);
                px[3] = uchar(opacity);
                const uchar level = toByte(double(opacity) * lC / 255.0);
                px[0] = px[1] = px[2] = level;
            } else {
                const qint32 opacity = roundHalfEven(draw() * 255.0);
                px[3] = uchar(opacity);
                for (int c = 0; c < 3; ++c)
                    px[c] = toByte(draw() * 255.0 * opacity / 255.0);
            }
        }
    }
}

void rirReport(DumpVariables& d, const QString& prefix, const BitmapInfo& bi, qint32 indent)
{
    const QString h = prefix + QStringLiteral(".bmiHeader");
    const QString c = prefix + QStringLiteral(".bmiColors");
    rirReportField(d, h, "biSize", bi.biSize, indent);
    rirReportField(d, h, "biWidth", bi.biWidth, indent);
    rirReportField(d, h, "biHeight", bi.biHeight, indent);
    rirReportField(d, h, "biPlanes", qint32(bi.biPlanes), indent);
    rirReportField(d, h, "biBitCount", qint32(bi.biBitCount), indent);
    rirReportField(d, h, "biCompression", bi.biCompression, indent);
    rirReportField(d, h, "biSizeImage", bi.biSizeImage, indent);
    rirReportField(d, h, "biXPelsPerMeter", bi.biXPelsPerMeter, indent);
    rirReportField(d, h, "biYPelsPerMeter", bi.biYPelsPerMeter, indent);
    rirReportField(d, h, "biClrUsed", bi.biClrUsed, indent);
    rirReportField(d, h, "biClrImportant", bi.biClrImportant, indent);
    rirReportField(d, c, "rgbBlue", bi.rgbBlue, indent);
    rirReportField(d, c, "rgbGreen", bi.rgbGreen, indent);
    rirReportField(d, c, "rgbRed", bi.rgbRed, indent);
    rirReportField(d, c, "rgbReserved", bi.rgbReserved, indent);
}

void Main2::dumpModuleVariables(DumpVariables& d) const
{
    d("m_hDIb", m_hDIb)("m_hBmpOld", m_hBmpOld)("m_hDC", m_hDC)("m_hDD", m_hDD)(
        "m_lPtr", QStringLiteral("0x%1").arg(quintptr(m_lPtr), 0, 16))("m_tBI", m_tBI)("m_cImage", m_cImage);
}

void registerQuilloBlend(ObjectFactory& factory)
{
    factory.registerClass(kProgId, kClassId, [] { return std::make_shared<Main2>(); });
}

}  // namespace quillo::blend

#pragma once
// The bitmap object behind "QuilloBlend.Main2".
#include "common/errortrap/rirProtector.h"
#include "services/blend/Blend.h"

#include <QtGlobal>

namespace quillo {
class LibraryContext;
}

namespace quillo::blend {

// This library's own state for the modules it shares with others.
LibraryContext& context();

// The header a bitmap was made with: BITMAPINFOHEADER followed by one
// colour entry, 44 bytes as written to a file.
struct BitmapInfo {
    qint32 biSize = 0;
    qint32 biWidth = 0;
    qint32 biHeight = 0;
    quint16 biPlanes = 0;
    quint16 biBitCount = 0;
    quint32 biCompression = 0;
    qint32 biSizeImage = 0;
    qint32 biXPelsPerMeter = 0;
    qint32 biYPelsPerMeter = 0;
    quint32 biClrUsed = 0;
    quint32 biClrImportant = 0;
    quint8 rgbBlue = 0, rgbGreen = 0, rgbRed = 0, rgbReserved = 0;

    QByteArray toBytes() const;  // little-endian, 44 bytes
};

// The header field by field in a state dump.
void rirReport(DumpVariables& d, const QString& prefix, const BitmapInfo& bi, qint32 indent);

class Main2 final : public IMain2, public ModuleVariables {
public:
    Main2() = default;
    ~Main2() override;
    Main2(const Main2&) = delete;
    Main2& operator=(const Main2&) = delete;

    bool UseDrawDib() const override;
    void setUseDrawDib(bool state) override;
    bool CreateDIB(Handle lhDC, qint32 lWidth, qint32 lHeight, Handle& hDib) override;
    void CreateFromPicture(const QImage& picThis) override;
    void CreateFromHBitmap(Handle hBmp) override;
    bool Create(qint32 lWidth, qint32 lHeight) override;
    void AlphaBlend(Handle destHdc, qint32 destX, qint32 destY, Handle backHdc, Handle frontHdc,
                    float AlphaPercentage) override;
    qint32 BytesPerScanLine() const override;
    qint32 Width() const override { return m_tBI.biWidth; }
    qint32 Height() const override { return m_tBI.biHeight; }
    void LoadPictureBlt(Handle lhDC, qint32 lSrcLeft = 0, qint32 lSrcTop = 0, qint32 lSrcWidth = -1,
                        qint32 lSrcHeight = -1, qint32 eRop = gdi::SRCCOPY) override;
    bool SavePicture(const QString& sFileName) override;
    void PaintPicture(Handle lhDC, qint32 lDestLeft = 0, qint32 lDestTop = 0, qint32 lDestWidth = -1,
                      qint32 lDestHeight = -1, qint32 lSrcLeft = 0, qint32 lSrcTop = 0,
                      qint32 eRop = gdi::SRCCOPY) override;
    Handle hdc() const override { return m_hDC; }
    Handle hDib() const override { return m_hDIb; }
    uchar* DIBSectionBitsPtr() const override { return m_lPtr; }
    void RandomiseBits(bool bGray = false) override;
    std::shared_ptr<IMain2> Resample(qint32 lNewHeight, qint32 lNewWidth) override;

    const BitmapInfo& header() const { return m_tBI; }
    // The foreground picture that cross-fading keeps between calls.
    const std::shared_ptr<Main2>& foregroundImage() const { return m_cImage; }

    void dumpModuleVariables(DumpVariables& d) const override;

    // The opacity 0 to 1 as a whole number 0 to 255, halves to even.
    static qint32 sourceConstantAlpha(float alphaPercentage);

private:
    bool createDIBImpl(Handle lhDC, qint32 lWidth, qint32 lHeight, Handle& hDib);
    void createFromHBitmapImpl(Handle hBmp);
    void alphaBlendChecked(Handle destHdc, qint32 destX, qint32 destY, Handle backHdc, Handle frontHdc,
                           float AlphaPercentage);
    void randomiseBitsImpl(bool bGray);
    void ClearUp();
    bool SaveToBitmap(const uchar* lPtrBits, const QString& sFileName);
    void CreateForegroundImage(Handle frontHdc);
    void AlphaBlendImpl(const Main2& cSrc, qint32 SourceConstantAlpha);
    void ResampleDib(Main2& cDibTo) const;
    // Raises a clear error when the object holds no pixel memory.
    void requireBitmap(const char* member) const;

    Handle m_hDIb = 0;
    Handle m_hBmpOld = 0;
    Handle m_hDC = 0;
    Handle m_hDD = 0;
    uchar* m_lPtr = nullptr;
    BitmapInfo m_tBI;
    std::shared_ptr<Main2> m_cImage;
    Handle lastFrontHdc = 0;
};

}  // namespace quillo::blend

#pragma once
// The picture object other libraries create by "QuilloBlend.Main2": a 32-bit
// bottom-up bitmap that stays selected into a device context of its own
// (platform/graphics), with its pixel memory open to direct use, cross-fading
// of two pictures and bilinear resampling.
#include "platform/automation/Object.h"
#include "platform/graphics/Gdi.h"

#include <QString>

#include <memory>

namespace quillo {
class ObjectFactory;
}

namespace quillo::blend {

inline const QString kProgId = QStringLiteral("QuilloBlend.Main2");
inline const QString kClassId = QStringLiteral("{2064E883-EC62-47C9-89A3-A599200DB148}");

class IMain2 : public Object {
public:
    using Handle = gdi::Handle;

    virtual bool UseDrawDib() const = 0;
    virtual void setUseDrawDib(bool state) = 0;

    // Makes a DIB section of the given size with this object's header and
    // pixel address; `hDib` receives its handle. True when it was made.
    virtual bool CreateDIB(Handle lhDC, qint32 lWidth, qint32 lHeight, Handle& hDib) = 0;
    // Copies a picture (or a bitmap handle) into a new bitmap of its size.
    virtual void CreateFromPicture(const QImage& picThis) = 0;
    virtual void CreateFromHBitmap(Handle hBmp) = 0;
    // Drops what the object held and makes a blank bitmap of this size.
    virtual bool Create(qint32 lWidth, qint32 lHeight) = 0;

    // Cross-fades the top-left Width × Height blocks of two drawing targets
    // with the front picture's opacity (0 to 1) and draws the result into
    // `destHdc` at (destX, destY).
    virtual void AlphaBlend(Handle destHdc, qint32 destX, qint32 destY, Handle backHdc, Handle frontHdc,
                            float AlphaPercentage) = 0;

    virtual qint32 BytesPerScanLine() const = 0;
    virtual qint32 Width() const = 0;
    virtual qint32 Height() const = 0;

    // A negative width or height stands for the bitmap's own.
    virtual void LoadPictureBlt(Handle lhDC, qint32 lSrcLeft = 0, qint32 lSrcTop = 0, qint32 lSrcWidth = -1,
                                qint32 lSrcHeight = -1, qint32 eRop = gdi::SRCCOPY) = 0;
    // Writes the bitmap as a .bmp file; false when a write fell short. A file
    // that cannot be created raises error 17.
    virtual bool SavePicture(const QString& sFileName) = 0;
    virtual void PaintPicture(Handle lhDC, qint32 lDestLeft = 0, qint32 lDestTop = 0, qint32 lDestWidth = -1,
                              qint32 lDestHeight = -1, qint32 lSrcLeft = 0, qint32 lSrcTop = 0,
                              qint32 eRop = gdi::SRCCOPY) = 0;

    virtual Handle hdc() const = 0;
    virtual Handle hDib() const = 0;
    // Start of the pixel memory (bottom row first); nullptr when none.
    virtual uchar* DIBSectionBitsPtr() const = 0;

    virtual void RandomiseBits(bool bGray = false) = 0;
    // A new picture object of the given size (height first); nothing when
    // that bitmap cannot be made.
    virtual std::shared_ptr<IMain2> Resample(qint32 lNewHeight, qint32 lNewWidth) = 0;
};

// Registers "QuilloBlend.Main2" with the object factory.
void registerQuilloBlend(ObjectFactory& factory);

}  // namespace quillo::blend

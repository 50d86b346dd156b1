#pragma once
// IPictureDispUtilities: the toolbar library's picture converter. It moves
// pictures between picture objects (quillo::Picture, as loaded from the
// library's resources) and device contexts: it lends a picture's bitmap to a
// memory device context and takes the context back, wraps a bitmap in a new
// picture, makes the monochrome mask a command-bar button takes beside its
// face, and builds a region from the pixels of a picture that differ from a
// colour. Private to the library.
//
//     IPictureDispUtilities converter;
//     const gdi::Handle dc = converter.IPictureDispToHdc(picture);  // picture's bitmap in dc
//     ... read dc ...
//     converter.CleanupIPictureDispToHdc();    // the bitmap stays the picture's
//     auto mask = converter.CreateIPictureDispMask(picture);  // white where pure blue, black elsewhere
//
// Ownership: a bitmap belongs to the picture holding it; the converter never
// deletes a picture's bitmap, only the device contexts and temporary bitmaps
// it makes itself. A bitmap handed to hBmpToIPictureDisp passes to the new
// picture. A region from MakeRegion belongs to the caller.
//
// One device context per converter at a time: between IPictureDispToHdc and
// CleanupIPictureDispToHdc (or the converter's end) the picture's bitmap sits
// in the converter's context and cannot be selected anywhere else.
#include "common/errortrap/rirProtector.h"
#include "platform/graphics/Gdi.h"
#include "platform/graphics/Picture.h"

#include <QtGlobal>

#include <array>
#include <memory>

namespace quillo::toolbar {

// An interface identifier, laid out as a GUID.
struct Guid {
    quint32 Data1 = 0;
    quint16 Data2 = 0;
    quint16 Data3 = 0;
    std::array<quint8, 8> Data4{};
};

// The description of a picture to be made from a bitmap (20 bytes, as the
// Windows PICTDESC): its size, the kind 1 (bitmap), the bitmap and two
// unused palette slots.
struct PictureDescription {
    qint32 cbSizeofStruct = 0;
    qint32 picType = 0;
    qint32 hImage = 0;
    qint32 xExt = 0;
    qint32 yExt = 0;
};

void rirReport(DumpVariables& d, const QString& prefix, const Guid& guid, qint32 indent);
void rirReport(DumpVariables& d, const QString& prefix, const PictureDescription& desc, qint32 indent);

class IPictureDispUtilities : public ModuleVariables {
public:
    IPictureDispUtilities();
    ~IPictureDispUtilities() override;
    IPictureDispUtilities(const IPictureDispUtilities&) = delete;
    IPictureDispUtilities& operator=(const IPictureDispUtilities&) = delete;

    // A new picture holding the mask of `src`, of its pixel size: white where
    // `src`'s pixel is exactly the transparent colour, black everywhere else.
    // `src` stays usable. Overflow (6) for a picture over 32767 pixels wide or
    // high; error 91 without a picture.
    std::shared_ptr<Picture> CreateIPictureDispMask(const std::shared_ptr<Picture>& src);
    // A new picture owning `hBmp`; nothing for 0.
    std::shared_ptr<Picture> hBmpToIPictureDisp(gdi::Handle hBmp);
    // Opens the converter's memory device context with `src`'s own bitmap
    // selected into it and returns it. Overflow (6) for a picture over 32767
    // pixels wide or high.
    gdi::Handle IPictureDispToHdc(const std::shared_ptr<Picture>& src);
    // Closes the open device context: the picture's bitmap comes out (and
    // stays the picture's), the context and its temporary bitmap are
    // deleted. Nothing when none is open, so a second call does nothing.
    void CleanupIPictureDispToHdc();
    // A region of one-pixel-high rectangles, one per run of pixels in a row
    // whose colour differs from `transparentColor`; 0 when every pixel has
    // that colour. The caller deletes the region.
    gdi::Handle MakeRegion(const std::shared_ptr<Picture>& src, gdi::ColorRef transparentColor);

    // The records as the converter holds them, for the dump and for tests.
    const Guid& interfaceId() const { return IGuid; }
    const PictureDescription& pictureDescription() const { return tPicConv; }
    void dumpModuleVariables(DumpVariables& d) const override;

private:
    // Draws the mask of the width × height block at (0, 0) of `srcDC` into
    // `dstDC`. Leaves `srcDC`'s background colour changed: it is the
    // caller's temporary context.
    void CreateMask(gdi::Handle dstDC, qint16 width, qint16 height, gdi::Handle srcDC);
    void initializeConversionStructs(Guid& guid, PictureDescription& picConv);
    qint32 HM2PixX(qint32 value);
    qint32 HM2PixY(qint32 value);

    // While a conversion context is open: the temporary bitmap that the
    // picture's bitmap displaced in it; 0 when none is open.
    gdi::Handle mOldBmpHandle = 0;
    // The open conversion context; 0 when none is open.
    gdi::Handle mIPictureDispHdc = 0;
    // The interface identifier of a picture object, set at creation.
    Guid IGuid;
    // The description a new picture is made from; hImage is set on each
    // conversion.
    PictureDescription tPicConv;
};

}  // namespace quillo::toolbar

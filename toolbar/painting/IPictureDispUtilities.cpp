#include "toolbar/painting/IPictureDispUtilities.h"

#include "platform/automation/Error.h"
#include "toolbar/Int16.h"
#include "toolbar/Library.h"
#include "toolbar/painting/PictureRules.h"

namespace quillo::toolbar {

namespace {

const Module kModule("IPictureDispUtilities");

// The description of a bitmap picture: 20 bytes, kind 1.
constexpr qint32 kPictureDescriptionSize = 20;
constexpr qint32 kPictureTypeBitmap = 1;

const Picture& requirePicture(const std::shared_ptr<Picture>& picture)
{
    if (!picture)
        throw Error::objectNotSet(kModule.name());
    return *picture;
}

}  // namespace

void rirReport(DumpVariables& d, const QString& prefix, const Guid& guid, qint32 indent)
{
    rirReportField(d, prefix, "Data1", guid.Data1, indent);
    rirReportField(d, prefix, "Data2", qint32(guid.Data2), indent);
    rirReportField(d, prefix, "Data3", qint32(guid.Data3), indent);
    for (size_t i = 0; i < guid.Data4.size(); ++i)
        d.add(prefix + QStringLiteral(".Data4(%1)").arg(i), toDumpValue(guid.Data4[i]), indent);
}

void rirReport(DumpVariables& d, const QString& prefix, const PictureDescription& desc, qint32 indent)
{
    rirReportField(d, prefix, "cbSizeofStruct", desc.cbSizeofStruct, indent);
    rirReportField(d, prefix, "picType", desc.picType, indent);
    rirReportField(d, prefix, "hImage", desc.hImage, indent);
    rirReportField(d, prefix, "xExt", desc.xExt, indent);
    rirReportField(d, prefix, "yExt", desc.yExt, indent);
}

IPictureDispUtilities::IPictureDispUtilities()
{
    Frame f(context(), kModule, "Class_Initialize", {}, this);
    f.run([&] { initializeConversionStructs(IGuid, tPicConv); });
}

IPictureDispUtilities::~IPictureDispUtilities()
{
    Frame f(context(), kModule, "Class_Terminate", {}, this);
    f.run([&] { CleanupIPictureDispToHdc(); });
}

void IPictureDispUtilities::initializeConversionStructs(Guid& guid, PictureDescription& picConv)
{
    Frame f(context(), kModule, "initializeConversionStructs", {{"IGuid", guid}, {"tPicConv", picConv}}, this);
    f.run([&] {
        picConv.cbSizeofStruct = kPictureDescriptionSize;
        picConv.picType = kPictureTypeBitmap;
        // {7BF80980-BF32-101A-8BBB-00AA00300CAB}, the interface of a picture.
        guid.Data1 = 0x7BF80980;
        guid.Data2 = 0xBF32;
        guid.Data3 = 0x101A;
        guid.Data4 = {0x8B, 0xBB, 0x00, 0xAA, 0x00, 0x30, 0x0C, 0xAB};
    });
}

qint32 IPictureDispUtilities::HM2PixX(qint32 value)
{
    return trap(context(), kModule, "HM2PixX", {{"value", value}}, this,
                [&] { return pixelsFromHimetric(value, gdi::twipsPerPixelX()); });
}

qint32 IPictureDispUtilities::HM2PixY(qint32 value)
{
    return trap(context(), kModule, "HM2PixY", {{"value", value}}, this,
                [&] { return pixelsFromHimetric(value, gdi::twipsPerPixelY()); });
}

std::shared_ptr<Picture> IPictureDispUtilities::hBmpToIPictureDisp(gdi::Handle hBmp)
{
    Frame f(context(), kModule, "hBmpToIPictureDisp", {{"hBmp", hBmp}}, this);
    std::shared_ptr<Picture> oNewPic;
    f.locals({{"oNewPic", oNewPic}});
    f.run([&] {
        if (hBmp == 0)
            return;
        tPicConv.hImage = hBmp;
        // The new picture owns the bitmap and deletes it with itself; an
        // unknown bitmap gives no picture.
        oNewPic = Picture::fromBitmap(tPicConv.hImage);
    });
    return oNewPic;
}

gdi::Handle IPictureDispUtilities::IPictureDispToHdc(const std::shared_ptr<Picture>& src)
{
    Frame f(context(), kModule, "IPictureDispToHdc", {{"src", src}}, this);
    gdi::Handle result = 0;
    f.run([&] {
        const Picture& picture = requirePicture(src);
        const qint16 width = int16::narrow(HM2PixX(picture.himetricWidth()));
        const qint16 height = int16::narrow(HM2PixY(picture.himetricHeight()));
        const gdi::Handle hWnd = gdi::getDesktopWindow();
        const gdi::Handle hdc = gdi::getDC(hWnd);
        mIPictureDispHdc = gdi::createCompatibleDC(hdc);
        gdi::selectObject(mIPictureDispHdc, gdi::createCompatibleBitmap(hdc, width, height));
        mOldBmpHandle = gdi::selectObject(mIPictureDispHdc, picture.Handle());
        if (mOldBmpHandle == 0) {
            // The picture's bitmap is in use elsewhere: remember what the
            // context holds, so that cleaning up still frees it.
            mOldBmpHandle = gdi::currentBitmap(mIPictureDispHdc);
        }
        gdi::releaseDC(hWnd, hdc);
        result = mIPictureDispHdc;
    });
    return result;
}

void IPictureDispUtilities::CleanupIPictureDispToHdc()
{
    Frame f(context(), kModule, "CleanupIPictureDispToHdc", {}, this);
    f.run([&] {
        if (mOldBmpHandle == 0)
            return;
        // The picture's bitmap comes out and stays the picture's.
        gdi::selectObject(mIPictureDispHdc, mOldBmpHandle);
        gdi::deleteDC(mIPictureDispHdc);
        gdi::deleteObject(mOldBmpHandle);
        mOldBmpHandle = 0;
        mIPictureDispHdc = 0;
    });
}

std::shared_ptr<Picture> IPictureDispUtilities::CreateIPictureDispMask(const std::shared_ptr<Picture>& src)
{
    Frame f(context(), kModule, "CreateIPictureDispMask", {{"src", src}}, this);
    std::shared_ptr<Picture> result;
    f.locals({{"result", result}});
    f.run([&] {
        const Picture& picture = requirePicture(src);
        // Narrowed before anything is made, so that an oversized picture
        // leaves no context holding its bitmap.
        const qint16 width = int16::narrow(HM2PixX(picture.himetricWidth()));
        const qint16 height = int16::narrow(HM2PixY(picture.himetricHeight()));
        const gdi::Handle srcDC = gdi::createCompatibleDC(0);
        const gdi::Handle oldSrcHandle = gdi::selectObject(srcDC, picture.Handle());
        const gdi::Handle destDC = gdi::createCompatibleDC(srcDC);
        const gdi::Handle oldDestHandle = gdi::selectObject(destDC, gdi::createCompatibleBitmap(srcDC, width, height));
        CreateMask(destDC, width, height, srcDC);
        const gdi::Handle hBmp = gdi::selectObject(destDC, oldDestHandle);
        result = hBmpToIPictureDisp(hBmp);
        gdi::selectObject(srcDC, oldSrcHandle);
        gdi::deleteDC(destDC);
        gdi::deleteDC(srcDC);
    });
    return result;
}

void IPictureDispUtilities::CreateMask(gdi::Handle dstDC, qint16 width, qint16 height, gdi::Handle srcDC)
{
    Frame f(context(), kModule, "CreateMask",
            {{"dstDC", dstDC}, {"width", width}, {"height", height}, {"srcDC", srcDC}}, this);
    f.run([&] {
        const gdi::ColorRef transColor = kTransparentColor;
        const gdi::Rect srcRect{0, 0, int16::sub(width, 1), int16::sub(height, 1)};
        const qint16 w = int16::add(int16::sub(qint16(srcRect.right), qint16(srcRect.left)), 1);
        const qint16 h = int16::add(int16::sub(qint16(srcRect.bottom), qint16(srcRect.top)), 1);
        const gdi::Handle monoMaskDC = gdi::createCompatibleDC(dstDC);
        const gdi::Handle hPrevMask = gdi::selectObject(monoMaskDC, gdi::createBitmap(w, h, 1, 1));
        // Not restored: srcDC is the caller's temporary context.
        gdi::setBkColor(srcDC, transColor);
        gdi::bitBlt(monoMaskDC, 0, 0, w, h, srcDC, 0, 0, gdi::SRCCOPY);
        // dstDC is new: its white background and black text turn the ones
        // into white and the zeros into black.
        gdi::bitBlt(dstDC, 0, 0, w, h, monoMaskDC, 0, 0, gdi::SRCCOPY);
        gdi::deleteObject(gdi::selectObject(monoMaskDC, hPrevMask));
        gdi::deleteDC(monoMaskDC);
    });
}

gdi::Handle IPictureDispUtilities::MakeRegion(const std::shared_ptr<Picture>& src, gdi::ColorRef transparentColor)
{
    Frame f(context(), kModule, "MakeRegion", {{"src", src}, {"transparentColor", transparentColor}}, this);
    gdi::Handle fullRegion = 0;
    f.locals({{"FullRegion", fullRegion}});
    f.run([&] {
        const Picture& picture = requirePicture(src);
        const gdi::Handle hdc = IPictureDispToHdc(src);
        const qint32 picWidth = HM2PixX(picture.himetricWidth());
        const qint32 picHeight = HM2PixY(picture.himetricHeight());
        bool inFirstRegion = true;
        bool inLine = false;
        qint32 startLineX = 0;
        // Ends the open run at column x of row y and merges it in.
        auto endRun = [&](qint32 x, qint32 y) {
            inLine = false;
            const gdi::Handle lineRegion = gdi::createRectRgn(startLineX, y, x, y + 1);
            if (inFirstRegion) {
                fullRegion = lineRegion;
                inFirstRegion = false;
            } else {
                gdi::combineRgn(fullRegion, fullRegion, lineRegion, gdi::RGN_OR);
                gdi::deleteObject(lineRegion);
            }
        };
        for (qint32 y = 0; y < picHeight; ++y) {
            for (qint32 x = 0; x < picWidth; ++x) {
                const bool transparent = gdi::getPixel(hdc, x, y) == transparentColor;
                if (transparent && inLine) {
                    endRun(x, y);
                } else if (!transparent && !inLine) {
                    inLine = true;
                    startLineX = x;
                }
            }
            if (inLine)
                endRun(picWidth, y);
        }
    });
    f.run([&] { CleanupIPictureDispToHdc(); });
    return fullRegion;
}

void IPictureDispUtilities::dumpModuleVariables(DumpVariables& d) const
{
    d("mOldBmpHandle", mOldBmpHandle)("mIPictureDispHdc", mIPictureDispHdc)("IGuid", IGuid)("tPicConv", tPicConv);
}

}  // namespace quillo::toolbar

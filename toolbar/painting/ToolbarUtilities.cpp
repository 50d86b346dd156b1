#include "toolbar/painting/ToolbarUtilities.h"

#include "common/errortrap/rirProtector.h"
#include "platform/automation/Error.h"
#include "toolbar/Int16.h"
#include "toolbar/Library.h"
#include "toolbar/painting/IPictureDispUtilities.h"
#include "toolbar/painting/PictureRules.h"

namespace quillo::toolbar::ToolbarUtilities {

namespace {

const Module kModule("ToolbarUtilities");

}  // namespace

qint32 HM2PixX(qint32 value)
{
    return trap(context(), kModule, "HM2PixX", {{"value", value}},
                [&] { return pixelsFromHimetric(value, gdi::twipsPerPixelX()); });
}

qint32 HM2PixY(qint32 value)
{
    return trap(context(), kModule, "HM2PixY", {{"value", value}},
                [&] { return pixelsFromHimetric(value, gdi::twipsPerPixelY()); });
}

gdi::Handle CreateDesktopCompatibleBitmap(qint16 width, qint16 height)
{
    return trap(context(), kModule, "CreateDesktopCompatibleBitmap", {{"width", width}, {"height", height}}, [&] {
        const gdi::Handle hWnd = gdi::getDesktopWindow();
        const gdi::Handle hdc = gdi::getDC(hWnd);
        const gdi::Handle bitmap = gdi::createCompatibleBitmap(hdc, width, height);
        gdi::releaseDC(hWnd, hdc);
        return bitmap;
    });
}

void FillDcWithColor(gdi::Handle hdc, gdi::ColorRef color, qint16 width, qint16 height)
{
    trap(context(), kModule, "FillDcWithColor", {{"hdc", hdc}, {"color", color}, {"width", width}, {"height", height}},
         [&] { gdi::fillRect(hdc, 0, 0, width, height, color); });
}

std::shared_ptr<Picture> ReplaceBackgroundWithMenuColor(const std::shared_ptr<Picture>& src)
{
    Frame f(context(), kModule, "ReplaceBackgroundWithMenuColor", {{"src", src}});
    std::shared_ptr<Picture> result;
    f.locals({{"result", result}});
    // The converter closes its context (and so lets go of src's bitmap) when
    // it ends, on every way out.
    IPictureDispUtilities converter;
    f.run([&] {
        const gdi::Handle srcDC = converter.IPictureDispToHdc(src);
        if (!src)
            throw Error::objectNotSet(kModule.name());
        // Narrowed before the destination context is made, so that an
        // oversized picture leaves nothing behind.
        const qint16 width = int16::narrow(HM2PixX(src->himetricWidth()));
        const qint16 height = int16::narrow(HM2PixY(src->himetricHeight()));
        const gdi::Handle destDC = gdi::createCompatibleDC(srcDC);
        const gdi::Handle oldDestHandle = gdi::selectObject(destDC, CreateDesktopCompatibleBitmap(width, height));
        const gdi::ColorRef newColor = gdi::getSysColor(gdi::COLOR_MENU);
        FillDcWithColor(destDC, newColor, width, height);
        TransparentBlt(destDC, 0, 0, width, height, srcDC, 0, 0);
        const gdi::Handle hBmp = gdi::selectObject(destDC, oldDestHandle);
        result = converter.hBmpToIPictureDisp(hBmp);
        gdi::deleteDC(destDC);
    });
    return result;
}

void TransparentBlt(gdi::Handle dstDC, qint16 dstx, qint16 dsty, qint16 width, qint16 height, gdi::Handle srcDC,
                    qint16 srcX, qint16 srcY)
{
    Frame f(context(), kModule, "TransparentBlt",
            {{"dstDC", dstDC},
             {"dstx", dstx},
             {"dsty", dsty},
             {"width", width},
             {"height", height},
             {"srcDC", srcDC},
             {"srcX", srcX},
             {"srcY", srcY}});
    f.run([&] {
        const gdi::Handle outDstDC = dstDC;
        const gdi::ColorRef transColor = kTransparentColor;
        // srcX + (width − 1): overflow only when the block's last column or
        // row itself lies beyond 16 bits.
        const gdi::Rect srcRect{srcX, srcY, int16::add(srcX, int16::sub(width, 1)),
                                int16::add(srcY, int16::sub(height, 1))};
        const qint16 w = int16::add(int16::sub(qint16(srcRect.right), qint16(srcRect.left)), 1);
        const qint16 h = int16::add(int16::sub(qint16(srcRect.bottom), qint16(srcRect.top)), 1);

        const gdi::Handle monoMaskDC = gdi::createCompatibleDC(dstDC);
        const gdi::Handle monoInvDC = gdi::createCompatibleDC(dstDC);
        const gdi::Handle hMonoMask = gdi::createBitmap(w, h, 1, 1);
        const gdi::Handle hMonoInv = gdi::createBitmap(w, h, 1, 1);
        const gdi::Handle hPrevMask = gdi::selectObject(monoMaskDC, hMonoMask);
        const gdi::Handle hPrevInv = gdi::selectObject(monoInvDC, hMonoInv);

        // New contexts: black text and white background, which the mask
        // copies into colour below rely on.
        const gdi::Handle resultDstDC = gdi::createCompatibleDC(dstDC);
        const gdi::Handle resultSrcDC = gdi::createCompatibleDC(dstDC);
        const gdi::Handle hResultDst = gdi::createCompatibleBitmap(dstDC, w, h);
        const gdi::Handle hResultSrc = gdi::createCompatibleBitmap(dstDC, w, h);
        const gdi::Handle hPrevDst = gdi::selectObject(resultDstDC, hResultDst);
        const gdi::Handle hPrevSrc = gdi::selectObject(resultSrcDC, hResultSrc);

        // The mask: white where the source has the transparent colour.
        const gdi::ColorRef oldBC = gdi::setBkColor(srcDC, transColor);
        gdi::bitBlt(monoMaskDC, 0, 0, w, h, srcDC, srcRect.left, srcRect.top, gdi::SRCCOPY);
        gdi::setBkColor(srcDC, oldBC);
        gdi::bitBlt(monoInvDC, 0, 0, w, h, monoMaskDC, 0, 0, gdi::NOTSRCCOPY);

        // The destination survives under the transparent colour, the source
        // everywhere else; the two do not overlap.
        gdi::bitBlt(resultDstDC, 0, 0, w, h, dstDC, dstx, dsty, gdi::SRCCOPY);
        gdi::bitBlt(resultDstDC, 0, 0, w, h, monoMaskDC, 0, 0, gdi::SRCAND);
        gdi::bitBlt(resultSrcDC, 0, 0, w, h, srcDC, srcRect.left, srcRect.top, gdi::SRCCOPY);
        gdi::bitBlt(resultSrcDC, 0, 0, w, h, monoInvDC, 0, 0, gdi::SRCAND);
        gdi::bitBlt(resultDstDC, 0, 0, w, h, resultSrcDC, 0, 0, gdi::SRCINVERT);
        gdi::bitBlt(outDstDC, dstx, dsty, w, h, resultDstDC, 0, 0, gdi::SRCCOPY);

        gdi::selectObject(monoMaskDC, hPrevMask);
        gdi::deleteObject(hMonoMask);
        gdi::selectObject(monoInvDC, hPrevInv);
        gdi::deleteObject(hMonoInv);
        gdi::selectObject(resultDstDC, hPrevDst);
        gdi::deleteObject(hResultDst);
        gdi::selectObject(resultSrcDC, hPrevSrc);
        gdi::deleteObject(hResultSrc);
        gdi::deleteDC(monoMaskDC);
        gdi::deleteDC(monoInvDC);
        gdi::deleteDC(resultDstDC);
        gdi::deleteDC(resultSrcDC);
    });
}

}  // namespace quillo::toolbar::ToolbarUtilities

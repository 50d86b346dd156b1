#include "toolbar/ads/QuilloBlend.h"

#include "common/runtime/CommonLogger.h"
#include "helpers/word/CommonPropertyFunctions.h"
#include "platform/automation/Error.h"
#include "platform/automation/ObjectFactory.h"
#include "platform/automation/VbConvert.h"
#include "services/blend/Blend.h"
#include "toolbar/Library.h"
#include "toolbar/interfaces/IAdvertisement.h"
#include "toolbar/interfaces/IAdvertisementsFactory.h"
#include "toolbar/utilities/ToolbarUtilities.h"

namespace quillo::toolbar {

namespace {

const Module kModule("QuilloBlend");

// The picture library, by file name.
const QString kBlendLibrary = QStringLiteral("QuilloBlend");

gdi::Handle backBufferOf(qint16 index)
{
    const auto factory = ToolbarUtilities::adFactory();
    if (!factory)
        throw Error::objectNotSet();
    const auto ad = factory->Advertisement(index);
    if (!ad)
        throw Error::objectNotSet();
    return ad->hdc();
}

}  // namespace

QuilloBlend::~QuilloBlend()
{
    Frame f(context(), kModule, "Class_Terminate", {}, this);
    f.run([&] {
        if (!mCache)
            return;
        const VariantArray frames = mCache->Items();
        for (qint32 i = frames.lBound(); i <= frames.uBound(); ++i) {
            const gdi::Handle hdc = vb::CLng(frames(i));
            gdi::deleteObject(gdi::selectObject(hdc, vb::CLng(mOldHandles->Item(hdc))));
            gdi::deleteDC(hdc);
        }
    });
    f.run([&] { Log(context(), QStringLiteral("QuilloBlend terminated")); });
}

void QuilloBlend::Initialize(qint16 width, qint16 height)
{
    Frame f(context(), kModule, "Initialize", {{"width", width}, {"height", height}}, this);
    mWidth = width;
    mHeight = height;
    f.run([&] {
        mCache = CommonPropertyFunctions::Dictionary();
        mOldHandles = CommonPropertyFunctions::Dictionary();
    });
    // Without the engine every new frame draws nothing.
    f.run([&] {
        mQuilloBlend = std::dynamic_pointer_cast<blend::IMain2>(
            ObjectFactory::instance().createOrRegister(blend::kProgId, kBlendLibrary));
        if (mQuilloBlend)
            mQuilloBlend->Create(width, height);
    });
}

bool QuilloBlend::engineReady() const
{
    return mQuilloBlend && mQuilloBlend->Width() > 0 && mQuilloBlend->Height() > 0;
}

void QuilloBlend::AlphaBlend(gdi::Handle targetHdc, qint16 previousIndex, qint16 currentIndex, float percentage)
{
    Frame f(context(), kModule, "AlphaBlend",
            {{"targetHdc", targetHdc},
             {"previousIndex", previousIndex},
             {"currentIndex", currentIndex},
             {"percentage", percentage}},
            this);
    gdi::Handle cachedHdc = 0;
    if (!f.run([&] { cachedHdc = cache(previousIndex, currentIndex, percentage); }))
        return;
    if (cachedHdc == 0) {
        if (!f.run([&] {
                if (!engineReady() || !mCache || !mOldHandles)
                    return;
                const gdi::Handle hdc = gdi::createCompatibleDC(targetHdc);
                if (!hdc)
                    return;
                const gdi::Handle bitmap = gdi::createCompatibleBitmap(targetHdc, mWidth, mHeight);
                if (!bitmap) {
                    gdi::deleteDC(hdc);
                    return;
                }
                const gdi::Handle old = gdi::selectObject(hdc, bitmap);
                try {
                    mQuilloBlend->AlphaBlend(hdc, 0, 0, backBufferOf(previousIndex), backBufferOf(currentIndex),
                                             percentage);
                    mOldHandles->Add(hdc, old);
                    setCache(previousIndex, currentIndex, percentage, hdc);
                } catch (...) {
                    // Not kept: the frame goes, and the next request makes it anew.
                    if (mOldHandles->Exists(hdc))
                        mOldHandles->Remove(hdc);
                    gdi::deleteObject(gdi::selectObject(hdc, old));
                    gdi::deleteDC(hdc);
                    throw;
                }
                cachedHdc = hdc;
            }) ||
            cachedHdc == 0)
            return;
    }
    f.run([&] { gdi::bitBlt(targetHdc, 0, 0, mWidth, mHeight, cachedHdc, 0, 0, gdi::SRCCOPY); });
}

gdi::Handle QuilloBlend::cache(qint16 previousIndex, qint16 currentIndex, float percentage) const
{
    return trap(context(), kModule, "cache[Get]",
                {{"previousIndex", previousIndex}, {"currentIndex", currentIndex}, {"percentage", percentage}}, this,
                [&] {
                    const QString key = hash(previousIndex, currentIndex, percentage);
                    return mCache && mCache->Exists(key) ? vb::CLng(mCache->Item(key)) : gdi::Handle(0);
                });
}

void QuilloBlend::setCache(qint16 previousIndex, qint16 currentIndex, float percentage, gdi::Handle hdc)
{
    // Raises to its caller: a frame that is not stored is not kept.
    if (!mCache)
        throw Error::objectNotSet();
    mCache->Add(hash(previousIndex, currentIndex, percentage), hdc);
}

QString QuilloBlend::hash(qint16 previousIndex, qint16 currentIndex, float percentage)
{
    const QChar separator(8);
    return QString::number(previousIndex) + separator + QString::number(currentIndex) + separator +
           vb::CStr(Variant(percentage));
}

void QuilloBlend::dumpModuleVariables(DumpVariables& d) const
{
    d("mWidth", mWidth)("mHeight", mHeight)("mQuilloBlend", mQuilloBlend)("mCache", mCache)("mOldHandles", mOldHandles);
}

}  // namespace quillo::toolbar

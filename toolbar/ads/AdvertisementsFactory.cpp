#include "toolbar/ads/AdvertisementsFactory.h"

#include "common/runtime/CommonLogger.h"
#include "common/runtime/LoadImageFromResource.h"
#include "helpers/word/CommonPropertyFunctions.h"
#include "platform/automation/Ansi.h"
#include "platform/automation/Error.h"
#include "platform/automation/ObjectFactory.h"
#include "platform/automation/VbConvert.h"
#include "platform/automation/VbDate.h"
#include "services/properties/Properties.h"
#include "toolbar/Int16.h"
#include "toolbar/Library.h"
#include "toolbar/ads/Advertisement.h"
#include "toolbar/ads/Advertisements.h"
#include "toolbar/ads/QuilloBlend.h"
#include "toolbar/download/IDSAVerify.h"

namespace quillo::toolbar {

namespace {

const Module kModule("AdvertisementsFactory");

const QString kUninitialized = QStringLiteral("__UNINITIALIZED__");
// The advertisement-download library, by file name.
const QString kDownloadLibrary = QStringLiteral("QuilloToolbarDownload");
constexpr qsizetype kStringBuffer = 512;

}  // namespace

void AdvertisementsFactory::Initialize(const std::shared_ptr<AdvertisementsCallbackStub>& callbackToMain)
{
    Frame f(context(), kModule, "Initialize", {}, this);
    mCallbackToMain = callbackToMain;
    mLastSignature = kUninitialized;
    f.run([&] {
        mCallbackToMe = std::make_shared<AdvertisementsCallbackStub>();
        mCallbackToMe->attach(this);
    });
}

AdvertisementsFactory::~AdvertisementsFactory()
{
    Frame f(context(), kModule, "Class_Terminate", {}, this);
    f.run([&] { Log(context(), QStringLiteral("AdfactoryTerminate")); });
    mDownloadWorker.reset();
    // The store's registrations of the stub stay; its events reach nobody.
    if (mCallbackToMe)
        mCallbackToMe->detach(this);
    mCallbackToMe.reset();
    f.run([&] {
        if (mListenKeys) {
            mListenKeys->RemoveAll();
            if (mUpdatedAds)
                mUpdatedAds->RemoveAll();
        }
    });
    f.run([&] { DeleteMyDC(); });
}

void AdvertisementsFactory::AfterPaint(gdi::Handle hWnd, qint32 left, qint32 top, qint32 width, qint32 height)
{
    Frame f(context(), kModule, "AfterPaint",
            {{"hWnd", hWnd}, {"left", left}, {"top", top}, {"width", width}, {"height", height}}, this);
    if (mInitialized)
        return;
    mInitialized = true;
    f.run([&] { DeleteMyDC(); }) && f.run([&] { InitializeDC(hWnd, left, top, width, height); }) &&
        f.run([&] { InitializeDefaultAd(); }) && f.run([&] { CheckForNewAds(true); });
}

std::shared_ptr<IAdvertisements> AdvertisementsFactory::Create(gdi::Handle hWnd, qint32 left, qint32 top, qint32 width,
                                                               qint32 height)
{
    Frame f(context(), kModule, "Create",
            {{"hWnd", hWnd}, {"left", left}, {"top", top}, {"width", width}, {"height", height}}, this);
    std::shared_ptr<Advertisements> result;
    f.run([&] {
        if (mHdc == 0)
            InitializeDC(hWnd, left, top, width, height);
    }) &&
        f.run([&] {
            result = std::make_shared<Advertisements>();
            result->Initialize(hWnd);
        });
    return result;
}

void AdvertisementsFactory::InitializeDC(gdi::Handle hWnd, qint32 left, qint32 top, qint32 width, qint32 height)
{
    Frame f(context(), kModule, "InitializeDC",
            {{"hWnd", hWnd}, {"left", left}, {"top", top}, {"width", width}, {"height", height}}, this);
    f.run([&] {
        mHdc = CopyDC(hWnd, left, top, width, height);
        mMaxWidth = width;
        mMaxHeight = height;
    });
}

gdi::Handle AdvertisementsFactory::CopyDC(gdi::Handle hWnd, qint32 left, qint32 top, qint32 width, qint32 height)
{
    return trap(context(), kModule, "CopyDC",
                {{"hWnd", hWnd}, {"left", left}, {"top", top}, {"width", width}, {"height", height}}, this, [&] {
                    const gdi::Handle windowDC = gdi::getDC(hWnd);
                    const gdi::Handle hdc = gdi::createCompatibleDC(windowDC);
                    const gdi::Handle replaced =
                        gdi::selectObject(hdc, gdi::createCompatibleBitmap(windowDC, width, height));
                    // The stock bitmap of the first context is selected back at
                    // clean-up; any later one is not needed.
                    if (mOldHandle == 0)
                        mOldHandle = replaced;
                    else
                        gdi::deleteObject(replaced);
                    gdi::bitBlt(hdc, 0, 0, width, height, windowDC, left, top, gdi::SRCCOPY);
                    gdi::releaseDC(hWnd, windowDC);
                    return hdc;
                });
}

void AdvertisementsFactory::DeleteMyDC()
{
    Frame f(context(), kModule, "DeleteMyDC", {}, this);
    f.run([&] {
        if (mHdc == 0)
            return;
        gdi::deleteObject(gdi::selectObject(mHdc, mOldHandle));
        gdi::deleteDC(mHdc);
        mOldHandle = 0;
        mHdc = 0;
    });
}

void AdvertisementsFactory::InitializeDefaultAd()
{
    Frame f(context(), kModule, "InitializeDefaultAd", {}, this);
    f.run([&] { Log(context(), QStringLiteral("InitializeDefaultAd")); }) &&
        f.run([&] { NewAdvertisementsEvent(false); });
}

void AdvertisementsFactory::CheckForNewAds(bool abortAfterFiveSeconds)
{
    // No check for a newer package is started: the installed one stays in
    // use until the factory ends.
    Frame f(context(), kModule, "CheckForNewAds", {{"abortAfterFiveSeconds", abortAfterFiveSeconds}}, this);
}

bool AdvertisementsFactory::needsUpdate(gdi::Handle hWnd)
{
    return trap(context(), kModule, "needsUpdate", {{"hWnd", hWnd}}, this, [&] {
        if (!mUpdatedAds)
            throw Error::objectNotSet();
        if (mUpdatedAds->Exists(hWnd))
            return false;
        mUpdatedAds->Add(hWnd, hWnd);
        return true;
    });
}

bool AdvertisementsFactory::UpdateToNewAds(gdi::Handle hWnd, qint32& width, qint32& height, qint16& ads_ubound)
{
    Frame f(context(), kModule, "UpdateToNewAds", {{"hWnd", hWnd}}, this);
    bool result = false;
    f.run([&] { Log(context(), QStringLiteral("UpdateToNewAds")); });
    f.run([&] {
        if (!mInitialized || !needsUpdate(hWnd))
            return;
        width = mWidth;
        height = mHeight;
        ads_ubound = mAds ? qint16(mAds->size() - 1) : qint16(-1);
        result = true;
    });
    return result;
}

std::shared_ptr<IAdvertisement> AdvertisementsFactory::Advertisement(qint16 index)
{
    return trap(context(), kModule, "Advertisement[Get]", {{"index", index}}, this, [&] {
        if (!mAds || index < 0 || index >= mAds->size())
            throw Error::subscriptOutOfRange();
        return std::shared_ptr<IAdvertisement>(mAds->at(index));
    });
}

std::shared_ptr<toolbar::Advertisement> AdvertisementsFactory::advertisementRecord(qint32 index) const
{
    if (!mAds || index < 0 || index >= mAds->size())
        return nullptr;
    return mAds->at(index);
}

void AdvertisementsFactory::removeUpdatedWindow(gdi::Handle hWnd)
{
    Frame f(context(), kModule, "removeUpdatedWindow", {{"hWnd", hWnd}}, this);
    f.run([&] {
        if (mUpdatedAds && mUpdatedAds->Exists(hWnd))
            mUpdatedAds->Remove(hWnd);
    });
}

void AdvertisementsFactory::AlphaBlend(gdi::Handle targetHdc, qint16 previousIndex, qint16 currentIndex,
                                       float percentage)
{
    Frame f(context(), kModule, "AlphaBlend",
            {{"targetHdc", targetHdc},
             {"previousIndex", previousIndex},
             {"currentIndex", currentIndex},
             {"percentage", percentage}},
            this);
    f.run([&] {
        if (mQuilloBlend)
            mQuilloBlend->AlphaBlend(targetHdc, previousIndex, currentIndex, percentage);
    });
}

void AdvertisementsFactory::onNewAdvertisementsChanged(bool abortedAfterFiveSeconds)
{
    Frame f(context(), kModule, "mCallbackToMe_NewAdvertisementsChanged",
            {{"abortedAfterFiveSeconds", abortedAfterFiveSeconds}}, this);
    f.run([&] { NewAdvertisementsEvent(abortedAfterFiveSeconds); });
}

void AdvertisementsFactory::onValueChanged(QString& key, QString& value)
{
    Frame f(context(), kModule, "mCallbackToMe_ValueChanged", {{"key", key}, {"value", value}}, this);
    f.run([&] { ValueChanged(key, value); });
}

void AdvertisementsFactory::NewAdvertisementsEvent(bool abortedAfterFiveSeconds)
{
    Frame f(context(), kModule, "NewAdvertisementsEvent", {{"abortedAfterFiveSeconds", abortedAfterFiveSeconds}}, this);
    DateValue currentDate;
    QString path;
    resources::Handle hModule = 0;
    QString signature;
    qint16 uboundImages = 0;
    f.locals({{"currentDate", currentDate}, {"path", path}, {"hModule", hModule}, {"signature", signature}});
    // The package is closed on every way out.
    struct Closer {
        resources::Handle& h;
        ~Closer()
        {
            if (h)
                resources::FreeLibrary(h);
        }
    } closer{hModule};

    bool reachedCheck = false;
    f.run([&] { Log(context(), QStringLiteral("NewAdvertisementsEvent")); });
    if (!f.run([&] {
            currentDate = vb::Date();
            path = CommonPropertyFunctions::CommonAppPath(context());
            if (!path.isEmpty() && !path.endsWith(QLatin1Char('/')) && !path.endsWith(QLatin1Char('\\')))
                path += QLatin1Char('/');
            path += kPackageFile;
            hModule = resources::LoadLibraryAsDataFile(path);
        }))
        return;
    if (hModule == 0) {
        f.run([&] { Log(context(), QStringLiteral("QuilloImage.dll is missing"), 2); });
        f.run([&] {
            qint16 none = 0;
            LoadAds(0, none, currentDate);
        });
    } else if (f.run([&] {
                   const auto download = ObjectFactory::instance().require<download::IToolbarDownload>(
                       QString::fromLatin1(download::kProgId), kDownloadLibrary);
                   const auto verifier = download->CreateDSAVerify();
                   if (!verifier)
                       throw Error::objectNotSet();
                   // The bytes opened here are the bytes checked and shown.
                   const qint32 count = verifier->verifyModule(hModule, signature);
                   uboundImages = count < 0 ? qint16(0) : int16::narrow(count);
               })) {
        if (signature == mLastSignature) {
            f.run([&] { Log(context(), QStringLiteral("NewAdvertisementsEvent: skip processing same ads")); });
            reachedCheck = true;
        } else {
            f.run([&] { Log(context(), QStringLiteral("NewAdvertisementsEvent: downloaded updated ads")); });
            mLastSignature = signature;
            if (uboundImages >= 1 && !signature.isEmpty()) {
                f.run([&] { LoadAds(hModule, uboundImages, currentDate); });
                reachedCheck = true;
            } else {
                f.run([&] { Log(context(), QStringLiteral("Failed verification of image DLL"), 2); });
                f.run([&] {
                    qint16 none = 0;
                    LoadAds(0, none, currentDate);
                });
            }
        }
    }
    if (reachedCheck && abortedAfterFiveSeconds)
        f.run([&] { CheckForNewAds(false); });
    f.run([&] {
        if (hModule)
            resources::FreeLibrary(hModule);
        hModule = 0;
    });
    f.run([&] { Log(context(), QStringLiteral("Finished NewAdvertisementsEvent")); });
}

void AdvertisementsFactory::LoadAds(resources::Handle hModule, qint16& uboundImages, DateValue currentDate)
{
    Frame f(context(), kModule, "LoadAds",
            {{"hModule", hModule}, {"uboundImages", uboundImages}, {"currentDate", currentDate}}, this);
    f.run([&] { Log(context(), QStringLiteral("LoadAds")); });
    if (!f.run([&] { ResetClientsNeedToUpdateList(); }))
        return;
    QList<std::shared_ptr<toolbar::Advertisement>> ads;
    mWidth = 0;
    mHeight = 0;
    for (qint32 i = 0; i <= uboundImages; ++i) {
        f.run([&] {
            auto tempAd = std::make_shared<toolbar::Advertisement>();
            const std::shared_ptr<Picture> theImage =
                i == 0 ? LoadResGifJpgBmp(context(), kDefaultPicture)
                       : LoadResGifJpgBmp(context(), int16::narrow(qint64(i) + 1), hModule);
            if (!theImage)
                return;
            if (!tempAd->Initialize(theImage, getString(hModule, i + 1), currentDate))
                return;
            mWidth = MAX(mWidth, int16::narrow(tempAd->width()));
            mHeight = MAX(mHeight, int16::narrow(tempAd->height()));
            ads.append(tempAd);
        });
    }
    const qint32 j = qint32(ads.size());
    if (j - 1 < uboundImages && j > 0)
        uboundImages = qint16(j - 1);

    if (j == 0) {
        // Nothing to show: the windows take an empty list and the slot shows
        // its own picture.
        mQuilloBlend.reset();
        mAds.reset();
        mListenKeys = CommonPropertyFunctions::Dictionary();
        return;
    }
    auto listenMap = CommonPropertyFunctions::Dictionary();
    qint16 x = 0;
    qint16 y = 0;
    f.run([&] {
        x = centringOffset(mMaxWidth, mWidth);
        y = centringOffset(mMaxHeight, mHeight);
    });
    for (qint32 i = 0; i <= uboundImages; ++i) {
        const auto& tempAd = ads[i];
        f.run([&] { tempAd->InitBackBuffer(mHdc, x, y, mWidth, mHeight); });
        f.run([&] { AddListenKeys(i, tempAd->listenKeys(), *listenMap, uboundImages); });
    }
    f.run([&] {
        auto frames = std::make_shared<QuilloBlend>();
        frames->Initialize(mWidth, mHeight);
        mQuilloBlend = std::move(frames);
    });
    mAds = ads;
    mListenKeys = listenMap;
}

qint16 AdvertisementsFactory::centringOffset(qint32 slot, qint32 picture)
{
    return int16::narrow(qint64(vb::roundHalfEven((double(slot) - double(picture)) / 2.0)));
}

QString AdvertisementsFactory::getString(resources::Handle hModule, qint32 id)
{
    QString text;
    if (hModule != 0 && id >= 0) {
        // As the ANSI code page reads it: a character it lacks becomes "?".
        text = fromAnsi(toAnsi(resources::loadString(hModule, quint32(id)))).left(kStringBuffer - 1);
    }
    text += QChar(0);
    text += QString(kStringBuffer - text.size(), QLatin1Char(' '));
    return text;
}

void AdvertisementsFactory::AddListenKeys(qint32 adId, const StringArray& listenKeys, Dictionary& listenMap,
                                          qint16 uboundAds)
{
    Frame f(context(), kModule, "AddListenKeys", {{"adId", adId}, {"uboundAds", uboundAds}}, this);
    if (!listenKeys.hasStorage())
        return;
    for (qint32 k = listenKeys.lBound(); k <= listenKeys.uBound(); ++k) {
        const QString listenKey = listenKeys(k);
        f.run([&] {
            const auto store = CommonPropertyFunctions::properties(context());
            if (!store)
                throw Error::objectNotSet();
            store->AddListener(listenKey, mCallbackToMe);
        });
        f.run([&] {
            Array<bool> listOfAds;
            if (listenMap.Exists(listenKey)) {
                listOfAds = listenMap.Item(listenKey).toArray<bool>();
                listOfAds(adId) = true;
                listenMap.setItem(listenKey, Variant(listOfAds));
            } else {
                listOfAds.reDim(0, uboundAds);
                listOfAds(adId) = true;
                listenMap.Add(listenKey, Variant(listOfAds));
            }
        });
    }
}

void AdvertisementsFactory::ValueChanged(const QString& key, const QString& value)
{
    Frame f(context(), kModule, "ValueChanged", {{"key", key}, {"value", value}}, this);
    f.run([&] {
        // A setting the current list does not read (one an earlier list
        // registered), or a change before the first load: nothing to pass on.
        if (!mListenKeys || !mListenKeys->Exists(key) || !mCallbackToMain)
            return;
        Array<bool> ads = mListenKeys->Item(key).toArray<bool>();
        QString newValue = value;
        mCallbackToMain->ValueChangedWithAds(ads, newValue);
    });
}

void AdvertisementsFactory::ResetClientsNeedToUpdateList()
{
    Frame f(context(), kModule, "ResetClientsNeedToUpdateList", {}, this);
    f.run([&] { mUpdatedAds = CommonPropertyFunctions::Dictionary(); }) && f.run([&] {
        if (mCallbackToMain)
            mCallbackToMain->DownloadedNewAds();
    });
}

void AdvertisementsFactory::dumpModuleVariables(DumpVariables& d) const
{
    d("mWidth", mWidth)("mHeight", mHeight)("mHdc", mHdc)("mOldHandle", mOldHandle)("mMaxWidth", mMaxWidth)(
        "mMaxHeight", mMaxHeight)("mInitialized", mInitialized)("mLastSignature", mLastSignature)(
        "mAds", mAds ? qint32(mAds->size()) : qint32(-1))("mListenKeys", mListenKeys)(
        "mCallbackToMain", mCallbackToMain)("mQuilloBlend", mQuilloBlend)("mUpdatedAds", mUpdatedAds)(
        "mDownloadWorker", mDownloadWorker)("mCallbackToMe", mCallbackToMe);
}

}  // namespace quillo::toolbar

#pragma once
// AdvertisementsFactory: the one owner of the advertisement list that every
// toolbar window of the library shows. It copies the slot's background from
// a toolbar window, loads the verified package "QuilloImages.dll" of the
// common application folder at the first paint, gives each window its
// rotation object and lets each window take a new list once, draws
// cross-fade frames through its frame cache, and passes changes of the
// settings that advertisements read on to the toolbars.
//
//     auto factory = makeAdvertisementsFactory();     // this class
//     factory->Initialize(entryStub);
//     auto rotation = factory->Create(hwnd, slot.left, slot.top, slot.width(), slot.height());
//     factory->AfterPaint(hwnd, slot.left, slot.top, slot.width(), slot.height());   // the first loads
//
// The list: advertisement 0 is the library's own picture 116 with the
// package's string 1; advertisement i is the package's picture i + 1 with
// string i + 1. Advertisements whose picture is missing or whose dates
// leave them out are dropped and the others close up. Without a package,
// or with one that fails its check, the list holds the default alone; when
// not even that can be used, the list is empty (windows take −1).
//
// A load tells the entry class's stub (DownloadedNewAds) before the new list
// is in place; the windows take it at their next Initialize or fade start.
// The package is open only while a load runs. No check for a newer package
// is started: the list loaded at the first paint stays until the factory
// ends. Module "AdvertisementsFactory"; a dump lists the fifteen members in
// declaration order.
#include "common/errortrap/rirProtector.h"
#include "platform/automation/Dictionary.h"
#include "platform/automation/Object.h"
#include "platform/automation/Variant.h"
#include "platform/graphics/Gdi.h"
#include "platform/resources/ResourceLibrary.h"
#include "toolbar/ads/AdvertisementsCallbackStub.h"
#include "toolbar/interfaces/IAdvertisementsFactory.h"

#include <QList>
#include <QString>

#include <memory>
#include <optional>

namespace quillo::toolbar {

class Advertisement;
class QuilloBlend;

class AdvertisementsFactory : public Object,
                              public IAdvertisementsFactory,
                              public AdvertisementsCallbackStub::Receiver,
                              public ModuleVariables {
public:
    // The package's file name in the common application folder.
    static inline const QString kPackageFile = QStringLiteral("QuilloImages.dll");
    // The library's own picture of the default advertisement.
    static constexpr qint16 kDefaultPicture = 116;

    AdvertisementsFactory() = default;
    ~AdvertisementsFactory() override;
    AdvertisementsFactory(const AdvertisementsFactory&) = delete;
    AdvertisementsFactory& operator=(const AdvertisementsFactory&) = delete;

    void Initialize(const std::shared_ptr<AdvertisementsCallbackStub>& callbackToMain) override;
    void AfterPaint(gdi::Handle hWnd, qint32 left, qint32 top, qint32 width, qint32 height) override;
    std::shared_ptr<IAdvertisements> Create(gdi::Handle hWnd, qint32 left, qint32 top, qint32 width,
                                            qint32 height) override;
    void AlphaBlend(gdi::Handle targetHdc, qint16 previousIndex, qint16 currentIndex, float percentage) override;
    bool UpdateToNewAds(gdi::Handle hWnd, qint32& width, qint32& height, qint16& ads_ubound) override;
    // Error 9 outside the list and before the first load.
    std::shared_ptr<IAdvertisement> Advertisement(qint16 index) override;
    void removeUpdatedWindow(gdi::Handle hWnd) override;

    // Takes up the installed package (or finds none) and loads the list,
    // unless the package's signature is that of the last one taken up.
    void NewAdvertisementsEvent(bool abortedAfterFiveSeconds);
    // Builds the list from an open package (0 for none) with pictures up to
    // `uboundImages` + 1, for `currentDate`; `uboundImages` shrinks to the
    // list's upper bound. The previous list stays until the new one is made.
    void LoadAds(resources::Handle hModule, qint16& uboundImages, DateValue currentDate);
    // Passes the flags of the advertisements that read `key` on to the
    // toolbars; nothing for a setting the current list does not read.
    void ValueChanged(const QString& key, const QString& value);

    // The horizontal or vertical offset that centres a picture of `picture`
    // pixels in a slot of `slot`: half the difference, a half to the even
    // neighbour.
    static qint16 centringOffset(qint32 slot, qint32 picture);
    // String `id` of the package as a 512-character buffer: the string (at
    // most 511 characters of the ANSI code page), its NUL, then spaces. The
    // missing string (or module 0) gives the NUL and 511 spaces.
    static QString getString(resources::Handle hModule, qint32 id);
    static qint16 MAX(qint16 val, qint16 val2) { return val > val2 ? val : val2; }

    // What a test reads: the list's size and the slot's.
    qint16 width() const { return mWidth; }
    qint16 height() const { return mHeight; }
    qint32 adCount() const { return mAds ? qint32(mAds->size()) : 0; }
    std::shared_ptr<toolbar::Advertisement> advertisementRecord(qint32 index) const;
    const std::shared_ptr<Dictionary>& listenKeys() const { return mListenKeys; }
    const QString& lastSignature() const { return mLastSignature; }
    // The factory's own stub, the client a check for a newer package tells.
    const std::shared_ptr<AdvertisementsCallbackStub>& callbackToMe() const { return mCallbackToMe; }

    void dumpModuleVariables(DumpVariables& d) const override;

    // The own stub's events.
    void onValueChanged(QString& key, QString& value) override;
    void onNewAdvertisementsChanged(bool abortedAfterFiveSeconds) override;

private:
    void InitializeDC(gdi::Handle hWnd, qint32 left, qint32 top, qint32 width, qint32 height);
    gdi::Handle CopyDC(gdi::Handle hWnd, qint32 left, qint32 top, qint32 width, qint32 height);
    void DeleteMyDC();
    void InitializeDefaultAd();
    void CheckForNewAds(bool abortAfterFiveSeconds);
    bool needsUpdate(gdi::Handle hWnd);
    void AddListenKeys(qint32 adId, const StringArray& listenKeys, Dictionary& listenMap, qint16 uboundAds);
    void ResetClientsNeedToUpdateList();

    qint16 mWidth = 0;
    qint16 mHeight = 0;
    gdi::Handle mHdc = 0;
    gdi::Handle mOldHandle = 0;
    qint32 mMaxWidth = 0;
    qint32 mMaxHeight = 0;
    bool mInitialized = false;
    QString mLastSignature{};
    // No storage (nullopt) until the first load, and for a load that found
    // no usable advertisement.
    std::optional<QList<std::shared_ptr<toolbar::Advertisement>>> mAds;
    std::shared_ptr<Dictionary> mListenKeys;
    std::shared_ptr<AdvertisementsCallbackStub> mCallbackToMain;
    std::shared_ptr<QuilloBlend> mQuilloBlend;
    std::shared_ptr<Dictionary> mUpdatedAds;
    ObjectPtr mDownloadWorker;
    std::shared_ptr<AdvertisementsCallbackStub> mCallbackToMe;
};

}  // namespace quillo::toolbar

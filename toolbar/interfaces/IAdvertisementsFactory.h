#pragma once
// The advertisement factory shared by every toolbar window of the library:
// what the button set, the rotation objects and the cross-fade frame cache
// call on it.
//
//     factory->AfterPaint(hWnd, slot.left, slot.top, slot.width(), slot.height());
//     auto rotation = factory->Create(hWnd, slot.left, slot.top, slot.width(), slot.height());
#include "platform/graphics/Gdi.h"

#include <QtGlobal>

#include <functional>
#include <memory>

namespace quillo::toolbar {

class AdvertisementsCallbackStub;
class IAdvertisement;
class IAdvertisements;

class IAdvertisementsFactory {
public:
    virtual ~IAdvertisementsFactory() = default;
    // Called once, right after creation, with the entry class's stub.
    virtual void Initialize(const std::shared_ptr<AdvertisementsCallbackStub>& callbackToMain) = 0;
    // On every full repaint of a window that shows the advertisement, with
    // the slot's rectangle in the window's client coordinates; only the
    // first call does anything.
    virtual void AfterPaint(gdi::Handle hWnd, qint32 left, qint32 top, qint32 width, qint32 height) = 0;
    // A new rotation object for a window that shows the advertisement.
    virtual std::shared_ptr<IAdvertisements> Create(gdi::Handle hWnd, qint32 left, qint32 top, qint32 width,
                                                    qint32 height) = 0;
    // Draws into `targetHdc` the cross-fade frame from the previous
    // advertisement to the current one, `percentage` (0 to 1) being the
    // current one's share.
    virtual void AlphaBlend(gdi::Handle targetHdc, qint16 previousIndex, qint16 currentIndex, float percentage) = 0;
    // True, with the picture size and the last index (−1 for none), when
    // `hWnd` has not taken over the current list yet; false, leaving the
    // three alone, otherwise.
    virtual bool UpdateToNewAds(gdi::Handle hWnd, qint32& width, qint32& height, qint16& ads_ubound) = 0;
    // The advertisement at `index` of the current list.
    virtual std::shared_ptr<IAdvertisement> Advertisement(qint16 index) = 0;
    // Forgets that `hWnd` took over the current list.
    virtual void removeUpdatedWindow(gdi::Handle hWnd) = 0;
};

}  // namespace quillo::toolbar

namespace quillo::toolbar {

// The one way the library makes its advertisement factory: a new
// AdvertisementsFactory (toolbar/ads/AdvertisementsFactory.h).
std::shared_ptr<IAdvertisementsFactory> makeAdvertisementsFactory();

// What makeAdvertisementsFactory answers instead, until it is set back to an
// empty function: a test puts its own factory behind the library this way.
using AdvertisementsFactoryMaker = std::function<std::shared_ptr<IAdvertisementsFactory>()>;
void setAdvertisementsFactoryMaker(AdvertisementsFactoryMaker maker);

}  // namespace quillo::toolbar

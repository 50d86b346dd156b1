#pragma once
// One advertisement as the rotation and the cross-fade frame cache read it:
// whether its filter lets it show now, its back buffer (the slot's
// background with its picture centred), its display time and its click.
//
//     if (ad->visible()) gdi::bitBlt(target, 0, 0, w, h, ad->hdc(), 0, 0, gdi::SRCCOPY);
#include "platform/graphics/Gdi.h"

#include <QtGlobal>

namespace quillo::toolbar {

class IAdvertisement {
public:
    virtual ~IAdvertisement() = default;
    // Whether the advertisement's filter lets it show now.
    virtual bool visible() = 0;
    // The memory device context of its back buffer.
    virtual gdi::Handle hdc() = 0;
    // How long it shows, in milliseconds.
    virtual qint32 Duration() = 0;
    // Opens the advertisement's web page.
    virtual void ClickOnAd() = 0;
};

}  // namespace quillo::toolbar

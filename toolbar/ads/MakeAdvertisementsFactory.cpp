#include "common/errortrap/rirProtector.h"
#include "toolbar/Library.h"
#include "toolbar/ads/AdvertisementsFactory.h"
#include "toolbar/interfaces/IAdvertisementsFactory.h"

namespace quillo::toolbar {

namespace {

const Module kModule("AdvertisementsFactory");

AdvertisementsFactoryMaker& factoryMaker()
{
    static AdvertisementsFactoryMaker maker;
    return maker;
}

}  // namespace

std::shared_ptr<IAdvertisementsFactory> makeAdvertisementsFactory()
{
    return trap(context(), kModule, "makeAdvertisementsFactory", {}, [] {
        if (const auto& maker = factoryMaker())
            return maker();
        return std::shared_ptr<IAdvertisementsFactory>(std::make_shared<AdvertisementsFactory>());
    });
}

void setAdvertisementsFactoryMaker(AdvertisementsFactoryMaker maker) { factoryMaker() = std::move(maker); }

}  // namespace quillo::toolbar

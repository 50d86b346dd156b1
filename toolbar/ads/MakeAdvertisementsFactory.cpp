#include "common/errortrap/rirProtector.h"
#include "common/runtime/CommonLogger.h"
#include "toolbar/Library.h"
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
        Log(context(),
            QStringLiteral("The advertisement factory is not available: the toolbar shows no advertisements"));
        return std::shared_ptr<IAdvertisementsFactory>();
    });
}

void setAdvertisementsFactoryMaker(AdvertisementsFactoryMaker maker) { factoryMaker() = std::move(maker); }

}  // namespace quillo::toolbar

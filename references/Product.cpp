#include "references/Product.h"

#include "common/errortrap/rirProtector.h"
#include "platform/automation/Error.h"
#include "references/Library.h"

namespace quillo::reference {

namespace {

const Module kModule("GlobalVariables");

struct ProductState {
    ObjectPtr productObject;
};

ProductState& state() { return context().state<ProductState>(); }

addin::IProductInfo& requiredInfo()
{
    const auto info = productInfo();
    if (!info)
        throw Error::objectNotSet(QStringLiteral("GlobalVariables"));
    return *info;
}

}  // namespace

ObjectPtr productObject() { return state().productObject; }

void setProductObject(ObjectPtr product) { state().productObject = std::move(product); }

std::shared_ptr<addin::IProductInfo> productInfo()
{
    return std::dynamic_pointer_cast<addin::IProductInfo>(state().productObject);
}

QString productName()
{
    return trap(context(), kModule, "productName", {}, [&] { return requiredInfo().productName(); });
}

QString toCaption()
{
    return trap(context(), kModule, "toCaption", {}, [&] { return requiredInfo().toCaption(); });
}

}  // namespace quillo::reference

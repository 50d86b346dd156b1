#include "references/Product.h"

#include "common/errortrap/rirProtector.h"
#include "platform/automation/RequiredAs.h"
#include "references/Library.h"

namespace quillo::reference {

namespace {

// The module name the library's error reports have always given these reads.
const Module kModule("GlobalVariables");

struct ProductState {
    ObjectPtr productObject;
};

ProductState& state() { return context().state<ProductState>(); }

// No product object and one of another class are both error 91.
const CastErrors kProductErrors{.source = "GlobalVariables", .otherKind = CastError::ObjectNotSet};

addin::IProductInfo& requiredInfo() { return *requiredAs<addin::IProductInfo>(state().productObject, kProductErrors); }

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

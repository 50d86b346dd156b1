#pragma once
// The glue's product information as the reference library reads it: the
// product object handed to the library when it starts, kept in the library's
// context until it ends. Every part of the library reads the product's name,
// caption and web addresses here, so that none needs the controller for them.
//
//     reference::setProductObject(product);   // the library's start
//     reference::productName();                // "QuilloPaper"
//     reference::productInfo()->WebsiteAddress(true, page);
#include "addin/ProductInfo.h"
#include "platform/automation/Object.h"

#include <QString>

#include <memory>

namespace quillo::reference {

// The object handed in (null before the start and after the end).
ObjectPtr productObject();
void setProductObject(ObjectPtr product);
// The product object as the glue's product information; null when there is
// none or it is of another class.
std::shared_ptr<addin::IProductInfo> productInfo();
// The product's display name and caption, read from the product object on
// every call; error 91 without one.
QString productName();
QString toCaption();

}  // namespace quillo::reference

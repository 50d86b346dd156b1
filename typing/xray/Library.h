#pragma once
// The hover display library (QuilloXRay): its registration with the object
// factory and its own context, which holds the library's copies of the
// error-trapping layer, the runtime modules and the Word-interaction module.
//
//     registerQuilloXRay(ObjectFactory::instance());
//     auto xray = ObjectFactory::instance().createAs<reference::IQuilloXRay>("QuilloXRay.Main2");
#include "platform/automation/LibraryContext.h"

namespace quillo {
class ObjectFactory;

// Registers "QuilloXRay.Main2" (the library's DllRegisterServer). HoverEvent
// is made by the display alone and is not registered.
void registerQuilloXRay(ObjectFactory& factory);
}  // namespace quillo

namespace quillo::xray {

inline constexpr const char* kLibraryName = "QuilloXRay";
inline constexpr const char* kProgId = "QuilloXRay.Main2";
inline constexpr const char* kClassId = "{323E63EA-AD7F-4E0C-A2C2-98F1D998078A}";
inline constexpr const char* kHoverEventClassId = "{A8B92F03-A538-44F0-B84A-1A460251D9C8}";

// The library's own state: the error layer's project is "QuilloXRay".
LibraryContext& context();

}  // namespace quillo::xray

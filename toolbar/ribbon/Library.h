#pragma once
// The ribbon handler library (QuilloRibbon): its context and its registration
// with the object factory. The toolbar library creates the handler by ProgID
// and reaches it through toolbar/interfaces/IRibbonHandler.h; the host loads
// its ribbon through host::IRibbonExtensibility.
//
//     registerQuilloRibbon(ObjectFactory::instance());
//     auto handler = ObjectFactory::instance().create("QuilloRibbon.Main2");
#include "platform/automation/LibraryContext.h"

namespace quillo {
class ObjectFactory;

// Registers "QuilloRibbon.Main2" (the library's DllRegisterServer).
void registerQuilloRibbon(ObjectFactory& factory);
}  // namespace quillo

namespace quillo::ribbon {

inline constexpr const char* kLibraryName = "QuilloRibbon";
inline constexpr const char* kProgId = "QuilloRibbon.Main2";
inline constexpr const char* kClassId = "{CC663791-259D-4F14-9E50-74944FB9E5D1}";

// The library's own state: the error layer reports "QuilloRibbon".
LibraryContext& context();

}  // namespace quillo::ribbon

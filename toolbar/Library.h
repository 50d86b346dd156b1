#pragma once
// The toolbar library (QuilloToolbar): its own state, its LibraryContext
// named "QuilloToolbar", which every procedure of the library hands to the
// error-trapping frame, and its registration with the object factory.
//
//     registerQuilloToolbar(ObjectFactory::instance());
//     auto entry = ObjectFactory::instance().create("QuilloToolbar.Main2");
//     quillo::Frame f(toolbar::context(), kModule, "TransparentBlt", {...});
#include "platform/automation/LibraryContext.h"

namespace quillo {
class ObjectFactory;

// Registers "QuilloToolbar.Main2", the library's entry class (the library's
// DllRegisterServer).
void registerQuilloToolbar(ObjectFactory& factory);
}  // namespace quillo

namespace quillo::toolbar {

inline constexpr const char* kLibraryName = "QuilloToolbar";
inline constexpr const char* kEntryClassId = "{6B1E2F47-93C8-4D05-A7E2-0F5C81D3B926}";

LibraryContext& context();

}  // namespace quillo::toolbar

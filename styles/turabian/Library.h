#pragma once
// The Turabian/Chicago style library (QuilloFormatTurabian): its context and
// its registration with the object factory.
#include "platform/automation/LibraryContext.h"

namespace quillo {
class ObjectFactory;

// Registers "QuilloFormatTurabian.Main2" (the library's DllRegisterServer).
void registerQuilloFormatTurabian(ObjectFactory& factory);
}  // namespace quillo

namespace quillo::turabian {

inline constexpr const char* kLibraryName = "QuilloFormatTurabian";
inline constexpr const char* kProgId = "QuilloFormatTurabian.Main2";
inline constexpr const char* kClassId = "{8E2F4A61-35C7-4B1D-9A0E-6D3B27C5F914}";

LibraryContext& context();

}  // namespace quillo::turabian

#pragma once
// The paper library (QuilloPaper): its registration with the object factory.
namespace quillo {
class ObjectFactory;

// Registers "QuilloPaper.Main2" (the library's DllRegisterServer).
void registerQuilloPaper(ObjectFactory& factory);
}  // namespace quillo

namespace quillo::paper {
inline constexpr const char* kLibraryName = "QuilloPaper";
inline constexpr const char* kProgId = "QuilloPaper.Main2";
inline constexpr const char* kClassId = "{6B0E2D44-51A8-4F4C-9C1E-3F2A7D9B1C05}";
}  // namespace quillo::paper

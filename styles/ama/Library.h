#pragma once
// The AMA style library (QuilloFormatAMA): its context and its registration
// with the object factory.
//
//     registerQuilloFormatAMA(ObjectFactory::instance());
//     auto style = ObjectFactory::instance().create("QuilloFormatAMA.Main2");
#include "platform/automation/Error.h"
#include "platform/automation/LibraryContext.h"
#include "platform/automation/Object.h"
#include "platform/automation/RequiredAs.h"

#include <memory>

namespace quillo {
class ObjectFactory;

// Registers "QuilloFormatAMA.Main2" (the library's DllRegisterServer) and
// adds the library to the factory.
void registerQuilloFormatAMA(ObjectFactory& factory);
}  // namespace quillo

namespace quillo::ama {

inline constexpr const char* kLibraryName = "QuilloFormatAMA";
inline constexpr const char* kProgId = "QuilloFormatAMA.Main2";
inline constexpr const char* kClassId = "{B0DD0D0F-0E5B-4808-BB8B-FBC828342520}";

// The library's own state: the error layer's project and the message-box
// caption are "QuilloFormatAMA".
LibraryContext& context();

// What an object the style configures throws when the step cannot use it:
// error 91 when there is none, 438 naming Reset (or the member of
// kObjectErrors.naming) when it is of another kind.
inline const CastErrors kObjectErrors{.source = kLibraryName, .member = "Reset"};

}  // namespace quillo::ama

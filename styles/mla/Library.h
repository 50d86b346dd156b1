#pragma once
// The MLA style library (QuilloFormatMLA): its context and its registration
// with the object factory.
//
//     registerQuilloFormatMLA(ObjectFactory::instance());
//     auto style = ObjectFactory::instance().create("QuilloFormatMLA.Main2");
#include "platform/automation/Error.h"
#include "platform/automation/LibraryContext.h"
#include "platform/automation/Object.h"
#include "platform/automation/RequiredAs.h"

#include <memory>

namespace quillo {
class ObjectFactory;

// Registers "QuilloFormatMLA.Main2" (the library's DllRegisterServer).
void registerQuilloFormatMLA(ObjectFactory& factory);
}  // namespace quillo

namespace quillo::mla {

inline constexpr const char* kLibraryName = "QuilloFormatMLA";
inline constexpr const char* kProgId = "QuilloFormatMLA.Main2";
inline constexpr const char* kClassId = "{7DF855D3-049A-480D-8298-EE2EFDE1DBD9}";

// The library's own state: the error layer's project and the message-box
// caption are "QuilloFormatMLA".
LibraryContext& context();

// What an object the style configures throws when the step cannot use it:
// error 91 when there is none, 438 naming Reset (or the member of
// kObjectErrors.naming) when it is of another kind.
inline const CastErrors kObjectErrors{.source = kLibraryName, .member = "Reset"};

}  // namespace quillo::mla

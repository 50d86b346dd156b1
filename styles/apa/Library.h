#pragma once
// The APA style library (QuilloFormatAPA): its context, its string-library
// object and its registration with the object factory.
//
//     registerQuilloFormatAPA(ObjectFactory::instance());
//     auto style = ObjectFactory::instance().create("QuilloFormatAPA.Main2");
#include "platform/automation/Error.h"
#include "platform/automation/LibraryContext.h"

namespace kwstring {
class Main2;
}

namespace quillo {
class ObjectFactory;

// Registers "QuilloFormatAPA.Main2" (the library's DllRegisterServer).
void registerQuilloFormatAPA(ObjectFactory& factory);
}  // namespace quillo

namespace quillo::apa {

inline constexpr const char* kLibraryName = "QuilloFormatAPA";
inline constexpr const char* kProgId = "QuilloFormatAPA.Main2";
inline constexpr const char* kClassId = "{166B9A68-D566-429B-83A9-7981FEE10E16}";

// The library's own state: the error layer's project and the message-box
// caption are "QuilloFormatAPA".
LibraryContext& context();

// The string library's object of this library (on the calling thread).
kwstring::Main2& strings();

}  // namespace quillo::apa

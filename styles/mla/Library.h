#pragma once
// The MLA style library (QuilloFormatMLA): its context and its registration
// with the object factory.
//
//     registerQuilloFormatMLA(ObjectFactory::instance());
//     auto style = ObjectFactory::instance().create("QuilloFormatMLA.Main2");
#include "platform/automation/Error.h"
#include "platform/automation/LibraryContext.h"
#include "platform/automation/Object.h"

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

// The error of a part of the style that this build does not have yet
// (429, "The MLA ... are not available yet").
Error notAvailableYet(const char* what);

// An object the style configures as the interface the step needs: error 91
// when there is none, 438 (naming `member`) when it is of another kind.
template <class T>
std::shared_ptr<T> requiredAs(const ObjectPtr& object, const char* member = "Reset")
{
    if (!object)
        throw Error::objectNotSet(QString::fromLatin1(kLibraryName));
    auto typed = std::dynamic_pointer_cast<T>(object);
    if (!typed)
        throw Error::notSupported(QString::fromLatin1(member), QString::fromLatin1(kLibraryName));
    return typed;
}

}  // namespace quillo::mla

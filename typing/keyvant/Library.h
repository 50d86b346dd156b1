#pragma once
// The typing-assistant library (QuilloKeyvant): its registration with the
// object factory and its own context, which holds the library's copies of the
// error-trapping layer, the runtime modules, the Word-interaction module and
// its own module state (Globals, the back-end creation functions).
//
//     registerQuilloKeyvant(ObjectFactory::instance());
//     auto keyvant = ObjectFactory::instance().createAs<typing::IQuilloKeyvant>("QuilloKeyvant.Main2");
//     Globals::Initialize(QStringLiteral("QuilloXray"));   // state of keyvant::context()
//     CommonWordInteractionFunctions::Initialize(keyvant::context(), word);
#include "platform/automation/LibraryContext.h"

namespace quillo {
class ObjectFactory;

// Registers "QuilloKeyvant.Main2" (the library's DllRegisterServer).
void registerQuilloKeyvant(ObjectFactory& factory);
}  // namespace quillo

namespace quillo::keyvant {

inline constexpr const char* kLibraryName = "QuilloKeyvant";
inline constexpr const char* kProgId = "QuilloKeyvant.Main2";
inline constexpr const char* kClassId = "{844E7936-8692-45AB-ABDA-152ED0AB12AD}";

// The library's own state: the error layer's project is "QuilloKeyvant".
LibraryContext& context();

}  // namespace quillo::keyvant

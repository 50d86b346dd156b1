#pragma once
// The typing-assistant library (QuilloKeyvant): its own context, which holds
// the library's copies of the error-trapping layer, the runtime modules, the
// Word-interaction module and its own module state (Globals, the back-end
// creation functions).
//
//     Globals::Initialize(QStringLiteral("QuilloXray"));   // state of keyvant::context()
//     CommonWordInteractionFunctions::Initialize(keyvant::context(), word);
#include "platform/automation/LibraryContext.h"

namespace quillo::keyvant {

inline constexpr const char* kLibraryName = "QuilloKeyvant";

// The library's own state: the error layer's project is "QuilloKeyvant".
LibraryContext& context();

}  // namespace quillo::keyvant

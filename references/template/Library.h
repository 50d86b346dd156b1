#pragma once
// The template library (QuilloTemplate): its context.
//
//     Frame f(template_::context(), kModule, "Reset", {}, this);
#include "platform/automation/LibraryContext.h"

namespace quillo::template_ {

inline constexpr const char* kLibraryName = "QuilloTemplate";

LibraryContext& context();

}  // namespace quillo::template_

#pragma once
// The toolbar library's own state: its LibraryContext, named "QuilloToolbar",
// which every procedure of the library hands to the error-trapping frame.
//
//     quillo::Frame f(toolbar::context(), kModule, "TransparentBlt", {...});
#include "platform/automation/LibraryContext.h"

namespace quillo::toolbar {

LibraryContext& context();

}  // namespace quillo::toolbar

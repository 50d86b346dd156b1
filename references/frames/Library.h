#pragma once
// The entry-frame control library (QuilloReferenceFrame): its context, the
// state its error trapping and log calls keep apart from other libraries.
//
//     Frame f(frames::context(), kModule, "SetVisibleFrame", {{"theModelType", theModelType}}, this);
#include "platform/automation/LibraryContext.h"

namespace quillo::frames {

inline constexpr const char* kLibraryName = "QuilloReferenceFrame";

LibraryContext& context();

// The library's log, opened by the container and by every frame proxy and
// closed again when each of them ends (the calls record nothing).
void openLibraryLog();
void closeLibraryLog();

}  // namespace quillo::frames

#pragma once
// The search library (QuilloHunt): its own context for the modules it shares
// with other libraries (the error-trapping layer, the logger, the string
// library's object). Every procedure of the library traps under it:
//
//     return trap(search::context(), kModule, "records", {{"index", index}}, this, [&] { ... });
#include "platform/automation/LibraryContext.h"

namespace quillo::search {

// The project name the error layer reports for this library.
inline constexpr const char* kLibraryName = "QuilloHunt";

// The error a record move raises when the search form would have to add a
// row for a record that no result list placed.
inline constexpr qint32 kIndexNotFoundError = 12345;

LibraryContext& context();

}  // namespace quillo::search

#pragma once
// The advertisement-download library's own state: its LibraryContext, named
// "QuilloToolbarDownload", which every procedure of the library hands to the
// error-trapping frame.
#include "platform/automation/LibraryContext.h"

namespace quillo::toolbar::download {

LibraryContext& context();

}  // namespace quillo::toolbar::download

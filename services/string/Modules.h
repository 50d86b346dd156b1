#pragma once
// The library's modules as the error-trapping layer names them, and the
// library's own context (project "KwString").
#include "common/errortrap/rirProtector.h"

namespace kwstring {

quillo::LibraryContext& context();

extern const quillo::Module kMain2Module;
extern const quillo::Module kReplaceAllModule;
extern const quillo::Module kFastInstrModule;
extern const quillo::Module kSplitModule;
extern const quillo::Module kCompressModule;
extern const quillo::Module kFastMidModule;

}  // namespace kwstring

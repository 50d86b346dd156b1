#pragma once
// Small language helpers (module `LanguageExtensions`).
#include "platform/automation/LibraryContext.h"

#include <QString>

namespace quillo {

// True only under the development environment; delivered builds give false.
bool InIDE(LibraryContext& ctx);

// A whole number from Lower to Upper, both included, drawn uniformly. The
// generator is seeded once per process, so calls in quick succession give
// independent numbers. An overflow of Upper - Lower + 1 (or of the result)
// goes to the error-trapping layer; going on gives 0.
qint32 RandomNumber(LibraryContext& ctx, qint32 Lower, qint32 Upper);

}  // namespace quillo

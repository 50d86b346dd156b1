#pragma once
// What the model's source files share: the module the error layer names
// them by and the record slots they read.
#include "common/errortrap/rirProtector.h"

namespace quillo::reference {

extern const Module kKwRefModelModule;

inline constexpr qint16 kModelTitleSlot = 0;
inline constexpr qint16 kModelAuthorSlot = 1;
inline constexpr qint16 kModelKeywordsSlot = 2;
inline constexpr qint16 kModelLocationSlot = 3;

}  // namespace quillo::reference

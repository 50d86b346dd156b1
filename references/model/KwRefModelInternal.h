#pragma once
// What the model's source files share: the module the error layer names
// them by, the record slots they read and a record's copy.
#include "common/errortrap/rirProtector.h"

#include <memory>

namespace quillo::reference {

extern const Module kKwRefModelModule;

class ModelWrapper;

// A copy of a record, as a record.
std::shared_ptr<ModelWrapper> cloneOf(const ModelWrapper& record);

inline constexpr qint16 kModelTitleSlot = 0;
inline constexpr qint16 kModelAuthorSlot = 1;
inline constexpr qint16 kModelKeywordsSlot = 2;
inline constexpr qint16 kModelLocationSlot = 3;

}  // namespace quillo::reference

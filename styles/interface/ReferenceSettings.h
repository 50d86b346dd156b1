#pragma once
// What a style's entry class reads of the formatter settings and the part
// templates when it prepares a reference kind: declared with the reference
// library's interfaces (references/interfaces/ReferenceSettings.h).
#include "references/interfaces/ReferenceSettings.h"

namespace quillo::styles {

using reference::IAuthorTemplateClone;
using reference::IKwRefFormatterSettings;
using reference::IReferenceKind;
using reference::ITitleTemplateClone;

}  // namespace quillo::styles

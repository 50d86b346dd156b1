#pragma once
// Array types on the library's interface: VB arrays, one dimension, lower
// bound 0 (an array may also have no storage at all).
#include "platform/automation/Variant.h"

namespace kwstring {

using TextArray = quillo::StringArray;
using VariantArray = quillo::VariantArray;

}  // namespace kwstring

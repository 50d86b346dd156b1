#pragma once
// What the APA library's tests share: the style's paper fixture over an APA
// entry object, and a readable form of a metadata dictionary
// (MetadataEntries.h).
#include "styles/apa/Main2.h"
#include "tests/paper/builder/StyleSkeletonFixture.h"
#include "tests/support/MetadataEntries.h"

namespace quillo::test {

struct ApaFixture : StyleSkeletonFixture<apa::Main2> {};

}  // namespace quillo::test

#pragma once
// What the MLA library's tests share: the style's paper fixture over an MLA
// entry object (today pinned to 5 March 2009) and a readable form of a
// metadata dictionary (MetadataEntries.h).
#include "platform/automation/VbDate.h"
#include "styles/mla/Main2.h"
#include "tests/paper/builder/StyleSkeletonFixture.h"
#include "tests/support/MetadataEntries.h"

namespace quillo::test {

struct MlaFixture : StyleSkeletonFixture<mla::Main2> {
    // Today for the submission date and the copyright year.
    vb::ScopedNow now{QDateTime(QDate(2009, 3, 5), QTime(10, 0))};
};

}  // namespace quillo::test

#include "platform/automation/ObjectIdentity.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

using namespace quillo;

TEST(ObjectIdentity, StableDistinctAndNeverReused)
{
    EXPECT_EQ(objectIdentity(nullptr), 0);
    auto a = std::make_shared<Object>();
    auto b = std::make_shared<Object>();
    const qint32 ia = objectIdentity(a);
    EXPECT_NE(ia, 0);
    EXPECT_EQ(objectIdentity(a), ia);
    EXPECT_NE(objectIdentity(b), ia);

    // Objects that end and are replaced (often at the same address) never
    // get a number that was handed out before.
    std::set<qint32> seen{ia, objectIdentity(b)};
    for (int i = 0; i < 3000; ++i) {
        auto o = std::make_shared<Object>();
        EXPECT_TRUE(seen.insert(objectIdentity(o)).second) << i;
    }
    EXPECT_EQ(objectIdentity(a), ia);  // still the same after the table was tidied
}

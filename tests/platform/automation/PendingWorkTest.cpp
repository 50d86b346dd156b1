#include "platform/automation/PendingWork.h"

#include <gtest/gtest.h>

#include <optional>
#include <thread>
#include <utility>

using quillo::PendingWork;

// Each piece of work counts once, from its start to its finish or its end,
// whichever comes first; a moved piece still counts once, on any thread.
TEST(PendingWork, CountsEachPieceOnceUntilItIsFinishedOrGone)
{
    const int base = PendingWork::count();
    std::optional<PendingWork> first(std::in_place);
    PendingWork second;
    EXPECT_EQ(PendingWork::count(), base + 2);

    second.finish();
    second.finish();
    EXPECT_FALSE(second.isPending());
    EXPECT_EQ(PendingWork::count(), base + 1);

    PendingWork moved(std::move(*first));
    first.reset();
    EXPECT_TRUE(moved.isPending());
    EXPECT_EQ(PendingWork::count(), base + 1);

    second = std::move(moved);  // the finished piece takes over the pending one
    EXPECT_EQ(PendingWork::count(), base + 1);

    std::thread worker([work = std::move(second)]() mutable { work.finish(); });
    worker.join();
    EXPECT_EQ(PendingWork::count(), base);
}

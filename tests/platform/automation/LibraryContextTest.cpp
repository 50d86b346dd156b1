#include "platform/automation/LibraryContext.h"

#include <gtest/gtest.h>

#include <thread>

using namespace quillo;

namespace {
struct CallStack {
    int depth = 0;
};
}  // namespace

TEST(LibraryContext, EachLibraryKeepsItsOwnState)
{
    LibraryContext paper("QuilloPaper");
    LibraryContext reference("QuilloReference");
    paper.state<CallStack>().depth = 3;
    paper.threadState<CallStack>().depth = 7;
    EXPECT_EQ(reference.state<CallStack>().depth, 0);
    EXPECT_EQ(reference.threadState<CallStack>().depth, 0);
    EXPECT_EQ(paper.state<CallStack>().depth, 3);
    EXPECT_EQ(paper.threadState<CallStack>().depth, 7);
    paper.reset<CallStack>();
    EXPECT_EQ(paper.state<CallStack>().depth, 0);
    EXPECT_EQ(paper.threadState<CallStack>().depth, 0);
}

TEST(LibraryContext, ThreadStateIsPerThreadSharedStateIsNot)
{
    LibraryContext paper("QuilloPaper");
    paper.state<CallStack>().depth = 1;
    paper.threadState<CallStack>().depth = 5;
    int otherShared = -1, otherThread = -1;
    std::thread([&] {
        otherShared = paper.state<CallStack>().depth;
        otherThread = paper.threadState<CallStack>().depth;
    }).join();
    EXPECT_EQ(otherShared, 1);
    EXPECT_EQ(otherThread, 0);
}

TEST(LibraryContext, ANewContextNeverSeesADestroyedOnesThreadState)
{
    for (int i = 0; i < 3; ++i) {
        LibraryContext ctx("QuilloPaper");
        EXPECT_EQ(ctx.threadState<CallStack>().depth, 0);
        ctx.threadState<CallStack>().depth = 9;
    }
}

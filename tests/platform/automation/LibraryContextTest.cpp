#include "platform/automation/LibraryContext.h"

#include <gtest/gtest.h>

#include <thread>

using namespace quillo;

namespace {
struct CallStack {
    int depth = 0;
};

// Counts the trace states alive, to see that state created while a library
// goes away is released too.
int contextTracesAlive = 0;
struct ContextTrace {
    ContextTrace() { ++contextTracesAlive; }
    ~ContextTrace() { --contextTracesAlive; }
    int depth = 0;
};

// A class kept in the library's state whose destructor calls into the same
// library, as a terminate step under the error-trapping frame does.
LibraryContext* terminatingContext = nullptr;
int contextDepthAtTerminate = -1;
struct ContextTerminatingController {
    ~ContextTerminatingController()
    {
        ContextTrace& shared = terminatingContext->state<ContextTrace>();
        ContextTrace& own = terminatingContext->threadState<ContextTrace>();
        ++own.depth;
        contextDepthAtTerminate = shared.depth + own.depth;
    }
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

TEST(LibraryContext, StateWhoseDestructorCallsBackIsReleasedSafely)
{
    contextDepthAtTerminate = -1;
    {
        LibraryContext ctx("QuilloReference");
        terminatingContext = &ctx;
        ctx.state<ContextTrace>();
        ctx.threadState<ContextTrace>();
        ctx.threadState<ContextTerminatingController>();
        // Released on its own: the trace states stay usable meanwhile.
        ctx.reset<ContextTerminatingController>();
        EXPECT_EQ(contextDepthAtTerminate, 1);
        EXPECT_EQ(contextTracesAlive, 2);
        // And with the whole library, where the traces may already be gone:
        // whatever the destructor creates anew is released as well.
        ctx.state<ContextTerminatingController>();
        ctx.threadState<ContextTerminatingController>();
    }
    EXPECT_GE(contextDepthAtTerminate, 1);
    EXPECT_EQ(contextTracesAlive, 0);
    terminatingContext = nullptr;
}

#include "platform/automation/LibraryContext.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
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

TEST(LibraryContext, ANewContextNeverSeesADestroyedOnesState)
{
    for (int i = 0; i < 3; ++i) {
        LibraryContext ctx("QuilloPaper");
        EXPECT_EQ(ctx.threadState<CallStack>().depth, 0);
        EXPECT_EQ(ctx.state<CallStack>().depth, 0);
        ctx.threadState<CallStack>().depth = 9;
        ctx.state<CallStack>().depth = 9;
    }
}

// A thread hands out the shared value it found last without looking it up;
// a value dropped on another thread is not handed out again.
TEST(LibraryContext, SharedStateDroppedOnAnotherThreadIsMadeAnew)
{
    LibraryContext paper("QuilloPaper");
    LibraryContext reference("QuilloReference");
    paper.state<CallStack>().depth = 4;
    reference.state<CallStack>().depth = 6;
    EXPECT_EQ(paper.state<CallStack>().depth, 4);
    EXPECT_EQ(reference.state<CallStack>().depth, 6);
    std::thread([&] { paper.reset<CallStack>(); }).join();
    EXPECT_EQ(paper.state<CallStack>().depth, 0);
    EXPECT_EQ(reference.state<CallStack>().depth, 6);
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

namespace {
// Older state a newer value's destructor still reads: the product object a
// controller asks while it closes its database.
struct ProductState {
    QString address = QStringLiteral("unset");
};
QString addressAtClose;
struct ClosingController {
    LibraryContext* ctx = nullptr;
    ~ClosingController()
    {
        if (ctx)
            addressAtClose = ctx->state<ProductState>().address;
    }
};
}  // namespace

TEST(LibraryContext, NewerStateIsReleasedFirstWithTheOlderStillInPlace)
{
    for (const bool controllerOnThread : {false, true}) {
        addressAtClose.clear();
        {
            LibraryContext ctx("QuilloReference");
            ctx.state<ProductState>().address = QStringLiteral("https://example.test/db");
            ClosingController& controller =
                controllerOnThread ? ctx.threadState<ClosingController>() : ctx.state<ClosingController>();
            controller.ctx = &ctx;
            // Made after the controller: released before it.
            ctx.threadState<CallStack>();
        }
        EXPECT_EQ(addressAtClose.toStdString(), "https://example.test/db") << controllerOnThread;
    }
}

namespace {
// Two libraries kept as statics, as every library keeps its context: the
// reference library is made before the properties library it calls.
LibraryContext& referenceLibrary()
{
    static LibraryContext ctx("QuilloReference");
    return ctx;
}
LibraryContext& propertiesLibrary()
{
    static LibraryContext ctx("QuilloProperties");
    return ctx;
}
bool propertiesReleased = false;
struct PropertiesState {
    ~PropertiesState() { propertiesReleased = true; }
};
struct ControllerUsingProperties {
    ~ControllerUsingProperties()
    {
        // The properties library must still hold its state here.
        if (propertiesReleased) {
            std::fputs("properties gone\n", stderr);
            std::_Exit(3);
        }
        propertiesLibrary().state<PropertiesState>();
        std::fputs("closed with properties\n", stderr);
    }
};
}  // namespace

TEST(LibraryContextDeathTest, AtExitEveryLibrarysStateGoesBeforeAnyLibrary)
{
    EXPECT_EXIT(
        {
            referenceLibrary();
            propertiesLibrary().state<PropertiesState>();
            referenceLibrary().state<ControllerUsingProperties>();
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "closed with properties");
}

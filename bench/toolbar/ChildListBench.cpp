// Listing the leaves below an accessible element with their depths
// (GetListOfChildren with descendants) against a plain recursive walk that
// collects the same leaves, over trees of 1,000, 10,000 and 100,000 leaves
// (ten groups of ten below each inner element). The ratio stays flat when
// the list grows entry by entry in amortised constant time.
#include "platform/host/Ribbon.h"
#include "toolbar/ribbon/Accessibility.h"

#include <benchmark/benchmark.h>

#include <map>
#include <vector>

using namespace quillo;
using host::Accessible;
using host::AccessiblePtr;

namespace {

// A tree whose leaves number `leaves` (a power of ten from 10 on).
AccessiblePtr treeOf(int leaves)
{
    static std::map<int, AccessiblePtr> made;
    if (auto it = made.find(leaves); it != made.end())
        return it->second;
    auto root = std::make_shared<Accessible>(host::ROLE_SYSTEM_GROUPING, QStringLiteral("root"));
    std::vector<AccessiblePtr> level{root};
    for (int width = 10; width <= leaves; width *= 10) {
        std::vector<AccessiblePtr> next;
        const int role = width == leaves ? host::ROLE_SYSTEM_PAGETAB : host::ROLE_SYSTEM_GROUPING;
        for (const AccessiblePtr& parent : level)
            for (int i = 0; i < 10; ++i)
                next.push_back(parent->add(std::make_shared<Accessible>(role, QString::number(i))));
        level = std::move(next);
    }
    made[leaves] = root;
    return root;
}

void collectLeaves(const AccessiblePtr& e, int depth, std::vector<std::pair<AccessiblePtr, int>>& out)
{
    for (const AccessiblePtr& child : e->children()) {
        if (child->accChildCount() == 0)
            out.emplace_back(child, depth);
        else
            collectLeaves(child, depth + 1, out);
    }
}

void plainWalk(benchmark::State& state)
{
    const AccessiblePtr root = treeOf(int(state.range(0)));
    for (auto _ : state) {
        std::vector<std::pair<AccessiblePtr, int>> leaves;
        collectLeaves(root, 0, leaves);
        benchmark::DoNotOptimize(leaves.data());
    }
}

void listOfChildren(benchmark::State& state)
{
    const AccessiblePtr root = treeOf(int(state.range(0)));
    for (auto _ : state) {
        bool isOK = false;
        const ribbon::ChildList list = ribbon::GetListOfChildren(root, true, isOK);
        benchmark::DoNotOptimize(list.Elements.size());
        if (list.Elements.size() != state.range(0))
            state.SkipWithError("the listing missed leaves");
    }
}

}  // namespace

BENCHMARK(plainWalk)->Name("Leaves/walk")->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(listOfChildren)
    ->Name("Leaves/GetListOfChildren")
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);

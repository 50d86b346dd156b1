// Main of every benchmark program. After the usual console table it prints
// each benchmark's real time as a ratio of its group's baseline, so that a
// comparison is read off one run on one machine.
//
// Naming: "<operation>/<subject>[/<arguments>]". Benchmarks that share the
// operation and the arguments form a group; the subject registered first is
// the baseline. "Add/QHash/1000" then "Add/Dictionary/1000" prints
// "Add/Dictionary/1000  2.10 x Add/QHash/1000".
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

struct Name {
    std::string group;  // operation and arguments
    std::string full;
};

Name split(const std::string& name)
{
    const auto first = name.find('/');
    if (first == std::string::npos)
        return {name, name};
    const auto second = name.find('/', first + 1);
    std::string group = name.substr(0, first);
    if (second != std::string::npos)
        group += name.substr(second);
    return {group, name};
}

class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration || run.error_occurred)
                continue;
            const Name name = split(run.benchmark_name());
            const double time = run.GetAdjustedRealTime();
            auto baseline = baselines_.find(name.group);
            if (baseline == baselines_.end())
                baselines_.emplace(name.group, std::make_pair(name.full, time));
            else if (baseline->second.second > 0)
                ratios_.push_back({name.full, time / baseline->second.second, baseline->second.first});
        }
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        if (ratios_.empty())
            return;
        std::printf("\nRatio to the baseline of each group (real time):\n");
        for (const auto& r : ratios_)
            std::printf("  %-40s %8.2f x %s\n", r.name.c_str(), r.ratio, r.baseline.c_str());
        std::fflush(stdout);
    }

private:
    struct Ratio {
        std::string name;
        double ratio;
        std::string baseline;
    };
    std::map<std::string, std::pair<std::string, double>> baselines_;
    std::vector<Ratio> ratios_;
};

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}

// Main of every benchmark program. After the usual console table it prints
// each benchmark's real time as a ratio of its group's baseline, so that a
// comparison is read off one run on one machine.
//
// Naming: "<operation>/<subject>[/<arguments>]". Benchmarks that share the
// operation and the arguments form a group; the subject registered first is
// the baseline. "Add/QHash/1000" then "Add/Dictionary/1000" prints
// "Add/Dictionary/1000  2.10 x Add/QHash/1000".
//
// A benchmark registered more than once under one name (rounds measured
// alternately with the others of its group, so that a noisy moment of the
// machine falls on one round, not on one size) is reported by the median of
// its rounds' times, and the ratio is that of the medians.
#include <benchmark/benchmark.h>

#include <algorithm>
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
            auto [times, added] = times_.try_emplace(name.full);
            times->second.push_back(run.GetAdjustedRealTime());
            if (added)
                order_.push_back(name);
        }
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        // The first benchmark of each group, in the order they first ran.
        std::map<std::string, std::string> baselines;
        for (const Name& name : order_)
            baselines.try_emplace(name.group, name.full);
        bool headed = false;
        for (const Name& name : order_) {
            const std::string& baseline = baselines.at(name.group);
            if (baseline == name.full)
                continue;
            const double base = median(times_.at(baseline));
            if (base <= 0)
                continue;
            if (!headed) {
                std::printf("\nRatio to the baseline of each group (real time):\n");
                headed = true;
            }
            const std::vector<double>& times = times_.at(name.full);
            const double ratio = median(times) / base;
            if (times.size() > 1)
                std::printf("  %-40s %8.2f x %s (medians of %zu rounds)\n", name.full.c_str(), ratio, baseline.c_str(),
                            times.size());
            else
                std::printf("  %-40s %8.2f x %s\n", name.full.c_str(), ratio, baseline.c_str());
        }
        std::fflush(stdout);
    }

private:
    static double median(std::vector<double> times)
    {
        std::sort(times.begin(), times.end());
        const size_t n = times.size();
        return n % 2 ? times[n / 2] : (times[n / 2 - 1] + times[n / 2]) / 2;
    }

    std::map<std::string, std::vector<double>> times_;  // each round's time, by full name
    std::vector<Name> order_;                           // each full name once, as first run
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

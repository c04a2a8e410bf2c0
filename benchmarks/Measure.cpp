/*
 * Keeps a registry of named measures, times work with Google Benchmark and holds each ratio
 * against its limit. Measure constants enter the registry during static initialisation; report()
 * later walks it in name order and turns the figures of each chosen entry into a line and a
 * verdict. timeOf() registers one benchmark in the library's global list, runs it and clears the
 * list, so calls of it must not nest or overlap.
 */
#include "Measure.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>

namespace kestrin::bench {
namespace {

// One call of timeOf() times about 7 * 0.08 = 0.56 seconds of work, besides the library's trial
// runs.
constexpr int BATCHES = 7;
constexpr double SECONDS_PER_BATCH = 0.08;

struct Entry {
    double limit;
    std::function<Figures()> run;
};

// The map is built on first use, so constants in other source files can register whatever the
// order of static initialisation.
std::map<std::string, Entry>& measures()
{
    static std::map<std::string, Entry> all;
    return all;
}

class MedianReporter : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context&) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            // With repetitions the library also reports aggregates such as mean and median. The
            // time is per iteration, in the milliseconds set in timeOf().
            if (run.aggregate_name == "median") {
                median = run.GetAdjustedCPUTime();
            }
        }
    }

    double median = 0;
};

bool reportOne(const std::string& name, const Entry& entry)
{
    try {
        const Figures figures = entry.run();
        // Figures of 3 and 2 give 1.5, which passes a limit of 2. With a reference of 0 the result
        // is infinity or NaN, and the comparison below fails.
        const double ratio = figures.measured / figures.reference;
        std::printf("%-14s %10.3f%-3s %10.3f%-3s %6.2f %5.1f\n", name.c_str(), figures.measured,
                    figures.unit.c_str(), figures.reference, figures.unit.c_str(), ratio, entry.limit);
        std::fflush(stdout);
        return ratio <= entry.limit;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s failed: %s\n", name.c_str(), error.what());
        return false;
    }
}

} // namespace

double timeOf(const std::function<void()>& work)
{
    return timeOf({}, work);
}

double timeOf(const std::function<void()>& prepare, const std::function<void()>& work)
{
    benchmark::RegisterBenchmark("work",
                                 [&](benchmark::State& state) {
                                     for ([[maybe_unused]] const auto iteration : state) {
                                         // An empty prepare skips the pause and resume, which
                                         // would add their own cost to short work.
                                         if (prepare) {
                                             state.PauseTiming();
                                             prepare();
                                             state.ResumeTiming();
                                         }
                                         work();
                                     }
                                 })
        ->Unit(benchmark::kMillisecond)
        ->MinTime(SECONDS_PER_BATCH)
        ->Repetitions(BATCHES);
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter, "work");
    benchmark::ClearRegisteredBenchmarks();
    return reporter.median;
}

Measure::Measure(std::string name, double limit, std::function<Figures()> run)
{
    // emplace() keeps the first entry when a name is registered twice.
    measures().emplace(std::move(name), Entry{limit, std::move(run)});
}

bool report(const std::vector<std::string>& names)
{
    bool passed = true;
    for (const std::string& name : names) {
        if (!measures().contains(name)) {
            std::fprintf(stderr, "There is no measure named %s\n", name.c_str());
            passed = false;
        }
    }
    for (const auto& [name, entry] : measures()) {
        if (names.empty() || std::ranges::count(names, name) > 0) {
            // reportOne() stands on the left so that it still runs after an earlier failure.
            passed = reportOne(name, entry) && passed;
        }
    }
    return passed;
}

} // namespace kestrin::bench

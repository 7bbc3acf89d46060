/*
 * Workloads are registered under a name, and pairs of names are noted for comparison.
 * runAndPrint() then runs what is registered with this object as the reporter, so that
 * ReportRuns() fills the map of times before the ratios are printed from it. Names are the only
 * link between the two, so each must be unique.
 */
#include <Benchmarks/Figures.h>

#include <cstdio>

std::string Figures::time(const std::string& name, Workload workload, int items) {
    const auto run = [workload = std::move(workload), items](benchmark::State& state) {
        // One call counts as `items` iterations, which makes the reported time that of one item.
        while (state.KeepRunningBatch(items)) {
            workload();
        }
    };
    benchmark::RegisterBenchmark(name.c_str(), run)->UseRealTime()->Unit(benchmark::kSecond);
    return name;
}

void Figures::compare(std::string measured, std::string baseline, std::string target) {
    ratios_.push_back({std::move(measured), std::move(baseline), std::move(target)});
}

void Figures::runAndPrint() {
    benchmark::RunSpecifiedBenchmarks(this);
    std::printf("%-42s %-38s %6s  %s\n", "Measured", "Against", "Ratio", "Target");
    for (const auto& [measured, baseline, target] : ratios_) {
        // A filter can leave a benchmark out, and operator[] would then insert a time of zero.
        if (seconds_.contains(measured) && seconds_.contains(baseline)) {
            std::printf("%-42s %-38s %6.2f  %s\n", measured.c_str(), baseline.c_str(),
                        seconds_[measured] / seconds_[baseline], target.c_str());
        }
    }
}

bool Figures::ReportContext(const Context&) {
    return true;
}

void Figures::ReportRuns(const std::vector<Run>& runs) {
    // The median comes after the repetitions, and only if there are several.
    for (const Run& run : runs) {
        if (run.run_type == Run::RT_Iteration || run.aggregate_name == "median") {
            seconds_[run.run_name.function_name] = run.GetAdjustedRealTime();
        }
    }
}

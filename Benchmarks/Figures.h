#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

/// One piece of work to time.
using Workload = std::function<void()>;

/// Times workloads with Google Benchmark, and prints ratios of their median times.
class Figures : private benchmark::BenchmarkReporter {
public:
    /// Registers a workload, whose time is divided by `items`. Returns the name.
    static std::string time(const std::string& name, Workload workload, int items = 1);

    /// Asks for the time of the workload `measured` over that of `baseline`.
    void compare(std::string measured, std::string baseline, std::string target);

    void runAndPrint();

private:
    struct Ratio {
        std::string measured;
        std::string baseline;
        std::string target;
    };

    bool ReportContext(const Context& context) override;
    void ReportRuns(const std::vector<Run>& runs) override;

    std::vector<Ratio> ratios_;
    std::map<std::string, double> seconds_;
};

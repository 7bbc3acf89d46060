#pragma once

#include <chrono>
#include <ctime>

namespace Quillary {

/// An amount of processor time, counted from construction. Waiting for a slow disk, or for a busy
/// machine, uses none of it.
class TimeAllowance {
public:
    explicit TimeAllowance(std::chrono::seconds allowed)
        : soonestEnd_(std::chrono::steady_clock::now() + allowed),
          end_(std::clock() + allowed.count() * CLOCKS_PER_SEC) {}

    // The wall clock is much cheaper to ask, and never runs slower.
    bool spent() const {
        return std::chrono::steady_clock::now() >= soonestEnd_ && std::clock() >= end_;
    }

private:
    std::chrono::steady_clock::time_point soonestEnd_;
    std::clock_t end_;
};

} // namespace Quillary

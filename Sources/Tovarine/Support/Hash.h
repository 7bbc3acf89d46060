#pragma once

#include <cstddef>
#include <functional>

namespace Tovarine {

/// One hash of several values, in order.
template <typename... Values>
std::size_t hashOf(const Values&... values) {
    constexpr std::size_t multiplier = 1'000'003;
    std::size_t hash = 0;
    ((hash = hash * multiplier ^ std::hash<Values>()(values)), ...);
    return hash;
}

} // namespace Tovarine

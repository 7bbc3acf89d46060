#pragma once

#include <cstdio>
#include <cstdlib>

/// Ends the run, which makes the fuzzer keep the input, unless the property holds.
inline void require(bool holds, const char* property) {
    if (!holds) {
        std::fprintf(stderr, "Does not hold: %s\n", property);
        std::abort();
    }
}

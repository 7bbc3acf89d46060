#pragma once

#include <stdexcept>
#include <string>

namespace Host {

/// Wrong arguments. Any other exception that reaches main() is a failure to preview.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline constexpr int failureStatus = 1;
inline constexpr int usageStatus = 2;

/// Writes the message to standard error as one line, whatever it quotes.
void report(std::string message);

} // namespace Host

#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace Tovarine {

/// A moment in UTC, to the second.
using Date = std::chrono::sys_seconds;

/// Reads "2026-12-31T23:59:59Z"; smaller units may be left out from the right, as in "2026-12Z".
/// Absent for any other text, and for a day or time that does not exist.
std::optional<Date> parseDate(std::string_view text);

/// The full form that parseDate() reads. Absent outside the years 0 to 9999.
std::optional<std::string> formatDate(Date date);

} // namespace Tovarine

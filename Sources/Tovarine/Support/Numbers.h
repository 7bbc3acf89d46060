#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Conversions between numbers and text. None of them depends on the process's locale.

namespace Tovarine {

/// What strtod makes of the whole text in the C locale: decimal or hexadecimal notation, "inf" or
/// "nan"; an overflow gives infinity. Absent if the text is empty or anything else stands in it,
/// blanks included.
std::optional<double> parseReal(const char* text);

/// Digits of the given base after an optional sign, and nothing else.
/// Absent for any other text, and for a value that does not fit.
std::optional<std::int64_t> parseInteger(std::string_view text, int base = 10);

/// The shortest text from which parseReal() gives the same value back.
std::string formatExact(double value);

/// The value as printf's "%g" writes it: six significant digits.
std::string formatSixDigits(double value);

} // namespace Tovarine

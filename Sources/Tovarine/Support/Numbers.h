#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Conversions between numbers and text. None of them depends on the process's locale.

namespace Tovarine {

constexpr bool isDigit(char character) {
    return character >= '0' && character <= '9';
}

/// What strtod makes of the whole text in the C locale: decimal or hexadecimal notation, "inf" or
/// "nan"; an overflow gives infinity. Absent if the text is empty or anything else stands in it,
/// blanks included.
std::optional<double> parseReal(const char* text);

/// The same, with `fallback` for a text that is no number, and a fast path for what most
/// coordinates are: short whole numbers.
inline double parseRealOr(const char* text, double fallback) {
    constexpr int exactDigits = 15;
    const bool negative = *text == '-';
    const char* const digits = negative ? text + 1 : text;
    std::int64_t whole = 0;
    int count = 0;
    for (; count < exactDigits && isDigit(digits[count]); ++count) {
        whole = whole * 10 + (digits[count] - '0');
    }
    if (count == 0 || digits[count] != '\0') {
        return parseReal(text).value_or(fallback);
    }
    return negative ? -static_cast<double>(whole) : static_cast<double>(whole);
}

/// Digits of the given base after an optional sign, and nothing else.
/// Absent for any other text, and for a value that does not fit.
std::optional<std::int64_t> parseInteger(std::string_view text, int base = 10);
std::optional<std::uint64_t> parseUnsigned(std::string_view text, int base = 10);

/// The shortest text from which parseReal() gives the same value back.
std::string formatExact(double value);

/// The value as printf's "%g" writes it: six significant digits.
std::string formatSixDigits(double value);

} // namespace Tovarine

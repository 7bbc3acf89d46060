/*
 * Converts between numbers and text with std::from_chars and std::to_chars, which ignore the
 * locale. What from_chars cannot read as a real goes on to strtod_l under a C locale. The two
 * integer parsers share one template, as do the two formatters.
 */
#include <Tovarine/Support/Numbers.h>

#include <array>
#include <charconv>
#include <clocale>
#include <cstdlib>
#include <cstring>

namespace Tovarine {
namespace {

template <typename... Format>
std::string format(double value, Format... format) {
    // The longest result, such as -2.2250738585072014e-308, takes 24 characters, so to_chars
    // cannot run out of room.
    std::array<char, 32> text{};
    return {text.data(), std::to_chars(text.begin(), text.end(), value, format...).ptr};
}

template <typename Integer>
std::optional<Integer> parseWhole(std::string_view text, int base) {
    // from_chars takes a minus but no plus. Without the second test "+-5" would lose its plus and
    // pass as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) {
        text.remove_prefix(1);
    }
    Integer value = 0;
    const auto [stop, failure] = std::from_chars(text.begin(), text.end(), value, base);
    return failure == std::errc() && stop == text.end() ? std::optional(value) : std::nullopt;
}

} // namespace

std::optional<double> parseReal(const char* text) {
    const char* const end = text + std::strlen(text);
    double value = 0;
    const auto [stop, failure] = std::from_chars(text, end, value);
    if (failure == std::errc() && stop == end) {
        return value;
    }

    // from_chars knows no "+", no "0x" and no overflow; strtod does, but skips leading blanks.
    if (!isDigit(*text) && *text != '+' && *text != '-' && *text != '.') {
        return std::nullopt;
    }
    // Made on first use and kept for the life of the process.
    static auto* const cLocale = ::newlocale(LC_ALL_MASK, "C", nullptr);
    char* rest = nullptr;
    value = ::strtod_l(text, &rest, cLocale);
    // A lone "+" converts nothing and leaves `rest` at the start, so it is absent too.
    return rest == end ? std::optional(value) : std::nullopt;
}

std::optional<std::int64_t> parseInteger(std::string_view text, int base) {
    return parseWhole<std::int64_t>(text, base);
}

std::optional<std::uint64_t> parseUnsigned(std::string_view text, int base) {
    return parseWhole<std::uint64_t>(text, base);
}

std::string formatExact(double value) {
    return format(value);
}

std::string formatSixDigits(double value) {
    return format(value, std::chars_format::general, 6);
}

} // namespace Tovarine

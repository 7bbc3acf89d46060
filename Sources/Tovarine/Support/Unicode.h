#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Unicode operations on UTF-8 text. Bytes that are not valid UTF-8 pass through unchanged.

namespace Tovarine {

bool isAscii(std::string_view text);
bool isValidUtf8(std::string_view text);

/// Whether `value` is in the Unicode code space and is no surrogate.
constexpr bool isScalarValue(long long value) {
    return value >= 0 && value <= 0x10FFFF && (value < 0xD800 || value > 0xDFFF);
}

/// Whether the scalar's general category is Lu or Lt.
bool isUpperCaseLetter(char32_t scalar);

/// One step through a text.
struct Scalar {
    std::optional<char32_t> value; ///< Absent for bytes that are not valid UTF-8.
    std::string_view bytes;
};

/// Removes the first scalar from `text`, which must not be empty.
Scalar takeScalar(std::string_view& text);

/// Appends a Unicode scalar value. A surrogate gives bytes that are not valid UTF-8.
void appendScalar(std::string& text, char32_t scalar);

/// The UTF-8 form of text in the named encoding; what is not valid there is not valid here either.
/// Absent if the name is unknown, or is one of UTF-8 or ASCII, which need no conversion.
std::optional<std::string> convertedToUtf8(std::string_view text, std::string_view encoding);

/// The canonical composition (NFC) of the text. Absent if that is the text itself, or if the text
/// exceeds Limits::combiningRun.
std::optional<std::string> composition(std::string_view text);

/// The text cut into user-perceived characters (extended grapheme clusters).
std::vector<std::string_view> characters(std::string_view text);

/// The text if it fits into `maxBytes`; else the scalars that do, and an ellipsis.
std::string abbreviated(std::string_view text, std::size_t maxBytes);

/// The default full upper-case mapping.
std::string upperCased(std::string_view text);

/// The default full case folding, under which texts that differ only in case are the same.
std::string caseFolded(std::string_view text);

} // namespace Tovarine

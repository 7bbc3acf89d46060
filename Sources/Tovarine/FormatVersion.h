#pragma once

#include <Tovarine/Support/Coding.h>

#include <cstdint>
#include <optional>

namespace Tovarine {

/// The version of the UFO format that a source is in.
enum class UFOFormatVersion { version1 = 1, version2 = 2, version3 = 3 };

/// The version of the GLIF format that a glyph file is in.
enum class GLIFFormatVersion { version1 = 1, version2 = 2 };

constexpr int rawValue(UFOFormatVersion version) {
    return static_cast<int>(version);
}

constexpr int rawValue(GLIFFormatVersion version) {
    return static_cast<int>(version);
}

/// The version with that number; absent if there is none.
std::optional<UFOFormatVersion> ufoFormatVersion(std::int64_t rawValue);
std::optional<GLIFFormatVersion> glifFormatVersion(std::int64_t rawValue);

/// Stored as a bare integer. An unknown number is a DecodingError (dataCorrupted).
template <>
struct Coding<UFOFormatVersion> {
    static UFOFormatVersion decode(const PropertyList& list);
    static PropertyList encode(UFOFormatVersion version) { return rawValue(version); }
};

} // namespace Tovarine

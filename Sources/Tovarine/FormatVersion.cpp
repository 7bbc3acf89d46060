/*
 * Turns stored integers into format versions, giving no value for a number out of range; only the
 * decoding of a UFO version makes an exception of that.
 */
#include <Tovarine/FormatVersion.h>

namespace Tovarine {
namespace {

template <typename Version>
std::optional<Version> versionUpTo(Version latest, std::int64_t number) {
    // The range is checked on the 64-bit number before the cast, as narrowing first could make a
    // huge number look like a valid version. It relies on versions being numbered from 1 without
    // gaps: with version3 as the latest, 3 passes and 0 and 4 do not.
    if (number < 1 || number > rawValue(latest)) {
        return std::nullopt;
    }
    return static_cast<Version>(number);
}

} // namespace

std::optional<UFOFormatVersion> ufoFormatVersion(std::int64_t rawValue) {
    return versionUpTo(UFOFormatVersion::version3, rawValue);
}

std::optional<GLIFFormatVersion> glifFormatVersion(std::int64_t rawValue) {
    return versionUpTo(GLIFFormatVersion::version2, rawValue);
}

UFOFormatVersion Coding<UFOFormatVersion>::decode(const PropertyList& list) {
    const std::int64_t number = Coding<std::int64_t>::decode(list);
    const std::optional<UFOFormatVersion> version = ufoFormatVersion(number);
    if (!version) {
        throw DecodingError(DecodingError::Kind::dataCorrupted,
                            "unknown format version " + std::to_string(number));
    }
    return *version;
}

} // namespace Tovarine

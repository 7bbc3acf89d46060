#pragma once

#include <Tovarine/Support/Bytes.h>
#include <Tovarine/Support/PropertyList.h>

#include <optional>
#include <string>
#include <vector>

namespace Tovarine {

/// What a glyph has besides its outline. Every field is absent in a new record.
///
/// The GLIF reader never fills `height`, `note` or `image`, and the GLIF writer writes only `width`
/// and `height`.
struct Glyph {
    std::optional<double> width = {};                   ///< The advance width, in font units.
    std::optional<double> height = {};                  ///< The advance height, in font units.
    std::optional<std::vector<char32_t>> unicodes = {}; ///< The code points, in file order.
    std::optional<std::string> note = {};
    std::optional<Bytes> lib = {}; ///< The XML text of the lib's value, in UTF-8.
    std::optional<Dictionary> image = {};

    /// The attributes of each guideline and anchor: a real where the text is a number, else a text.
    std::optional<std::vector<Dictionary>> guidelines = {};
    std::optional<std::vector<Dictionary>> anchors = {};
};

} // namespace Tovarine

#pragma once

#include <array>
#include <string_view>

namespace Tovarine {

/// The role of a point on a contour.
enum class SegmentType {
    move,     ///< The start of an open contour.
    line,     ///< The end of a straight segment.
    offCurve, ///< A control point of the segment that ends at the next `curve` or `qCurve`.
    curve,  ///< The end of a cubic segment; quadratic after one control point, straight after none.
    qCurve, ///< The end of quadratic segments, which meet midway between their control points.
};

/// The type as GLIF spells it.
constexpr std::string_view description(SegmentType type) {
    constexpr std::array<std::string_view, 5> texts{"move", "line", "offcurve", "curve", "qcurve"};
    return texts[static_cast<std::size_t>(type)];
}

/// The type with exactly that description(); `offCurve` for any other text.
constexpr SegmentType segmentTypeNamed(std::string_view text) {
    using enum SegmentType;
    for (const SegmentType type : {line, curve, qCurve, move}) {
        if (text == description(type)) {
            return type;
        }
    }
    return offCurve;
}

} // namespace Tovarine

#pragma once

#include <Tovarine/PointPen.h>
#include <Tovarine/Support/XmlWriting.h>

#include <cstdint>
#include <optional>

namespace Tovarine {

/// The pen that builds the content of a GLIF "outline" element, checking the order of the points.
///
/// Numbers are written with six significant digits. The identifiers of contours and components are
/// not written. A call that throws adds nothing.
class GLIFPointPen : public PointPen {
public:
    /// Fills `outlineElement`, which must outlive the pen.
    explicit GLIFPointPen(XmlElement& outlineElement) : outlineElement_(outlineElement) {}

    XmlElement& outlineElement() const { return outlineElement_; }

    /// The contour being filled; present only between beginPath() and endPath().
    const std::optional<XmlElement>& currentContour() const { return currentContour_; }
    std::optional<XmlElement>& currentContour() { return currentContour_; }

    /// The off-curve points given since the open contour's last on-curve point.
    std::int64_t prevOffCurveCount() const { return prevOffCurveCount_; }
    void setPrevOffCurveCount(std::int64_t count) { prevOffCurveCount_ = count; }

    /// Throws UFOError (currentPathNotEnded) if a contour is open.
    void beginPath(OptionalText identifier) override;

    /// Appends the open contour to the outline. Throws UFOError: pathNotBegun if there is none, and
    /// openContourEndsOffCurve, leaving it open, if it starts with a move and ends off-curve.
    void endPath() override;

    /// Throws UFOError: pathNotBegun, moveMustBeFirst, offCurveNotFollowedByCurve for a `line`
    /// after an off-curve point, tooManyOffCurvesBeforeCurve for a `curve` after more than two,
    /// and offCurveCannotBeSmooth, for a point that still counts in prevOffCurveCount().
    void addPoint(Position pt, SegmentType segmentType, bool smooth, OptionalText name,
                  OptionalText identifier) override;

    /// Appends the component at once, and so ahead of a contour that is still open. Never fails.
    void addComponent(const Name& baseGlyphName, const AffineTransform& transformation,
                      OptionalText identifier) override;

    static XmlAttribute createAttribute(std::string_view name, std::string_view value);

    /// The type of a contour's child; absent if there is none at `index`.
    static std::optional<SegmentType> segmentType(const XmlElement& contour, std::size_t index);

    /// The types of the open contour's first and last points; absent if there are none.
    virtual std::optional<SegmentType> firstSegmentType() const;
    virtual std::optional<SegmentType> lastSegmentType() const;

private:
    XmlElement& outlineElement_;
    std::optional<XmlElement> currentContour_;
    std::int64_t prevOffCurveCount_ = 0;
};

} // namespace Tovarine

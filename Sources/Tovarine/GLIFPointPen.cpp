/*
 * Builds XML elements from pen calls and rejects points that come in a wrong order. beginPath()
 * opens a contour that is held apart from the outline, addPoint() checks each point against those
 * before it and appends it, and endPath() moves the finished contour into the outline. The checks
 * read the point types back from the XML attributes already built, so only the run of off-curve
 * points needs a counter of its own. Components bypass the open contour and go straight to the
 * outline.
 */
#include <Tovarine/Errors.h>
#include <Tovarine/GLIFPointPen.h>
#include <Tovarine/Support/Numbers.h>
#include <Tovarine/TransformAttributes.h>

#include <algorithm>

namespace Tovarine {
namespace {

void failIf(bool condition, UFOError::Case error) {
    if (condition) {
        throw UFOError(error);
    }
}

} // namespace

void GLIFPointPen::beginPath(OptionalText) {
    failIf(currentContour_.has_value(), UFOError::currentPathNotEnded);
    currentContour_.emplace().name = "contour";
    prevOffCurveCount_ = 0;
}

void GLIFPointPen::endPath() {
    failIf(!currentContour_, UFOError::pathNotBegun);
    // Only an open contour, one that starts with a move, is refused here. A closed one may end
    // off-curve, because its last points lead back to its first.
    failIf(firstSegmentType() == SegmentType::move && lastSegmentType() == SegmentType::offCurve,
           UFOError::openContourEndsOffCurve);
    outlineElement_.children.push_back(std::move(*currentContour_));
    // Moving the element out leaves the optional still holding a value, so without the reset the
    // next beginPath() would find a contour open.
    currentContour_.reset();
}

void GLIFPointPen::addPoint(Position pt, SegmentType segmentType, bool smooth, OptionalText name,
                            OptionalText identifier) {
    using enum SegmentType;
    failIf(!currentContour_, UFOError::pathNotBegun);
    failIf(segmentType == move && !currentContour_->children.empty(), UFOError::moveMustBeFirst);
    failIf(segmentType == line && lastSegmentType() == offCurve,
           UFOError::offCurveNotFollowedByCurve);
    // Two off-curve points before a curve pass and three fail. The limit is checked here and not
    // when the off-curve points arrive, since their number matters only once the type of the next
    // on-curve point is known.
    failIf(segmentType == curve && prevOffCurveCount_ > 2, UFOError::tooManyOffCurvesBeforeCurve);
    prevOffCurveCount_ = segmentType == offCurve ? prevOffCurveCount_ + 1 : 0;
    failIf(segmentType == offCurve && smooth, UFOError::offCurveCannotBeSmooth);

    XmlElement point{.name = "point"};
    const auto addIfPresent = [&](std::string_view attribute, OptionalText value) {
        if (value) {
            point.attributes.push_back(createAttribute(attribute, *value));
        }
    };
    addIfPresent("x", formatSixDigits(pt.x));
    addIfPresent("y", formatSixDigits(pt.y));
    // An off-curve point gets no type attribute, and segmentType() relies on this when it reads a
    // missing one as off-curve.
    addIfPresent("type", segmentType == offCurve ? OptionalText() : description(segmentType));
    addIfPresent("smooth", smooth ? "yes" : OptionalText());
    addIfPresent("name", name);
    addIfPresent("identifier", identifier);
    currentContour_->children.push_back(std::move(point));
}

void GLIFPointPen::addComponent(const Name& baseGlyphName, const AffineTransform& transformation,
                                OptionalText) {
    XmlElement component{.name = "component"};
    component.attributes.push_back(createAttribute("base", baseGlyphName.spelling()));
    for (const auto& [name, coefficient] : transformAttributes) {
        const double value = transformation.*coefficient;
        // Coefficients equal to those of a default transform are left out. The comparison uses the
        // full value before rounding, so a tiny difference is still written, even if its six
        // digits look like the default.
        if (value != AffineTransform().*coefficient) {
            component.attributes.push_back(createAttribute(name, formatSixDigits(value)));
        }
    }
    outlineElement_.children.push_back(std::move(component));
}

// Copies both texts, so the attribute does not depend on the life of a formatted number.
XmlAttribute GLIFPointPen::createAttribute(std::string_view name, std::string_view value) {
    return {std::string(name), std::string(value)};
}

std::optional<SegmentType> GLIFPointPen::segmentType(const XmlElement& contour, std::size_t index) {
    if (index >= contour.children.size()) {
        return std::nullopt;
    }
    const std::vector<XmlAttribute>& attributes = contour.children[index].attributes;
    const auto type = std::ranges::find(attributes, "type", &XmlAttribute::name);
    return type == attributes.end() ? SegmentType::offCurve : segmentTypeNamed(type->value);
}

std::optional<SegmentType> GLIFPointPen::firstSegmentType() const {
    return currentContour_ ? segmentType(*currentContour_, 0) : std::nullopt;
}

// An empty contour is handled first because the size is unsigned, and 0 - 1 would wrap to a huge
// index.
std::optional<SegmentType> GLIFPointPen::lastSegmentType() const {
    if (!currentContour_ || currentContour_->children.empty()) {
        return std::nullopt;
    }
    return segmentType(*currentContour_, currentContour_->children.size() - 1);
}

} // namespace Tovarine

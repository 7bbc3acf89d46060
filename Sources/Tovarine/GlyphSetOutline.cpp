/*
 * Turns an "outline" element into calls on a pen. buildOutline() walks the children in file order
 * and hands each contour or component to its own step. A contour becomes beginPath(), one
 * addPoint() for each child element, and endPath(); a component becomes a single addComponent().
 * Nothing is caught here, so a contour whose point makes the pen throw gets no endPath().
 */
#include <Tovarine/GlyphSet.h>
#include <Tovarine/Support/Numbers.h>
#include <Tovarine/TransformAttributes.h>

namespace Tovarine {
namespace {

/// Names here are a few bytes long, so this beats measuring the text first or calling strcmp.
constexpr bool equals(const char* text, std::string_view literal) {
    // The text's final zero differs from every character of the names compared here, so the loop
    // stops there and never reads past a shorter text.
    for (const char expected : literal) {
        if (*text++ != expected) {
            return false;
        }
    }
    // Without this test, "xScale" would pass for "x".
    return *text == '\0';
}

/// Format 1 glyphs store their anchors as contours of one point.
bool hasOneChildNode(XmlNode contour) {
    const XmlNode first = firstChildNode(contour);
    // This is false for an empty contour too, which therefore still reaches the pen, as
    // beginPath() and endPath() with nothing between.
    return first && !first.next_sibling();
}

void addPoint(XmlNode point, PointPen& pointPen) {
    Position position;
    SegmentType type = SegmentType::offCurve;
    bool smooth = false;
    OptionalText name;
    // Each call into pugixml shows in the profile; past the last attribute the name is empty.
    const char* key = nullptr;
    // One pass over the attributes takes them in any order; if one is repeated, the last counts.
    for (auto attribute = point.first_attribute(); *(key = attribute.name()) != '\0';
         attribute = attribute.next_attribute()) {
        if (equals(key, "x")) {
            position.x = parseRealOr(attribute.value(), 0);
        } else if (equals(key, "y")) {
            position.y = parseRealOr(attribute.value(), 0);
        } else if (equals(key, "type")) {
            type = segmentTypeNamed(attribute.value());
        } else if (equals(key, "smooth")) {
            smooth = equals(attribute.value(), "yes");
        } else if (equals(key, "name")) {
            name = attribute.value();
        }
    }
    pointPen.addPoint(position, type, smooth, name, std::nullopt);
}

} // namespace

void GlyphSet::buildOutline(XmlNode outline, PointPen& pointPen) const {
    for (XmlNode child = outline.first_child(); child; child = child.next_sibling()) {
        // Nodes that are not elements get an empty name, which matches neither kind.
        const char* const name = isElement(child) ? child.name() : "";
        if (equals(name, "contour") && !hasOneChildNode(child)) {
            buildOutlineContour(child, pointPen);
        } else if (equals(name, "component")) {
            buildOutlineComponent(child, pointPen);
        }
    }
}

void GlyphSet::buildOutlineContour(XmlNode contour, PointPen& pointPen) const {
    pointPen.beginPath(std::nullopt);
    if (firstChildNode(contour)) {
        buildOutlinePoints(contour, pointPen);
    }
    pointPen.endPath();
}

void GlyphSet::buildOutlinePoints(XmlNode contour, PointPen& pointPen) const {
    for (XmlNode child = contour.first_child(); child; child = child.next_sibling()) {
        // Every child element is taken as a point, whatever its name.
        if (isElement(child)) {
            addPoint(child, pointPen);
        }
    }
}

void GlyphSet::buildOutlineComponent(XmlNode component, PointPen& pointPen) const {
    AffineTransform transformation;
    for (const auto& [name, coefficient] : transformAttributes) {
        if (const pugi::xml_attribute attribute = component.attribute(name)) {
            // The current coefficient is also the fallback, so a missing or unreadable attribute
            // leaves the default in place.
            transformation.*coefficient =
                parseRealOr(attribute.value(), transformation.*coefficient);
        }
    }
    // Without a "base" attribute, pugixml gives an empty text here, and the pen receives an empty
    // name.
    pointPen.addComponent(component.attribute("base").value(), transformation, std::nullopt);
}

} // namespace Tovarine

/*
 * Builds a font source by arithmetic alone: a glyph's number fixes its name, code point and
 * outline, so repeated runs measure the same glyphs. The constructor writes a file for each glyph,
 * then the contents and the glyph order that list them. drawGenerated() also serves callers that
 * want just an outline.
 */
#include <Tovarine/GLIFPointPen.h>

#include <Benchmarks/GeneratedSource.h>

#include <cmath>
#include <numbers>
#include <sstream>

using namespace Tovarine;

namespace {

std::string codePoint(int glyph) {
    std::ostringstream hex;
    // Glyph 10 gives 0x2000a, so the code point is "2000a" and the glyph's name "u2000a".
    hex << std::hex << 0x20000 + glyph;
    return hex.str();
}

/// A rough ring of lines and curves in turn; a negative direction makes it a counter.
void drawRing(int glyph, int pointCount, double radius, int direction, PointPen& pen) {
    using enum SegmentType;
    // Four points make one line and one curve, so 24 points give six of each and end on a whole
    // curve.
    constexpr std::array types{line, offCurve, offCurve, curve};
    pen.beginPath({});
    for (int index = 0; index < pointCount; ++index) {
        const double angle = direction * 2 * std::numbers::pi * index / pointCount;
        // Adds 0 to 39 units: for glyph 3 and index 2, (21 + 26) % 40 = 7.
        const double distance = radius + (glyph * 7 + index * 13) % 40;
        const SegmentType type = types.at(static_cast<std::size_t>(index) % types.size());
        pen.addPoint({std::round(300 + 0.8 * distance * std::cos(angle)),
                      std::round(350 + distance * std::sin(angle))},
                     type, type == curve, {}, {});
    }
    pen.endPath();
}

Bytes glif(int glyph) {
    XmlElement outline{.name = "outline"};
    GLIFPointPen pen(outline);
    drawGenerated(glyph, pen);
    // Glyph 9 refers to glyph 8, and 19 to 18. The base never has a component itself, so nesting
    // stays one deep.
    if (glyph % 10 == 9) {
        pen.addComponent(generatedName(glyph - 1), {0.25, 0, 0, 0.25, 225, 720}, {});
    }
    XmlElement root{"glyph", {{"name", generatedName(glyph)}, {"format", "2"}}};
    root.children.push_back({"advance", {{"width", "600"}}});
    root.children.push_back({"unicode", {{"hex", codePoint(glyph)}}});
    root.children.push_back(std::move(outline));
    return writeXml(root);
}

} // namespace

GeneratedSource::GeneratedSource(int glyphCount) {
    std::string contents;
    std::vector<std::string> order;
    for (int glyph = 0; glyph < glyphCount; ++glyph) {
        // Good for this pass only, as the next emplace_back() may move the strings.
        const std::string& name = order.emplace_back(generatedName(glyph));
        write("glyphs/" + name + ".glif", textOf(glif(glyph)));
        contents.append("\n  ").append(Xml::entry(name, "string", name + ".glif"));
    }
    writePlist("glyphs/contents.plist", Xml::element("dict", contents));
    setLib(Xml::listEntry("public.glyphOrder", order));
}

std::string generatedName(int glyph) {
    return std::string("u").append(codePoint(glyph));
}

void drawGenerated(int glyph, PointPen& pen) {
    drawRing(glyph, 24, 310, 1, pen);
    drawRing(glyph, 16, 180, -1, pen);
}

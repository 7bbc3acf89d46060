/*
 * Builds a glyph's XML in memory and only then turns to the glyph map and the disk. Drawing and
 * encoding come first, so that a failure in either leaves both untouched.
 */
#include <Tovarine/GLIFPointPen.h>
#include <Tovarine/GlyphSet.h>
#include <Tovarine/Support/Numbers.h>

namespace Tovarine {
namespace {

XmlElement advanceElement(const Glyph& glyph) {
    XmlElement advance{.name = "advance"};
    // Zero counts as absent: width 500 and height 0 give only width="500".
    for (const auto& [name, value] : {std::pair("width", glyph.width), {"height", glyph.height}}) {
        if (value && *value != 0) {
            advance.attributes.push_back({name, formatSixDigits(*value)});
        }
    }
    if (advance.attributes.empty()) {
        throw UFOError(UFOError::advanceValueMissing);
    }
    return advance;
}

} // namespace

void GlyphSet::writeGlyph(const Name& glyphName, const std::optional<Glyph>& glyph,
                          const std::function<void(PointPen&)>& drawPointsFunc) {
    const GLIFFormatVersion format = ufoFormatVersion_ == UFOFormatVersion::version3
                                         ? GLIFFormatVersion::version2
                                         : GLIFFormatVersion::version1;
    XmlElement root{.name = "glyph",
                    .attributes = {{"name", glyphName.spelling()},
                                   {"format", std::to_string(rawValue(format))}}};
    if (glyph) {
        root.children.push_back(advanceElement(*glyph));
    }
    root.children.push_back({.name = "outline"});
    // The pen fills this element in place, so root.children must not grow while the pen is in use:
    // that could move the element.
    GLIFPointPen pen(root.children.back());
    drawPointsFunc(pen);

    const Bytes file = writeXml(root);
    requireWritable();
    // This has to precede glifPath(), which throws for a glyph that is not listed.
    contents().addIfMissing(glyphName);
    const std::string path = glifPath(glyphName);
    // A name made by addIfMissing() is unique, so this catches entries that were already listed
    // with a shared file.
    if (contents().sharesFile(glyphName)) {
        throw FileError(FileError::Access::write, path, std::errc::file_exists,
                        "Another glyph is stored in it");
    }
    writeFile(path, file);
}

} // namespace Tovarine

/*
 * Builds UFO files by joining strings: the Xml functions nest into one another to form values, and
 * the Source methods wrap the result in a property list or a glyph element and write it through
 * Folder. Nothing is escaped or checked, so callers can write references or broken markup and must
 * escape plain text themselves. Each setter replaces its whole property list, so the last call for
 * a file wins.
 */
#include <Helpers/Source.h>

#include <sstream>

namespace {

// Numbers take the stream's default format of six significant digits: 1000.0 becomes 1000, but
// 1234567.0 becomes 1.23457e+06.
template <typename... Pieces>
std::string join(const Pieces&... pieces) {
    std::ostringstream text;
    (text << ... << pieces);
    return text.str();
}

std::string strings(const std::vector<std::string>& texts) {
    std::string xml;
    for (const std::string& text : texts) {
        xml += Xml::element("string", text);
    }
    return xml;
}

} // namespace

Source::Source(int formatVersion) {
    writePlist(
        "metainfo.plist",
        Xml::element("dict", Xml::entry("creator", "string", "org.example.tests") +
                                 Xml::entry("formatVersion", "integer", join(formatVersion))));
    setInfo("");
    setGlyphs({});
    // Other versions get no layer list and rely on the glyphs directory alone.
    if (formatVersion == 3) {
        setLayers({{"public.default", "glyphs"}});
    }
}

void Source::writePlist(std::string_view name, std::string_view value) const {
    write(name, Xml::plist(value));
}

void Source::setInfo(std::string_view entries) const {
    writePlist("fontinfo.plist", Xml::element("dict", entries));
}

void Source::setLib(std::string_view entries) const {
    writePlist("lib.plist", Xml::element("dict", entries));
}

void Source::setLayers(const std::vector<std::vector<std::string>>& layers) const {
    std::string xml;
    for (const std::vector<std::string>& layer : layers) {
        xml += Xml::element("array", strings(layer));
    }
    writePlist("layercontents.plist", Xml::element("array", xml));
}

// Glyph files from an earlier call stay on disk, but the new contents.plist lists only the names
// given now. A name doubles as the file name: "a" goes to glyphs/a.glif.
void Source::setGlyphs(const std::map<std::string, std::string>& glyphs,
                       const std::string& directory) const {
    std::string entries;
    for (const auto& [name, content] : glyphs) {
        write(join(directory, "/", name, ".glif"), Xml::element("glyph", content));
        entries += Xml::entry(name, "string", name + ".glif");
    }
    writePlist(directory + "/contents.plist", Xml::element("dict", entries));
}

namespace Xml {

std::string element(std::string_view name, std::string_view content) {
    return join("<", name, ">", content, "</", name, ">");
}

std::string plist(std::string_view value) {
    return join("<?xml version='1.0' encoding='UTF-8'?>\n<plist version='1.0'>", value, "</plist>");
}

std::string entry(std::string_view key, std::string_view kind, std::string_view content) {
    return element("key", key) + element(kind, content);
}

std::string listEntry(std::string_view key, const std::vector<std::string>& texts) {
    return entry(key, "array", strings(texts));
}

std::string advance(std::string_view width) {
    return join("<advance width='", width, "'/>");
}

std::string outline(std::string_view content) {
    return element("outline", content);
}

std::string component(std::string_view base, std::string_view attributes) {
    return join("<component base='", base, "' ", attributes, "/>");
}

std::string contour(std::string_view points) {
    std::string xml;
    std::istringstream list{std::string(points)};
    // A comma at the end adds no point, since getline then finds nothing left to read.
    for (std::string point; std::getline(list, point, ',');) {
        std::string x;
        std::string y;
        std::string type = "offcurve";
        // Without a third word the extraction fails before it touches type: "10 20" stays
        // offcurve, "30 0 qcurve" does not.
        std::istringstream(point) >> x >> y >> type;
        xml += join("<point x='", x, "' y='", y, "' type='", type, "'/>");
    }
    return element("contour", xml);
}

std::string box(double left, double bottom, double right, double top) {
    // Starts at the lower left: box(0, 0, 1000, 700) becomes "0 0 line,1000 0 line,1000 700 line,0
    // 700 line".
    return contour(join(left, " ", bottom, " line,", right, " ", bottom, " line,", right, " ", top,
                        " line,", left, " ", top, " line"));
}

std::string boxGlyph(double width, double left, double bottom, double right, double top) {
    return advance(join(width)) + outline(box(left, bottom, right, top));
}

// Appends by length, so a text with NUL bytes is repeated whole.
std::string repeat(std::string_view text, std::size_t count) {
    std::string result;
    for (std::size_t index = 0; index < count; ++index) {
        result += text;
    }
    return result;
}

} // namespace Xml

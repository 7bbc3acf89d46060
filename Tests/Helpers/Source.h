#pragma once

#include <Helpers/Folder.h>

#include <map>
#include <string>
#include <vector>

// Sources are spelled out here as text, so that no test of reading leans on the library's writer.

/// A loadable source in a temporary directory: empty font info and an empty default layer.
class Source : public Folder {
public:
    explicit Source(int formatVersion = 3);

    /// Writes a property-list file around the XML of one value.
    void writePlist(std::string_view name, std::string_view value) const;

    /// These two take the XML of the dictionary's entries.
    void setInfo(std::string_view entries) const;
    void setLib(std::string_view entries) const;

    /// Writes the layer list from (name, directory) pairs.
    void setLayers(const std::vector<std::vector<std::string>>& layers) const;

    /// Writes a layer from each glyph's name and the XML inside its root element.
    void setGlyphs(const std::map<std::string, std::string>& glyphs,
                   const std::string& directory = "glyphs") const;
};

/// Pieces of XML.
namespace Xml {

std::string element(std::string_view name, std::string_view content);
std::string plist(std::string_view value);
std::string entry(std::string_view key, std::string_view kind, std::string_view content);

/// A dictionary entry that holds an array of texts.
std::string listEntry(std::string_view key, const std::vector<std::string>& texts);

std::string advance(std::string_view width);
std::string outline(std::string_view content);
std::string component(std::string_view base, std::string_view attributes = {});

/// A contour from points such as "0 0 line, 10 20, 30 0 qcurve".
std::string contour(std::string_view points);

/// A counter-clockwise rectangular contour.
std::string box(double left, double bottom, double right, double top);

/// The content of a glyph that is one box.
std::string boxGlyph(double width, double left, double bottom, double right, double top);

std::string repeat(std::string_view text, std::size_t count);

} // namespace Xml

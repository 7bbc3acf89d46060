/*
 * Collects one kind of finding from many glyph files without reading the glyphs in full. Both
 * public methods go through scan(), which loads each file, cuts it after the last start tag that
 * matters to the delegate, and feeds the rest to the event parser. The delegate's findings become
 * the glyph's entry.
 */
#include <Tovarine/GlyphSet.h>
#include <Tovarine/ScanParsers.h>
#include <Tovarine/Support/XmlEncoding.h>

namespace Tovarine {
namespace {

template <typename Delegate, typename List>
std::map<Name, List> scan(const GlyphSet& glyphSet,
                          const std::optional<std::vector<Name>>& glyphNames,
                          const List& (Delegate::*findings)() const) {
    std::map<Name, List> result;
    XmlEventParser parser;
    const auto scanGlyph = [&](const Name& glyphName) {
        const Bytes file = xmlInUtf8(glyphSet.glif(glyphName));
        // A new delegate for each glyph keeps one glyph's findings out of the next; only the
        // parser is shared.
        Delegate delegate;
        // Parsing events through a whole file would cost more than the full read.
        parser.parse(throughLastStartTag(textOf(file), Delegate::element), delegate);
        // The hint makes insertion cheap when names come in ascending order, as they do from
        // contents(). Other orders give the same result, and a repeated name overwrites its own
        // entry.
        result.insert_or_assign(result.end(), glyphName, (delegate.*findings)());
    };

    if (glyphNames) {
        for (const Name& glyphName : *glyphNames) {
            scanGlyph(glyphName);
        }
    } else {
        for (const auto& [glyphName, fileName] : glyphSet.contents()) {
            scanGlyph(glyphName);
        }
    }
    return result;
}

} // namespace

std::map<Name, std::vector<std::int64_t>>
GlyphSet::unicodes(const std::optional<std::vector<Name>>& glyphNames) const {
    return scan(*this, glyphNames, &UnicodesParser::unicodes);
}

std::map<Name, std::vector<Name>>
GlyphSet::componentReferences(const std::optional<std::vector<Name>>& glyphNames) const {
    return scan(*this, glyphNames, &ComponentsParser::components);
}

} // namespace Tovarine

/*
 * Sends one input through three uses of a glyph file: drawing it as a path, scanning it for code
 * points and components, and writing it out again. All of them read through InputLayer, which
 * answers every glyph name with the same bytes. Drawing and rewriting accept the library's own
 * errors, while the scans catch nothing, so an exception there ends the run.
 */
#include "Require.h"

#include <Helpers/Outlines.h>
#include <Tovarine/GLIFPointPen.h>
#include <Tovarine/QuartzPen.h>
#include <Tovarine/ScanParsers.h>
#include <Tovarine/Support/XmlEncoding.h>

using namespace Tovarine;

namespace {

/// A layer in which every glyph is the input, so that its components lead back to it.
struct InputLayer : GlyphSet {
    explicit InputLayer(Bytes file)
        : GlyphSet("/dev/null/", UFOFormatVersion::version3), file(std::move(file)) {}

    Bytes glif(const Name&) const override {
        // The pen's own budget would allow runs too slow to explore anything.
        if (++reads > 100) {
            // The 101st read fails as if the glyph were missing, which ends a chain of components
            // that lead back to the input.
            throw UFOError(UFOError::glyphNameNotFound);
        }
        return file;
    }

    Bytes file;
    mutable int reads = 0;
};

void checkPath(const Bytes& input) {
    const InputLayer layer(input);
    QuartzPen pen(layer);
    try {
        layer.readGlyph("a", pen);
    } catch (const Error&) {
        // What was drawn before a failure must be sound too.
    }
    const Path& path = pen.path();
    // Emptiness is tested first, because front() needs an element.
    require(path.empty() || path.verbs().front() == Path::Verb::move, "a path starts with a move");
    require(pen.points().empty(), "no points are left waiting");
}

void checkScans(const Bytes& input) {
    // The full parses get the text as UTF-8, while the layer below starts from the raw bytes; both
    // must come to the same result.
    const Bytes document = xmlInUtf8(input);
    XmlEventParser parser;
    UnicodesParser unicodes;
    parser.parse(textOf(document), unicodes);
    ComponentsParser components;
    parser.parse(textOf(document), components);

    const InputLayer layer(input);
    const std::vector<Name> names{"a"};
    require(layer.unicodes(names).at("a") == unicodes.unicodes() &&
                layer.componentReferences(names).at("a") == components.components(),
            "a scan finds what a parse of the whole file finds");
}

void checkRewriting(const Bytes& input) {
    const InputLayer layer(input);
    XmlElement root{.name = "glyph", .children = {{.name = "outline"}}};
    Bytes written;
    try {
        GLIFPointPen pen(root.children.front());
        layer.readGlyph("a", pen);
        written = writeXml(root);
    } catch (const Error&) {
        // Input that cannot be read or written leaves nothing to compare.
        return;
    }

    const auto isLonePoint = [](const XmlElement& child) { return child.children.size() == 1; };
    // Here erase_if() is only a test, as `written` is already made: the copy would lack a contour
    // that the original has.
    if (std::erase_if(root.children.front().children, isLonePoint) > 0) {
        return; // The reader skips such a contour.
    }
    // Read again outside the try, since these bytes were accepted once and a throw now would be a
    // finding.
    RecordingPen original;
    layer.readGlyph("a", original);
    RecordingPen copy;
    InputLayer(written).readGlyph("a", copy);
    require(copy.calls() == original.calls(), "an outline reads back equal, to six digits");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    const Bytes input(data, data + size);
    checkPath(input);
    checkScans(input);
    checkRewriting(input);
    return 0;
}

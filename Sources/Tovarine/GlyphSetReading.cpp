/*
 * Reads a GLIF file into a record and a pen. The overload that takes bytes does the parsing, and
 * those that take a glyph name lead to it. It walks the root's children once, drawing the outline
 * and assigning the width and lib as it meets them, while code points, guidelines and anchors are
 * collected aside and assigned after the last child. For an FSGlyph, a separate Glyph is filled
 * first and then passed on through the setters.
 */
#include <Tovarine/GlyphSet.h>
#include <Tovarine/Support/Numbers.h>
#include <Tovarine/Support/Unicode.h>

#include <bitset>
#include <set>

namespace Tovarine {
namespace {

/// The elements that may occur once, each known by the error that a second one raises.
class SingleElements {
public:
    void meet(GlifError::Case repeated) {
        if (seen_.test(repeated)) {
            throw GlifError(repeated);
        }
        seen_.set(repeated);
    }

private:
    // The error itself is the index, so meet() may only be given cases up to moreThanOneLib;
    // beyond that, test() throws std::out_of_range.
    std::bitset<GlifError::moreThanOneLib + 1> seen_;
};

// Collects code points in file order and refuses a repeated one.
class CodePoints {
public:
    void add(XmlNode unicode) {
        // The text is read in base 16, so "0041" gives 65. "D800" also parses, but it is a
        // surrogate and fails the next test.
        const std::optional<std::int64_t> value =
            parseInteger(unicode.attribute("hex").value(), 16);
        // The insertion comes last, so that only valid values enter the set. Its result is false
        // for a value already there, so a second "0041" raises the error.
        if (!value || !isScalarValue(*value) || !seen_.insert(*value).second) {
            throw GlifError(GlifError::illegalUnicodeValue);
        }
        inOrder_.push_back(static_cast<char32_t>(*value));
    }

    std::vector<char32_t> take() { return std::move(inOrder_); }

private:
    std::vector<char32_t> inOrder_;
    std::set<std::int64_t> seen_; // Searching the list would let a file of them take minutes.
};

void appendAttributes(XmlNode element, std::vector<Dictionary>& list) {
    Dictionary attributes;
    for (const pugi::xml_attribute attribute : element.attributes()) {
        const std::optional<double> number = parseReal(attribute.value());
        // Any attribute that parses as a number is stored as one, whatever its name: name="7"
        // becomes the number 7, not a text.
        attributes[attribute.name()] = number ? PropertyList(*number) : attribute.value();
    }
    if (!attributes.empty()) {
        list.push_back(std::move(attributes));
    }
}

// An absent value leaves the client's property alone. A present one is moved out, so the record is
// used up by this.
template <typename Value>
void setIfPresent(FSGlyph& glyph, void (FSGlyph::*setter)(Value), std::optional<Value>& value) {
    if (value) {
        (glyph.*setter)(std::move(*value));
    }
}

} // namespace

void GlyphSet::readGlyph(Bytes glifData, Glyph& glyph, PointPen& pointPen) const {
    // The nodes and the texts handed to the pen point into this document, so it has to outlive the
    // walk.
    const XmlDocument document(std::move(glifData), XmlDocument::Mode::markup);
    const XmlNode first = firstChildNode(document.root());
    if (!first) {
        return;
    }

    SingleElements singles;
    CodePoints codePoints;
    std::vector<Dictionary> guidelines;
    std::vector<Dictionary> anchors;
    for (XmlNode child = first; child; child = child.next_sibling()) {
        const std::string_view name = isElement(child) ? child.name() : "";
        if (name == "outline") {
            singles.meet(GlifError::moreThanOneOutline);
            buildOutline(child, pointPen);
        } else if (name == "advance") {
            singles.meet(GlifError::moreThanOneAdvance);
            // An "advance" with only a height gives the width 0, since the missing attribute reads
            // as "0". Without any "advance", the width keeps its earlier value.
            glyph.width = parseReal(child.attribute("width").as_string("0"));
        } else if (name == "unicode") {
            codePoints.add(child);
        } else if (name == "guideline") {
            appendAttributes(child, guidelines);
        } else if (name == "anchor") {
            appendAttributes(child, anchors);
        } else if (name == "image") {
            // The content is skipped, but a second image is still an error; the same goes for the
            // note below.
            singles.meet(GlifError::moreThanOneImage);
        } else if (name == "note") {
            singles.meet(GlifError::moreThanOneNote);
        } else if (name == "lib") {
            singles.meet(GlifError::moreThanOneLib);
            // Only the first child node counts. If there is none, or it is not an element, the lib
            // keeps its earlier value.
            if (const XmlNode value = firstChildNode(child); isElement(value)) {
                glyph.lib = xmlText(value);
            }
        }
    }
    // These three are replaced even when nothing was found, so that no values from an earlier read
    // remain. An error in the loop leaves them untouched.
    glyph.unicodes = codePoints.take();
    glyph.guidelines = std::move(guidelines);
    glyph.anchors = std::move(anchors);
}

void GlyphSet::readGlyph(const Name& glyphName, Glyph& glyph, PointPen& pointPen) const {
    readGlyph(glif(glyphName), glyph, pointPen);
}

void GlyphSet::readGlyph(const Name& glyphName, FSGlyph& glyph, PointPen& pointPen) const {
    Glyph record;
    readGlyph(glyphName, record, pointPen);
    setIfPresent(glyph, &FSGlyph::setWidth, record.width);
    setIfPresent(glyph, &FSGlyph::setHeight, record.height);
    // A file whose root has children but no code points still calls the setter, with an empty
    // list.
    if (record.unicodes) {
        glyph.setUnicodes({record.unicodes->begin(), record.unicodes->end()});
    }
    setIfPresent(glyph, &FSGlyph::setNote, record.note);
    setIfPresent(glyph, &FSGlyph::setLib, record.lib);
    setIfPresent(glyph, &FSGlyph::setImage, record.image);
    setIfPresent(glyph, &FSGlyph::setGuidelines, record.guidelines);
    setIfPresent(glyph, &FSGlyph::setAnchors, record.anchors);
}

void GlyphSet::readGlyph(const Name& glyphName, PointPen& pointPen) const {
    Glyph unused;
    // The whole file is parsed all the same, so a repeated code point, for example, makes this
    // read fail too.
    readGlyph(glyphName, unused, pointPen);
}

} // namespace Tovarine

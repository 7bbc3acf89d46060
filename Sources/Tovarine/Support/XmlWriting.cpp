/*
 * Turns a tree of XmlElement values into one UTF-8 document. writeXml() puts down the declaration
 * and the doctype, then appendElement() calls itself for each level of children. Values and text
 * go through appendEscaped(), which checks each scalar; names and the doctype are copied without
 * any check.
 */
#include <Tovarine/Support/Error.h>
#include <Tovarine/Support/Unicode.h>
#include <Tovarine/Support/XmlWriting.h>

namespace Tovarine {
namespace {

enum class Place { text, attribute };

// Surrogates need no test here, because appendEscaped() has already refused bytes that are not
// valid UTF-8.
bool isXmlCharacter(char32_t scalar) {
    return scalar < 0x20 ? scalar == '\t' || scalar == '\n' || scalar == '\r'
                         : scalar != 0xFFFE && scalar != 0xFFFF;
}

/// How to write the scalar so that it reads back, or nothing if it can stand for itself.
std::string_view escapeFor(char32_t scalar, Place place) {
    const bool inAttribute = place == Place::attribute;
    switch (scalar) {
    case '&':
        return "&amp;";
    case '<':
        return "&lt;";
    // Keeps "]]>" out of text, where XML forbids it.
    case '>':
        return "&gt;";
    // Parsers turn a bare carriage return into a line feed, in text as well as in attributes.
    case '\r':
        return "&#13;";
    case '"':
        return inAttribute ? "&quot;" : "";
    // In an attribute, a parser would turn a bare tab or line feed into a space.
    case '\t':
        return inAttribute ? "&#9;" : "";
    case '\n':
        return inAttribute ? "&#10;" : "";
    default:
        return "";
    }
}

void appendEscaped(std::string& out, std::string_view text, Place place) {
    while (!text.empty()) {
        const Scalar scalar = takeScalar(text);
        if (!scalar.value) {
            throw EncodingError("text is not valid UTF-8");
        }
        if (!isXmlCharacter(*scalar.value)) {
            throw EncodingError("text holds a character that XML does not allow");
        }
        const std::string_view escape = escapeFor(*scalar.value, place);
        out += escape.empty() ? scalar.bytes : escape;
    }
}

void appendElement(std::string& out, const XmlElement& element, std::size_t indent) {
    out.append(indent, ' ').append("<").append(element.name);
    for (const XmlAttribute& attribute : element.attributes) {
        out.append(" ").append(attribute.name).append("=\"");
        appendEscaped(out, attribute.value, Place::attribute);
        out += '"';
    }
    // An element with both children and text is written with its children only; the text is
    // ignored.
    if (element.children.empty() && !element.text) {
        out += "/>\n";
        return;
    }

    out += '>';
    if (element.children.empty()) {
        // No line break or indent is added around text, since it would read back as part of it.
        appendEscaped(out, *element.text, Place::text);
    } else {
        out += '\n';
        for (const XmlElement& child : element.children) {
            appendElement(out, child, indent + 2);
        }
        out.append(indent, ' ');
    }
    out.append("</").append(element.name).append(">\n");
}

} // namespace

Bytes writeXml(const XmlElement& root, std::string_view doctype) {
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    if (!doctype.empty()) {
        out.append("<!DOCTYPE ").append(doctype).append(">\n");
    }
    appendElement(out, root, 0);
    return bytesOf(out);
}

} // namespace Tovarine

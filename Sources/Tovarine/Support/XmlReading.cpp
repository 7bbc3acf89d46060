/*
 * Parses XML with pugixml and gets texts or whole elements back out of the tree. The constructor
 * first converts the bytes to UTF-8, then lets pugixml parse them in place, with options that
 * depend on the mode. In text mode references stay as written until textContent() resolves them,
 * so a bad one becomes an XmlError there. xmlText() goes the other way and prints an element as
 * bytes.
 */
#include <Tovarine/Support/Error.h>
#include <Tovarine/Support/Numbers.h>
#include <Tovarine/Support/Unicode.h>
#include <Tovarine/Support/XmlEncoding.h>
#include <Tovarine/Support/XmlReading.h>

#include <array>
#include <utility>

namespace Tovarine {
namespace {

// The last option keeps a blank text only where it is its parent's sole child, which is the case
// that firstChildNode() has to skip.
constexpr unsigned markupOptions =
    pugi::parse_default | pugi::parse_comments | pugi::parse_pi | pugi::parse_ws_pcdata_single;

// pugixml would cut a text short at "&#0;" and let unknown entities pass as text.
constexpr unsigned textOptions = pugi::parse_cdata | pugi::parse_eol | pugi::parse_ws_pcdata;

/// The character that `name`, the text between "&" and ";", stands for.
char32_t resolveReference(std::string_view name) {
    static constexpr std::array<std::pair<std::string_view, char32_t>, 5> predefined{
        {{"amp", '&'}, {"lt", '<'}, {"gt", '>'}, {"quot", '"'}, {"apos", '\''}}};
    for (const auto& [entity, character] : predefined) {
        if (name == entity) {
            return character;
        }
    }
    // Both "#65" and "#x41" give 65, the letter A. A surrogate such as "#xD800" is refused, since
    // appendScalar() would turn it into invalid UTF-8.
    if (name.starts_with('#')) {
        const auto value = name.starts_with("#x") ? parseInteger(name.substr(2), 16)
                                                  : parseInteger(name.substr(1));
        if (value && isScalarValue(*value)) {
            return static_cast<char32_t>(*value);
        }
    }
    throw XmlError("unknown entity or character reference");
}

void appendResolved(std::string& result, std::string_view text) {
    for (std::size_t start = 0; (start = text.find('&')) != std::string_view::npos;) {
        const std::size_t end = text.find(';', start);
        if (end == std::string_view::npos) {
            throw XmlError("unterminated reference");
        }
        result += text.substr(0, start);
        // For "a&lt;b", `start` is 1 and `end` is 4, so the name is the 2 bytes "lt" and "b"
        // remains. The resolved character is not scanned again: "&amp;lt;" becomes "&lt;".
        appendScalar(result, resolveReference(text.substr(start + 1, end - start - 1)));
        text.remove_prefix(end + 1);
    }
    result += text;
}

struct BytesWriter : pugi::xml_writer {
    // pugixml writes a carriage return bare, which would read back as a line feed.
    void write(const void* data, std::size_t size) override {
        static constexpr std::string_view escaped = "&#13;";
        std::string_view text(static_cast<const char*>(data), size);
        for (std::size_t end = 0; (end = text.find('\r')) != std::string_view::npos;) {
            append(text.substr(0, end));
            append(escaped);
            text.remove_prefix(end + 1);
        }
        append(text);
    }

    void append(std::string_view text) { bytes.insert(bytes.end(), text.begin(), text.end()); }

    Bytes bytes;
};

} // namespace

// The nodes point into `data_`, so it must be initialized before `document_` and outlive it.
XmlDocument::XmlDocument(Bytes data, Mode mode) : data_(xmlInUtf8(std::move(data))) {
    const pugi::xml_parse_result result = document_.load_buffer_inplace(
        data_.data(), data_.size(), mode == Mode::markup ? markupOptions : textOptions,
        pugi::encoding_utf8);
    if (!result) {
        throw XmlError("malformed XML at byte " + std::to_string(result.offset) + ": " +
                       result.description());
    }
}

// An empty text counts as blank, but a null node does not.
bool isBlank(XmlNode node) {
    return node.type() == pugi::node_pcdata &&
           std::string_view(node.value()).find_first_not_of(xmlBlanks) == std::string_view::npos;
}

XmlNode firstChildNode(XmlNode element) {
    const XmlNode child = element.first_child();
    return isBlank(child) ? child.next_sibling() : child;
}

std::string textContent(XmlNode element) {
    std::string text;
    // A comment that was dropped or a CDATA section can split the text into several nodes, so the
    // pieces are joined in order.
    for (XmlNode child = element.first_child(); child; child = child.next_sibling()) {
        if (child.type() == pugi::node_pcdata) {
            appendResolved(text, child.value());
        } else if (child.type() == pugi::node_cdata) {
            // References have no meaning inside CDATA, so this is copied as it is.
            text += child.value();
        } else {
            throw XmlError("an element stands where text belongs");
        }
    }
    if (!isValidUtf8(text)) {
        throw XmlError("text is not valid UTF-8");
    }
    return text;
}

Bytes xmlText(XmlNode element) {
    BytesWriter writer;
    // Printing escapes "&" again. In a Mode::text document, where references are still unresolved,
    // that would escape them twice.
    element.print(writer, "", pugi::format_raw, pugi::encoding_utf8);
    return std::move(writer.bytes);
}

} // namespace Tovarine

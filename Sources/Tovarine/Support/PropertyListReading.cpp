/*
 * Turns the XML form of a property list into a PropertyList by recursive descent.
 * readPropertyList() checks the root, readValue() picks a reader by the element's name, and
 * readArray() and readDictionary() call readValue() again one level deeper. Numbers, dates and
 * data go through readScalar(), whose parsers return nothing on failure. Failures found here end
 * in corrupted(), and an XmlError is turned into the same DecodingError.
 */
#include <Tovarine/Support/Base64.h>
#include <Tovarine/Support/Error.h>
#include <Tovarine/Support/Limits.h>
#include <Tovarine/Support/Numbers.h>
#include <Tovarine/Support/PropertyList.h>
#include <Tovarine/Support/Unicode.h>
#include <Tovarine/Support/XmlReading.h>

#include <cmath>

namespace Tovarine {
namespace {

[[noreturn]] void corrupted(const std::string& message) {
    throw DecodingError(DecodingError::Kind::dataCorrupted, message);
}

std::string textOfElement(XmlNode element) {
    // Converted here rather than left to readPropertyList(), so that it passes through
    // readDictionary() as a DecodingError and gets its key.
    try {
        return textContent(element);
    } catch (const XmlError& error) {
        corrupted(error.what());
    }
}

/// `node` or the first element after it; a null node if there is none.
XmlNode elementFrom(XmlNode node) {
    for (; node && !isElement(node); node = node.next_sibling()) {
        if (!isBlank(node)) {
            corrupted("text stands where a value belongs");
        }
    }
    return node;
}

XmlNode firstElement(XmlNode parent) {
    return elementFrom(parent.first_child());
}

XmlNode nextElement(XmlNode element) {
    return elementFrom(element.next_sibling());
}

// The second attempt matters only from 2^63 on: 9223372036854775808 fits just the unsigned type,
// and 18446744073709551616 fits neither. A number below -2^63 fails both, since the unsigned
// parser takes no minus.
std::optional<PropertyList> parseAnyInteger(std::string_view text, int base) {
    if (const std::optional<std::int64_t> integer = parseInteger(text, base)) {
        return integer;
    }
    return parseUnsigned(text, base);
}

std::optional<PropertyList> parseStoredInteger(const std::string& text) {
    const std::size_t prefix = text.starts_with('-') || text.starts_with('+') ? 1 : 0;
    const std::string_view number = std::string_view(text).substr(prefix);
    const bool hexadecimal = number.starts_with("0x") || number.starts_with("0X");
    // from_chars takes no "0x", so the prefix is cut out from behind the sign: "-0x1F" becomes
    // "-1F", which is -31. A second sign rules this out, or "0x-5" would become "-5" and pass;
    // read as decimal, it fails at the "x".
    if (hexadecimal && number.find_first_of("+-") == std::string_view::npos) {
        return parseAnyInteger(std::string(text).erase(prefix, 2), 16);
    }
    return parseAnyInteger(text, 10);
}

std::optional<double> parseStoredReal(const std::string& text) {
    // parseReal() takes a C string and would see only what stands before a NUL.
    const std::optional<double> real =
        text.find('\0') == std::string::npos ? parseReal(text.c_str()) : std::nullopt;
    // parseReal() gives infinity for an overflow and for a spelled infinity alike, but only the
    // spelled one has an "i": "1e999" is refused, "-inf" is kept.
    const bool overflows =
        real && std::isinf(*real) && text.find_first_of("iI") == std::string::npos;
    return overflows ? std::nullopt : real;
}

template <typename Parse>
PropertyList readScalar(XmlNode element, Parse parse) {
    std::string text = textOfElement(element);
    // For a text of blanks alone the search gives npos, and npos + 1 is 0, so everything is erased
    // and the parser gets an empty text.
    text.erase(text.find_last_not_of(xmlBlanks) + 1).erase(0, text.find_first_not_of(xmlBlanks));
    auto value = parse(text);
    if (!value) {
        corrupted(std::string("malformed or out-of-range <") + element.name() + ">");
    }
    return std::move(*value);
}

PropertyList readValue(XmlNode element, int depth);

Array readArray(XmlNode element, int depth) {
    Array array;
    for (XmlNode item = firstElement(element); item; item = nextElement(item)) {
        array.push_back(readValue(item, depth + 1));
    }
    return array;
}

Dictionary readDictionary(XmlNode element, int depth) {
    Dictionary dictionary;
    for (XmlNode keyElement = firstElement(element); keyElement;) {
        const XmlNode valueElement = nextElement(keyElement);
        if (keyElement.name() != std::string_view("key") || !valueElement) {
            corrupted("a dictionary's keys and values do not pair up");
        }
        // Files are mostly sorted, so the hint saves the search.
        auto& [key, value] = *dictionary.try_emplace(dictionary.end(), textOfElement(keyElement));
        // For a repeated key try_emplace gives the entry that is already there: its value is
        // overwritten, but the key keeps its first spelling.
        try {
            value = readValue(valueElement, depth + 1);
        } catch (const DecodingError& error) {
            throw error.underKey(key.spelling());
        }
        keyElement = nextElement(valueElement);
    }
    return dictionary;
}

PropertyList readValue(XmlNode element, int depth) {
    // The outermost value has depth 1. Checking before going deeper bounds the stack that a nested
    // document can take.
    if (depth > Limits::propertyListDepth) {
        corrupted("values are nested too deeply");
    }
    const std::string_view kind = element.name();
    // Blanks are part of a text, so it bypasses readScalar(), which would trim them.
    if (kind == "string") {
        return textOfElement(element);
    }
    if (kind == "integer") {
        return readScalar(element, parseStoredInteger);
    }
    if (kind == "real") {
        return readScalar(element, parseStoredReal);
    }
    if (kind == "dict") {
        return readDictionary(element, depth);
    }
    if (kind == "array") {
        return readArray(element, depth);
    }
    // A boolean must be empty: text in it makes firstElement() throw, and an element in it leads
    // to the refusal at the end.
    if ((kind == "true" || kind == "false") && !firstElement(element)) {
        return kind == "true";
    }
    if (kind == "date") {
        return readScalar(element, parseDate);
    }
    if (kind == "data") {
        return readScalar(element, parseBase64);
    }
    corrupted(std::string("unexpected <").append(abbreviated(kind, Limits::quotedBytes)) + ">");
}

} // namespace

PropertyList readPropertyList(Bytes data) {
    try {
        const XmlDocument document(std::move(data), XmlDocument::Mode::text);
        const XmlNode root = document.root();
        const XmlNode value = firstElement(root);
        if (root.name() != std::string_view("plist") || nextElement(root) || !value ||
            nextElement(value)) {
            corrupted("not a <plist> that holds one value");
        }
        return readValue(value, 1);
    } catch (const XmlError& error) {
        corrupted(error.what());
    }
}

} // namespace Tovarine

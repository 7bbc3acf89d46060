/*
 * Builds a tree of XmlElement from a PropertyList and hands it to writeXml() with the doctype.
 * elementFor() checks the depth and lets std::visit pick the ElementMaker overload for the kind
 * held; those for arrays and dictionaries call elementFor() again one level deeper. The tree is
 * complete before writeXml() runs, so a bad date or too deep a nesting throws before then.
 */
#include <Tovarine/Support/Base64.h>
#include <Tovarine/Support/Error.h>
#include <Tovarine/Support/Limits.h>
#include <Tovarine/Support/Numbers.h>
#include <Tovarine/Support/PropertyList.h>
#include <Tovarine/Support/XmlWriting.h>

namespace Tovarine {
namespace {

constexpr std::string_view doctype =
    R"(plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd")";

XmlElement elementFor(const PropertyList& list, int depth);

struct ElementMaker {
    int depth;

    XmlElement operator()(const std::string& text) const {
        return {.name = "string", .text = text};
    }
    // bool is std::integral too, but for an exact match this plain overload wins over the template
    // below, which would write 1 or 0.
    XmlElement operator()(bool boolean) const { return {.name = boolean ? "true" : "false"}; }
    XmlElement operator()(double real) const { return {.name = "real", .text = formatExact(real)}; }

    XmlElement operator()(std::integral auto integer) const {
        return {.name = "integer", .text = std::to_string(integer)};
    }

    XmlElement operator()(const Bytes& data) const {
        return {.name = "data", .text = formatBase64(data)};
    }

    XmlElement operator()(Date date) const {
        const std::optional<std::string> text = formatDate(date);
        if (!text) {
            throw EncodingError("a date lies outside the years 0 to 9999");
        }
        return {.name = "date", .text = *text};
    }

    XmlElement operator()(const Array& array) const {
        XmlElement element{.name = "array"};
        for (const PropertyList& item : array) {
            element.children.push_back(elementFor(item, depth + 1));
        }
        return element;
    }

    XmlElement operator()(const Dictionary& dictionary) const {
        XmlElement element{.name = "dict"};
        for (const auto& [key, value] : dictionary) {
            // The key is written as it was spelled, not as it is compared; the map's order already
            // sorts the keys.
            element.children.push_back({.name = "key", .text = key.spelling()});
            element.children.push_back(elementFor(value, depth + 1));
        }
        return element;
    }
};

XmlElement elementFor(const PropertyList& list, int depth) {
    // The bound and the starting depth of 1 are those of readValue(), so nesting that passes here
    // can be read back.
    if (depth > Limits::propertyListDepth) {
        throw EncodingError("values are nested too deeply");
    }
    return std::visit(ElementMaker{depth}, list.value());
}

} // namespace

Bytes writePropertyList(const PropertyList& list) {
    XmlElement root{.name = "plist", .attributes = {{"version", "1.0"}}};
    root.children.push_back(elementFor(list, 1));
    return writeXml(root, doctype);
}

} // namespace Tovarine

#include <Tovarine/Support/Unicode.h>
#include <Tovarine/Support/XmlEncoding.h>
#include <Tovarine/Support/XmlReading.h>

#include <algorithm>
#include <array>
#include <utility>

namespace Tovarine {
namespace {

using namespace std::literals;

constexpr std::string_view opening = "<?xml";

/// The label of UTF-16 or UTF-32 if the document starts as one of those does, and otherwise none.
std::string_view wideEncoding(std::string_view document) {
    // A "?" stands for any byte: without a byte order mark, the first character is ASCII.
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 7> starts{
        {{"\0\0"sv, "UTF-32BE"},
         {"\xFF\xFE\0\0"sv, "UTF-32LE"},
         {"?\0\0\0"sv, "UTF-32LE"},
         {"\xFE\xFF", "UTF-16BE"},
         {"\0"sv, "UTF-16BE"},
         {"\xFF\xFE", "UTF-16LE"},
         {"?\0"sv, "UTF-16LE"}}};
    const auto fits = [](char wanted, char byte) { return wanted == '?' || wanted == byte; };
    for (const auto& [start, label] : starts) {
        if (std::ranges::equal(start, document.substr(0, start.size()), fits)) {
            return label;
        }
    }
    return {};
}

/// The label in the declaration with which the document starts; empty if there is none.
std::string_view declaredEncoding(std::string_view document) {
    constexpr auto none = std::string_view::npos;
    if (!document.starts_with(opening) || document.find_first_of(xmlBlanks) != opening.size()) {
        return {};
    }
    const std::string_view declaration = document.substr(0, document.find('>'));
    const std::size_t quote = declaration.find_first_of("\"'", declaration.find("encoding"));
    if (quote == none) {
        return {};
    }
    const std::string_view rest = declaration.substr(quote + 1);
    return rest.substr(0, rest.find(declaration[quote]));
}

} // namespace

Bytes xmlInUtf8(Bytes document) {
    const std::string_view text = textOf(document);
    if (const std::string_view label = declaredEncoding(text); !label.empty()) {
        const std::optional<std::string> converted = convertedToUtf8(text, label);
        if (converted && converted->starts_with(opening)) {
            return bytesOf(*converted);
        }
    } else if (const auto converted = convertedToUtf8(text, wideEncoding(text))) {
        return bytesOf(*converted);
    }
    return document;
}

} // namespace Tovarine

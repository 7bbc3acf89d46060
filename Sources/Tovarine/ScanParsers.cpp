/*
 * Gathers values from start tags as an XML parse reports them; only the element's name is
 * compared, so its depth and its parent do not matter.
 */
#include <Tovarine/ScanParsers.h>
#include <Tovarine/Support/Numbers.h>

namespace Tovarine {

void UnicodesParser::setUnicodes(std::vector<std::int64_t> unicodes) {
    // This must come before the move, which takes the elements out of `unicodes`.
    seen_ = {unicodes.begin(), unicodes.end()};
    unicodes_ = std::move(unicodes);
}

void UnicodesParser::didStartElement(std::string_view elementName,
                                     const XmlTagAttributes& attributes) {
    if (elementName != element) {
        return;
    }
    const auto value = parseInteger(findAttribute(attributes, "hex").value_or(""), 16);
    // insert() reports whether the value is new, so a repeat keeps its first place.
    if (value && seen_.insert(*value).second) {
        unicodes_.push_back(*value);
    }
}

void ComponentsParser::didStartElement(std::string_view elementName,
                                       const XmlTagAttributes& attributes) {
    if (elementName != element) {
        return;
    }
    if (const auto base = findAttribute(attributes, "base")) {
        components_.emplace_back(*base);
    }
}

} // namespace Tovarine

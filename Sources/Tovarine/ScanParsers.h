#pragma once

#include <Tovarine/Support/Name.h>
#include <Tovarine/Support/XmlEvents.h>

#include <cstdint>
#include <set>
#include <vector>

// The delegates of GlyphSet's two quick scans. Each serves one parse, and is read after it.

namespace Tovarine {

/// Collects the "hex" of each "unicode" element, unless it is no hexadecimal integer or a repeat.
class UnicodesParser : public XmlEventDelegate {
public:
    static constexpr std::string_view element = "unicode";

    const std::vector<std::int64_t>& unicodes() const { return unicodes_; }
    void setUnicodes(std::vector<std::int64_t> unicodes);

    void didStartElement(std::string_view elementName, const XmlTagAttributes& attributes) override;

private:
    std::vector<std::int64_t> unicodes_;
    std::set<std::int64_t> seen_;
};

/// Collects the "base" of each "component" element, repeats included.
class ComponentsParser : public XmlEventDelegate {
public:
    static constexpr std::string_view element = "component";

    const std::vector<Name>& components() const { return components_; }
    void setComponents(std::vector<Name> components) { components_ = std::move(components); }

    void didStartElement(std::string_view elementName, const XmlTagAttributes& attributes) override;

private:
    std::vector<Name> components_;
};

} // namespace Tovarine

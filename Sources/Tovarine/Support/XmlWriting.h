#pragma once

#include <Tovarine/Support/Bytes.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Tovarine {

struct XmlAttribute {
    std::string name;
    std::string value;

    bool operator==(const XmlAttribute&) const = default;
};

/// An element being built for writing: a plain value that holds either children or text.
/// Element and attribute names are written as they are; values and text may be anything.
struct XmlElement {
    std::string name;
    std::vector<XmlAttribute> attributes = {};
    std::vector<XmlElement> children = {};
    std::optional<std::string> text = {};
};

/// A whole document in UTF-8, pretty-printed, in which an element with neither children nor text is
/// one tag; an empty text gets both, since some programs refuse "<string/>". All values and text,
/// blanks and line breaks included, read back unchanged.
/// Throws EncodingError for text that XML cannot hold: invalid UTF-8, U+FFFE, U+FFFF, and control
/// characters other than tab, line feed and carriage return.
Bytes writeXml(const XmlElement& root, std::string_view doctype = {});

} // namespace Tovarine

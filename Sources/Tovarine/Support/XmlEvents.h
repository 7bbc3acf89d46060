#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace Tovarine {

/// The names and values of one start tag's attributes.
using XmlTagAttributes = std::vector<std::pair<std::string_view, std::string_view>>;

std::optional<std::string_view> findAttribute(const XmlTagAttributes& attributes,
                                              std::string_view name);

class XmlEventDelegate {
public:
    virtual ~XmlEventDelegate() = default;

    /// Called for each start tag, at any depth. The texts are valid only during the call.
    virtual void didStartElement(std::string_view elementName,
                                 const XmlTagAttributes& attributes) = 0;
};

/// The event-driven parser: it builds no tree, processes no namespaces and loads nothing external.
/// One parser can serve any number of documents, and nothing of one affects the next.
class XmlEventParser {
public:
    XmlEventParser();
    ~XmlEventParser();

    /// Reports the start tags up to the document's end or its first error, which is not reported.
    /// Entities that expand too far, and more than Limits::xmlDeclarations, are such errors.
    /// The document must be in UTF-8, whatever it declares: see xmlInUtf8().
    void parse(std::string_view document, XmlEventDelegate& delegate);

private:
    struct State;
    std::unique_ptr<State> state_;
};

/// As much of the document's beginning as holds all its start tags of that name, which is empty if
/// there are none. It is the whole document whenever a search of its bytes could miss one.
std::string_view throughLastStartTag(std::string_view document, std::string_view elementName);

} // namespace Tovarine

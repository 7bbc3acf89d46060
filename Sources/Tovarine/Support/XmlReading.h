#pragma once

#include <Tovarine/Support/Bytes.h>

#include <pugixml.hpp>

#include <string>
#include <string_view>

namespace Tovarine {

/// A node of a parsed document, valid for as long as its XmlDocument.
using XmlNode = pugi::xml_node;

/// A parsed XML document. Parsing never loads a DTD or an external entity and expands no entity
/// that the document declares, and it uses no recursion, however deep the document is.
class XmlDocument {
public:
    enum class Mode {
        /// For documents of elements: comments and processing instructions are nodes, and blanks
        /// between elements are not. Stray characters and unknown references are let through.
        markup,
        /// For documents of texts: every blank is kept and comments are dropped. References are
        /// left unresolved, for textContent() to resolve strictly.
        text,
    };

    /// Parses `data`, in any encoding that xmlInUtf8() knows, in place. Throws XmlError.
    XmlDocument(Bytes data, Mode mode);

    XmlNode root() const { return document_.document_element(); }

private:
    Bytes data_;
    pugi::xml_document document_;
};

inline bool isElement(XmlNode node) {
    return node.type() == pugi::node_element;
}

/// Whether the node is text of nothing but white space.
bool isBlank(XmlNode node);

/// The first child node, or a null node if the element holds only white space that formats it.
XmlNode firstChildNode(XmlNode element);

/// The text inside an element of a Mode::text document.
/// Throws XmlError if it holds an element, an unknown reference or invalid UTF-8.
std::string textContent(XmlNode element);

/// The XML text of an element of a Mode::markup document, in UTF-8, without pretty-printing.
Bytes xmlText(XmlNode element);

/// The characters that XML counts as white space.
inline constexpr std::string_view xmlBlanks = " \t\r\n";

} // namespace Tovarine

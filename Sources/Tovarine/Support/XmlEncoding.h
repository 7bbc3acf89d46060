#pragma once

#include <Tovarine/Support/Bytes.h>

namespace Tovarine {

/// An XML document in UTF-8. Its declaration is left as it is, so parsers must ignore the label.
///
/// A byte order mark, or the zeros of UTF-16 or UTF-32, settle the encoding; otherwise the label in
/// the declaration does. A label that is unknown, that names ASCII, or in which the declaration
/// itself cannot be read counts as UTF-8, and a document in UTF-8 is handed back untouched. Bytes
/// that are not valid in their encoding come out as bytes that are not valid UTF-8.
Bytes xmlInUtf8(Bytes document);

} // namespace Tovarine

#pragma once

#include <Tovarine/Support/Bytes.h>

#include <optional>
#include <string>
#include <string_view>

namespace Tovarine {

/// Base64 on one line, padded.
std::string formatBase64(const Bytes& bytes);

/// Decodes Base64, passing over white space. Absent if the text is not Base64.
std::optional<Bytes> parseBase64(std::string_view text);

} // namespace Tovarine

#pragma once

#include <string_view>
#include <vector>

namespace Tovarine {

/// A block of bytes, such as a whole file. Text is a std::string in UTF-8 instead.
using Bytes = std::vector<char>;

inline Bytes bytesOf(std::string_view text) {
    return {text.begin(), text.end()};
}

/// A view that is valid for as long as `bytes` is left unchanged.
inline std::string_view textOf(const Bytes& bytes) {
    return {bytes.data(), bytes.size()};
}

} // namespace Tovarine

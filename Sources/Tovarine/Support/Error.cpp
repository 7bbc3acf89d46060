/*
 * Builds the messages of the errors; context goes in front of the old message in a new exception
 * of the same kind, so the outermost name comes first, as in "file: key: expected a text".
 */
#include <Tovarine/Support/Error.h>
#include <Tovarine/Support/Limits.h>
#include <Tovarine/Support/Unicode.h>

#include <utility>

namespace Tovarine {

FileError::FileError(Access access, std::string path, std::errc cause, const std::string& reason)
    : Error((access == Access::read ? "cannot read " : "cannot write ") + path + ": " +
            (reason.empty() ? std::make_error_code(cause).message() : reason)),
      access_(access), path_(std::move(path)), cause_(cause) {}

// Nested keys add up, one for each level that calls this.
DecodingError DecodingError::underKey(std::string_view key) const {
    return {kind_, abbreviated(key, Limits::quotedBytes) + ": " + what()};
}

DecodingError DecodingError::inFile(const std::string& path) const {
    return {kind_, path + ": " + what()};
}

} // namespace Tovarine

#include <Tovarine/Support/Error.h>

#include <utility>

namespace Tovarine {

FileError::FileError(Access access, std::string path, std::errc cause, const std::string& reason)
    : Error((access == Access::read ? "cannot read " : "cannot write ") + path + ": " +
            (reason.empty() ? std::make_error_code(cause).message() : reason)),
      access_(access), path_(std::move(path)), cause_(cause) {}

} // namespace Tovarine

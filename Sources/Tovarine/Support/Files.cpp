/*
 * Wraps POSIX file calls and turns their failures into FileError. Writing fills a new file in the
 * target's directory and renames it over the target, so a reader finds the old content or the new,
 * not a mixture. Reading accepts regular files up to a size limit. The yes-or-no queries give an
 * answer even when a path cannot be examined.
 */
#include <Tovarine/Support/Error.h>
#include <Tovarine/Support/Files.h>
#include <Tovarine/Support/Limits.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <utility>

namespace Tovarine {
namespace {

using Access = FileError::Access;
using Status = struct stat;

// Call this before anything else can change errno.
[[noreturn]] void failWithErrno(Access access, const std::string& path) {
    const auto cause = static_cast<std::errc>(errno);
    throw FileError(access, path, cause);
}

// Follows symbolic links. When the result is empty, errno still tells why, which
// modificationTime() relies on.
std::optional<Status> statusOf(const std::string& path) {
    Status status{};
    return ::stat(path.c_str(), &status) == 0 ? std::optional(status) : std::nullopt;
}

class Descriptor {
public:
    explicit Descriptor(int number) : number_(number) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() { close(); }

    int number() const { return number_; }
    // The number is given up before ::close() runs, so a failed close is not repeated on a number
    // that may by then belong to another file. With nothing open, this succeeds.
    bool close() { return number_ < 0 || ::close(std::exchange(number_, -1)) == 0; }

private:
    int number_;
};

/// A new file beside its target, removed again unless it takes the target's place.
class Replacement {
public:
    Replacement(std::string target, mode_t mode)
        : target_(std::move(target)), file_(create(mode)) {}
    Replacement(const Replacement&) = delete;
    Replacement& operator=(const Replacement&) = delete;
    // Also runs when write() or commit() throws, so a failure leaves the target as it was.
    ~Replacement() {
        if (!committed_) {
            ::unlink(path_.c_str());
        }
    }

    // Unlike the mode given to open(), this one is not reduced by the umask.
    void setMode(mode_t mode) const { require(::fchmod(file_.number(), mode) == 0); }

    void write(std::string_view content) const {
        // A write may take only part of the content, and one interrupted by a signal takes none;
        // the loop offers the rest again.
        while (!content.empty()) {
            const ssize_t count = ::write(file_.number(), content.data(), content.size());
            require(count >= 0 || errno == EINTR);
            content.remove_prefix(count > 0 ? static_cast<std::size_t>(count) : 0);
        }
    }

    void commit() {
        // Closing comes first because some file systems report a failed write only then, and the
        // target must not be replaced after that.
        require(file_.close() && ::rename(path_.c_str(), target_.c_str()) == 0);
        committed_ = true;
    }

private:
    // The name is not made from the target's, which may already be as long as a name can be.
    int create(mode_t mode) {
        static std::atomic<unsigned> serial;
        // rename() cannot cross file systems, hence the target's own directory. Without a slash,
        // rfind() gives npos, and npos + 1 is 0, which leaves the working directory.
        const std::string stem = target_.substr(0, target_.rfind('/') + 1) + ".tovarine-" +
                                 std::to_string(::getpid()) + "-";
        int number = -1;
        do {
            path_ = stem + std::to_string(serial++);
            // O_EXCL refuses a name already in use, and the loop moves on to the next number.
            number = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        } while (number < 0 && errno == EEXIST);
        require(number >= 0);
        return number;
    }

    void require(bool success) const {
        if (!success) {
            failWithErrno(Access::write, target_);
        }
    }

    // The order of these members matters: create() initialises file_, and by then reads target_
    // and assigns path_.
    std::string target_;
    std::string path_;
    Descriptor file_;
    bool committed_ = false;
};

} // namespace

Bytes readFile(const std::string& path) {
    // Without O_NONBLOCK, opening a FIFO waits for a writer.
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    Status status{};
    // If open() failed, fstat() is skipped and errno is still that of open().
    if (file.number() < 0 || ::fstat(file.number(), &status) != 0) {
        failWithErrno(Access::read, path);
    }
    if (!S_ISREG(status.st_mode)) {
        throw FileError(Access::read, path, std::errc::invalid_argument, "Not a regular file");
    }
    if (std::cmp_greater(status.st_size, Limits::fileBytes)) {
        throw FileError(Access::read, path, std::errc::file_too_large);
    }

    Bytes content(static_cast<std::size_t>(status.st_size));
    std::size_t filled = 0;
    while (filled < content.size()) {
        const ssize_t count = ::read(file.number(), &content[filled], content.size() - filled);
        if (count > 0) {
            filled += static_cast<std::size_t>(count);
        } else if (count == 0) {
            // The file has shrunk since fstat(); cutting the buffer to what was read also ends the
            // loop.
            content.resize(filled);
        } else if (errno != EINTR) {
            failWithErrno(Access::read, path);
        }
    }
    return content;
}

void writeFile(const std::string& path, const Bytes& content) {
    const std::optional<Status> earlier = statusOf(path);
    const bool keepsMode = earlier && S_ISREG(earlier->st_mode);
    // A replaced file's content may be private, so the new file starts at 0600 until setMode()
    // copies the earlier permissions. A new target gets 0666 less the umask.
    Replacement replacement(path, keepsMode ? 0600 : 0666);
    if (keepsMode) {
        replacement.setMode(earlier->st_mode & 0777);
    }
    replacement.write(textOf(content));
    replacement.commit();
}

void createDirectory(const std::string& path) {
    if (::mkdir(path.c_str(), 0777) != 0) {
        failWithErrno(Access::write, path);
    }
}

std::chrono::system_clock::time_point modificationTime(const std::string& path) {
    using namespace std::chrono;
    const std::optional<Status> status = statusOf(path);
    if (!status) {
        failWithErrno(Access::read, path);
    }
    using Time = system_clock::time_point;
    const sys_seconds second{seconds(status->st_mtim.tv_sec)};
    // The clock's range can be narrower than the file system's, so times beyond it are clamped.
    // The last whole second is clamped too, since adding its nanoseconds could overflow.
    if (second >= time_point_cast<seconds>(Time::max())) {
        return Time::max();
    }
    if (second < time_point_cast<seconds>(Time::min())) {
        return Time::min();
    }
    return second + duration_cast<system_clock::duration>(nanoseconds(status->st_mtim.tv_nsec));
}

bool itemExists(const std::string& path) {
    return statusOf(path).has_value();
}

bool isVacant(const std::string& path) {
    Status status{};
    // lstat() sees a dangling link as an item, so its path is not vacant. Neither is a path that
    // fails for another reason, such as a denied permission.
    return ::lstat(path.c_str(), &status) != 0 && (errno == ENOENT || errno == ENOTDIR);
}

bool directoryExists(const std::string& path) {
    const std::optional<Status> status = statusOf(path);
    return status && S_ISDIR(status->st_mode);
}

bool isOutwardLink(std::string path) {
    // With either ending, the system would follow the link instead of describing it.
    while (path.ends_with('/') || path.ends_with("/.")) {
        // "a/link/." loses its dot and then its slash.
        path.pop_back();
    }
    Status status{};
    if (::lstat(path.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) {
        return false;
    }

    namespace fs = std::filesystem;
    try {
        const fs::path holder = fs::canonical(fs::absolute(path).parent_path());
        // The target lies inside if every component of `holder` is matched. Comparing components
        // rather than characters keeps "/a/bc" out of "/a/b".
        return std::ranges::mismatch(holder, fs::canonical(path)).in1 != holder.end();
    } catch (const fs::filesystem_error&) {
        // A dangling link or a loop of links cannot be resolved, and counts as outward.
        return true;
    }
}

// Without a slash the name stays within one directory; a NUL would cut it short in a system call.
bool isPlainName(std::string_view name) {
    return !name.empty() && name.size() <= Limits::plainNameBytes && name != "." && name != ".." &&
           name.find('/') == std::string_view::npos && name.find('\0') == std::string_view::npos;
}

} // namespace Tovarine

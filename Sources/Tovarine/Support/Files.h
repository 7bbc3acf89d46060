#pragma once

#include <Tovarine/Support/Bytes.h>

#include <chrono>
#include <string>
#include <string_view>

// Paths are plain strings here because a std::filesystem::path, which converts to one, allocates
// for each of its components: too slow to make once per glyph.

namespace Tovarine {

/// The whole content of a regular file; links are followed.
/// Throws FileError, also for a FIFO, a device or a file larger than Limits::fileBytes.
Bytes readFile(const std::string& path);

/// Creates or replaces a file atomically, keeping the permissions of the one it replaces. A link at
/// `path` is itself replaced, not written through.
/// Throws FileError, and then leaves the earlier file whole and no temporary file behind.
void writeFile(const std::string& path, const Bytes& content);

/// Creates one directory; its parent must exist. Throws FileError.
void createDirectory(const std::string& path);

/// When the item was last modified, clamped to the range of the clock; links are followed.
/// Throws FileError.
std::chrono::system_clock::time_point modificationTime(const std::string& path);

/// Whether anything is at `path`; links are followed.
bool itemExists(const std::string& path);

/// Whether it is certain that nothing is at `path`, not even a broken link.
bool isVacant(const std::string& path);

/// Whether a directory is at `path`; links are followed.
bool directoryExists(const std::string& path);

/// Whether the item that `path` names, with or without a closing "/", is a link that leads out of
/// the directory that holds it. A link whose end cannot be found counts as one.
bool isOutwardLink(std::string path);

/// Whether `name` can only mean an item directly inside a directory: it holds no "/" and no NUL,
/// is not empty, "." or "..", and is no longer than Limits::plainNameBytes.
bool isPlainName(std::string_view name);

} // namespace Tovarine

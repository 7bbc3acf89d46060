#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

namespace Tovarine {

/// The base of every failure that the library reports.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A file or directory could not be read or written. what() names it and the cause.
class FileError : public Error {
public:
    enum class Access { read, write };

    /// `reason` stands in for the usual text of `cause` where that would mislead.
    FileError(Access access, std::string path, std::errc cause, const std::string& reason = {});

    Access access() const { return access_; }
    const std::string& path() const { return path_; }
    std::errc cause() const { return cause_; }

private:
    Access access_;
    std::string path_;
    std::errc cause_;
};

/// Data is not XML that the parser can read.
class XmlError : public Error {
public:
    using Error::Error;
};

/// Data is not a property list, or not one of the shape asked for.
class DecodingError : public Error {
public:
    enum class Kind { keyNotFound, typeMismatch, dataCorrupted };

    DecodingError(Kind kind, const std::string& message) : Error(message), kind_(kind) {}

    Kind kind() const { return kind_; }

    /// The same failure, with the key or the file in which it arose named ahead of its message.
    DecodingError underKey(std::string_view key) const;
    DecodingError inFile(const std::string& path) const;

private:
    Kind kind_;
};

/// A value cannot be written as XML: most control characters and invalid UTF-8, for instance.
class EncodingError : public Error {
public:
    using Error::Error;
};

} // namespace Tovarine

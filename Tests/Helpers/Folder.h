#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <string_view>

/// A temporary directory, removed with all that it holds when the object goes.
class Folder {
public:
    Folder();
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;
    ~Folder();

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(std::string_view name) const { return path_ / name; }

    /// Writes a file, creating the directories above it.
    void write(std::string_view name, std::string_view content) const;
    std::string read(std::string_view name) const;
    void remove(std::string_view name) const;

    /// The names of the items directly in the folder, or in one of its directories.
    std::set<std::string> list(std::string_view directory = {}) const;

private:
    std::filesystem::path path_;
};

/// The content of any file; empty if there is none.
std::string contentOf(const std::filesystem::path& file);

/*
 * Wraps a uniquely named directory from mkdtemp: names given to the methods are resolved against
 * its path, and reading goes through a free function that serves other files too.
 */
#include <Helpers/Folder.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

Folder::Folder() {
    std::string pattern = fs::temp_directory_path() / "quillary-XXXXXX";
    // The X's are replaced in place, so the pattern holds the real path afterwards.
    if (!::mkdtemp(pattern.data())) {
        throw std::system_error(errno, std::generic_category(), pattern);
    }
    path_ = pattern;
}

Folder::~Folder() {
    // With an error code, a failed removal is reported instead of thrown out of the destructor.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

void Folder::write(std::string_view name, std::string_view content) const {
    fs::create_directories((path_ / name).parent_path());
    std::ofstream file;
    // Set before opening, so that a failed open throws as well.
    file.exceptions(std::ios::failbit | std::ios::badbit);
    file.open(path_ / name, std::ios::binary);
    file << content;
}

std::string Folder::read(std::string_view name) const {
    return contentOf(path_ / name);
}

void Folder::remove(std::string_view name) const {
    fs::remove_all(path_ / name);
}

std::set<std::string> Folder::list(std::string_view directory) const {
    std::set<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(path_ / directory)) {
        names.insert(entry.path().filename());
    }
    return names;
}

std::string contentOf(const fs::path& file) {
    std::ostringstream content;
    content << std::ifstream(file, std::ios::binary).rdbuf();
    return content.str();
}

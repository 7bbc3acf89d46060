#include <Tovarine/Filenames.h>
#include <Tovarine/GlyphMap.h>
#include <Tovarine/Support/Unicode.h>

namespace Tovarine {
namespace {

constexpr std::string_view glifSuffix = ".glif";

/// File names with the same key are one name to a file system that ignores case.
Name keyOf(const std::string& fileName) {
    return caseFolded(Name(fileName).composed());
}

/// The file name with a counter before its suffix. It is cut by bytes, which file systems count.
std::string numbered(std::string_view fileName, std::size_t counter) {
    const std::string ending = std::string("_").append(std::to_string(counter)).append(glifSuffix);
    fileName.remove_suffix(glifSuffix.size());
    std::string stem;
    for (const std::string_view character : characters(fileName)) {
        if (stem.size() + character.size() + ending.size() > Filenames::maxLength) {
            break;
        }
        stem += character;
    }
    return stem + ending;
}

} // namespace

const std::string* GlyphMap::find(const Name& glyphName) const {
    const auto entry = entries_.find(glyphName);
    return entry == entries_.end() ? nullptr : &entry->second;
}

void GlyphMap::set(const Name& glyphName, std::string fileName) {
    unindex(glyphName);
    if (fileNameKeys_) {
        fileNameKeys_->insert(keyOf(fileName));
    }
    entries_.insert_or_assign(glyphName, std::move(fileName));
}

void GlyphMap::erase(const Name& glyphName) {
    unindex(glyphName);
    entries_.erase(glyphName);
}

void GlyphMap::addIfMissing(const Name& glyphName) {
    if (contains(glyphName)) {
        return;
    }
    if (!fileNameKeys_) {
        fileNameKeys_.emplace();
        for (const auto& [name, fileName] : entries_) {
            fileNameKeys_->insert(keyOf(fileName));
        }
    }

    const std::string wanted = Filenames::filename(glyphName.spelling(), glifSuffix);
    std::string fileName = wanted;
    while (fileNameKeys_->contains(keyOf(fileName))) {
        fileName = numbered(wanted, ++clashCount_);
    }
    set(glyphName, std::move(fileName));
}

void GlyphMap::unindex(const Name& glyphName) {
    const std::string* const fileName = fileNameKeys_ ? find(glyphName) : nullptr;
    if (fileName) {
        fileNameKeys_->extract(keyOf(*fileName));
    }
}

} // namespace Tovarine

#include <Tovarine/GlyphMap.h>

namespace Tovarine {

const std::string* GlyphMap::find(const Name& glyphName) const {
    const auto entry = entries_.find(glyphName);
    return entry == entries_.end() ? nullptr : &entry->second;
}

void GlyphMap::set(const Name& glyphName, std::string fileName) {
    entries_.insert_or_assign(glyphName, std::move(fileName));
}

void GlyphMap::erase(const Name& glyphName) {
    entries_.erase(glyphName);
}

} // namespace Tovarine

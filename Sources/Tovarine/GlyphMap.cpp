/*
 * Keeps the file name of each glyph and picks new ones that clash with no other, even where case
 * is ignored. The entries are the source of truth; beside them stands an index from case-folded
 * key to file name, built on first need and then kept in step by set() and erase(). Once built, it
 * holds one pair for each entry, duplicates included, and both the search for a free name and the
 * test for shared files rest on that.
 */
#include <Tovarine/Filenames.h>
#include <Tovarine/GlyphMap.h>
#include <Tovarine/Support/Unicode.h>

#include <algorithm>

namespace Tovarine {
namespace {

constexpr std::string_view glifSuffix = ".glif";

/// File names with the same key are one name to a file system that ignores case.
Name keyOf(const std::string& fileName) {
    return caseFolded(Name(fileName).composed());
}

/// The file name with a counter before its suffix. It is cut by bytes, which file systems count.
std::string numbered(std::string_view fileName, std::size_t counter) {
    // The name must end with the suffix, which is cut off before the counter goes in: "a.glif"
    // with 1 gives "a_1.glif". Here the ending takes 7 bytes, leaving 248 for the stem, which is
    // cut only between whole characters.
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
    // The old pair must go while the entry still holds the old file name, since unindex() looks it
    // up there.
    unindex(glyphName);
    if (index_) {
        index_->emplace(keyOf(fileName), fileName);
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
    const std::string wanted = Filenames::filename(glyphName.spelling(), glifSuffix);
    std::string fileName = wanted;
    while (index().contains(keyOf(fileName))) {
        // Each try starts again from the wanted name, so counters do not pile up. Glyphs "a.b" and
        // "a..b" both want "a.b.glif"; with the count at 0, the second gets "a.b_1.glif". The
        // count carries on across calls.
        fileName = numbered(wanted, ++clashCount_);
    }
    set(glyphName, std::move(fileName));
}

bool GlyphMap::sharesFile(const Name& glyphName) {
    const std::string* const fileName = find(glyphName);
    if (!fileName) {
        return false;
    }
    const auto [first, last] = index().equal_range(keyOf(*fileName));
    // The key range also holds names that differ only in case, so exact matches are counted; one
    // of them is the glyph's own.
    return std::ranges::count(first, last, *fileName, &Index::value_type::second) > 1;
}

const GlyphMap::Index& GlyphMap::index() {
    if (!index_) {
        index_.emplace();
        for (const auto& [glyphName, fileName] : entries_) {
            index_->emplace(keyOf(fileName), fileName);
        }
    }
    return *index_;
}

// Removes a single pair, so other glyphs with the same file name keep theirs. Without an index
// there is nothing to do, as index() later builds it from the entries.
void GlyphMap::unindex(const Name& glyphName) {
    if (const std::string* const fileName = index_ ? find(glyphName) : nullptr) {
        const auto [first, last] = index_->equal_range(keyOf(*fileName));
        index_->erase(std::ranges::find(first, last, *fileName, &Index::value_type::second));
    }
}

} // namespace Tovarine

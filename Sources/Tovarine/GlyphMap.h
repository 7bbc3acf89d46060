#pragma once

#include <Tovarine/Support/Name.h>

#include <map>
#include <optional>
#include <string>
#include <unordered_map>

namespace Tovarine {

/// The content of contents.plist: the name of each glyph's file, in the order of the glyph names.
class GlyphMap {
public:
    using Entries = std::map<Name, std::string>;

    GlyphMap() = default;
    GlyphMap(Entries entries) : entries_(std::move(entries)) {}

    const Entries& entries() const { return entries_; }
    Entries::const_iterator begin() const { return entries_.begin(); }
    Entries::const_iterator end() const { return entries_.end(); }
    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    bool contains(const Name& glyphName) const { return entries_.contains(glyphName); }

    /// The glyph's file name, or null if the glyph is not listed. Valid until its entry changes.
    const std::string* find(const Name& glyphName) const;

    /// Adds or replaces the glyph's entry.
    void set(const Name& glyphName, std::string fileName);

    /// Removes the glyph's entry, if it has one.
    void erase(const Name& glyphName);

    /// Lists the glyph, unless it is listed, under the name that Filenames gives it. If an entry
    /// uses that name, in any letter case, a counter before the suffix sets it apart: "a_b_1.glif".
    void addIfMissing(const Name& glyphName);

    /// Whether another entry has exactly the file name of this glyph's.
    bool sharesFile(const Name& glyphName);

private:
    /// Each file name in use, under a key that ignores case.
    using Index = std::unordered_multimap<Name, std::string>;

    const Index& index();
    void unindex(const Name& glyphName);

    Entries entries_;

    /// Made when it is first asked for, so that reading never pays for it, and then kept in step,
    /// so that no write walks the entries.
    std::optional<Index> index_;

    /// One counter serves all clashes, so that no number is tried twice.
    std::size_t clashCount_ = 0;
};

} // namespace Tovarine

/*
 * Decides which glyphs a preview shows. A list comes from the font's lib or from a fallback for
 * the size class, is replaced if the layer has none of its names, and is then split into lines at
 * the empty names.
 */
#include <Shared/GlyphSelection.h>
#include <Shared/PreviewLimits.h>

#include <algorithm>

namespace Quillary {
namespace {

using Names = std::vector<Name>;

/// Absent unless the lib holds a list of nothing but texts under `key`.
std::optional<Names> libList(const UFO& ufo, const Name& key) {
    const Tovarine::PropertyList* const value = ufo.libValue(key);
    try {
        // A value of the wrong shape counts as absent, so the caller's fallback applies instead of
        // the error spreading.
        return value ? std::optional(Tovarine::decode<Names>(*value)) : std::nullopt;
    } catch (const Tovarine::DecodingError&) {
        return std::nullopt;
    }
}

Names firstSortedNames(const Tovarine::GlyphMap& contents, std::size_t count) {
    Names names;
    names.reserve(std::min(count, contents.size()));
    for (auto entry = contents.begin(); entry != contents.end() && names.size() < count; ++entry) {
        names.push_back(entry->first);
    }
    return names;
}

Names chooseList(const UFO& ufo, PreviewSize size, const Tovarine::GlyphMap& contents) {
    if (size == PreviewSize::small) {
        return libList(ufo, "corvantide.preview.small").value_or(smallGlyphs());
    }
    if (size == PreviewSize::medium) {
        return libList(ufo, "corvantide.preview.medium").value_or(mediumGlyphs());
    }
    std::optional<Names> names = libList(ufo, "corvantide.preview.large");
    // Here an empty list counts as absent, unlike in the small and medium classes, where it is
    // kept and gives no lines.
    if (!names || names->empty()) {
        names = libList(ufo, "public.glyphOrder");
    }
    // Without either list, the whole layer is shown.
    return names ? std::move(*names) : firstSortedNames(contents, contents.size());
}

} // namespace

const std::vector<Name>& smallGlyphs() {
    static const Names names{"A", "a"};
    return names;
}

const std::vector<Name>& mediumGlyphs() {
    // clang-format off
    static const Names names{
        "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
        "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z", "",
        "a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m",
        "n", "o", "p", "q", "r", "s", "t", "u", "v", "w", "x", "y", "z", "",
        "one", "two", "three", "four", "five", "six", "seven", "eight", "nine", "zero"};
    // clang-format on
    return names;
}

std::vector<Names> selectGlyphNames(const UFO& ufo, PreviewSize size,
                                    const Tovarine::GlyphMap& contents) {
    Names list = chooseList(ufo, size, contents);
    // This also holds for an empty list, which then asks for 0 names and stays empty.
    if (std::ranges::none_of(list, [&](const Name& name) { return contents.contains(name); })) {
        // The replacement is no longer than the list, separators counted: the small default gives
        // up to 2 names, the medium one up to 64.
        list = firstSortedNames(contents, list.size());
    }

    std::vector<Names> lines;
    bool startsLine = true;
    std::size_t count = 0;
    for (Name& name : list) {
        if (name.empty()) {
            startsLine = true;
            continue;
        }
        // A separator only sets the flag, and the next name opens the line. So {"A", "", "", "B"}
        // makes two lines, and separators at either end add none. The line opens before the name
        // is looked up, which keeps a line whose names are all missing.
        if (std::exchange(startsLine, false)) {
            lines.emplace_back();
        }
        if (count < PreviewLimits::glyphs && contents.contains(name)) {
            lines.back().push_back(std::move(name));
            ++count;
        }
    }
    return lines;
}

} // namespace Quillary

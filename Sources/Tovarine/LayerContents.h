#pragma once

#include <Tovarine/Support/Coding.h>
#include <Tovarine/Support/Name.h>

#include <filesystem>
#include <vector>

namespace Tovarine {

/// One layer of a source.
struct LayerEntry {
    Name name;
    /// The layer's glyph directory, relative to the source. Unchecked: it is whatever the source
    /// says.
    Name directory;

    bool operator==(const LayerEntry&) const = default;
};

/// A source's layers, in order. Names and directories may repeat.
using LayerContents = std::vector<LayerEntry>;

/// The layers of a source that has no layer list: "public.default" in "glyphs" if an item of that
/// name exists in the source at `url`, and otherwise none.
LayerContents impliedLayerContents(const std::filesystem::path& url);

/// Stored as an array of texts, of which any after the second are ignored. Fewer than two are a
/// UFOError (cannotConvertValue).
template <>
struct Coding<LayerEntry> {
    static LayerEntry decode(const PropertyList& list);
    static PropertyList encode(const LayerEntry& layer);
};

} // namespace Tovarine

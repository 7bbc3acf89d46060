#pragma once

#include <Platform/Observation.h>
#include <Shared/PreviewSize.h>
#include <Tovarine/Support/Hash.h>
#include <Tovarine/Support/Path.h>
#include <Tovarine/UFOReader.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

namespace Quillary {

using Tovarine::Name;

/// The preview's model of one source. Only loading writes its fields; it keeps no glyph data.
class UFO {
public:
    struct Layer {
        Name name;
        Name directory;

        const Name& id() const { return name; }
        bool operator==(const Layer&) const = default;
    };

    /// A glyph ready to draw, in font units.
    struct Glyph {
        Name name;
        double width = 0;
        /// Never null.
        std::shared_ptr<const Tovarine::Path> path = std::make_shared<const Tovarine::Path>();

        const Name& id() const { return name; }
        bool operator==(const Glyph& other) const {
            return name == other.name && width == other.width && *path == *other.path;
        }
    };

    using GlyphLine = std::vector<Glyph>;
    using GlyphLines = std::vector<GlyphLine>;

    /// An empty model.
    UFO() = default;

    /// Loads the source at `url`. One that cannot be opened, or whose font info cannot be read,
    /// gives an empty model. Throws only UFOError (defaultLayerNotDefined).
    explicit UFO(const std::optional<std::filesystem::path>& url);

    /// Reads, afresh, the glyphs that a preview of that size shows of that layer (by default, of
    /// the directory "glyphs"). Never fails: a layer that cannot be opened gives no lines, and a
    /// glyph that cannot be read keeps its place with what was read of it. A line may be empty.
    GlyphLines glyphs(PreviewSize size, const std::optional<Name>& layerName) const;

    /// The value stored in the lib under `key`; null if there is none, or no lib.
    const Tovarine::PropertyList* libValue(const Name& key) const;

    /// The family name, a space, and the style name.
    Platform::Observed<Name> name;

    /// These three are all present in a loaded model, and all absent in an empty one.
    Platform::Observed<std::shared_ptr<const Tovarine::UFOReader>, Platform::NeverSame> ufoReader;
    Platform::Observed<std::optional<Tovarine::FontInfo>, Platform::NeverSame> info;
    Platform::Observed<std::optional<Tovarine::Dictionary>> lib;

    Platform::Observed<std::vector<Layer>> layers;
    Platform::Observed<std::optional<Layer>> defaultLayer;
    Platform::Observed<Tovarine::UFOFormatVersion> version{Tovarine::UFOFormatVersion::version3};
};

} // namespace Quillary

template <>
struct std::hash<Quillary::UFO::Layer> {
    std::size_t operator()(const Quillary::UFO::Layer& layer) const noexcept {
        return Tovarine::hashOf(layer.name, layer.directory);
    }
};

template <>
struct std::hash<Quillary::UFO::Glyph> {
    std::size_t operator()(const Quillary::UFO::Glyph& glyph) const noexcept {
        return Tovarine::hashOf(glyph.name, glyph.width, *glyph.path);
    }
};

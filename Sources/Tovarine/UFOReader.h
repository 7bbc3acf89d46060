#pragma once

#include <Tovarine/Errors.h>
#include <Tovarine/FontInfo.h>
#include <Tovarine/GlyphSet.h>
#include <Tovarine/Kerning.h>
#include <Tovarine/LayerContents.h>
#include <Tovarine/MetaInfo.h>

#include <filesystem>
#include <optional>
#include <string>

namespace Tovarine {

/// A UFO source opened for reading.
///
/// The meta info and the layer list are read once, by the constructor. Every other operation goes
/// to the disk each time it is called; nothing is cached and no file stays open. Unless it says
/// otherwise, an operation throws FileError when its file is missing or unreadable, and
/// DecodingError when the file is not a property list of the right shape.
class UFOReader {
public:
    /// Opens the source directory at `url`. Fails as readMetaInfo() does and, for a format 3
    /// source, as readLayerContents() does.
    explicit UFOReader(std::filesystem::path url);
    virtual ~UFOReader() = default;

    const std::filesystem::path& url() const { return url_; }
    const MetaInfo& metaInfo() const { return metaInfo_; }

    /// The layer list; for a format 1 or 2 source, impliedLayerContents().
    const LayerContents& layerContents() const { return layerContents_; }

    /// Reads metainfo.plist of the source at `url`.
    static MetaInfo readMetaInfo(const std::filesystem::path& url);

    /// Reads layercontents.plist of the source at `url`, checking neither names nor directories.
    /// Throws UFOError (cannotConvertValue) for an entry of fewer than two texts.
    static LayerContents readLayerContents(const std::filesystem::path& url);

    /// Reads groups.plist.
    virtual Groups readGroups() const;

    /// Reads fontinfo.plist, converting that of a format 1 source. A missing file is a failure, not
    /// an empty record. Throws UFOError (cannotConvertValue) if the conversion fails.
    virtual FontInfo readInfo() const;

    /// Reads kerning.plist. Kerning is integer-only: one fractional value fails the whole read.
    virtual Kerning readKerning() const;

    /// Reads lib.plist. Never fails: a file that is missing, unreadable, malformed or not a
    /// dictionary gives an empty dictionary.
    virtual Dictionary readLib() const;

    /// Reads features.fea as it is. Throws UFOError (cannotConvertValue) unless it is valid UTF-8.
    virtual std::string readFeatures() const;

    /// The name of the first layer that is stored in "glyphs".
    /// Throws UFOError (defaultLayerNotDefined) if there is none.
    virtual Name getDefaultLayerName() const;

    /// Opens the last layer of that name; with no name, or an unknown one, the directory "glyphs".
    /// Throws UFOError (notDirectoryPath) unless that is a directory with a plain name.
    /// The set is returned by value, so an override cannot hand out a subclass.
    virtual GlyphSet glyphSet(const std::optional<Name>& layerName = std::nullopt) const;

    /// The glyphs in "glyphs" that carry each code point.
    /// Fails as glyphSet() and GlyphSet::unicodes() do.
    virtual std::map<std::int64_t, std::vector<Name>> characterMapping() const;

private:
    std::filesystem::path url_;
    MetaInfo metaInfo_;
    LayerContents layerContents_;
};

} // namespace Tovarine

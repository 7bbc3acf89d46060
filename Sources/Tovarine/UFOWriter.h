#pragma once

#include <Tovarine/Errors.h>
#include <Tovarine/FontInfo.h>
#include <Tovarine/GlyphSet.h>
#include <Tovarine/Kerning.h>
#include <Tovarine/LayerContents.h>

#include <filesystem>
#include <string>
#include <string_view>

namespace Tovarine {

/// A UFO source, new or existing, opened for writing.
///
/// Each operation replaces one file atomically, so a write that fails or is killed leaves the
/// earlier file whole. It throws FileError if the file cannot be written, and EncodingError for
/// text that XML cannot hold. Files that are not written stay as they are. A killed write can leave
/// a ".tovarine-*" file behind, and writes are not flushed against a power cut.
class UFOWriter {
public:
    /// Creates the directory at `url`, but not its parents, unless something is there already; then
    /// writes metainfo.plist as UFOWriter::writeMetaInfo() does.
    ///
    /// What is there already must be a source: this fails as UFOReader's constructor does, and with
    /// UFOError (cannotSaveToEarlierVersion) if its format is later than `formatVersion`.
    ///
    /// A source that is raised to format 3 gets its layercontents.plist first, unless it has one,
    /// so it can be opened at every moment; a new one needs writeLayerContents(). Nothing is
    /// converted: to raise a format 1 source, read its font info before opening the writer, and
    /// write it afterwards.
    UFOWriter(std::filesystem::path url, UFOFormatVersion formatVersion, std::string fileCreator);
    virtual ~UFOWriter() = default;

    const std::filesystem::path& url() const { return url_; }
    UFOFormatVersion formatVersion() const { return formatVersion_; }
    const std::string& fileCreator() const { return fileCreator_; }

    /// The layers that the source had when it was opened. Never changes.
    const LayerContents& layerContents() const { return layerContents_; }

    virtual void writeMetaInfo() const;
    virtual void writeGroups(const Groups& groups) const;

    /// Writes the fields that are present under their current keys, in every format.
    ///
    /// WARNING: reading the font info and writing it back drops every key that FontInfo has no
    /// field for. In a format 1 source it also replaces the format 1 keys, most of which are then
    /// lost to its readers.
    virtual void writeInfo(const FontInfo& info) const;

    virtual void writeKerning(const Kerning& kerning) const;

    /// Writes the bytes as they are, unchecked. writePropertyList() makes them from a Dictionary.
    virtual void writeLib(const Bytes& lib) const;

    /// Throws UFOError (cannotConvertValue), and writes nothing, unless the text is ASCII.
    virtual void writeFeatures(std::string_view features) const;

    /// Writes layerContents(), in format 3 only. If "glyphs" exists in the source, and the list has
    /// neither that directory nor a layer "public.default", that layer is written ahead of it.
    virtual void writeLayerContents() const;

    /// A new glyph set for the directory "glyphs", which is created if nothing has that name.
    /// It is returned by value, so an override cannot hand out a subclass.
    virtual GlyphSet glyphSet() const;

private:
    std::filesystem::path url_;
    UFOFormatVersion formatVersion_;
    std::string fileCreator_;
    LayerContents layerContents_;
};

} // namespace Tovarine
